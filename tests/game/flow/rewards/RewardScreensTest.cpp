// The level-complete screen and the reward screens in the running main scene: the hint on the gallery board and
// the gate around it, leaving by Next, the counter while a collectable reward is shown and when it is taken, one
// drop per sticker board, the gift's and the stamp's records, the collection viewer; with shots of each screen in
// English and Arabic at a tablet's and a wide phone's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/pool/EffectPool.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/canvas/GamePlayBackground.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/keyboard/nextbuttonHiglight.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/save/FileWriter.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/LevelComplete.h"
#include "game/flow/LevelCompleteLayers.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/StickerScreen.h"
#include "game/flow/rewards/CollectSticker.h"
#include "game/flow/rewards/CollectToy.h"
#include "game/flow/rewards/PreferenceKeys.h"
#include "game/flow/rewards/RewardScreen.h"
#include "game/flow/rewards/StampCollection.h"
#include "game/flow/rewards/goodjob.h"
#include "support/MainSceneRun.h"
#include "support/ShotCheck.h"

using game::ScreenPress;

namespace {

const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "rewards" / "shots";

class RewardRun : public testsupport::MainSceneRun {
  public:
    explicit RewardRun(const std::string& code = "EN", int width = 1280, int height = 800,
                       engine::RuntimeOptions options = {})
        : MainSceneRun(std::move(options)) {
        runtime->Service<engine::FrameCompositor>().SetScreenSize(width, height);
        if (code != "EN") {
            EXPECT_TRUE(ChangeLanguage(code)) << "the " << code << " table never arrived";
        }
        engine::Random::SeedAll(17);
        GameUIController::Instance->CurrentModeType = "TapToFill";
        screen("MainScreen").SetActive(false);  // as the stack does when the gameplay screen comes up
        screen("GamePlay").SetActive(true);
        runtime->RunFor(0.7);  // the background has handed over its gallery board
    }
    GamePlayUI& gameplay() { return *GamePlayUI::Instance; }
    LevelComplete* OpenLevelComplete() {
        engine::GameObject* screen = stack().SpawnUIScreen("LevelComplete", false, true);
        return screen ? screen->GetComponent<LevelComplete>() : nullptr;
    }
    template <class C>
    C* Reward(const std::string& name, int counter) {
        engine::PlayerPrefs::SetInt(game::prefs::kGamePlayCount, counter);
        gameplay().MoveCurrentMode(name);
        engine::GameObject* screen = gameplay().currentGameMode.get();
        return screen ? screen->GetComponent<C>() : nullptr;
    }
    void Shot(const std::string& name) {
        testsupport::CheckShot(*runtime, testsupport::FreshFolder(".shots"), kReferences, name);
    }
    std::vector<std::string> Records(const char* section, const char* record, const char* attribute) {
        return game::rewards::ChildRecords(section, record, attribute);
    }
};

engine::Vector2 ScreenCentre(engine::GameObject& object) {
    return engine::RectTransformUtility::ScreenRect(*object.rectTransform()).center();
}

TEST(LevelCompleteScreen, TheHintHoldsTheGateUntilTheGalleryBoardIsPressed) {
    RewardRun run;
    engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 0);
    ASSERT_TRUE(run.gameplay().ArtGalleryButton);
    engine::GameObject& board = *run.gameplay().ArtGalleryButton;
    engine::Transform* background = board.transform().parent();
    LevelComplete* screen = run.OpenLevelComplete();
    ASSERT_NE(screen, nullptr);
    // The board hangs on this screen, over its dimming, and the picture's copy lands on it and goes.
    EXPECT_EQ(board.transform().parent(), &screen->transform());
    EXPECT_EQ(board.rectTransform()->anchoredPosition(), LevelComplete::kGalleryButtonAt);
    run.runtime->RunFor(3.4);
    EXPECT_FALSE(board.activeSelf()) << "shown at 3.5 s";
    EXPECT_NE(screen->transform().Find("ModeGameplay/Main-Board/PictureFlyer"), nullptr);
    run.runtime->RunFor(0.7);
    EXPECT_TRUE(board.activeInHierarchy());
    EXPECT_EQ(screen->transform().Find("ModeGameplay/Main-Board/PictureFlyer"), nullptr) << "landed";
    run.runtime->RunFor(2.5);
    EXPECT_FALSE(run.gate().canInput());
    ASSERT_TRUE(screen->Black_Bg->activeSelf());
    ASSERT_NE(board.transform().Find("Hand_ClickParent"), nullptr);
    EXPECT_EQ(board.transform().GetSiblingIndex(), screen->transform().childCount() - 1) << "over the dimming";

    // The press gets through the shut gate, ends the hint for good and opens the gallery; a second press while the
    // gallery is on top opens nothing more.
    board.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kArtGalleryHelp, 0), 1);
    EXPECT_FALSE(screen->Black_Bg->activeSelf());
    run.runtime->RunFor(0.6);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "ArtGalleryPopup");
    EXPECT_EQ(board.transform().Find("Hand_ClickParent"), nullptr);
    EXPECT_TRUE(run.gate().canInput());
    board.GetComponent<engine::Button>()->onClick.Invoke();
    run.runtime->RunFor(0.6);
    ScreenPress::PopAndDestroyTop();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "LevelComplete") << "one gallery only";

    // Back on the screen, Next: it leaves 1.5 s later through the back protocol and the board goes home.
    GamePlayUI::OnNextClickedEvent.Invoke();
    run.runtime->RunFor(1.7);
    EXPECT_NE(run.stack().GetPeekScreenName(), "LevelComplete");
    EXPECT_EQ(board.transform().parent(), background);
}

