/*
 * Keeps the list of enabled selectables, reduces a control's flags to one visual state, and finds
 * the neighbour that a directional move should reach. The pointer and selection handlers set a
 * flag and call EvaluateAndTransition, which records the state chosen by currentSelectionState and
 * hands it to DoStateTransition. Update compares the recorded state with the current one, so
 * changes that arrive without an event are shown too. The selection itself belongs to the
 * EventSystem; hasSelection_ mirrors it through OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// A function-local static exists from the first call on, whatever the order of static
// initialisation.
std::vector<Selectable*>& Selectable::allSelectablesArray() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

void Selectable::OnEnable() {
    auto& all = allSelectablesArray();
    // Guards against a second entry if OnEnable runs again while this is still listed.
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
    // The object may already be selected when the component is enabled, with no new OnSelect to
    // come, and OnDisable has cleared the flag.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
        hasSelection_ = true;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    std::erase(allSelectablesArray(), this);
    // Without this reset a control disabled in mid-press would come back pressed.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    // Calls DoStateTransition directly because EvaluateAndTransition returns early on an inactive
    // component and would choose Disabled for a non-interactable one.
    DoStateTransition(SelectionState::Normal, true);
    // Forces the next Update to evaluate afresh, whatever shownState_ still holds.
    stateShown_ = false;
}

void Selectable::OnDestroy() {
    // The list holds raw pointers, so none may outlive its object. The erase does nothing if
    // OnDisable has already removed the entry.
    std::erase(allSelectablesArray(), this);
}

void Selectable::Update() {
    // Canvas groups may change what is interactable at any time.
    if (!stateShown_ || currentSelectionState() != shownState_)
        EvaluateAndTransition(false);
}

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v)
        return;
    interactable_ = v;
    // Navigation events go to the selected object, so a control that is switched off gives up the
    // selection.
    if (!v && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == &gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::image() const {
    // Gives null when the target graphic is unset or is not an Image; sprite swapping then does
    // nothing.
    return dynamic_cast<Image*>(targetGraphic_.get());
}

// The order of the tests is the priority. A selected control under the pointer reads Selected, not
// Highlighted, and a held press stays Pressed after the pointer leaves, since OnPointerExit clears
// only the inside flag.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (isPointerDown_)
        return SelectionState::Pressed;
    if (hasSelection_)
        return SelectionState::Selected;
    if (isPointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled())
        return;
    shownState_ = currentSelectionState();
    stateShown_ = true;
    DoStateTransition(shownState_, instant);
}

// None and Animation match neither branch, so they change nothing here.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ == Transition::ColorTint) {
        Graphic* g = targetGraphic_.get();
        if (!g)
            return;
        Color c;
        switch (state) {
            case SelectionState::Normal:
                c = colors_.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors_.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors_.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors_.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors_.disabledColor;
                break;
        }
        g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
    } else if (transition_ == Transition::SpriteSwap) {
        Image* img = image();
        if (!img)
            return;
        std::shared_ptr<Sprite> sprite;
        switch (state) {
            case SelectionState::Highlighted:
                sprite = spriteState_.highlightedSprite;
                break;
            case SelectionState::Pressed:
                sprite = spriteState_.pressedSprite;
                break;
            case SelectionState::Selected:
                sprite = spriteState_.selectedSprite;
                break;
            case SelectionState::Disabled:
                sprite = spriteState_.disabledSprite;
                break;
            // Normal leaves the sprite null, as does a state with no sprite assigned. The override
            // is still set below, so the previous state's sprite does not linger.
            case SelectionState::Normal:
                break;
        }
        img->SetOverrideSprite(sprite);
    }
}

namespace {
// Returns the point, in the rect's local space, where a ray from the centre along dir meets the
// edge. A null rect gives the origin and a zero dir gives the centre.
Vector3 PointOnRectEdge(const RectTransform* rt, Vector2 dir) {
    if (!rt)
        return {};
    Rect r = rt->rect();
    // Dividing by the larger component stretches dir to a square of half-width 1. For a 100 by 40
    // rect, (0.6, 0.8) becomes (0.75, 1), which lies (37.5, 20) from the centre, on the top edge.
    if (dir.sqrMagnitude() > 0)
        dir = dir / std::max(std::fabs(dir.x), std::fabs(dir.y));
    Vector2 p = r.center() + Vector2::Scale(r.size(), dir * 0.5f);
    return {p.x, p.y, 0};
}
}  // namespace

Selectable* Selectable::FindSelectable(Vector3 dir) const {
    dir = dir.normalized();
    // The rect is in local space, so the world direction is turned into it before the edge point
    // is found.
    Vector3 localDir = transform().rotation().inverse() * dir;
    Vector3 pos = transform().TransformPoint(PointOnRectEdge(rectTransform(), localDir.xy()));
    float best = -std::numeric_limits<float>::infinity();
    Selectable* pick = nullptr;
    for (Selectable* s : allSelectablesArray()) {
        if (s == this || !s->alive() || !s->isActiveAndEnabled())
            continue;
        if (!s->IsInteractable() || s->navigation_.mode == Navigation::Mode::None)
            continue;
        Vector3 centre = s->rectTransform() ? s->transform().TransformPoint(s->rectTransform()->rect().center())
                                            : s->transform().position();
        Vector3 v = centre - pos;
        float dot = Vector3::Dot(dir, v);
        // Drops candidates behind or exactly sideways. It also ensures that v is not zero in the
        // division below.
        if (dot <= 0)
            continue;
        // This equals the cosine of the angle divided by the distance. A centre 100 units straight
        // ahead scores 100 / 10000 = 0.01, and one at (50, 50) to a rightward move scores 50 /
        // 5000 = 0.01 as well; on a tie the earlier list entry wins.
        float score = dot / v.sqrMagnitude();
        if (score > best) {
            best = score;
            pick = s;
        }
    }
    return pick;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // Explicit mode never searches: an unset link returns null.
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnLeft.get();
    // Modes are compared as bit flags, so a mode that shares a bit with Horizontal searches here.
    // The direction is rotated with the control, so left means its own left.
    if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Horizontal))
        return FindSelectable(transform().rotation() * Vector3{-1, 0, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnRight.get();
    if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Horizontal))
        return FindSelectable(transform().rotation() * Vector3{1, 0, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnUp.get();
    if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Vertical))
        return FindSelectable(transform().rotation() * Vector3{0, 1, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnDown.get();
    if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Vertical))
        return FindSelectable(transform().rotation() * Vector3{0, -1, 0});
    return nullptr;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while the event system is already changing the selection is dropped.
    if (!es || es->alreadySelecting())
        return;
    es->SetSelectedGameObject(&gameObject());
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // With no usable target the selection stays where it is.
    if (target && target->IsActive())
        eventData.SetSelectedObject(&target->gameObject());
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    // Selecting needs an interactable control with navigation enabled, but the pressed flag below
    // is set regardless; currentSelectionState still reports Disabled for a non-interactable one.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && EventSystem::current())
        EventSystem::current()->SetSelectedGameObject(&gameObject(), &eventData);
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    // The input module also sends this when a drag handled by another object takes over the press,
    // so it does not imply a click.
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

}  // namespace engine
