/*
 * Turns slider gestures and a button press into one close action. CloseCCTouch forwards pointer
 * events to its panel: a touch shows the overlay and starts the hand, a drag parks the hand, and a
 * release puts everything back. Slider changes arrive at OnCloseSlider, which acts once the value
 * passes kCloseAt. Resets set the value without notifying, so they do not come back in as slider
 * changes.
 */
#include "game/rooms/older/GamePlayCloseCC.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/older/Zumpo_Room.h"

using game::CloseCCTouch;
using game::ScreenPress;

namespace {

// The id lets ParkHand stop the endless hand tween without keeping a handle to it.
constexpr const char* kHandTween = "HandAnim";
// The same anchored position the room template gives "HandImage"; the two must change together.
constexpr engine::Vector3 kHandRest{37, 0, 0};

engine::GameObject* SliderChild(engine::Slider* slider, const char* name) {
    engine::Transform* child = slider ? slider->transform().Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

// The family view is tested before the friends view. With no room, or neither view shown, it falls
// through to leaving the screen.
void GamePlayCloseCC::CloseAction() {
    Zumpo_Room* owner = room.get();
    engine::GameObject* family = owner ? owner->screen_Family.get() : nullptr;
    engine::GameObject* friends = owner ? owner->screen_Friends.get() : nullptr;
    if (family && family->activeSelf())
        owner->TransitToMainScreenFromFamilyScreen();
    else if (friends && friends->activeSelf())
        owner->TransitToMainScreenFromFriendsScreen();
    else
        ScreenPress::Back();
}

void GamePlayCloseCC::OnCloseButtonPressed(engine::GameObject* pressed) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(1.0f);
    ScreenPress::CommonBounce(pressed);
    engine::Ref<GamePlayCloseCC> self = this;
    // Closing waits 0.3 seconds, leaving time for the bounce to show. The Ref covers the panel
    // being destroyed meanwhile.
    Invoke("CloseAction", 0.3f, [self] {
        if (GamePlayCloseCC* close = self.get())
            close->CloseAction();
    });
}

void GamePlayCloseCC::OnCloseSlider(engine::Slider* slider) {
    // The limit is exclusive: 0.95 does not close, 0.96 does.
    if (!slider || !ScreenPress::GateOpen() || slider->value() <= kCloseAt || !slider->interactable())
        return;
    slider->SetInteractable(false);
    ScreenPress::CloseGate(2.0f);
    // The slider is reset before the action because paging back from a side view keeps the room,
    // and this control, on screen. ResetSlider also undoes the SetInteractable(false) above.
    ResetSlider();
    CloseAction();
}

void GamePlayCloseCC::ShowOverlay(bool shown) {
    Show(BlackBackground.get(), shown);
    Show(SliderChild(slidermenu.get(), "Background"), shown);
    Show(SliderChild(slidermenu.get(), "CloseTargetImage"), shown);
}

void GamePlayCloseCC::ParkHand() {
    engine::GameObject* hand = HandObj.get();
    if (!hand)
        return;
    // The tweens are killed before the hand is moved; a MoveX still running would pull it away
    // from its rest position again.
    engine::tween::KillId(kHandTween);
    engine::tween::KillObject(*hand);
    hand->SetActive(false);
    if (hand->rectTransform())
        hand->rectTransform()->SetAnchoredPosition3D(kHandRest);
}

void GamePlayCloseCC::ResetSlider() {
    if (engine::Slider* slider = slidermenu.get()) {
        slider->SetValueWithoutNotify(0);
        ShowOverlay(false);
        ParkHand();
        slider->SetInteractable(true);
    }
}

void GamePlayCloseCC::OnPointerEnter(engine::Slider* slider) {
    if (!slider)
        return;
    // Runs on pointer down, not on hover. The slider is locked first and stays locked if the gate
    // is closed, so that touch cannot drag it; the next touch with an open gate unlocks it.
    slider->SetInteractable(false);
    if (!ScreenPress::GateOpen())
        return;
    slider->SetInteractable(true);
    if (engine::GameObject* hand = HandObj.get()) {
        hand->SetActive(true);
        if (engine::GameObject* target = SliderChild(slider, "CloseTargetImage"))
            engine::tween::MoveX(hand->transform(), target->transform().position().x + 3, 1.5f)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetId(kHandTween);
    }
    ShowOverlay(true);
}

// Runs on pointer up. With the gate closed or the slider locked it changes nothing, which leaves a
// close in progress alone.
void GamePlayCloseCC::OnPointerExit(engine::Slider* slider) {
    if (isClose || !ScreenPress::GateOpen() || !slider || !slider->interactable())
        return;
    ParkHand();
    slider->SetValueWithoutNotify(0);
    ShowOverlay(false);
}

void GamePlayCloseCC::OnDragBegin(engine::Slider* slider) {
    if (ScreenPress::GateOpen() && slider && slider->interactable())
        ParkHand();
}

// Has no gate or lock check, so a drag that ends after the gate has closed still returns the
// slider to rest.
void GamePlayCloseCC::OnDRagingEnd(engine::Slider* slider) {
    if (slider)
        slider->SetValueWithoutNotify(0);
    ShowOverlay(false);
    ParkHand();
}

// Polls for a release that brought no pointer event. A value of 0.5 with no button and no touch
// held is reset, 0 is already at rest, and values above 0.95 belong to OnCloseSlider.
void GamePlayCloseCC::Update() {
    // A slider let go short of its end springs back.
    if (engine::Slider* slider = slidermenu.get(); slider && slider->value() > 0 && slider->value() <= kCloseAt &&
                                                   !engine::Input::GetMouseButton(0) &&
                                                   engine::Input::touchCount() == 0)
        OnDRagingEnd(slider);
}

// The argument is ignored, so both pausing and resuming reset the slider; a drag cut off by the
// pause does not stay half way.
void GamePlayCloseCC::OnApplicationPause(bool /*paused*/) {
    if (slidermenu) {
        slidermenu->SetValueWithoutNotify(0);
        ShowOverlay(false);
        ParkHand();
    }
}

void CloseCCTouch::OnPointerDown(engine::PointerEventData&) {
    if (GamePlayCloseCC* close = panel.get())
        close->OnPointerEnter(close->slidermenu.get());
}

void CloseCCTouch::OnPointerUp(engine::PointerEventData&) {
    if (GamePlayCloseCC* close = panel.get())
        close->OnPointerExit(close->slidermenu.get());
}

void CloseCCTouch::OnBeginDrag(engine::PointerEventData&) {
    if (GamePlayCloseCC* close = panel.get())
        close->OnDragBegin(close->slidermenu.get());
}

void CloseCCTouch::OnEndDrag(engine::PointerEventData&) {
    if (GamePlayCloseCC* close = panel.get())
        close->OnDRagingEnd(close->slidermenu.get());
}
