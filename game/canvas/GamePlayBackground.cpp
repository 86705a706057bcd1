/*
 * Keeps one background object under this component and decides what a press of Next leads to.
 * State passes between presses through two flags: the controller's Islevelcompleted is consumed
 * first and raises the screen's IslevelCompletedCalled, which the following run consumes to show
 * the reward. With neither set, the run starts a new picture. The stored counter moves in the
 * first of these steps, so the reward is chosen from the already advanced value.
 */
#include "game/canvas/GamePlayBackground.h"

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/rewards/RewardLanguage.h"
#include "game/flow/rewards/RewardRules.h"

namespace {

constexpr const char* kFolder = "Prefabs/GamePlayBackground/";

void Reset(engine::GameObject& background) {
    if (engine::RectTransform* rect = background.rectTransform()) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    background.transform().SetLocalScale({1, 1, 1});
    background.SetActive(true);
}

}  // namespace

std::string GamePlayBackground::CheckforGoodJob() const {
    return game::rewards::GoodJobScreenFor(game::rewards::CurrentLanguageCode());
}

// The caller in MoveGamePlayBackground ignores the result and wants only the side effect on
// NextScreenName. A stored 0 or 7 gives true, 1 and 6 give false.
bool GamePlayBackground::isNextStartGamePlay() {
    const int count = engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0);
    NextScreenName = game::rewards::RewardScreenFor(count, game::rewards::CurrentLanguageCode());
    return count < 1 || count > 6;
}

void GamePlayBackground::AdvanceRewardCounter() {
    engine::PlayerPrefs::SetInt(game::prefs::kGamePlayCount, game::rewards::AdvancedCounter(engine::PlayerPrefs::GetInt(
                                                                 game::prefs::kGamePlayCount, 0)));
}

void GamePlayBackground::ReplaceBackground(const std::string& name) {
    const std::string path = kFolder + name;
    engine::GameObject* made =
        engine::TemplateRegistry::Has(path) ? engine::TemplateRegistry::Instantiate(path, &transform()) : nullptr;
    // Leaving before the old object is touched also keeps IsGoodJobBg true to what is still on
    // screen.
    if (!made) {
        engine::Log::Error("GamePlayBackground", "no background template", path);
        return;
    }
    made->SetName(name);
    Reset(*made);
    // Later siblings draw over earlier ones, so the first place puts the background behind
    // everything else under this transform.
    made->transform().SetAsFirstSibling();
    if (engine::GameObject* old = Main_GamePlay_Background.get())
        engine::Destroy(old);
    Main_GamePlay_Background = made;
    IsGoodJobBg = name == "Background-GoodJob";
}

void GamePlayBackground::OnEnable() {
    ReplaceBackground("Background-" + std::to_string(GamePlayBG));
    Invoke("ArtGalleryButton", 0.5f, [this] { ArtGalleryButton(); });
}

void GamePlayBackground::OnDisable() {
    if (engine::GameObject* old = Main_GamePlay_Background.get())
        engine::Destroy(old);
    Main_GamePlay_Background = nullptr;
}

void GamePlayBackground::ArtGalleryButton() {
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    engine::GameObject* background = Main_GamePlay_Background.get();
    if (!gameplay || !background)
        return;
    if (engine::Transform* board = background->transform().Find("bg-Pattern/board"))
        gameplay->ArtGalleryButton = &board->gameObject();
}

engine::Routine GamePlayBackground::MoveGamePlayBackground() {
    IsSelectPictureCalled = false;
    GameUIController* controller = GameUIController::Instance.get();
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    if (!controller || !gameplay)
        co_return;
    if (!MyCanvas)
        MyCanvas = controller->PinseloCanvas;
    // StartGameMode opens the picture chooser only while this flag is false, and
    // SpawnSelectPictureScreen sets it to true, so it has to be cleared before the last branch
    // starts the mode again.
    gameplay->IsSelectPictureCalled = false;
    const std::string mode = controller->CurrentModeType;
    if (mode != "GlowMode" && mode != "BlankSheet" && MyCanvas && controller->Islevelcompleted) {
        // Cleared at once so that the next run falls through to the reward branch instead of
        // playing the completion again.
        controller->Islevelcompleted = false;
        MyCanvas->StartCoroutine(MyCanvas->CallLevelCompleteAnimation());
        gameplay->IslevelCompletedCalled = true;
        AdvanceRewardCounter();
        co_return;
    }
    if (gameplay->IslevelCompletedCalled) {
        // Must run before MoveCurrentMode, which is handed the NextScreenName chosen here.
        isNextStartGamePlay();
        gameplay->IslevelCompletedCalled = false;
        ReplaceBackground("Background-GoodJob");
        gameplay->MoveCurrentMode(NextScreenName);
        co_return;
    }
    // Next on an unfinished picture or on a reward: a new picture on the picture background, no slide.
    IsSelectPictureCalled = true;
    // Only a reward background needs replacing; the picture background stays, and its board is
    // already known to the screen.
    if (IsGoodJobBg) {
        ReplaceBackground("Background-1");
        ArtGalleryButton();
    }
    gameplay->StartCoroutine(gameplay->StartGameMode());
    controller->StartCoroutine(controller->RainBowAnimation(false));
}