// With a keyboard the shown board joins the close panel's ring (up from Undo and Next, down to Next, right to
// Undo) and leaves it with the screen; during the hint it holds the focus.
TEST(LevelCompleteScreen, WithAKeyboardTheBoardJoinsTheClosePanelsRing) {
    RewardRun run;
    KeyboardNavigationController::isKeyBoardNavigation = true;
    engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 0);
    engine::GameObject& close = *run.gameplay().gameplayCloseTransform;
    close.SetActive(true);
    ASSERT_NE(close.GetComponent<ExplicitKeyboardNavigation>(), nullptr) << "the close panel has its ring";
    auto& ring = *close.GetComponent<ExplicitKeyboardNavigation>();
    auto* undo = run.gameplay().Undobutton->GetComponent<engine::Selectable>();
    auto* next = run.gameplay().nextButtonTransform->GetComponent<engine::Selectable>();
    ASSERT_TRUE(undo && next);
    const std::size_t stops = ring.lstOfExplicitSelectables.size(), firsts = ring.lstOfDefaultSelectables.size();
    engine::GameObject& board = *run.gameplay().ArtGalleryButton;
    auto* selectable = board.GetComponent<engine::Selectable>();
    LevelComplete* screen = run.OpenLevelComplete();
    ASSERT_NE(screen, nullptr);
    run.runtime->RunFor(3.6);
    ASSERT_EQ(ring.lstOfExplicitSelectables.size(), stops + 1);
    EXPECT_EQ(ring.lstOfExplicitSelectables.back().selectableObject.get(), selectable);
    EXPECT_EQ(ring.lstOfDefaultSelectables.back().selectableObject.get(), selectable);
    struct Row {
        engine::Selectable* control;
        engine::Selectable *up, *down, *left, *right;
    };
    for (const Row& row : {Row{selectable, selectable, next, selectable, undo},
                           Row{undo, selectable, undo, selectable, next}, Row{next, selectable, next, undo, next}}) {
        const engine::Navigation& nav = row.control->navigation();
        EXPECT_EQ(nav.mode, engine::Navigation::Mode::Explicit) << row.control->gameObject().name();
        EXPECT_EQ(nav.selectOnUp.get(), row.up) << row.control->gameObject().name();
        EXPECT_EQ(nav.selectOnDown.get(), row.down) << row.control->gameObject().name();
        EXPECT_EQ(nav.selectOnLeft.get(), row.left) << row.control->gameObject().name();
        EXPECT_EQ(nav.selectOnRight.get(), row.right) << row.control->gameObject().name();
    }
    run.runtime->RunFor(3.0);
    auto* focus = board.GetComponent<nextbuttonHiglight>();
    ASSERT_NE(focus, nullptr) << "the hint gives the board the focus";
    EXPECT_TRUE(focus->enabled());
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), &board);
    board.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(focus->enabled()) << "the press gives the focus up";

    run.runtime->RunFor(0.6);
    ScreenPress::PopAndDestroyTop();  // the gallery
    GamePlayUI::OnNextClickedEvent.Invoke();
    run.runtime->RunFor(1.7);
    KeyboardNavigationController::isKeyBoardNavigation = false;
    EXPECT_EQ(ring.lstOfExplicitSelectables.size(), stops) << "the board leaves the ring with the screen";
    EXPECT_EQ(ring.lstOfDefaultSelectables.size(), firsts);
}

TEST(LevelCompleteScreen, WithoutAGalleryButtonTheGateOpensWhenTheHintWouldShow) {
    RewardRun run;
    engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 0);
    run.gameplay().ArtGalleryButton = nullptr;
    ASSERT_NE(run.OpenLevelComplete(), nullptr);
    run.runtime->RunFor(6.0);
    EXPECT_FALSE(run.gate().canInput());
    run.runtime->RunFor(0.5);
    EXPECT_TRUE(run.gate().canInput());
    EXPECT_EQ(run.stack().GetPeekScreenName(), "LevelComplete");
}

// In the water-reveal mode nothing flies and no hint shows: the gate opens at 6.3 s when the hint would have held
// it, at 6 s when it was shut for a fixed time.
TEST(LevelCompleteScreen, WaterRevealOpensTheGateWithoutFlyerOrHint) {
    struct Case {
        int help;
        double shutUntil, openBy;
    };
    for (const Case& c : {Case{0, 6.2, 6.4}, Case{1, 5.9, 6.1}}) {
        SCOPED_TRACE(c.help);
        RewardRun run;
        GameUIController::Instance->CurrentModeType = "WaterWow";
        engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, c.help);
        LevelComplete* screen = run.OpenLevelComplete();
        ASSERT_NE(screen, nullptr);
        run.runtime->RunFor(2.7);
        EXPECT_EQ(screen->DirName, "WaterWowCompleteMode");
        EXPECT_EQ(screen->transform().Find("ModeGameplay/Main-Board/PictureFlyer"), nullptr);
        run.runtime->RunFor(c.shutUntil - 2.7);
        EXPECT_FALSE(run.gate().canInput());
        run.runtime->RunFor(c.openBy - c.shutUntil);
        EXPECT_TRUE(run.gate().canInput());
        EXPECT_FALSE(screen->Black_Bg->activeSelf());
        EXPECT_EQ(run.stack().GetPeekScreenName(), "LevelComplete");
    }
}

