#include "game/canvas/GamePlayClose.h"

void GamePlayClose::Awake() {
    if (!Instance)
        Instance = this;
}

void GamePlayClose::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

void GamePlayClose::CloseButtonStatusFromPixel(bool status) {
    if (engine::GameObject* next = nextButton.get())
        next->SetActive(status);
}
