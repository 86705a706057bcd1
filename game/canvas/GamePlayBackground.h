// The board background behind the painting ("Gameplay_Background" of the gameplay screen): makes the picture
// background with its art-gallery board, and after Next decides between the level-complete screen, the reward of
// the cycle and a new picture.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CanvasController;

class GamePlayBackground : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Main_GamePlay_Background;
    int GamePlayBG = 1;
    std::string NextScreenName;
    engine::Ref<CanvasController> MyCanvas;
    bool IsSelectPictureCalled = false;
    bool IsGoodJobBg = false;

    // Chooses the reward of the stored counter into NextScreenName; true for a counter outside 1..6.
    bool isNextStartGamePlay();
    std::string CheckforGoodJob() const;
    // The counter step of a finished picture.
    static void AdvanceRewardCounter();
    void ArtGalleryButton();
    // After Next in a painting mode: the level-complete screen for a finished picture, the reward after it.
    engine::Routine MoveGamePlayBackground();
    // Swaps in a new background made from the template `name` (none made: the old one stays).
    void ReplaceBackground(const std::string& name);

    void OnEnable() override;
    void OnDisable() override;
};