// Next closes the screen 1.5 s after the press, or 2.6 s when the board slide to the reward has begun.
TEST(LevelCompleteScreen, NextClosesAfterTheBoardSlideHasBegun) {
    for (const bool sliding : {false, true}) {
        SCOPED_TRACE(sliding);
        RewardRun run;
        engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 1);
        ASSERT_NE(run.OpenLevelComplete(), nullptr);
        run.runtime->RunFor(6.5);
        run.gameplay().IsMoveCurrentBgCalled = sliding;
        GamePlayUI::OnNextClickedEvent.Invoke();
        const double closes = sliding ? 2.6 : 1.5;
        run.runtime->RunFor(closes - 0.1);
        EXPECT_EQ(run.stack().GetPeekScreenName(), "LevelComplete");
        run.runtime->RunFor(0.2);
        EXPECT_NE(run.stack().GetPeekScreenName(), "LevelComplete");
    }
}

// A finished colour page still on its way to the disk holds up no frame of a windowed run: the board shows what it
// had until the save lands, then the saved page.
TEST(LevelCompleteScreen, TheBoardShowsAPageStillBeingSavedOnceItLands) {
    RewardRun run("EN", 1280, 800, testsupport::Windowed());
    engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 1);
    GameUIController::Instance->CurrentModeType = "ColorPages";
    GameUIController::Instance->SelectedColorPagesImageName = "7";
    const std::filesystem::path file = run.runtime->dataFolder() / GameUIController::colorPagesDirectoryName / "7.png";
    constexpr engine::Color32 kSaved{40, 200, 90, 255};
    engine::Texture2D page(890, 592);
    page.Fill(kSaved);
    auto png = page.EncodeToPNG();
    ASSERT_TRUE(png.ok());
    std::promise<void> gate;
    // Let go after 20 s at the latest, so a screen that blocks the main thread fails the test instead of hanging.
    game::FileWriter::Shared().Queue({file}, "", [file, released = gate.get_future().share(), bytes = png.value()] {
        released.wait_for(std::chrono::seconds(20));
        return engine::WriteFileAtomic(file, bytes);
    });
    LevelComplete* screen = run.OpenLevelComplete();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->RegionImg);
    const std::shared_ptr<engine::Texture> before = screen->RegionImg->texture();
    const auto started = std::chrono::steady_clock::now();
    run.runtime->RunFor(1.0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15)) << "the frames went on";
    EXPECT_EQ(screen->RegionImg->texture(), before) << "the board keeps what it had while the save is on its way";
    gate.set_value();
    auto shown = [&] {
        auto texture = std::dynamic_pointer_cast<engine::Texture2D>(screen->RegionImg->texture());
        return texture && texture != before && !texture->pixelData().empty() &&
               texture->pixelData().front().g == kSaved.g && texture->pixelData().front().r == kSaved.r;
    };
    EXPECT_TRUE(run.RunUntil(shown)) << "the saved page never showed";
}

// The gameplay screen hosts the mascot: on level complete the lion comes on its layer and dances.
TEST(LevelCompleteScreen, TheLionComesOnTheGameplayScreenAndDances) {
    RewardRun run;
    engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 1);
    LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get();
    ASSERT_NE(mascot, nullptr);
    ASSERT_TRUE(mascot->LionSpineSkeletonAnimation);
    engine::GameObject& layer = *run.gameplay().LionCanvas;
    EXPECT_EQ(mascot->LionSpineSkeletonAnimation->transform().parent(), &layer.transform());
    ASSERT_TRUE(mascot->TikkoSpineSkeletonAnimation && mascot->TikkoSpine_boardSkeletonAnimation);
    EXPECT_EQ(mascot->TikkoSpineSkeletonAnimation->transform().parent(), &run.gameplay().TikkoCanvas->transform());
    ASSERT_NE(run.OpenLevelComplete(), nullptr);
    run.runtime->RunFor(3.0);
    EXPECT_TRUE(layer.activeInHierarchy());
    EXPECT_EQ(mascot->AnimationState, "LevelComplete");
    EXPECT_EQ(mascot->LionSpineSkeletonAnimation->AnimationName(), "Screen_Entry");
    EXPECT_FLOAT_EQ(layer.rectTransform()->anchoredPosition().x, 120);
    run.runtime->RunFor(4.0);
    EXPECT_NE(mascot->LionSpineSkeletonAnimation->AnimationName(), "Screen_Entry") << "the chain goes on";
    // A reward slides the lion out when it is switched off, and the hide clears its tracks.
    run.gameplay().DisableLionCanvas(false, false, false);
    run.runtime->RunFor(0.6);
    EXPECT_FALSE(layer.activeSelf());
    EXPECT_EQ(mascot->LionSpineSkeletonAnimation->AnimationName(), "Idle");
}

