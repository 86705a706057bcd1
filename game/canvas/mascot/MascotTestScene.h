// A scene for the gameplay mascot before the gameplay screen hosts it: a UI canvas with the lion, the rabbit and
// the rabbit holding a board, each on its own canvas object, and a plain stage that shows and hides them at once.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/mascot/MascotStage.h"

namespace game {
// Shows and hides the canvases in place and tells the mascot at once what the gameplay screen's moves tell it
// when they end.
class PlainMascotStage : public MascotStage {
  public:
    engine::Ref<engine::GameObject> lionCanvas, tikkoCanvas, tikkoBoardCanvas;
    engine::Ref<LionSpineAnimationController> mascot;
    std::string mode = "TapToFill";
    bool gameplayScreen = true;

    void EnableLionCanvas(bool fromBelow, bool direct) override;
    void DisableLionCanvas() override;
    bool IsLionCanvasShown() const override { return Shown(lionCanvas); }
    void EnableTikkoCanvas(bool board) override { SetShown(board ? tikkoBoardCanvas : tikkoCanvas, true); }
    void DisableTikkoCanvas(bool board) override { SetShown(board ? tikkoBoardCanvas : tikkoCanvas, false); }
    bool IsTikkoCanvasShown(bool board) const override { return Shown(board ? tikkoBoardCanvas : tikkoCanvas); }
    std::string CurrentMode() const override { return mode; }
    bool GameplayScreenExists() const override { return gameplayScreen; }

  private:
    static bool Shown(const engine::Ref<engine::GameObject>& canvas) {
        const engine::GameObject* object = canvas.get();
        return object && object->activeSelf();
    }
    static void SetShown(const engine::Ref<engine::GameObject>& canvas, bool shown) {
        if (engine::GameObject* object = canvas.get())
            object->SetActive(shown);
    }
};

struct MascotScene {
    engine::GameObject* root = nullptr;
    LionSpineAnimationController* mascot = nullptr;
    PlainMascotStage* stage = nullptr;
};

// The skeleton files of the characters (built-in resource paths).
inline constexpr const char* kLionSkeleton = "Art/Characters/Lion/Lion";
inline constexpr const char* kRabbitSkeleton = "Art/Characters/Rabbit/Rabbit";
inline constexpr const char* kRabbitBoardSkeleton = "Art/Characters/RabbitBoard/RabbitBoard";

// Builds the scene under `canvas` (a UI canvas object); an empty path leaves that character without a skeleton.
// The lion's canvas is shown, the rabbits' hidden.
MascotScene BuildMascotTestScene(engine::Transform& canvas, const std::string& lion = kLionSkeleton,
                                 const std::string& rabbit = kRabbitSkeleton,
                                 const std::string& rabbitBoard = kRabbitBoardSkeleton);
}  // namespace game
