/*
 * Turns touches on the close slider into leaving the mode, and button presses into eraser and undo
 * calls on CommonMode. CloseSliderTouch forwards pointer events to the panel: touch down shows the
 * overlay and raises closingActive with false, release undoes both, and a value of exactly 1 sends
 * a back press through StackManager. The controller's IsSliderCall flag is shared with GamePlayUI
 * and marks a close already under way. Most handlers first ask ScreenPress whether its gate is
 * open and do nothing while it is closed.
 */
#include "game/canvas/GamePlayClose.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"

using game::CloseSliderTouch;
using game::ScreenPress;

namespace {

constexpr const char* kHandTween = "HandAnim";
const engine::Vector3 kHandRest{37, 0, 0};

GameUIController* Central() {
    return GameUIController::Instance.get();
}

std::string Mode() {
    GameUIController* controller = Central();
    return controller ? controller->CurrentModeType : std::string();
}

// These modes skip the Next animation when the panel appears, clear IsSliderCall themselves when
// it goes, and leave through the short path of OnCloseSlider.
bool HostedMode(const std::string& mode) {
    return mode == "PixelColor" || mode == "ColorRain";
}

engine::GameObject* SliderChild(engine::Slider* slider, const char* name) {
    engine::Transform* found = slider ? slider->gameObject().transform().Find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The press bounce the close panel's buttons give themselves: a little smaller than their own scale, and back.
void Shrink(engine::GameObject* button) {
    if (!button)
        return;
    // A bounce still running is stopped before the scale is read and a new one starts, so two
    // tweens never drive the same scale. The punch is relative: a button at scale 1 dips by 0.04,
    // one at scale 2 by 0.08.
    DotweenObjectKill::On(*button);
    const engine::Vector3 scale = button->transform().localScale();
    engine::tween::PunchScale(button->transform(), {-0.04f * scale.x, -0.04f * scale.y, 0}, 0.2f, 1, 0);
}

}  // namespace

// The 0 for an unlisted size tells OnEraseScaleChangeButton to leave the cursor's scale as it is.
float GamePlayClose::EraserCursorScale(int size) {
    switch (size) {
        case 40:
            return 70;
        case 55:
            return 90;
        case 70:
            return 105;
        default:
            return 0;
    }
}

void GamePlayClose::Awake() {
    Instance = this;
}

void GamePlayClose::OnDestroy() {
    // Clears the shared reference only if it still points here, so a panel that has since taken
    // over stays registered.
    if (Instance.get() == this)
        Instance = nullptr;
}

void GamePlayClose::Start() {
    if (GameUIController* controller = Central())
        Canvas = controller->PinseloCanvas;
}

void GamePlayClose::OnEnable() {
    // The hand has to be found before ResetSlider, because ParkHand works on HandObj and does
    // nothing without it.
    if (engine::Transform* hand = transform().Find("Slider/HandImage"))
        HandObj = &hand->gameObject();
    ResetSlider();
    if (!HostedMode(Mode()))
        if (GamePlayUI* screen = GamePlayUI::Instance.get())
            screen->AnimateGameplayNext();
}

void GamePlayClose::OnDisable() {
    // A flag left set would make OnCloseSlider ignore the next full drag. In the other modes
    // GamePlayUI::ResetScreen clears it.
    if (HostedMode(Mode()))
        if (GameUIController* controller = Central())
            controller->IsSliderCall = false;
}

// The argument is ignored, so this runs on pausing and on resuming alike. It stands in for a
// touch-up that may not arrive once the app is interrupted, so painting is not left switched off.
void GamePlayClose::OnApplicationPause(bool /*paused*/) {
    if (!slidermenu)
        return;
    ResetSlider();
    closingActive.Invoke(true);
}

void GamePlayClose::ParkHand() {
    engine::GameObject* hand = HandObj.get();
    if (!hand)
        return;
    // The pointing tween loops without end, so it must be killed before the hand is put back, or
    // it would go on moving it.
    engine::tween::KillId(kHandTween);
    engine::tween::KillObject(*hand);
    hand->SetActive(false);
    if (hand->rectTransform())
        hand->rectTransform()->SetAnchoredPosition3D(kHandRest);
}

void GamePlayClose::ShowOverlay(bool shown) {
    Show(BlackBackground.get(), shown);
    Show(SliderChild(slidermenu.get(), "Background"), shown);
    Show(SliderChild(slidermenu.get(), "CloseTargetImage"), shown);
}

void GamePlayClose::ResetSlider() {
    if (engine::Slider* slider = slidermenu.get()) {
        // Set without notifying, so that listeners do not take the reset for a drag by the player.
        slider->SetValueWithoutNotify(0);
        ShowOverlay(false);
    }
    ParkHand();
}

// --- the slider -------------------------------------------------------------------------------------------------

void GamePlayClose::OnPointerEnter(engine::Slider* slider) {
    if (!slider)
        return;
    // Switched off first and back on only when the gate is open, so a touch during closed input
    // cannot drag the slider; the next touch with an open gate enables it again.
    slider->SetInteractable(false);
    if (!ScreenPress::GateOpen())
        return;  // stays off: the slider cannot be used while input is closed
    slider->SetInteractable(true);
    ScreenPress::Click();
    if (engine::GameObject* hand = HandObj.get()) {
        hand->SetActive(true);
        DotweenObjectKill::On(*hand);
        // Runs from wherever the hand stands to 3 units beyond the target in 1.5 s, then jumps
        // back and repeats until ParkHand kills it by its id.
        if (engine::GameObject* target = SliderChild(slider, "CloseTargetImage"))
            engine::tween::MoveX(hand->transform(), target->transform().position().x + 3, 1.5f)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetId(kHandTween);
    }
    ShowOverlay(true);
    closingActive.Invoke(false);
}

void GamePlayClose::OnPointerExit(engine::Slider* slider) {
    // With isClose set, or the gate closed, the slider keeps its value, the overlay stays up and
    // closingActive is not raised.
    if (!ScreenPress::GateOpen() || isClose)
        return;
    ParkHand();
    if (slider)
        slider->SetValueWithoutNotify(0);
    ShowOverlay(false);
    closingActive.Invoke(true);
}

void GamePlayClose::OnDragBegin(engine::Slider* /*slider*/) {
    if (ScreenPress::GateOpen())
        ParkHand();
}

// Resets the slider's look only; telling painting to resume is left to OnPointerExit.
void GamePlayClose::OnDRagingEnd(engine::Slider* slider) {
    if (!ScreenPress::GateOpen())
        return;
    if (slider)
        slider->SetValueWithoutNotify(0);
    ShowOverlay(false);
    ParkHand();
}

void GamePlayClose::OnCloseSlider(engine::Slider* slider) {
    GameUIController* controller = Central();
    // Only the very end of the track counts: a value of 0.99 does nothing. IsSliderCall stops
    // further value changes at the end from closing the mode a second time.
    if (!slider || slider->value() != 1 || !ScreenPress::GateOpen() || !controller || controller->IsSliderCall)
        return;
    // Must be set before the back press below, since GamePlayUI::OnBackButton reads it to leave at
    // once instead of showing the exit toast.
    controller->IsSliderCall = true;
    const std::string mode = Mode();
    StackManager* stack = StackManager::Instance.get();
    // These modes need only the back press and the panel hidden; the camera, canvas and share
    // steps further down are for the others.
    if (HostedMode(mode) || mode == "ColorPages") {
        if (stack)
            stack->OnBackButtonPressed(true);
        if (engine::GameObject* close = controller->gameplayCloseTransform_UI.get())
            close->SetActive(false);
        return;
    }
    Show(BlackBackground.get(), false);
    if (stack)
        stack->OnBackButtonPressed(true);  // the gameplay screen lets the slider leave at once
    if (CanvasController* canvas = controller->PinseloCanvas.get()) {
        Show(canvas->MyCanvas.get(), false);
        // Hides the canvas root a second after its inner canvas went dark.
        if (GamePlayUI* screen = GamePlayUI::Instance.get())
            screen->Invoke("SetParentOfPinselo", 1.0f, [screen] { screen->SetParentOfPinselo(); });
    }
    if (engine::GameObject* camera = controller->OtherCamera.get()) {
        camera->SetActive(true);
        // The delayed callback looks the camera up again through a Ref, and Show accepts null, so
        // a camera gone by then is simply skipped.
        engine::Ref<engine::GameObject> other = camera;
        Invoke("CloseCamera", 0.5f, [other] { Show(other.get(), false); });
    }
    if (engine::GameObject* gameplayCanvas = controller->GamePlayCanvas.get()) {
        if (engine::Transform* share = gameplayCanvas->transform().Find("GameplayShareContent")) {
            engine::Ref<engine::GameObject> panel = &share->gameObject();
            Invoke("CloseShare", 0.2f, [panel] { Show(panel.get(), false); });
        }
    }
    if (engine::GameObject* hand = controller->HelpHand())
        engine::Destroy(hand);
}

// --- eraser and undo --------------------------------------------------------------------------------------------

void GamePlayClose::OnEraserButtonPressed(engine::GameObject* PressedButton) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    GamePlayUI* screen = GamePlayUI::Instance.get();
    Shrink(screen ? screen->Eraserbutton.get() : PressedButton);
    // The gate stays closed for 0.5 s while the action below waits 0.3 s, so a second press cannot
    // get in before the first has taken effect.
    ScreenPress::CloseGate(0.5f);
    const std::string mode = Mode();
    // TapToFill and ColorsByNumbers do not open the size choice, yet the eraser is still selected
    // below with size 55.
    if (CommonMode::Instance && mode != "TapToFill" && mode != "ColorsByNumbers" && PressedButton)
        if (engine::Transform* sizes = PressedButton->transform().Find("Content"))
            sizes->gameObject().SetActive(true);
    Invoke("OnEraserButton", 0.3f, [] {
        if (CommonMode* panel = CommonMode::Instance.get())
            panel->OnEraserButtonPressed(false, 55);
    });
}