TEST(BoardBackground, EachRewardSlideBringsTheLionInAndAlternatesHisRunAndSkateboard) {
    RewardRun run;
    LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get();
    ASSERT_NE(mascot, nullptr);
    engine::GameObject& layer = *run.gameplay().LionCanvas;
    layer.SetActive(false);
    ASSERT_NE(run.Reward<goodjob>("GoodJob_EN", 1), nullptr);
    EXPECT_TRUE(layer.activeSelf()) << "the slide brings the mascot's layer in";
    EXPECT_EQ(mascot->AnimationState, "Transacrion");
    run.runtime->RunFor(0.5);
    EXPECT_EQ(mascot->LionSpineSkeletonAnimation->AnimationName(), "Running_Animation");
    run.runtime->RunFor(3.0);
    ASSERT_NE(run.Reward<CollectToy>("GiftBox", 2), nullptr);
    run.runtime->RunFor(0.6);
    EXPECT_EQ(mascot->LionSpineSkeletonAnimation->AnimationName(), "Skateboard_1") << "every second slide";
}

TEST(BoardBackground, NextAfterTheLevelCompleteBoardBringsTheRewardAndNextOnARewardSnapsBack) {
    RewardRun run;
    GamePlayBackground* background = run.gameplay().Gameplay_Background->GetComponent<GamePlayBackground>();
    ASSERT_NE(background, nullptr);
    engine::PlayerPrefs::SetInt(game::prefs::kGamePlayCount, 2);
    run.gameplay().IslevelCompletedCalled = true;
    background->StartCoroutine(background->MoveGamePlayBackground());
    EXPECT_EQ(background->NextScreenName, "CollectSticker");
    EXPECT_EQ(background->Main_GamePlay_Background->name(), "Background-GoodJob");
    ASSERT_TRUE(run.gameplay().currentGameMode);
    EXPECT_EQ(run.gameplay().currentGameMode->name(), "CollectSticker");
    EXPECT_FALSE(run.gameplay().IslevelCompletedCalled);

    // Next on the reward: the picture background again, at once.
    background->StartCoroutine(background->MoveGamePlayBackground());
    EXPECT_EQ(background->Main_GamePlay_Background->name(), "Background-1");
    EXPECT_TRUE(background->IsSelectPictureCalled);
}

TEST(StickerBoard, OneDropTakesTheRewardAndEndsPicking) {
    RewardRun run;
    CollectSticker* board = run.Reward<CollectSticker>("CollectSticker", 2);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0), 1);
    // Hidden and shown again with the gameplay screen: the counter is taken once.
    board->gameObject().SetActive(false);
    board->gameObject().SetActive(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0), 1);
    run.runtime->RunFor(5.0);
    run.Shot("StickerBoard-EN");
    engine::Transform* strip = &board->stickerParent->transform();
    ASSERT_GT(strip->childCount(), 2);
    engine::GameObject& first = strip->GetChild(0)->GetChild(0)->gameObject();
    const std::string number = first.name();
    engine::GameObject& boardArea = *board->ParentObj;
    // Released off the board it returns.
    ASSERT_TRUE(board->PickUp(first));
    board->Release({2, 2});
    EXPECT_FALSE(board->dropped());
    ASSERT_TRUE(board->PickUp(first));
    board->Follow(ScreenCentre(boardArea));
    board->Release(ScreenCentre(boardArea));
    EXPECT_TRUE(board->dropped());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0), 2);
    EXPECT_EQ(run.Records("StickersData", "Sticker", "StickerName"), std::vector<std::string>{number});
    // A second sticker cannot be picked.
    EXPECT_FALSE(board->PickUp(strip->GetChild(1)->GetChild(0)->gameObject()));
}

TEST(StickerBoard, SavedStickersStandOnTheirSlotsAndAreNotOffered) {
    RewardRun run("AR", 2400, 1080);
    MultiUserController& profiles = *MultiUserController::Instance;
    profiles.OnWriteStickersData("12", "Slot-1");
    profiles.OnWriteStickersData("40", "Slot-7");
    profiles.OnWriteStickersData("5", "Slot-99");  // a slot this board lacks: skipped
    CollectSticker* board = run.Reward<CollectSticker>("CollectSticker", 2);
    ASSERT_NE(board, nullptr);
    run.runtime->RunFor(5.0);
    engine::Transform& slots = board->ParentObj->transform();
    ASSERT_NE(slots.Find("Slot-1/12"), nullptr);
    ASSERT_NE(slots.Find("Slot-7/40"), nullptr);
    EXPECT_EQ(slots.Find("Slot-99"), nullptr);
    engine::Transform& strip = board->stickerParent->transform();
    EXPECT_EQ(strip.childCount(), 69);
    EXPECT_EQ(strip.Find("12"), nullptr);
    EXPECT_NE(strip.Find("5"), nullptr);
    run.Shot("StickerBoard-AR-wide");
}

