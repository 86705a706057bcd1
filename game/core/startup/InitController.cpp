#include "game/core/startup/InitController.h"

void InitController::Awake() {
    StartCoroutine(intiControllerInSequnce());
}

engine::Routine InitController::intiControllerInSequnce() {
    // A wait of 0.001 s of game time lasts until the next frame in practice.
    constexpr float kStep = 0.001f;
    std::vector<engine::Ref<engine::GameObject>> order = AllController;
    for (auto& entry : order) {
        engine::GameObject* controller = entry.get();
        if (!controller)
            continue;
        controller->SetActive(true);
        co_await engine::WaitForSeconds(kStep);
    }
}
