/*
 * Joins the mascot to the gameplay screen. The stage passes requests to show or hide a character
 * on to GamePlayUI and answers from the state of its layers; with no screen the requests do
 * nothing and the layer queries answer false. HostGamePlayMascot creates one host object under the
 * screen for the mascot, its audio source and the stage, while the characters themselves are
 * placed in the screen's own layers.
 */
#include "game/canvas/mascot/GamePlayMascot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/mascot/MascotTestScene.h"
#include "game/core/controller/GameUIController.h"

using game::GamePlayMascotStage;
using game::kLionSkeleton;
using game::kRabbitBoardSkeleton;
using game::kRabbitSkeleton;

namespace {

// Reads the layer's own switch and not its parents', so a layer left on under a hidden screen
// still counts as shown.
bool Shown(const engine::Ref<engine::GameObject>& layer) {
    const engine::GameObject* object = layer.get();
    return object && object->activeSelf();
}

// One character standing on the bottom edge of its layer.
engine::SkeletonGraphic* Character(const engine::Ref<engine::GameObject>& layer, const char* name,
                                   const std::string& path, engine::Vector2 size, engine::Vector2 at) {
    engine::GameObject* holder = layer.get();
    if (!holder)
        return nullptr;
    // Both anchors and the pivot are the middle of the bottom edge, so the lion's {0, 40} lifts
    // the bottom of his box 40 units above the layer's lower edge.
    engine::GameObject& object =
        engine::AddUIObject(*holder, name, engine::Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, at, size});
    auto& skeleton = object.AddComponent<engine::SkeletonGraphic>();
    skeleton.SetRaycastTarget(false);  // the characters only look on: touches reach the screen under her
    if (auto loaded = skeleton.InitializeFromResource(path); !loaded.ok()) {
        engine::Log::Error("GamePlayMascot", "the character", name, "is left out:", loaded.error());
        // The mascot's reference then stays empty, and its Play skips this character's animations.
        return nullptr;
    }
    return &skeleton;
}

}  // namespace

void GamePlayMascotStage::EnableLionCanvas(bool fromBelow, bool direct) {
    if (GamePlayUI* screen = gameplay.get())
        screen->EnableLionCanvas(direct, false, fromBelow);
}

void GamePlayMascotStage::DisableLionCanvas() {
    GamePlayUI* screen = gameplay.get();
    if (!screen)
        return;
    // After a "no" the lion drops down instead of walking off.
    const LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get();
    const engine::SkeletonGraphic* lion = mascot ? mascot->LionSpineSkeletonAnimation.get() : nullptr;
    // The prefix covers "Saying_No", "Saying_No_1" and "Saying_No_2", the variants
    // WrongAnimationCall goes through.
    const bool no = lion && lion->AnimationName().starts_with("Saying_No");
    screen->DisableLionCanvas(false, false, no);
}

bool GamePlayMascotStage::IsLionCanvasShown() const {
    const GamePlayUI* screen = gameplay.get();
    return screen && Shown(screen->LionCanvas);
}

void GamePlayMascotStage::EnableTikkoCanvas(bool board) {
    if (GamePlayUI* screen = gameplay.get())
        screen->EnableTikkoCanvas(board);
}

void GamePlayMascotStage::DisableTikkoCanvas(bool board) {
    if (GamePlayUI* screen = gameplay.get())
        screen->DisableTikkoCanvas(board, false);
}

bool GamePlayMascotStage::IsTikkoCanvasShown(bool board) const {
    const GamePlayUI* screen = gameplay.get();
    return screen && Shown(board ? screen->Board_tikkocanvas : screen->TikkoCanvas);
}

std::string GamePlayMascotStage::CurrentMode() const {
    const GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->CurrentModeType : std::string();
}

LionSpineAnimationController& game::HostGamePlayMascot(GamePlayUI& gameplay) {
    engine::GameObject& host =
        engine::AddUIObject(gameplay.gameObject(), "LionSpineAnimationController", engine::Placement::Stretch());
    host.SetActive(false);  // everything is wired before the mascot wakes
    host.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& mascot = host.AddComponent<LionSpineAnimationController>();
    mascot.LoadBuiltInClips();
    auto& stage = host.AddComponent<GamePlayMascotStage>();
    stage.gameplay = &gameplay;
    mascot.stage = &stage;
    mascot.LionSpineSkeletonAnimation = Character(gameplay.LionCanvas, "Lion", kLionSkeleton, {260, 300}, {0, 40});
    mascot.TikkoSpineSkeletonAnimation = Character(gameplay.TikkoCanvas, "Tikko", kRabbitSkeleton, {200, 260}, {0, 0});
    mascot.TikkoSpine_boardSkeletonAnimation =
        Character(gameplay.Board_tikkocanvas, "TikkoBoard", kRabbitBoardSkeleton, {220, 280}, {0, 0});
    // The stage and the skeletons must be set before this line: the mascot's Start subscribes to
    // the skeletons it finds then and does not look again.
    host.SetActive(true);
    return mascot;
}
