// The gameplay screen's part in the reward cycle: the reward board slides in while the outgoing board (the
// level-complete screen's or the last panel's) slides out, the cycle counter moves with a collectable reward, and
// the Next button and the slide's events reach the reward screens.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/flow/rewards/RewardMascotPlace.h"

namespace {

constexpr float kSlideSeconds = 2.5f;  // the mascot's walk across
constexpr const char* kRewardFolder = "Prefabs/GamePlayAnimation/";

engine::RectTransform* Board(engine::GameObject* screen) {
    if (!screen)
        return nullptr;
    engine::Transform* board = screen->transform().Find("ModeGameplay/Main-Board");
    return board ? board->gameObject().rectTransform() : nullptr;
}

}  // namespace

void GamePlayUI::MoveColorPagesMode(const std::string& NextScreen) {
    MoveCurrentMode(NextScreen);
}

void GamePlayUI::MoveCurrentMode(const std::string& NextScreen) {
    IsSelectPictureCalled = false;
    // The mascot runs (or skateboards) across while the boards slide past him.
    SetLionCanvasPos();
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->LionTransation();
    IsMoveCurrentBgCalled = true;
    engine::Ref<engine::GameObject> outgoing;
    if (currentGameMode) {
        currentGameMode->SetName("_switch_CurrentGameMode");
        outgoing = currentGameMode;
    } else if (StackManager* stack = StackManager::Instance.get();
               stack && stack->GetPeekScreenName() == "LevelComplete") {
        outgoing = stack->PeekScreen();
    }

    const std::string path = kRewardFolder + NextScreen;
    engine::Transform* parent = &transform();
    if (NextScreen.starts_with("GoodJob"))
        if (gameplayCloseTransform && gameplayCloseTransform->transform().parent() &&
            gameplayCloseTransform->transform().parent()->parent())
            parent = gameplayCloseTransform->transform().parent()->parent();
    engine::GameObject* made =
        engine::TemplateRegistry::Has(path) ? engine::TemplateRegistry::Instantiate(path, parent) : nullptr;
    if (!made) {
        engine::Log::Error("GamePlayUI", "no reward screen", NextScreen, "- the slide is skipped");
        return;
    }
    made->SetName(NextScreen);
    made->transform().SetLocalScale({1, 1, 1});
    // On a mirrored screen the reward keeps its own layout and reads as written.
    FaceReadingDirection(made->transform(), parent == &transform() && StandsMirrored());
    made->SetActive(true);
    currentGameMode = made;
    // The reward's template says whether the mascot stands in front of its board or stays behind it.
    const auto* place = made->GetComponent<game::rewards::RewardMascotPlace>();
    if (LionCanvas && place && place->mascotInFront && made->transform().parent() == LionCanvas->transform().parent())
        LionCanvas->transform().SetAsLastSibling();

    if (engine::RectTransform* board = Board(made)) {
        const engine::Vector2 at = board->anchoredPosition();
        board->SetAnchoredPosition({at.x + XpositionMove, at.y});
        engine::tween::AnchorPosX(*board, at.x, kSlideSeconds).SetDelay(0.75f).SetEase(engine::Ease::Linear);
    }
    Invoke("onMusicChangeCalled", 0.75f + kSlideSeconds / 2, [this] { onMusicChangeCalled(); });
    if (engine::RectTransform* board = Board(outgoing.get())) {
        const float away = -XpositionMove;
        engine::tween::AnchorPosX(*board, board->anchoredPosition().x + away, kSlideSeconds)
            .SetDelay(0.75f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([outgoing] {
                engine::GameObject* screen = outgoing.get();
                if (!screen || screen->name() == "LevelComplete")
                    return;  // the level-complete screen leaves through the stack
                engine::Destroy(screen);
            });
    } else if (outgoing && outgoing->name() != "LevelComplete") {
        engine::Destroy(outgoing.get());
    }
    Invoke("StartGamePlay", 0.75f + kSlideSeconds, [this] { StartGamePlay(); });
}