void GamePlayClose::OnEraseScaleChangeButton(engine::GameObject* PressedButton) {
    if (!PressedButton)
        return;
    // Before a first choice nothing is remembered, so the sibling named "55" counts as the
    // previous one, matching the size OnEraserButtonPressed starts with.
    engine::GameObject* previous = Previousbutton.get();
    if (!previous)
        if (engine::Transform* parent = PressedButton->transform().parent())
            if (engine::Transform* middle = parent->Find("55"))
                previous = &middle->gameObject();
    auto highlight = [](engine::GameObject* button, bool shown) {
        if (button)
            if (engine::Transform* chosen = button->transform().Find("Chosen"))
                chosen->gameObject().SetActive(shown);
    };
    // Off before on: choosing the same button twice still ends with its mark shown.
    highlight(previous, false);
    highlight(PressedButton, true);
    engine::Log::Info("GamePlayClose", "OnEraseScaleChangeButton");
    if (CommonMode* panel = CommonMode::Instance.get()) {
        const std::string& name = PressedButton->name();
        int size = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), size);
        // The whole name has to be a number: "70" passes, while "70a" stops at the letter and is
        // rejected, as is a name without leading digits.
        if (error != std::errc() || end != name.data() + name.size()) {
            engine::Log::Error("GamePlayClose", "an eraser size button is not named by its size:", name);
            return;
        }
        panel->OnEraserButtonPressed(true, static_cast<float>(size));
        GameUIController* controller = Central();
        CanvasController* canvas = controller ? controller->PinseloCanvas.get() : nullptr;
        if (const float scale = EraserCursorScale(size); canvas && canvas->SelectedEraser && scale > 0)
            canvas->SelectedEraser->transform().SetLocalScale({scale, scale, scale});
    }
    Previousbutton = PressedButton;
    // Choosing a size closes the tray, which is the button's grandparent.
    if (engine::Transform* parent = PressedButton->transform().parent())
        if (engine::Transform* tray = parent->parent())
            tray->gameObject().SetActive(false);
}

