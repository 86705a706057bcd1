#include "game/core/controller/GameUIController.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/animation/Motion.h"
#include "game/core/animation/PressBounce.h"
#include "game/core/input/InputController.h"

void GameUIController::Awake() {
    if (!Instance) Instance = this;
}

void GameUIController::Object_Scale_Animation(engine::GameObject* control, float SetDelay) {
    if (!control) return;
    PlayPressBounce(*control, CentralBounce(), SetDelay);
}

void GameUIController::Popup_Open_Delay(engine::GameObject* /*control*/, float SetDelay,
                                        std::function<void(bool)> callback) {
    // The timer is a 0.35 s move of this controller's own depth scale towards 1, which shows nothing.
    engine::Ref<engine::Transform> self = &transform();
    auto get = [self] { return self ? self->localScale().z : 1.0f; };
    auto set = [self](const float& z) {
        if (!self) return;
        engine::Vector3 s = self->localScale();
        s.z = z;
        self->SetLocalScale(s);
    };
    StartCoroutine(RunMotion<float>(get, set, {{1.0f, 0.35f}}, SetDelay, [callback = std::move(callback)] {
        if (callback) callback(true);
    }));
}

engine::Routine GameUIController::RainBowAnimation(bool isStartGamePlay) {
    InputController::Instance()->DisableInput();
    if (engine::GameObject* overlay = Rainbow_Animation.get()) overlay->SetActive(true);
    co_await engine::WaitForSeconds(0.3f);
    co_await engine::WaitForSeconds(0.8f);
    if (!isStartGamePlay) co_await engine::WaitForSeconds(1.6f);
    // No tool panel exists outside the painting modes: the gate opens, except in water reveal, whose help does it.
    if (CurrentModeType != "WaterWow") InputController::Instance()->EnableInput();
    engine::Log::Info("RainBowAnimation called isStartGamePlay:", isStartGamePlay);
    if (!isStartGamePlay)
        if (engine::GameObject* overlay = Rainbow_Animation.get()) overlay->SetActive(false);
}

void GameUIController::ShowExitToast() {
    exitToastShown_ = true;
    if (engine::GameObject* toast = ExitToast.get()) toast->SetActive(true);
    Invoke("HideExitToast", 2.0f, [this] { HideExitToast(); });
}

void GameUIController::HideExitToast() {
    CancelInvoke("HideExitToast");
    exitToastShown_ = false;
    if (engine::GameObject* toast = ExitToast.get()) toast->SetActive(false);
}

bool GameUIController::OnBackButton() {
    engine::Log::Info("OnBackButton called CurrentModeType:", CurrentModeType);
    if (!exitToastShown_ && !IsSliderCall) {
        ShowExitToast();
        return false;
    }
    StartCoroutine(RainBowAnimation(true));
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        if (engine::GameObject* close = gameplay->gameplayCloseTransform.get()) close->SetActive(false);
    return true;
}

bool GameUIController::OnColorPagesButton() {
    if (exitToastShown_ || IsSliderCall) return true;
    ShowExitToast();
    return false;
}
