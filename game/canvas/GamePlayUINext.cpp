// The gameplay screen's Next sequence and the Next, eraser and undo buttons with the close panel.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayBoardSeam.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

namespace {

constexpr const char* kLabel = "GamePlayUI";
constexpr const char* kPulseId = "NextPulse";

GameUIController* Central() {
    return GameUIController::Instance.get();
}

// Empty when there is no controller, so each mode comparison fails and a caller takes its default
// branch.
std::string Mode() {
    GameUIController* controller = Central();
    return controller ? controller->CurrentModeType : std::string();
}

// Empty without a stack manager, so a test for "LevelComplete" is simply false.
std::string Top() {
    StackManager* stack = StackManager::Instance.get();
    return stack ? stack->GetPeekScreenName() : std::string();
}

engine::GameObject* FirstChild(engine::GameObject* object) {
    if (!object || object->transform().childCount() == 0)
        return nullptr;
    return &object->transform().GetChild(0)->gameObject();
}

// Tolerates a missing panel as well as a panel without the child; callers only have to test the
// result for null.
engine::GameObject* Slider(const engine::Ref<engine::GameObject>& closePanel) {
    engine::Transform* slider = closePanel ? closePanel->transform().Find("Slider") : nullptr;
    return slider ? &slider->gameObject() : nullptr;
}

// Slides a button's y to `y` in 0.2 s, linear; shown at the start (`showFirst`) or hidden at the end.
void SlideY(engine::GameObject* button, float y, bool show) {
    if (!button || !button->rectTransform())
        return;
    // Earlier tweens go first: a hide still under way could otherwise finish after a later show
    // and switch the button off again.
    DotweenObjectKill::On(*button);
    engine::tween::KillObject(*button);
    // The callback holds a reference and tests it, since the button may be gone when the slide
    // ends. The active state changes only there, for showing as well as hiding, so a caller that
    // wants the button visible during the slide activates it itself.
    engine::Ref<engine::GameObject> target = button;
    engine::tween::AnchorPosY(*button->rectTransform(), y, 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([target, show] {
            if (engine::GameObject* b = target.get())
                b->SetActive(show);
        });
}

}  // namespace

// --- Next -------------------------------------------------------------------------------------------------------

void GamePlayUI::OnNextButtonPressed(engine::GameObject* pressed) {
    // A press while the gate is closed is dropped. An accepted press closes it for 2 s below,
    // which keeps a quick second tap from starting the sequence twice.
    if (!ScreenPress::GateOpen())
        return;
    // The endless pulse may be caught anywhere between scale 1 and 1.12, so stopping it must be
    // followed by a reset to the resting size.
    if (engine::GameObject* image = FirstChild(nextButtonTransform.get())) {
        engine::tween::KillObject(*image);
        image->transform().SetLocalScale({1, 1, 1});
    }
    ScreenPress::CloseGate(2.0f);
    ScreenPress::Bounce(pressed);
    ScreenPress::Click();
    GameUIController* controller = Central();
    const std::string mode = Mode();
    if (mode == "WaterWow" && controller && controller->PinseloCanvas)
        if (engine::GameObject* eraser = controller->PinseloCanvas->SelectedEraser.get();
            eraser && eraser->activeSelf())
            eraser->SetActive(false);
    if (mode == "ColorPages") {
        // Colour pages take Next in two stages. While the page is not marked completed, a press
        // only starts the completion routine and returns: the buttons stay and the event is not
        // fired. A press with the mark set moves on and clears it for the next page.
        if (controller && !controller->ColorModeCompleted) {
            controller->StartCoroutine(controller->ZumpoColorPageCompleted());
            return;
        }
        DisableGameplayButtons();
        if (game::gameplayboard::MoveGamePlayBackgroundColorPages)
            StartCoroutine(game::gameplayboard::MoveGamePlayBackgroundColorPages(*this));
        OnNextClickedEvent.Invoke();
        if (controller)
            controller->ColorModeCompleted = false;
    } else if (mode == "ColorRain") {
        // This branch bypasses OnNextButton, so it has to hide the buttons and fire the event
        // itself.
        DisableGameplayButtons();
        OnNextClickedEvent.Invoke();
        if (controller)
            controller->StartCoroutine(controller->LoadColorRainPage());
    } else {
        // All remaining modes, an empty one included, go on through OnNextButton 0.3 s later.
        Invoke("OnNextButton", 0.3f, [this] { OnNextButton(); });
    }
}

void GamePlayUI::OnNextButton() {
    GameUIController* controller = Central();
    CanvasController* canvas = controller ? controller->PinseloCanvas.get() : nullptr;
    if (canvas) {
        canvas->CancelLionAnimInvoking(true);
        // Removes the touch-shine objects that sit beside the canvas under its parent. Counting
        // down means a removed child cannot shift those still to be visited.
        if (engine::Transform* root = canvas->gameObject().transform().parent())
            for (int i = root->childCount() - 1; i >= 0; --i)
                if (engine::GameObject& child = root->GetChild(i)->gameObject();
                    child.name().find("touch_shine-") != std::string::npos)
                    engine::Destroy(&child);
        if (engine::GameObject* display = canvas->MyCanvas.get())
            display->SetActive(false);
    }
    DisableGameplayButtons();
    if (controller) {
        // Set before the event and the routines below, so whatever they run already sees the save
        // request.
        controller->SaveDataOfImages = true;
        controller->IsDirectFromMode = false;
    }
    OnNextClickedEvent.Invoke();
    // In keyboard mode the selection is kept, because key navigation needs a selected object.
    if (!ScreenPress::KeyboardMode())
        if (engine::EventSystem* events = engine::EventSystem::current())
            events->SetSelectedGameObject(nullptr);
    // The choice goes by the panel object's name, not the mode; a panel that has been renamed no
    // longer advances the picture.
    const std::string panel = currentGameMode ? currentGameMode->name() : std::string();
    if (controller && (panel == "Fill Colors_Mode" || panel == "ColorsByNumbers_Mode")) {
        IsNextClicked = true;
        // Steps to the next picture and wraps: with 10 pictures, 9 becomes 10 and then 0. An empty
        // list also ends at 0.
        ++controller->SelectedPictureId;
        if (controller->SelectedPictureId >= static_cast<int>(controller->PictureNameList.size()))
            controller->SelectedPictureId = 0;
    } else if (Mode() == "WaterWow") {
        IsNextClicked = true;
    }
    // The camera is on only briefly; CloseCamera switches it off again after 0.5 s.
    if (controller && Mode() != "ColorRain")
        if (engine::GameObject* camera = controller->OtherCamera.get())
            camera->SetActive(true);
    StartCoroutine(OnChangeAndMoveBackground());
    StartCoroutine(CloseCamera());
}

engine::Routine GamePlayUI::OnChangeAndMoveBackground() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->ReleaseAllMemeory();
    // The same half second as in CloseCamera, and longer than the 0.2 s button slides, so the
    // buttons are out before the board moves.
    co_await engine::WaitForSeconds(0.5f);
    if (game::gameplayboard::MoveGamePlayBackground)
        StartCoroutine(game::gameplayboard::MoveGamePlayBackground(*this));
    else
        StartCoroutine(game::gameplayboard::PlainBoardRoutine(*this));
}