// The strip's arrows move it on in the reading direction and stop at its start: left to right it hangs from the
// window's left edge and moves leftwards, right to left the other way round.
TEST(StickerBoard, TheStripMovesOnInTheReadingDirectionAndStopsAtItsStart) {
    for (const auto& [code, onward] : {std::pair{"EN", -1.0f}, std::pair{"AR", 1.0f}}) {
        SCOPED_TRACE(code);
        RewardRun run(code);
        CollectSticker* board = run.Reward<CollectSticker>("CollectSticker", 2);
        ASSERT_NE(board, nullptr);
        run.runtime->RunFor(5.0);  // the opening holds the input
        engine::RectTransform& strip = *board->stickerParent->rectTransform();
        const auto stripX = [&] { return strip.anchoredPosition().x; };
        board->OnPreviousStrip();
        run.runtime->RunFor(0.6);
        EXPECT_FLOAT_EQ(stripX(), 0) << "already at its start";
        board->OnNextStrip();
        run.runtime->RunFor(0.6);
        EXPECT_FLOAT_EQ(stripX(), onward * 550);
        board->OnPreviousStrip();
        run.runtime->RunFor(0.6);
        EXPECT_FLOAT_EQ(stripX(), 0);
    }
}

TEST(GiftBox, OpensByItselfAndSavesTheToy) {
    RewardRun run;
    engine::PlayerPrefs::SetInt(game::prefs::kIsToyEventGamePlay, 0);
    CollectToy* box = run.Reward<CollectToy>("GiftBox", 4);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0), 3);
    run.runtime->RunFor(2.0);
    box->OpenBox();  // too early: nothing
    EXPECT_TRUE(run.Records("GiftsData", "Gift", "GiftName").empty());
    run.runtime->RunFor(9.0);
    auto gifts = run.Records("GiftsData", "Gift", "GiftName");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_GE(std::stoi(gifts[0]), 26);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsToyEventGamePlay, 0), 1);
    run.Shot("GiftBox-EN");
}

TEST(StampBoard, TheFirstPressedStampLeavesItsPrint) {
    RewardRun run("AR", 2400, 1080);
    StampCollection* stamps = run.Reward<StampCollection>("StampCollection", 6);
    ASSERT_NE(stamps, nullptr);
    run.runtime->RunFor(5.5);
    ASSERT_EQ(stamps->ListOfStampObject.size(), 3u);
    stamps->PressStamp(stamps->ListOfStampObject[0].get());
    stamps->PressStamp(stamps->ListOfStampObject[1].get());
    auto names = run.Records("StampsData", "Stamp", "StampName");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_GE(std::stoi(names[0]), 19);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0), 6);
    run.runtime->RunFor(2.5);
    run.Shot("StampBoard-AR-wide");
}

// With more saved stamps than the board shows, the nine newest stand on their places and the older ones leave
// theirs free for the three drawn stamps.
TEST(StampBoard, ShowsTheNineNewestPrints) {
    RewardRun run;
    MultiUserController& profiles = *MultiUserController::Instance;
    for (int i = 1; i <= 11; ++i)
        profiles.OnWriteStampData(std::to_string(18 + i), "Place-" + std::to_string(i));
    StampCollection* stamps = run.Reward<StampCollection>("StampCollection", 6);
    ASSERT_NE(stamps, nullptr);
    run.runtime->RunFor(1.5);
    engine::Transform* places = stamps->transform().Find("ModeGameplay/Main-Board/StampParent");
    ASSERT_NE(places, nullptr);
    std::vector<std::string> printed;
    for (engine::Transform* place : places->children())
        if (engine::Transform* image = place->Find("StampImage"); image && image->gameObject().activeSelf())
            printed.push_back(place->gameObject().name());
    std::vector<std::string> newest;
    for (int i = 3; i <= 11; ++i)
        newest.push_back("Place-" + std::to_string(i));
    std::sort(printed.begin(), printed.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(printed, newest);
    ASSERT_EQ(stamps->ListOfStampObject.size(), 3u);
    for (const auto& stamp : stamps->ListOfStampObject) {
        ASSERT_TRUE(stamp && stamp->transform().parent());
        const std::string place = stamp->transform().parent()->gameObject().name();
        EXPECT_EQ(std::find(newest.begin(), newest.end(), place), newest.end()) << place << " holds a print";
    }
}

// A swipe back at the page's start does nothing; swipes on clamp at the page's lower bound.
TEST(CollectionViewer, SwipesStopAtThePageEnds) {
    RewardRun run;
    engine::PlayerPrefs::SetInt(game::prefs::kIsToyEvent, 1);  // no entrance slide
    engine::GameObject* screen = run.stack().SpawnUIScreen("StickerScreen", false, true);
    ASSERT_NE(screen, nullptr);
    run.runtime->RunFor(1.5);
    StickerScreen* viewer = StickerScreen::Instance.get();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->selectedButton, "Sticker");
    engine::RectTransform& page = *viewer->_SelectedScreen->rectTransform();
    ASSERT_FLOAT_EQ(page.anchoredPosition().x, 0);
    viewer->Swipe(-1);
    run.runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(page.anchoredPosition().x, 0);
    EXPECT_EQ(viewer->currentPage, 1);
    // On to the page's end: each swipe moves it left until its width is used up, never past the lower bound.
    float previous = 0;
    for (int i = 0; i < 6; ++i) {
        viewer->Swipe(1);
        run.runtime->RunFor(0.6);
        EXPECT_LE(page.anchoredPosition().x, previous);
        EXPECT_GE(page.anchoredPosition().x, StickerScreen::LowerBound("Sticker"));
        previous = page.anchoredPosition().x;
    }
    EXPECT_LT(previous, 0);
    // Near the bound a swipe stops on it rather than 820 further.
    page.SetAnchoredPosition({-3000, page.anchoredPosition().y});
    viewer->_lastSwipePos = viewer->_defaultContainerWidth;
    viewer->Swipe(1);
    run.runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(page.anchoredPosition().x, StickerScreen::LowerBound("Sticker"));
    EXPECT_LE(viewer->currentPage, 5);
}

