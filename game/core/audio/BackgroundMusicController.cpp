#include "game/core/audio/BackgroundMusicController.h"

#include "engine/platform/Log.h"

void BackgroundMusicController::Awake() {
    if (!Instance)
        Instance = this;
}

engine::Routine BackgroundMusicController::RainbowMusic() {
    engine::Log::Info("BackgroundMusicController", "RainbowMusic");
    co_return;
}

engine::Routine BackgroundMusicController::MainMenuBackgroundMusic() {
    engine::Log::Info("BackgroundMusicController", "MainMenuBackgroundMusic");
    co_return;
}

void BackgroundMusicController::startGamePlayMusic() {
    engine::Log::Info("BackgroundMusicController", "startGamePlayMusic");
}