engine::Routine GamePlayUI::CloseCamera() {
    co_await engine::WaitForSeconds(0.5f);
    if (Eraserbutton)
        Eraserbutton->SetActive(false);
    if (Undobutton)
        Undobutton->SetActive(false);
    if (GameUIController* controller = Central())
        if (engine::GameObject* camera = controller->OtherCamera.get())
            camera->SetActive(false);
}

// --- the close panel and the buttons ----------------------------------------------------------------------------

void GamePlayUI::EnableCloseButton() {
    engine::GameObject* panel = gameplayCloseTransform.get();
    if (!panel)
        return;
    // Last among its siblings, the panel is drawn over them.
    panel->transform().SetAsLastSibling();
    panel->SetActive(true);
    // The slider is also hidden on its own by DisableCloseSlider and DisableGameplayButtons, so
    // showing the panel alone might not bring it back.
    if (engine::GameObject* slider = Slider(gameplayCloseTransform))
        slider->SetActive(true);
}

void GamePlayUI::DisableCloseButton() {
    if (engine::GameObject* panel = gameplayCloseTransform.get())
        panel->SetActive(false);
}

void GamePlayUI::DisableCloseSlider() {
    if (engine::GameObject* slider = Slider(gameplayCloseTransform))
        slider->SetActive(false);
}

