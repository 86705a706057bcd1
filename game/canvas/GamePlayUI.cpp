#include "game/canvas/GamePlayUI.h"

#include "engine/platform/Log.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/mascot/MascotStage.h"
#include "game/core/controller/GameUIController.h"

namespace {

MascotStage* Stage() {
    LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get();
    return mascot ? mascot->stage.get() : nullptr;
}

}  // namespace

void GamePlayUI::Awake() {
    if (!Instance)
        Instance = this;
}

bool GamePlayUI::OnBackButton() {
    GameUIController* controller = GameUIController::Instance.get();
    bool fromSlider = controller && controller->IsSliderCall;
    if (!exitToastShown_ && !fromSlider) {
        ShowExitToast();
        return false;
    }
    const std::string mode = controller ? controller->CurrentModeType : std::string();
    engine::Log::Info("GamePlayUI", "leaving mode", mode);
    // The hosted modes leave through their own close sequences.
    if (controller && mode == "ColorPages")
        controller->StartCoroutine(controller->CloseColorPageMode());
    else if (controller && mode == "ColorRain")
        controller->StartCoroutine(controller->CloseColorRainMode());
    return true;
}

void GamePlayUI::ShowExitToast() {
    exitToastShown_ = true;
    if (engine::GameObject* toast = ExitToast.get())
        toast->SetActive(true);
    Invoke("HideExitToast", 2.0f, [this] { HideExitToast(); });
}

void GamePlayUI::HideExitToast() {
    CancelInvoke("HideExitToast");
    exitToastShown_ = false;
    if (engine::GameObject* toast = ExitToast.get())
        toast->SetActive(false);
}

engine::Routine GamePlayUI::StartGameMode() {
    // The tool panels and the painting canvas come with the colouring screen; the mode is only noted here.
    GameUIController* controller = GameUIController::Instance.get();
    engine::Log::Info("GamePlayUI", "start mode", controller ? controller->CurrentModeType : std::string());
    co_return;
}

void GamePlayUI::EnableGameplayButtons(bool /*doShowEraserButton*/) {
    // The screen's panels and their buttons are built with the gameplay screen; nothing to show yet.
}

void GamePlayUI::DisableLionCanvas(bool /*IsFromLevelComplete*/, bool /*IsDisabled*/, bool /*IsLionNo*/) {
    if (MascotStage* stage = Stage(); stage && stage->IsLionCanvasShown())
        stage->DisableLionCanvas();
}

void GamePlayUI::DisableTikkoCanvas(bool IsBordTikko, bool IsFalseBoth) {
    MascotStage* stage = Stage();
    if (!stage)
        return;
    if (IsFalseBoth || IsBordTikko)
        stage->DisableTikkoCanvas(true);
    if (IsFalseBoth || !IsBordTikko)
        stage->DisableTikkoCanvas(false);
}