// The animations the rabbit starts, in order, as her skeleton plays them on the runtime's clock.
class RabbitLog {
  public:
    void Watch(engine::SkeletonGraphic& rabbit) {
        rabbit_ = &rabbit;
        rabbit.state().onStart.Subscribe(
            [this](engine::TrackEntry& entry) { started.push_back(entry.animationName()); }, this);
    }
    ~RabbitLog() {
        if (engine::SkeletonGraphic* rabbit = rabbit_.get())
            rabbit->state().onStart.UnsubscribeOwner(this);
    }
    // The first `n` started (all when fewer).
    std::vector<std::string> First(size_t n) const {
        return {started.begin(), started.begin() + static_cast<std::ptrdiff_t>(std::min(n, started.size()))};
    }
    std::vector<std::string> started;

  private:
    engine::Ref<engine::SkeletonGraphic> rabbit_;
};

// Game time in short steps until `done` holds or `seconds` have passed.
bool Until(RewardRun& run, const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 30)
        run.runtime->RunFor(1.0 / 30);
    return done();
}

// A reward switched off and on again, as when the gameplay screen is hidden and shown: her handlers stay single.
template <class C>
void HideAndShow(C& screen, engine::SkeletonGraphic& rabbit) {
    const size_t before = rabbit.state().onComplete.size();
    ASSERT_TRUE(screen.rabbitListening().listening());
    screen.gameObject().SetActive(false);
    EXPECT_EQ(rabbit.state().onComplete.size(), before - 1) << "dropped while hidden";
    screen.gameObject().SetActive(true);
    EXPECT_EQ(rabbit.state().onComplete.size(), before) << "listened to once";
}

TEST(RewardRabbit, DancesHerChainOnTheCelebrationAndOffAfterNext) {
    RabbitLog log;
    RewardRun run;
    goodjob* screen = run.Reward<goodjob>("GoodJob_EN", 0);
    ASSERT_NE(screen, nullptr);
    engine::SkeletonGraphic* rabbit = screen->RabbitSpineSkeletonAnimation.get();
    ASSERT_NE(rabbit, nullptr);
    log.Watch(*rabbit);
    run.runtime->RunFor(2.0);
    EXPECT_FALSE(rabbit->enabled()) << "hidden until the dance";
    Until(
        run, [&] { return rabbit->enabled(); }, 10.0);
    run.runtime->RunFor(2.5);
    HideAndShow(*screen, *rabbit);
    Until(
        run, [&] { return log.started.size() >= 7; }, 12.0);
    const std::vector<std::string> dances = {"Dance_P", "Dance", "Dance", "Dance_EB", "Dance", "Dance", "Dance_EB"};
    EXPECT_EQ(log.First(7), dances);
    EXPECT_FLOAT_EQ(rabbit->gameObject().rectTransform()->anchoredPosition().y, 25);

    screen->OnNextPressed();
    run.runtime->RunFor(0.7);
    EXPECT_NE(rabbit->AnimationName(), "Dance_R") << "0.8 s after Next";
    Until(
        run, [&] { return rabbit->AnimationName() == "Lion_Passing"; }, 3.0);
    EXPECT_EQ(rabbit->AnimationName(), "Lion_Passing") << "after her exit dance";
}

TEST(RewardRabbit, DanceSpotAndResolutionRule) {
    struct Case {
        bool notch;
        float aspect;
        float x;
    };
    for (const Case& c : {Case{false, 2.2f, -150}, Case{true, 2.2f, -240}, Case{true, 1.45f, -250},
                          Case{true, 1.6f, -150}, Case{false, 1.3f, -150}})
        EXPECT_FLOAT_EQ(goodjob::DanceX(c.notch, c.aspect), c.x) << c.notch << " " << c.aspect;
}

TEST(RewardRabbit, CheersBesideTheStickerBoardAndGoesBack) {
    RabbitLog log;
    RewardRun run;
    CollectSticker* board = run.Reward<CollectSticker>("CollectSticker", 2);
    ASSERT_NE(board, nullptr);
    engine::SkeletonGraphic* rabbit = board->RabbitSpineSkeletonAnimation.get();
    ASSERT_NE(rabbit, nullptr);
    log.Watch(*rabbit);
    // The lion stays behind the sticker board, whose strip and arrows run along the bottom past it, and lets
    // touches through.
    ASSERT_TRUE(run.gameplay().LionCanvas);
    EXPECT_LT(run.gameplay().LionCanvas->transform().GetSiblingIndex(), board->transform().GetSiblingIndex());
    const engine::SkeletonGraphic* lion = LionSpineAnimationController::Instance->LionSpineSkeletonAnimation.get();
    ASSERT_NE(lion, nullptr);
    EXPECT_FALSE(lion->raycastTarget());
    engine::RectTransform& at = *rabbit->gameObject().rectTransform();
    run.runtime->RunFor(3.9);
    EXPECT_FLOAT_EQ(at.anchoredPosition().x, 0);
    Until(
        run, [&] { return rabbit->AnimationName() == "Sticker_Board"; }, 2.0);
    run.runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(at.anchoredPosition().x, CollectSticker::kRabbitOutX);
    HideAndShow(*board, *rabbit);
    Until(
        run, [&] { return rabbit->AnimationName() == "Idle"; }, 4.0);
    run.runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(at.anchoredPosition().x, 0);
    EXPECT_EQ(log.started, (std::vector<std::string>{"Idle", "Sticker_Board", "Idle"}));
}