void GamePlayUI::PulseNext(engine::GameObject& image) {
    DotweenObjectKill::On(image);
    engine::tween::KillObject(image);
    image.transform().SetLocalScale({1, 1, 1});
    // Endless yoyo: 0.5 s up to 1.12 and 0.5 s back. It starts from the scale just reset, so
    // restarting in mid-pulse does not shift its lower end.
    engine::tween::Scale(image.transform(), 1.12f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(kPulseId);
}

void GamePlayUI::EnableGameplayButtons(bool doShowEraserButton) {
    // Undo starts hidden and stays so if the method returns early below; otherwise its slide
    // activates it on completion.
    if (Undobutton)
        Undobutton->SetActive(false);
    if (engine::GameObject* slider = Slider(gameplayCloseTransform))
        slider->SetActive(true);
    if (engine::GameObject* next = nextButtonTransform.get()) {
        SlideY(next, 0, true);
        // Activated at once, so Next is seen sliding in.
        next->SetActive(true);
        if (Top() == "LevelComplete")
            if (engine::GameObject* image = FirstChild(next))
                PulseNext(*image);
    }
    const std::string mode = Mode();
    if (mode == "ColorsByNumbers" || mode == "WaterWow" || !doShowEraserButton)
        return;
    SlideY(Eraserbutton.get(), -66, true);
    SlideY(Undobutton.get(), 46, true);
}

// The slider vanishes immediately, while the three buttons stay active until their 0.2 s slides
// end. Next and undo leave downwards, the eraser upwards.
void GamePlayUI::DisableGameplayButtons() {
    if (engine::GameObject* slider = Slider(gameplayCloseTransform))
        slider->SetActive(false);
    SlideY(nextButtonTransform.get(), -200, false);
    SlideY(Eraserbutton.get(), 200, false);
    SlideY(Undobutton.get(), -200, false);
}

// Brings back Next alone and pulses it whatever screen is on top, unlike EnableGameplayButtons,
// which pulses only over the level-complete screen.
void GamePlayUI::OnNextButtonEnable() {
    engine::GameObject* next = nextButtonTransform.get();
    if (!next)
        return;
    if (engine::GameObject* image = FirstChild(next))
        image->transform().SetLocalScale({1, 1, 1});
    next->SetActive(true);
    SlideY(next, 0, true);
    if (engine::GameObject* image = FirstChild(next))
        PulseNext(*image);
}

void GamePlayUI::AnimateGameplayNext() {
    engine::GameObject* next = nextButtonTransform.get();
    // A hidden Next, or one under an inactive parent, gets no pulse.
    if (Top() != "LevelComplete" || !next || !next->activeInHierarchy())
        return;
    if (engine::GameObject* image = FirstChild(next))
        PulseNext(*image);
}

// --- the stand-in board routine ---------------------------------------------------------------------------------

namespace game::gameplayboard {

engine::Routine PlainBoardRoutine(GamePlayUI& screen) {
    GameUIController* controller = Central();
    // This co_return is the only coroutine keyword here and makes the function a coroutine; the
    // body itself never waits.
    if (!controller)
        co_return;
    screen.IsSelectPictureCalled = false;
    const std::string mode = controller->CurrentModeType;
    CanvasController* canvas = controller->PinseloCanvas.get();
    // Clearing the completed flag uses it up: the level-complete animation starts once, and the
    // following Next takes the other branch and leaves that screen. "GlowMode" and "BlankSheet"
    // never enter here.
    if (mode != "GlowMode" && mode != "BlankSheet" && canvas && controller->Islevelcompleted) {
        controller->Islevelcompleted = false;
        canvas->StartCoroutine(canvas->CallLevelCompleteAnimation());
        screen.IslevelCompletedCalled = true;
        // The stored count cycles from 1 to 7: 6 passes the test and becomes 7, then 7 is reset to
        // 0 and stored as 1.
        int count = engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0);
        if (count > 6)
            count = 0;
        engine::PlayerPrefs::SetInt(game::prefs::kGamePlayCount, count + 1);
    } else if (screen.IslevelCompletedCalled) {
        // Leaving the level-complete screen: the reward screens come with the board; until then, the chooser.
        screen.IslevelCompletedCalled = false;
    }
    // Runs in both cases, after IslevelCompletedCalled has been settled; the rainbow call below is
    // left out while the level-complete screen is up.
    screen.StartCoroutine(screen.StartGameMode());
    if (!screen.IslevelCompletedCalled)
        controller->StartCoroutine(controller->RainBowAnimation(false));
    engine::Log::Info(kLabel, "board routine: level complete", screen.IslevelCompletedCalled);
}

}  // namespace game::gameplayboard
