/*
 * Polls the input once per Process call and turns it into selection, navigation and pointer
 * events. Keyboard events go to the selected object, while pointer events go to what the front
 * raycast result finds. Each pointer id has one PointerEventData in pointers_, which carries its
 * press, drag and hover state from frame to frame. ProcessPress, ProcessMove and ProcessDrag share
 * that record and run in this order, since a drag needs the target chosen by the press.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

// Climbs from a and, at each step, climbs the whole chain of b, so the first match is the nearest
// shared ancestor. Either object can itself be the answer; a null input or separate trees give
// null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b)
        return nullptr;
    for (Transform* ta = &a->transform(); ta; ta = ta->parent())
        for (Transform* tb = &b->transform(); tb; tb = tb->parent())
            if (ta == tb)
                return &ta->gameObject();
    return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& list, GameObject* object) {
    for (const auto& r : list)
        if (r.get() == object)
            return true;
    return false;
}

}  // namespace

StandaloneInputModule::StandaloneInputModule() : input_(std::make_unique<BaseInput>()) {}

void StandaloneInputModule::SetInputOverride(std::unique_ptr<BaseInput> input) {
    // Passing null restores the default input, so input_ can be used without a check.
    input_ = input ? std::move(input) : std::make_unique<BaseInput>();
}

EventSystem* StandaloneInputModule::eventSystem() const {
    return GetComponent<EventSystem>();
}

void StandaloneInputModule::OnEnable() {
    // Makes the next Process set the initial selection again.
    activated_ = false;
}

// created tells the caller that the record has no previous position to take a delta from.
PointerEventData& StandaloneInputModule::GetPointerData(int id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        // Held by unique_ptr, so a returned reference stays valid while other pointers are added;
        // ProcessMouse keeps the left one while fetching the others.
        auto data = std::make_unique<PointerEventData>(eventSystem());
        data->pointerId = id;
        it = pointers_.emplace(id, std::move(data)).first;
    }
    return *it->second;
}

PointerEventData* StandaloneInputModule::GetLastPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    // A negative id that is no mouse button is read as the left mouse pointer.
    if (pointerId < 0 && pointerId != kMouseLeftId && pointerId != kMouseRightId && pointerId != kMouseMiddleId)
        pointerId = kMouseLeftId;
    PointerEventData* data = GetLastPointerEventData(pointerId);
    return data && data->pointerEnter.get() != nullptr;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> results;
    if (EventSystem* es = eventSystem())
        es->RaycastAll(data, results);
    // An empty result overwrites the last one, so a pointer that has left everything does not keep
    // its old target.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void StandaloneInputModule::Process() {
    EventSystem* es = eventSystem();
    if (!es)
        return;
    if (!activated_) {
        // On activation the first selected object takes the selection.
        activated_ = true;
        // An existing selection wins over the first selected object.
        GameObject* toSelect =
            es->currentSelectedGameObject() ? es->currentSelectedGameObject() : es->firstSelectedGameObject();
        BaseEventData data(es);
        es->SetSelectedGameObject(toSelect, &data);
    }
    // An update handler that uses its event suppresses both navigation and submit for this frame,
    // and a used move suppresses submit.
    bool used = SendUpdateEventToSelectedObject();
    if (es->sendNavigationEvents()) {
        if (!used)
            used |= SendMoveEventToSelectedObject();
        if (!used)
            SendSubmitEventToSelectedObject();
    }
    // While there are touches the mouse is not processed.
    if (input_->touchCount() > 0)
        ProcessTouches();
    else if (input_->mousePresent())
        ProcessMouse();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    GameObject* selected = es->currentSelectedGameObject();
    if (!selected)
        return false;
    BaseEventData data(es);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                   [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    return data.used();
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    EventSystem* es = eventSystem();
    const double now = Time::unscaledTime();
    // Opposite keys cancel out, so holding Left and Right together counts as no horizontal move.
    Vector2 move{
        (input_->GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) - (input_->GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f),
        (input_->GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) - (input_->GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f)};
    const bool newPress = input_->GetKeyDown(KeyCode::RightArrow) || input_->GetKeyDown(KeyCode::LeftArrow) ||
                          input_->GetKeyDown(KeyCode::UpArrow) || input_->GetKeyDown(KeyCode::DownArrow);
    if (move.x == 0 && move.y == 0) {
        // Releasing the keys resets the count, so the next held move starts a new sequence.
        consecutiveMoves_ = 0;
        return false;
    }
    // True when the move points roughly the way of the last one: Right to Right plus Up gives 1,
    // Right to Up gives 0.
    const bool similar = Vector2::Dot(move, lastMove_) > 0;
    if (!newPress) {
        // A held key repeats after the repeat delay, then at the action rate.
        if (similar && consecutiveMoves_ == 1) {
            // The longer wait applies only after the first move of a run. With a delay of 0.5 s
            // and 10 actions per second, a key pressed at 0 moves at once, again just after 0.5,
            // and then about every 0.1 s.
            if (now <= prevActionTime_ + repeatDelay_)
                return false;
        } else if (now <= prevActionTime_ + 1.0 / actionsPerSecond_) {
            return false;
        }
    }
    AxisEventData data(es);
    data.moveVector = move;
    // An exact diagonal fails this strict test and becomes vertical: Right plus Up moves Up.
    if (std::fabs(move.x) > std::fabs(move.y))
        data.moveDir = move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    else
        data.moveDir = move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    ExecuteEvents::Execute<IMoveHandler>(es->currentSelectedGameObject(), [&](IMoveHandler& h) { h.OnMove(data); });
    // A new press or a turn restarts the run, so the increment below leaves the count at 1 and the
    // repeat delay applies next.
    if (!similar || newPress)
        consecutiveMoves_ = 0;
    ++consecutiveMoves_;
    prevActionTime_ = now;
    lastMove_ = move;
    return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = eventSystem();
    GameObject* selected = es->currentSelectedGameObject();
    if (!selected)
        return false;
    BaseEventData data(es);
    if (input_->GetKeyDown(KeyCode::Return) || input_->GetKeyDown(KeyCode::KeypadEnter) ||
        input_->GetKeyDown(KeyCode::Space))
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
    if (input_->GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
    return data.used();
}

void StandaloneInputModule::ProcessMouse() {
    bool created = false;
    PointerEventData& left = GetPointerData(kMouseLeftId, created);
    const Vector2 pos = input_->mousePosition();
    // Without this the first delta would be the jump from the default position to the pointer.
    if (created)
        left.position = pos;
    left.Reset();
    // Must come before position is overwritten, as it measures from the previous frame.
    left.delta = pos - left.position;
    left.position = pos;
    left.scrollDelta = input_->mouseScrollDelta();
    left.button = InputButton::Left;
    Raycast(left);

    static constexpr int kIds[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int b = 0; b < 3; ++b) {
        // The right and middle pointers copy the left one's position, raycast and hover, so a
        // single raycast serves all three buttons.
        PointerEventData& data = b == 0 ? left : GetPointerData(kIds[b], created);
        if (b > 0) {
            data.Reset();
            data.position = left.position;
            data.delta = left.delta;
            data.scrollDelta = left.scrollDelta;
            data.pointerCurrentRaycast = left.pointerCurrentRaycast;
            data.pointerEnter = left.pointerEnter;
            data.button = b == 1 ? InputButton::Right : InputButton::Middle;
        }
        ProcessPress(data, input_->GetMouseButtonDown(b), input_->GetMouseButtonUp(b), false);
        // Only the left pointer tracks hovering, so enter and exit are not sent once per button.
        // It runs first, so the pointerEnter copied by the other two already matches the raycast.
        if (b == 0)
            ProcessMove(data);
        ProcessDrag(data);
    }
    if (left.scrollDelta.sqrMagnitude() > 0) {
        GameObject* over = left.pointerCurrentRaycast.gameObject.get();
        // Scrolling is sent once, after the buttons, from the left pointer's data.
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(left); });
    }
}

void StandaloneInputModule::ProcessTouches() {
    for (int i = 0; i < input_->touchCount(); ++i) {
        Touch touch = input_->GetTouch(i);
        if (touch.type == TouchType::Indirect)
            continue;
        bool created = false;
        PointerEventData& data = GetPointerData(touch.fingerId, created);
        data.Reset();
        // A finger id without a record counts as a press even if its Began phase was not seen.
        const bool pressed = created || touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
        if (created)
            data.position = touch.position;
        // A new press has no earlier position that belongs to it, so its delta is zero.
        data.delta = pressed ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        data.button = InputButton::Left;
        if (touch.phase == TouchPhase::Canceled)
            data.pointerCurrentRaycast.Clear();
        else
            Raycast(data);
        ProcessPress(data, pressed, released, true);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // Dropping the record makes a later touch with the same finger id start as a new
            // press. The data reference is dead from here on.
            pointers_.erase(touch.fingerId);
        }
    }
}

void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    EventSystem* es = eventSystem();
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Pressing anything that the current selection does not handle clears it. This happens before
    // OnPointerDown, so a pressed Selectable can then take the selection.
    if (selectHandler != es->currentSelectedGameObject())
        es->SetSelectedGameObject(nullptr, &data);
}

// Handles the press, then the release; a touch that begins and ends within one frame goes through
// both.
void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        // Set before OnInitializePotentialDrag is sent, so a handler such as Slider can switch it
        // off for this press.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, data);
        // A finger does not hover before it lands, so its enter events are sent here, ahead of the
        // pointer down.
        if (isTouch && data.pointerEnter.get() != over) {
            HandlePointerExitAndEnter(data, over);
            data.pointerEnter = over;
        }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // With no pointer-down handler the click handler counts as pressed, so objects that handle
        // only clicks still get them.
        if (!newPressed)
            newPressed = newClick;
        const float now = Time::unscaledTime();
        if (newPressed && newPressed == data.lastPress.get()) {
            // Presses on the same object at 10.0 and 10.2 s count 1 and 2; another at 10.6 comes
            // 0.4 s later and starts again at 1.
            data.clickCount = now - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        // Survives the release, which clears pointerPress, so the next press can be compared with
        // this one.
        data.lastPress = newPressed;
        data.rawPointerPress = over;
        data.pointerClick = newClick;
        // The drag target is fixed at the press and keeps receiving the drag after the pointer
        // leaves it.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        // The pressed object gets its pointer up even when the release happens elsewhere.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to be over the same handler as the press. A drop is tried only
        // when no click was sent.
        if (data.pointerPress.get() && data.pointerPress.get() == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.get(),
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        else if (data.pointerDrag.get() && data.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        // End drag follows the drop, and both run before dragging and pointerDrag are cleared, so
        // their handlers can still read them.
        if (data.pointerDrag.get() && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (isTouch) {
            // A lifted finger leaves whatever it was over.
            HandlePointerExitAndEnter(data, nullptr);
            data.pointerEnter = nullptr;
        } else if (over != data.pointerEnter.get()) {
            // The press step runs before the move step, so the hover may still name the object of
            // an earlier frame. Leaving everything and entering anew rebuilds the hovered list.
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag.get())
        return;
    EventSystem* es = eventSystem();
    if (!data.dragging) {
        const float threshold = static_cast<float>(es ? es->pixelDragThreshold() : 10);
        // Squared lengths avoid a root: with a threshold of 10, a movement of (6, 8) gives 36 + 64
        // = 100 and just starts the drag.
        if (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(),
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (data.dragging) {
        // When the drag belongs to another object, such as a scroll view around a pressed button,
        // the button is released and can no longer be clicked.
        if (data.pointerPress.get() != data.pointerDrag.get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // Going to nothing, or coming from nothing, exits everything still listed as hovered.
    if (!newEnter || !data.pointerEnter.get()) {
        // Loops over a copy, so a handler that changes data.hovered does not disturb the
        // iteration.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(),
                                                        [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter)
        return;
    // Ancestors shared by the old and new object get neither exit nor enter: moving between two
    // children of one panel leaves the panel hovered.
    GameObject* common = FindCommonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = &old->transform(); t; t = t->parent()) {
            if (common && &common->transform() == t)
                break;
            GameObject* g = &t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            // Also removes references whose object no longer exists.
            std::erase_if(data.hovered, [&](const Ref<GameObject>& r) { return r.get() == g || !r.get(); });
        }
    }
    // Set before the enter events, so their handlers already see the new object.
    data.pointerEnter = newEnter;
    // Enters from the new object upward and stops below the common ancestor, or at the root if
    // there is none.
    for (Transform* t = &newEnter->transform(); t && &t->gameObject() != common; t = t->parent()) {
        GameObject* g = &t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        if (!Contains(data.hovered, g))
            data.hovered.push_back(g);
    }
}

}  // namespace engine