// She skates off when the box opens, looping, throwing and kicking twice; her confetti flies on the first throw only.
TEST(RewardRabbit, SkatesHerChainAndThrowsConfettiOnce) {
    RabbitLog log;
    RewardRun run;
    int confetti = 0;
    engine::EffectPool::Instance().spawned.Subscribe(
        [&confetti](engine::GameObject& effect) { confetti += effect.name() == "rabbit_throw_confetti"; }, &log);
    CollectToy* box = run.Reward<CollectToy>("GiftBox", 4);
    ASSERT_NE(box, nullptr);
    // The lion stands in front of the gift box's board, not half behind it.
    ASSERT_TRUE(run.gameplay().LionCanvas);
    EXPECT_GT(run.gameplay().LionCanvas->transform().GetSiblingIndex(), box->transform().GetSiblingIndex());
    engine::SkeletonGraphic* rabbit = box->RabbitSpineSkeletonAnimation.get();
    ASSERT_NE(rabbit, nullptr);
    log.Watch(*rabbit);
    EXPECT_FLOAT_EQ(box->TikkoMovePos, GameUIController::isNotchDevice ? -900 : -720);
    Until(
        run, [&] { return rabbit->AnimationName() == "Sketboard_Loop"; }, 12.0);
    run.runtime->RunFor(0.3);
    HideAndShow(*box, *rabbit);
    Until(
        run, [&] { return !rabbit->gameObject().activeSelf(); }, 7.0);
    engine::EffectPool::Instance().spawned.UnsubscribeOwner(&log);
    const std::vector<std::string> skate = {"Idle",           "Sketboard_Loop", "Throw_Confetti", "Sketboard_Kick",
                                            "Sketboard_Kick", "Sketboard_Loop", "Throw_Confetti"};
    EXPECT_EQ(log.First(7), skate);
    EXPECT_TRUE(box->isCalled);
    EXPECT_EQ(confetti, 2) << "one pair, on the first throw";
    EXPECT_FLOAT_EQ(rabbit->transform().localPosition().x, box->TikkoMovePos);
}

TEST(RewardRabbit, LooksAtTheStampBoardUntilAStampIsPressed) {
    RabbitLog log;
    RewardRun run;
    StampCollection* stamps = run.Reward<StampCollection>("StampCollection", 6);
    ASSERT_NE(stamps, nullptr);
    engine::SkeletonGraphic* rabbit = stamps->RabbitSpineSkeletonAnimation.get();
    ASSERT_NE(rabbit, nullptr);
    log.Watch(*rabbit);
    engine::RectTransform& at = *rabbit->gameObject().rectTransform();
    Until(
        run, [&] { return rabbit->AnimationName() == "See_Board_Entry"; }, 6.0);
    run.runtime->RunFor(0.5);
    EXPECT_EQ(at.anchoredPosition3D(), StampCollection::kRabbitIn);
    HideAndShow(*stamps, *rabbit);
    Until(
        run, [&] { return log.started.size() >= 5; }, 10.0);
    const std::vector<std::string> looks = {"See_Board_Entry", "See_Board_Idle", "See_Board_Idle", "See_Board_Idle_2",
                                            "See_Board_Idle"};
    EXPECT_EQ(log.First(5), looks);
    run.Shot("StampBoard-EN");
    stamps->PressStamp(stamps->ListOfStampObject[0].get());
    run.runtime->RunFor(0.5);
    EXPECT_EQ(rabbit->AnimationName(), "See_Board_Go");
    EXPECT_EQ(at.anchoredPosition3D(), StampCollection::kRabbitOut);
}

