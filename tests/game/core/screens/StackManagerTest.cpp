/*
 * Drives the screen stack of a running main scene and checks what each action leaves behind: the
 * names on the stack, the events raised, the screens that are active and whether input is open.
 * Tests open screens by name or push hand-made ones, then close them through the back protocol. A
 * MainSceneRun must exist first, because the controllers are reached through their Instance
 * pointers. Delayed closings are measured in frames at 60 per second. Many tests clear run.events
 * after the setup, so that the final comparison holds only what the last action raised.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/keyboard/MainScreenNavigation.h"
#include "game/core/screens/PreferenceKeys.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/OnBoardingHelpPopup.h"
#include "game/menu/PreferenceKeys.h"
#include "game/modes/PixelManager.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "support/MainSceneRun.h"

namespace {

using Events = std::vector<std::pair<bool, std::string>>;
using Names = std::vector<std::string>;

// A popup made on purpose for these tests.
const engine::TemplateRegistrar kPopup("Prefabs/UIScreens/StackTestPopup",
                                       [](engine::Transform* parent) -> engine::GameObject& {
                                           return engine::GameObject::CreateUI("StackTestPopup", parent);
                                       });
// Both templates are registered at static initialisation, before a test runs. The popup is opened
// by its bare name through SpawnUIScreen, the sticker by its full path through
// SpawnPrefabFromResources.
const engine::TemplateRegistrar kSticker("Prefabs/StackTest/Sticker",
                                         [](engine::Transform* parent) -> engine::GameObject& {
                                             // The name carries the suffix on purpose: the spawn
                                             // test expects plain "Sticker" back, which shows that
                                             // spawning renames the object.
                                             return engine::GameObject::CreateUI("Sticker(Clone)", parent);
                                         });

// An object pushed onto the stack by hand, as the bundle screens are.
engine::GameObject& PushByHand(testsupport::MainSceneRun& run, const std::string& name) {
    // Needs a live run, since the result of Find is used at once. The scene owns the new object,
    // so the returned reference is good only until a back press or a destroy removes it; tests
    // that wait for that moment hold a Ref instead.
    engine::GameObject& screen = engine::GameObject::CreateUI(name, &engine::GameObject::Find("UICanvas")->transform());
    run.stack().PushScreen(&screen);
    return screen;
}

TEST(StackManager, MainSceneStartsWithTheMenuOnTopAndInputOpen) {
    testsupport::MainSceneRun run;
    // Names are listed from the bottom of the stack to its top, so the last one is what
    // GetPeekScreenName returns.
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    EXPECT_TRUE(InputController::canInput());
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
}

// Two kinds of screen behave differently: one built from a template is laid over the top screen,
// which stays active, while one already placed in the scene switches the top screen off.
TEST(StackManager, TemplatePopupLiesOverTheMenuWhileAPlacedFullScreenHidesIt) {
    testsupport::MainSceneRun run;
    engine::GameObject* popup = run.stack().SpawnUIScreen("StackTestPopup", false, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "StackTestPopup");
    EXPECT_EQ(popup->transform().parent(), &engine::GameObject::Find("UICanvas")->transform());
    EXPECT_TRUE(run.screen("MainScreen").activeSelf());
    EXPECT_EQ(run.StackNames(), (Names{"MainScreen", "StackTestPopup"}));

    engine::GameObject* gameplay = run.stack().SpawnUIScreen("GamePlay", false, true);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_TRUE(gameplay->activeSelf());
    EXPECT_FALSE(popup->activeSelf()) << "a placed full screen hides whatever is on top";
    // Only the screen directly below is hidden. The popup was on top when the gameplay screen
    // opened, so the menu under it stays active; in the next test the menu itself is on top and
    // goes dark.
    EXPECT_TRUE(run.screen("MainScreen").activeSelf());
    EXPECT_EQ(run.events, (Events{{true, "StackTestPopup"}, {true, "GamePlay"}}));
}

// Opening a screen that is already on top must not add a second entry, or one back press would no
// longer be enough to leave it. Listeners still hear of each opening.
TEST(StackManager, PlacedFullScreenOverTheMenuHidesItAndReopeningPushesItOnce) {
    testsupport::MainSceneRun run;
    run.stack().SpawnUIScreen("GamePlay", false, true);
    EXPECT_FALSE(run.screen("MainScreen").activeSelf());
    run.stack().SpawnUIScreen("GamePlay", false, true);
    EXPECT_EQ(run.StackNames(), (Names{"MainScreen", "GamePlay"}));
    EXPECT_EQ(run.events, (Events{{true, "GamePlay"}, {true, "GamePlay"}})) << "the event is raised again";
}

// The result is null for a name that matches neither a placed screen nor a template, and neither
// the stack nor the listeners notice the attempt.
TEST(StackManager, UnknownNameOpensNothing) {
    testsupport::MainSceneRun run;
    EXPECT_EQ(run.stack().SpawnUIScreen("NoSuchScreen", false, true), nullptr);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    EXPECT_TRUE(run.events.empty());
}

TEST(StackManager, BackOnTheMenuOpensTheQuitPopupAndKeepsTheMenu) {
    testsupport::MainSceneRun run;
    run.stack().OnBackButtonPressed(false);
    EXPECT_EQ(run.StackNames(), (Names{"MainScreen", "QuitConfirmPopup"}));
    EXPECT_TRUE(run.screen("MainScreen").activeSelf());
    // A single press raises the popup's event twice, so a listener has to bear repeats.
    EXPECT_EQ(run.events, (Events{{true, "QuitConfirmPopup"}, {true, "QuitConfirmPopup"}}));

    // Back again closes the popup and names the menu.
    run.events.clear();
    run.stack().OnBackButtonPressed(false);
    // The frame leaves room for a destruction that completes after the call, before Find looks for
    // the popup.
    run.Frames(1);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    // Closing raises two events in order: first the screen that goes, then the one that is
    // uncovered.
    EXPECT_EQ(run.events, (Events{{true, "QuitConfirmPopup"}, {true, "MainScreen"}}));
    EXPECT_EQ(engine::GameObject::Find("QuitConfirmPopup"), nullptr);
}

TEST(StackManager, BackOnAnotherFullScreenLeavesBehindTheRainbowOnTime) {
    testsupport::MainSceneRun run;
    run.stack().SpawnUIScreen("GamePlay", false, true);
    GameUIController::Instance->IsSliderCall = true;  // as the close slider does: no exit toast first
    run.events.clear();

    run.stack().OnBackButtonPressed(false);
    EXPECT_FALSE(InputController::canInput());
    // Only the leaving screen is named at the press; the menu is still hidden and is not on top
    // until the change at 1.2 s.
    EXPECT_EQ(run.events, (Events{{true, "GamePlay"}}));

    run.Frames(71);  // 1.183 s
    EXPECT_EQ(run.stack().GetPeekScreenName(), "GamePlay");
    EXPECT_TRUE(run.screen("GamePlay").activeSelf());
    run.Frames(1);  // 1.2 s
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    // A placed screen is switched off rather than destroyed, so it can still be looked up here and
    // opened again.
    EXPECT_FALSE(run.screen("GamePlay").activeSelf());
    EXPECT_TRUE(run.screen("MainScreen").activeSelf());
    EXPECT_FALSE(InputController::canInput()) << "input stays closed across the change of screen";

    run.Frames(29);  // 1.683 s
    EXPECT_FALSE(InputController::canInput());
    run.Frames(1);  // 1.7 s
    EXPECT_TRUE(InputController::canInput());
}

// IsSliderCall is left alone here, so the gameplay screen may refuse the first press. A refusal
// must have no side effects: the stack is unchanged, no event is raised and input stays open.
TEST(StackManager, VetoLeavesTheStackAsItWasAndRaisesNothing) {
    testsupport::MainSceneRun run;
    run.stack().SpawnUIScreen("GamePlay", false, true);
    run.events.clear();
    run.stack().OnBackButtonPressed(false);  // the gameplay screen only shows its exit toast
    EXPECT_TRUE(GamePlayUI::Instance->isExitToastShown());
    EXPECT_EQ(run.StackNames(), (Names{"MainScreen", "GamePlay"}));
    EXPECT_TRUE(run.events.empty());
    EXPECT_TRUE(InputController::canInput());

    // 30 frames are 0.5 s, well inside the 2 s in which a second press counts as a confirmation.
    run.Frames(30);
    run.stack().OnBackButtonPressed(false);  // a second press within 2 s leaves
    EXPECT_EQ(run.events, (Events{{true, "GamePlay"}}));
    EXPECT_FALSE(InputController::canInput());
}

TEST(StackManager, PixelArtIsDestroyedOneSecondAfterBack) {
    testsupport::MainSceneRun run;
    engine::GameObject& pixel = PushByHand(run, "PixelColor");
    pixel.AddComponent<PixelManager>();
    GameUIController::Instance->IsSliderCall = true;
    // The handle turns false once the object is destroyed, whereas the plain reference would
    // dangle after the 60th frame.
    engine::Ref<engine::GameObject> handle = &pixel;
    run.events.clear();

    run.stack().OnBackButtonPressed(false);
    // 59 frames are 0.983 s and the next one makes 1 s. Until then the screen stays on the stack
    // and alive, so its own closing work still has an object to run on.
    run.Frames(59);
    EXPECT_TRUE(handle) << "still there after 0.98 s";
    EXPECT_EQ(run.stack().GetPeekScreenName(), "PixelColor");
    run.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    EXPECT_EQ(run.events, (Events{{true, "PixelColor"}, {true, "MainScreen"}}));
}

// The closed gate stops both ways in, the direct call with false and the device key. Passing true
// skips the gate check and nothing else: the usual protocol then runs and opens the quit popup.
TEST(StackManager, BackIsDroppedWhileTheGateIsClosedUnlessTheCallerIgnoresIt) {
    testsupport::MainSceneRun run;
    run.gate().DisableInput();
    run.stack().OnBackButtonPressed(false);
    run.gate().OnDeviceBackKey();
    // Two frames pass before the check, so a press that was merely postponed would show up too.
    run.Frames(2);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    EXPECT_TRUE(run.events.empty());

    run.stack().OnBackButtonPressed(true);
    EXPECT_EQ(run.StackNames(), (Names{"MainScreen", "QuitConfirmPopup"}));
}

// The test never calls the stack itself: the gate receives the key and the stack answers its
// event, with the same result as a direct press on the menu.
TEST(StackManager, DeviceBackKeyRunsTheProtocolThroughTheBackEvent) {
    testsupport::MainSceneRun run;
    run.gate().OnDeviceBackKey();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "QuitConfirmPopup");
}

TEST(StackManager, OnboardingIsPushedSilentlyAndMakesTheBackKeyInert) {
    testsupport::MainSceneRun run;
    engine::GameObject* onboarding = run.stack().SpawnUIScreen("OnBoardingHelpPopup", false, true);
    ASSERT_NE(onboarding, nullptr);
    run.Frames(2);  // its first frame pushes it again
    EXPECT_TRUE(onboarding->activeSelf());
    // The popup has been pushed twice by now, once by the spawn and once by its own first frame,
    // so this also shows that the second push adds no entry.
    EXPECT_EQ(run.StackNames(), (Names{"MainScreen", "OnBoardingHelpPopup"}));
    EXPECT_TRUE(run.events.empty());
    EXPECT_TRUE(run.gate().IsIntialHelpEnable);
    // The flag is kept in the preferences as well as on the gate, so both must agree.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsIntialHelpEnable), 1);

    run.gate().OnDeviceBackKey();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "OnBoardingHelpPopup");
}

TEST(StackManager, DestroyingTheScreenAboveTheOnboardingSetsTheHelpFlag) {
    testsupport::MainSceneRun run;
    run.stack().SpawnUIScreen("OnBoardingHelpPopup", false, true);
    // Cleared by hand so that the final check proves something. No frame runs in this test, so the
    // popup's own first frame cannot set the flag instead.
    run.gate().IsIntialHelpEnable = false;
    run.stack().SpawnUIScreen("StackTestPopup", false, true);
    run.events.clear();
    run.stack().DestroyScreen();
    EXPECT_TRUE(run.gate().IsIntialHelpEnable);
    EXPECT_EQ(run.events, (Events{{true, "StackTestPopup"}, {true, "OnBoardingHelpPopup"}}));
}

// The panel answers the first press itself: from a sub-page it goes to Home, and the stack and the
// listeners see nothing. Only a press on Home closes it, and that happens within the call, with no
// frames to wait for.
TEST(StackManager, SettingsBackReturnsHomeFirstThenCloses) {
    testsupport::MainSceneRun run;
    engine::GameObject& settings = PushByHand(run, "Setting_Panel");
    auto& panel = settings.AddComponent<Setting_Panel_New>();
    panel.currentActiveScreen = Setting_Panel_New::ScreenList::Shop;
    run.events.clear();
    run.stack().OnBackButtonPressed(false);
    EXPECT_EQ(panel.currentActiveScreen, Setting_Panel_New::ScreenList::Home);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "Setting_Panel");
    EXPECT_TRUE(run.events.empty());
    run.stack().OnBackButtonPressed(false);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    EXPECT_EQ(run.events, (Events{{true, "Setting_Panel"}, {true, "MainScreen"}}));
}

TEST(StackManager, RoomBackWalksTheLeadHomeThenClosesWithFalse) {
    testsupport::MainSceneRun run;
    engine::GameObject& hub = PushByHand(run, "ZumpoRoomRewamp");
    hub.AddComponent<ZumpoRoomAnimations>();
    // The state is static, so it belongs to the class and not to this hub; the lead has to be away
    // from home for the first press to mean a walk.
    ZumpoRoomAnimations::ZumpoState = PresentRoom::FriendsRoom;
    run.events.clear();
    run.stack().OnBackButtonPressed(false);
    // The walk takes 0.3 + 3.8 = 4.1 s, or 246 frames, so 300 frames (5 s) leave a margin.
    run.Frames(300);  // the walk home: 0.3 s, then 3.8 s along the strip
    EXPECT_EQ(ZumpoRoomAnimations::ZumpoState, PresentRoom::ZumpoRoom);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "ZumpoRoomRewamp");
    EXPECT_TRUE(run.events.empty());

    run.stack().OnBackButtonPressed(false);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    // The menu's event carries false here, unlike after the settings panel or the pixel screen,
    // where it carries true. A listener can tell a return from the room by it.
    EXPECT_EQ(run.events, (Events{{true, "ZumpoRoomRewamp"}, {false, "MainScreen"}}));
}

TEST(StackManager, EmptyAndDeadTopsAreHarmless) {
    testsupport::MainSceneRun run;
    engine::GameObject& temp = PushByHand(run, "Temporary");
    // Destroying the object directly leaves its entry on the stack. The top is then a dead
    // reference, which must read as an empty name and survive a back press.
    engine::DestroyImmediate(&temp);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "");
    run.stack().OnBackButtonPressed(true);
    // From here on the stack is truly empty: peeking gives an empty name, popping gives null, and
    // neither a back press nor MainScreenEnable may put anything on it.
    run.stack().GameWindowStack.clear();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "");
    EXPECT_EQ(run.stack().PopScreeen(), nullptr);
    run.stack().OnBackButtonPressed(true);
    run.stack().MainScreenEnable();
    EXPECT_TRUE(run.stack().GameWindowStack.empty());
}

// The unwinding removes everything above the menu in one go, about 1 s after the coroutine starts.
// The chooser is destroyed, while the placed gameplay screen is only switched off.
TEST(StackManager, UnwindingToTheMenuDestroysResultScreensAndHidesTheRest) {
    testsupport::MainSceneRun run;
    run.stack().SpawnUIScreen("GamePlay", false, true);
    engine::Ref<engine::GameObject> chooser = &PushByHand(run, "SelectPicturePopup");
    run.stack().StartCoroutine(run.stack().OnselectPicBack());
    run.Frames(59);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "SelectPicturePopup");
    // 59 + 2 = 61 frames, so the check allows one frame of slack around the 1 s wait.
    run.Frames(2);
    EXPECT_FALSE(chooser);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"});
    EXPECT_FALSE(run.screen("GamePlay").activeSelf());
    EXPECT_TRUE(run.screen("MainScreen").activeSelf());
}

TEST(StackManager, SpawnPrefabFromResourcesRefusesADuplicate) {
    testsupport::MainSceneRun run;
    engine::Transform& canvas = engine::GameObject::Find("UICanvas")->transform();
    engine::GameObject* first = run.stack().SpawnPrefabFromResources("Prefabs/StackTest/Sticker", true, &canvas, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Sticker");
    EXPECT_EQ(first->transform().parent(), &canvas);
    // The new object becomes the last child of its parent.
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 1), &first->transform());
    size_t objects = run.runtime->scenes().activeScene().objectCount();

    // The first sticker still exists, so this call is refused with null. The equal object count
    // shows that no half-made copy stays in the scene.
    EXPECT_EQ(run.stack().SpawnPrefabFromResources("Prefabs/StackTest/Sticker", true, &canvas, false), nullptr);
    EXPECT_EQ(run.runtime->scenes().activeScene().objectCount(), objects);
    // With the flags turned round and no parent given, the same template is spawned again beside
    // the first, this time as a root object.
    engine::GameObject* second =
        run.stack().SpawnPrefabFromResources("Prefabs/StackTest/Sticker", false, nullptr, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().parent(), nullptr);
    EXPECT_EQ(run.StackNames(), Names{"MainScreen"}) << "the stack is not touched";
}

TEST(StackManager, CornerButtonsParkAndSlideBackWithABounce) {
    testsupport::MainSceneRun run;
    MainScreen& menu = *MainScreen::Instance;
    engine::GameObject& settings =
        engine::GameObject::CreateUI("buttonSettings", &run.screen("MainScreen").transform());
    engine::GameObject& why = engine::GameObject::CreateUI("WhyItsFreeBtn", &run.screen("MainScreen").transform());
    menu.buttonSettings = &settings;
    menu.WhyItsFreeBtn = &why;
    // With this button hidden the leading entry takes the corner place at x = 80, which the check
    // below expects.
    menu.MoreAppButton->SetActive(false);
    run.stack().MainScreenButtonsAnimtionOnDisable();
    EXPECT_EQ(settings.rectTransform()->anchoredPosition(), (engine::Vector2{-55, -500}));
    EXPECT_EQ(why.rectTransform()->anchoredPosition(), (engine::Vector2{80, -500})) << "no more-apps button";
    run.stack().MainScreenButtonsAnimtionOnEnable();
    // The slide from -500 to 53 lasts 0.4 s (24 frames). After 12 frames it is half way: (-500 +
    // 53) / 2 = -223.5.
    run.Frames(12);  // 0.2 s: half way, linear
    EXPECT_NEAR(settings.rectTransform()->anchoredPosition().y, -223.5f, 0.01f);
    run.Frames(12);
    EXPECT_EQ(settings.rectTransform()->anchoredPosition(), (engine::Vector2{-55, 53}));
    run.Frames(1);
    EXPECT_LT(settings.transform().localScale().x, 1.0f) << "the bounce starts as the slide ends";
    // Half a second later the bounce must have ended at exactly full size, or repeated visits
    // would leave the button shrunken.
    run.Frames(30);
    EXPECT_FLOAT_EQ(settings.transform().localScale().x, 1.0f);
}

TEST(StackManager, CornerButtonsOfAMirroredMenuSlideBackInsideTheirOwnEdge) {
    testsupport::MainSceneRun run;
    MainScreen& menu = *MainScreen::Instance;
    engine::GameObject& settings =
        engine::GameObject::CreateUI("buttonSettings", &run.screen("MainScreen").transform());
    engine::GameObject& why = engine::GameObject::CreateUI("WhyItsFreeBtn", &run.screen("MainScreen").transform());
    // Right to left: the settings corner hangs from the left edge, the leading entry from the right.
    settings.rectTransform()->SetAnchors({0, 0}, {0, 0});
    why.rectTransform()->SetAnchors({1, 0}, {1, 0});
    menu.buttonSettings = &settings;
    menu.WhyItsFreeBtn = &why;
    menu.MoreAppButton->SetActive(false);
    run.stack().MainScreenButtonsAnimtionOnDisable();
    // The sign of x follows the anchor: hung from the left edge, the button needs +55 to lie
    // inside the screen, where the unmirrored menu uses -55. In the same way the leading entry
    // goes from 80 to -80.
    EXPECT_EQ(settings.rectTransform()->anchoredPosition(), (engine::Vector2{55, -500}));
    run.stack().MainScreenButtonsAnimtionOnEnable();
    // 30 frames are 0.5 s, past the end of the 0.4 s slide.
    run.Frames(30);
    EXPECT_EQ(settings.rectTransform()->anchoredPosition(), (engine::Vector2{55, 53}));
    EXPECT_EQ(why.rectTransform()->anchoredPosition(), (engine::Vector2{-80, 50}));
}

TEST(StackManager, DimmingSparesTheArtGalleryAndHidesTheGameplayCloseControl) {
    testsupport::MainSceneRun run;
    run.stack().SpawnUIScreen("GamePlay", false, true);
    engine::GameObject& gallery = PushByHand(run, "ArtGalleryPopup");
    auto& galleryGroup = gallery.AddComponent<engine::CanvasGroup>();
    auto* gameplayGroup = run.screen("GamePlay").GetComponent<engine::CanvasGroup>();
    auto* menuGroup = run.screen("MainScreen").GetComponent<engine::CanvasGroup>();
    engine::GameObject& close = *GamePlayUI::Instance->gameplayCloseTransform;

    run.stack().SetAlphaOfTheOtherScreen(0.3f);
    EXPECT_FLOAT_EQ(gameplayGroup->alpha(), 0.3f);
    // The menu is already hidden under the gameplay screen, yet it is dimmed too: the alpha
    // reaches screens further down the stack, not just the one below the top.
    EXPECT_FLOAT_EQ(menuGroup->alpha(), 0.3f);
    EXPECT_FLOAT_EQ(galleryGroup.alpha(), 1);
    EXPECT_FALSE(close.activeSelf());
    // The comparison with 1 is exact, so a fade that stops just short of it leaves the close
    // control hidden. The last step of a fade has to pass 1 itself.
    run.stack().SetAlphaOfTheOtherScreen(0.999f);
    EXPECT_FALSE(close.activeSelf()) << "only exactly 1 shows it again";
    run.stack().SetAlphaOfTheOtherScreen(1);
    EXPECT_TRUE(close.activeSelf());
    EXPECT_FLOAT_EQ(menuGroup->alpha(), 1);
}

}  // namespace

namespace {

// Leaving a full screen for the main menu starts the menu's music again.
TEST(StackManager, LeavingAFullScreenForTheMenuStartsTheMenuMusic) {
    testsupport::MainSceneRun run;
    BackgroundMusicController& music = *BackgroundMusicController::Instance;
    music.startGamePlayMusic();
    // Gives the change of track time to finish. The assertion after it makes sure that the
    // gameplay clip really is playing, otherwise the final check could pass without any switch.
    run.runtime->RunFor(3.0);
    ASSERT_EQ(music.BackgroundSource->clip(), music.GamePlayMusic);
    run.stack().SpawnUIScreen("GamePlay", false, true);
    GameUIController::Instance->IsSliderCall = true;
    run.stack().OnBackButtonPressed(false);
    // 4 s cover the 1.2 s until the menu returns and the change of music that follows.
    run.runtime->RunFor(4.0);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_EQ(music.BackgroundSource->clip(), music.MainMenuMusic);
}

// The rating link opens only while the rating flow is allowed, and marks rating and review as done.
TEST(StackManager, RateUsOpensTheStorePageOnceAllowed) {
    testsupport::MainSceneRun run;
    auto& outward = engine::OutwardServices::Instance();
    // The service is one shared instance, so links opened earlier may still be in its list; only
    // the growth by one is compared.
    const size_t before = outward.openedURLs().size();
    run.stack().OpenRateUS();
    ASSERT_EQ(outward.openedURLs().size(), before + 1);
    EXPECT_EQ(outward.openedURLs().back(), GameUIController::RateUsURL);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kRateUsDone, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsReviewFlowCompleted, 0), 1);
}

// The reachability the device reports decides; no server is asked.
TEST(StackManager, InternetTestReadsTheDevicesReachability) {
    for (const char* network : {"none", "wifi", "cellular"}) {
        // The network is part of the options a run starts with, so each value gets a fresh run.
        engine::RuntimeOptions options;
        options.device.network = network;
        testsupport::MainSceneRun run(options);
        EXPECT_EQ(run.stack().isInternetAvailable(), std::string(network) != "none") << network;
        // The stack and the UI controller both offer this question and must give the same answer.
        EXPECT_EQ(run.stack().isInternetAvailable(), GameUIController::Instance->isInternetAvailable()) << network;
    }
}

// Pooled render targets nothing holds go when memory is released.
TEST(StackManager, ReleasingMemoryFreesUnusedPooledTargets) {
    testsupport::MainSceneRun run;
    auto target = engine::RenderTexture::GetTemporary(64, 64);
    engine::RenderTexture::ReleaseTemporary(target);
    // After the release the pool still holds the target, but so does this pointer. Dropping it
    // leaves the target unused, which is the condition for being freed.
    target.reset();
    // At least one, not exactly one, since starting the scene may have pooled targets of its own.
    ASSERT_GE(engine::Graphics::temporaryCount(), 1u);
    engine::LogCapture log;
    run.stack().ReleaseAllMemeory();
    EXPECT_EQ(engine::Graphics::temporaryCount(), 0u);
    EXPECT_TRUE(log.Contains("released unused: render targets"));
}

}  // namespace

namespace {

// In keyboard mode the settings panel's back hides the focus highlight before it steps back or closes.
TEST(StackManager, SettingsBackHidesTheKeyboardHighlight) {
    engine::RuntimeOptions chromebook;
    // This device kind is what turns keyboard mode on; without it the assertion below stops the
    // test.
    chromebook.device.kind = "chromebook";
    testsupport::MainSceneRun run(chromebook);
    ASSERT_TRUE(KeyboardNavigationController::isKeyBoardNavigation);
    KeyboardNavigationController& keyboard = *KeyboardNavigationController::Instance;
    engine::GameObject& settings = PushByHand(run, "Setting_Panel");
    settings.AddComponent<Setting_Panel_New>().currentActiveScreen = Setting_Panel_New::ScreenList::Settings;
    engine::GameObject& control = engine::GameObject::CreateUI("tab_Settings", &settings.transform());
    keyboard.SetHighlightImageForSelectedUI(&control, 0);
    ASSERT_TRUE(keyboard.HighlightImage->activeSelf());
    run.stack().OnBackButtonPressed(true);
    EXPECT_FALSE(keyboard.HighlightImage->activeSelf());
    // The highlight had been moved under the focused control. Back on the keyboard's own canvas it
    // no longer depends on the panel, whose destruction would otherwise take it along.
    EXPECT_EQ(&keyboard.HighlightImage->transform().parent()->gameObject(), keyboard.canvas.get());
}

}  // namespace

namespace {

// In keyboard mode the main menu's first control takes the focus when the menu comes back from a full screen.
TEST(StackManager, BackToTheMenuInKeyboardModeFocusesItsFirstControl) {
    engine::RuntimeOptions chromebook;
    chromebook.device.kind = "chromebook";
    testsupport::MainSceneRun run(chromebook);
    KeyboardNavigationController& keyboard = *KeyboardNavigationController::Instance;
    engine::GameObject& menu = run.screen("MainScreen");
    auto& navigator = menu.AddComponent<MainScreenNavigation>();
    engine::GameObject& play = engine::GameObject::CreateUI("btnPlay", &menu.transform());
    play.rectTransform()->SetSizeDelta({200, 80});
    auto& button = play.AddComponent<engine::Button>();
    navigator.lstOfDefaultSelectables.push_back({&button, &play});
    navigator.lstOfExplicitSelectables.push_back({&button, &play});
    // The help screen has to go first, or the gameplay screen would open over it and the way back
    // would not end at the menu.
    if (run.stack().GetPeekScreenName() == "KeyBoardIntialHelp")  // every keyboard-mode launch shows it first
        run.stack().DestroyScreen();
    run.Frames(2);

    run.stack().SpawnUIScreen("GamePlay", false, true);
    // Clears the highlight, so that finding it active afterwards can only be the work of the
    // return to the menu.
    keyboard.ResetHighlightImageProperties();
    GameUIController::Instance->IsSliderCall = true;
    run.stack().OnBackButtonPressed(true);
    // Just past the change of screen at 1.2 s and before input opens at 1.7 s, so the focus has to
    // be set as the menu appears, not when input returns.
    run.runtime->RunFor(1.3);
    ASSERT_EQ(run.stack().GetPeekScreenName(), "MainScreen") << testing::PrintToString(run.StackNames());
    ASSERT_TRUE(keyboard.HighlightImage->activeSelf());
    EXPECT_EQ(&keyboard.HighlightImage->transform().parent()->gameObject(), &play);
}

}  // namespace