void GamePlayClose::OnUndoButtonPressed() {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    if (GamePlayUI* screen = GamePlayUI::Instance.get())
        Shrink(screen->Undobutton.get());
    ScreenPress::CloseGate(0.5f);
    // Same timing as the eraser: 0.3 s of waiting inside a 0.5 s closed gate, so quick taps undo
    // one step, not several.
    Invoke("OnUndoButton", 0.3f, [] {
        if (CommonMode* panel = CommonMode::Instance.get())
            panel->OnUndoButtonPressed();
    });
}

void GamePlayClose::HighlightNextButtonWithDelay() {
    // The keyboard highlight comes with the screen's focus ring; nothing to put it on without one.
}

void GamePlayClose::CloseButtonStatusFromPixel(bool status) {
    if (engine::GameObject* next = nextButton.get())
        next->SetActive(status);
}

// --- the slider's touches ---------------------------------------------------------------------------------------

void CloseSliderTouch::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // A missing slider component reaches the panel as null, which its handlers accept.
    if (GamePlayClose* close = panel.get())
        close->OnPointerEnter(gameObject().GetComponent<engine::Slider>());
}

void CloseSliderTouch::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (GamePlayClose* close = panel.get())
        close->OnPointerExit(gameObject().GetComponent<engine::Slider>());
}

void CloseSliderTouch::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    if (GamePlayClose* close = panel.get())
        close->OnDragBegin(gameObject().GetComponent<engine::Slider>());
}

void CloseSliderTouch::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (GamePlayClose* close = panel.get())
        close->OnDRagingEnd(gameObject().GetComponent<engine::Slider>());
}