// While the picture flies the still board is drawn first and the lion over it, with the strip of the board left
// of the column drawn again over him: the frame is the one drawn in tree order. A lion reaching over the column
// is drawn in tree order, and the layers are undone when the flight ends.
TEST(LevelCompleteScreen, TheFlightDrawsTheLionOverTheStillBoardWithTheSamePicture) {
    struct Case {
        const char* name;
        int width, height;
        bool flash, lionOverBoard;
    };
    for (const Case& c :
         {Case{"beside the board", 1280, 800, true, false}, Case{"beside the board, wide", 2400, 1080, true, false},
          Case{"beside the board, no flash", 1280, 800, false, false}, Case{"over the board", 1280, 800, true, true}}) {
        SCOPED_TRACE(c.name);
        RewardRun run("EN", c.width, c.height);
        engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 1);
        LevelComplete* screen = run.OpenLevelComplete();
        ASSERT_NE(screen, nullptr);
        screen->RegionImg->SetArt("Art/Backgrounds/Meadow");
        screen->Flash->SetActive(c.flash);  // as the finished canvas opens it
        auto* layers = screen->GetComponent<LevelCompleteLayers>();
        ASSERT_NE(layers, nullptr);
        engine::GameObject& lionLayer = *run.gameplay().LionCanvas;
        const auto flying = [&] { return screen->MainBoard->transform().Find("PictureFlyer") != nullptr; };
        for (int i = 0; i < 600 && !(flying() && lionLayer.activeInHierarchy()); ++i)
            run.Frames(1);
        ASSERT_TRUE(flying());
        run.runtime->RunFor(0.4);  // the lion has come in; the picture wobbles
        if (c.lionOverBoard) {
            lionLayer.rectTransform()->SetAnchoredPosition({500, lionLayer.rectTransform()->anchoredPosition().y});
            run.Frames(1);
            EXPECT_FALSE(layers->layered());
            continue;
        }
        ASSERT_TRUE(layers->layered());
        engine::RenderTexture& frame = *run.runtime->Service<engine::FrameCompositor>().framebuffer();
        const std::vector<engine::Color32> layered(frame.pixelData().begin(), frame.pixelData().end());
        layers->SetEnabled(false);  // the same frame drawn again in tree order
        run.runtime->Service<engine::FrameCompositor>().Compose();
        const std::vector<engine::Color32> plain(frame.pixelData().begin(), frame.pixelData().end());
        ASSERT_EQ(layered.size(), plain.size());
        EXPECT_TRUE(layered == plain) << "the layers change the picture";
        layers->SetEnabled(true);
        // A board that moves is followed by its copy in the strip.
        engine::RectTransform& board = *layers->board->rectTransform();
        board.SetAnchoredPosition(board.anchoredPosition() + engine::Vector2{0, 6});
        run.Frames(1);
        ASSERT_TRUE(layers->layered());
        EXPECT_EQ(layers->stripBoard->rectTransform()->anchoredPosition3D(), board.anchoredPosition3D());
        for (int i = 0; i < 600 && flying(); ++i)
            run.Frames(1);
        EXPECT_FALSE(layers->layered());
        const auto* lionCanvas = lionLayer.GetComponent<engine::Canvas>();
        EXPECT_TRUE(!lionCanvas || !lionCanvas->overrideSorting());
    }
}

struct ShotCase {
    const char* name;
    const char* code;
    int width, height;
};

class LevelCompleteShots : public testing::TestWithParam<ShotCase> {};

TEST_P(LevelCompleteShots, FlyerHintAndCelebration) {
    const ShotCase& c = GetParam();
    RewardRun run(c.code, c.width, c.height);
    engine::PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 0);
    LevelComplete* screen = run.OpenLevelComplete();
    ASSERT_NE(screen, nullptr);
    screen->RegionImg->SetArt("Art/Backgrounds/Meadow");  // stands for the saved picture
    run.runtime->RunFor(3.65);                            // mid-flight, the board just shown
    run.Shot(std::string("LevelComplete-flyer-") + c.name);
    run.runtime->RunFor(3.05);
    run.Shot(std::string("LevelComplete-hint-") + c.name);
}

class GoodJobShots : public testing::TestWithParam<ShotCase> {};

TEST_P(GoodJobShots, SignConfettiAndBalloons) {
    const ShotCase& c = GetParam();
    RewardRun run(c.code, c.width, c.height);
    run.gameplay().MoveCurrentMode(std::string(c.code) == "EN" ? "GoodJob_EN" : "GoodJob");
    run.runtime->RunFor(7.0);
    run.Shot(std::string("GoodJob-") + c.name);
}

const ShotCase kShots[] = {
    {"EN", "EN", 1280, 800}, {"AR", "AR", 1280, 800}, {"EN_wide", "EN", 2400, 1080}, {"AR_wide", "AR", 2400, 1080}};
INSTANTIATE_TEST_SUITE_P(Looks, LevelCompleteShots, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& shot) { return std::string(shot.param.name); });

INSTANTIATE_TEST_SUITE_P(Looks, GoodJobShots, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& shot) { return std::string(shot.param.name); });

class ViewerShots : public testing::TestWithParam<ShotCase> {};

TEST_P(ViewerShots, CollectedItemsShowPlainAndFirst) {
    const ShotCase& c = GetParam();
    RewardRun run(c.code, c.width, c.height);
    engine::PlayerPrefs::SetInt(game::prefs::kIsToyEvent, 1);
    MultiUserController& profiles = *MultiUserController::Instance;
    profiles.OnWriteStickersData("12", "Slot-1");
    profiles.OnWriteStickersData("40", "Slot-2");
    profiles.OnWriteStickersData("12", "Slot-3");
    profiles.OnWriteStickersData("99", "Slot-4");  // no such sticker: skipped
    engine::GameObject* screen = run.stack().SpawnUIScreen("StickerScreen", false, true);
    ASSERT_NE(screen, nullptr);
    run.runtime->RunFor(3.0);
    engine::Transform* page = screen->transform().Find("mainContainer/Pages/ScreenContainer/Screen-Sticker");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetChild(0)->gameObject().name(), "Sticker-12");
    EXPECT_EQ(page->GetChild(1)->gameObject().name(), "Sticker-40");
    EXPECT_TRUE(StickerScreen::IsCollected(page->GetChild(0)->gameObject()));
    EXPECT_FALSE(StickerScreen::IsCollected(page->GetChild(2)->gameObject()));
    run.Shot(std::string("StickerScreen-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Looks, ViewerShots, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& shot) { return std::string(shot.param.name); });

}  // namespace
