// The bundle registry in the game's main scene: the colour-rain bundle's first arrival (icons and the pending
// deep-link action), the room's deep links while the main menu is on top, and a language pack closing the language
// screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"
#include "support/BundleFactory.h"
#include "support/MainSceneRun.h"

namespace {

using engine::PlayerPrefs;

// The registry lives for a run: each test starts with an empty one.
struct EmptyRegistry {
    // Clears on the way in as well as out, so a test doesn't depend on how an earlier one left the
    // static registry.
    EmptyRegistry() { Clear(); }
    ~EmptyRegistry() { Clear(); }
    static void Clear() {
        AssetBundleManager::dictDownloadedBundles.clear();
        // The current language bundle is held apart from the dictionary, so emptying the
        // dictionary alone would keep it loaded for the next test.
        AssetBundleManager::currentLangBundle.reset();
    }
};

// Runs the main scene and plays the part of the download queue: a test sets the preferences and
// the pending link, calls Register to put a loaded bundle in the registry, then Arrive to announce
// it. Register alone triggers nothing that the tests look at.
class MainSceneBundles : public testing::Test {
  protected:
    void SetUp() override {
        // Whatever the start-up requests were, they have ended.
        ASSERT_TRUE(run.RunUntil([] { return AssetBundleDownloader::Instance->lstAssetPackDownloadQueue.empty(); }))
            << "the start-up requests never ended";
        // The tests rely on the main menu being on top at the start: they hang their icons and
        // popups under it, and the deep-link actions depend on it.
        ASSERT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
        // The central controller makes sure a deep-link receiver exists.
        links = IOSEventManager::Instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests use `links`
        // without checking it again.
        ASSERT_NE(links, nullptr);
    }

    // Writes the finished record straight into the dictionary. The bundle holds just a small text
    // file, because these tests look at the reaction to an arrival and not at the bundle's
    // contents.
    static void Register(const std::string& name) {
        auto record = std::make_shared<AssetInfo>(name);
        record->myAsset = testsupport::MakeBundle(name, {{"readme.txt", testsupport::TextBytes(name)}});
        record->Status = MyAssetBundleStatus::Downloaded;
        AssetBundleManager::dictDownloadedBundles[name] = record;
    }
    // A request for a registered bundle: answered before the call returns.
    static void Arrive(const std::string& name) {
        // The request carries only the name, with no asset of its own, so Register must have run
        // first for the same name.
        AssetBundleDownloader::Instance->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(name));
    }
    // Makes a stand-alone icon under the main menu. Pass the state opposite to the expected one,
    // or the test can't tell a flip from an icon nobody touched.
    engine::Ref<engine::GameObject> Icon(const char* name, bool active) {
        engine::GameObject& icon = engine::GameObject::CreateUI(name, &run.screen("MainScreen").transform());
        icon.SetActive(active);
        return &icon;
    }

    // Declared before `run`, so it is built first and destroyed last: the scene starts with an
    // empty registry, and the final clearing happens once the scene is gone.
    EmptyRegistry empty;
    testsupport::MainSceneRun run;
    IOSEventManager* links = nullptr;
};

TEST_F(MainSceneBundles, ColourRainsFirstArrivalFlipsTheIconsAndRunsThePendingAction) {
    MainScreen& menu = *MainScreen::Instance;
    menu.DownloadIconColorRainMode = Icon("DownloadIconColorRainMode", true);
    menu.ProgressIconColorRainMode = Icon("ProgressIconColorRainMode", true);
    menu.AlertIConColorRainMode = Icon("AlertIConColorRainMode", false);
    menu.ColorRainModeButton = Icon("ColorRainMode", true);
    links->myEventName = "colorrain";
    // 0 marks the bundle as not yet seen; the arrival sets it to 1, which is what makes the second
    // arrival below a repeat.
    PlayerPrefs::SetInt(game::prefs::kIsColorRainModeBundleDownloaded, 0);

    Register("colorrainmodebundle");
    Arrive("colorrainmodebundle");
    // No frame has run since Arrive, so the icons and the preference must change within the call
    // itself; only the action is delayed.
    EXPECT_FALSE(menu.DownloadIconColorRainMode->activeSelf());
    EXPECT_FALSE(menu.ProgressIconColorRainMode->activeSelf());
    EXPECT_TRUE(menu.AlertIConColorRainMode->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsColorRainModeBundleDownloaded), 1);

    // 0.9 s and then 0.2 s more make 1.1 s, which brackets the 1 s delay from both sides.
    run.runtime->RunFor(0.9);
    EXPECT_EQ(links->myEventName, "colorrain") << "the action waits 1 s";
    run.runtime->RunFor(0.2);
    EXPECT_EQ(links->myEventName, "") << "performed and cleared";
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kOpenColorRainMode), 1) << "the colour-rain button ran";
    EXPECT_EQ(GameUIController::Instance->CurrentModeType, "ColorRainMode");

    // A second arrival: no icon changes, no action.
    menu.DownloadIconColorRainMode->SetActive(true);
    menu.AlertIConColorRainMode->SetActive(false);
    PlayerPrefs::SetInt(game::prefs::kOpenColorRainMode, 0);
    links->myEventName = "colorrain";
    Arrive("colorrainmodebundle");
    EXPECT_TRUE(menu.DownloadIconColorRainMode->activeSelf());
    EXPECT_FALSE(menu.AlertIConColorRainMode->activeSelf());
    // Longer than the 1 s delay, so an action wrongly scheduled by the repeat would have run by
    // now.
    run.runtime->RunFor(1.5);
    EXPECT_EQ(links->myEventName, "colorrain");
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kOpenColorRainMode), 0);
}

TEST_F(MainSceneBundles, TheColourRainActionWaitsForTheMainMenuOnTop) {
    links->myEventName = "colorrain";
    PlayerPrefs::SetInt(game::prefs::kIsColorRainModeBundleDownloaded, 0);
    engine::GameObject& popup = engine::GameObject::CreateUI("SomePopup", &run.screen("MainScreen").transform());
    // Pushed before the arrival and never removed, so the main menu is not on top when the 1 s
    // delay ends.
    run.stack().PushScreen(&popup);
    Register("colorrainmodebundle");
    Arrive("colorrainmodebundle");
    run.runtime->RunFor(1.2);
    EXPECT_EQ(links->myEventName, "colorrain") << "stays pending";
}

TEST_F(MainSceneBundles, TheRoomsFirstArrivalSettlesGardenLinksOnlyWithTheMainMenuOnTop) {
    PlayerPrefs::SetInt(game::prefs::kIsNewZumpoRoomAvilable, 0);
    links->myEventName = "springtheme";
    Register("zumporoomrewamp");
    Arrive("zumporoomrewamp");
    // Unlike the colour-rain action, this link is cleared before Arrive returns, with no delay to
    // wait out.
    EXPECT_EQ(links->myEventName, "");
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable), 1);
}

TEST_F(MainSceneBundles, TheAwaitedLanguagePackClosesTheLanguageScreenAndItsPopup) {
    engine::GameObject& screen =
        engine::GameObject::CreateUI("SelectLanguagePopup", &run.screen("MainScreen").transform());
    engine::GameObject& popup = engine::GameObject::CreateUI("DownloadingPopup", &screen.transform());
    // The registry hides whatever `loading` points to, so the test hands it its own popup.
    AssetBundleManager::Instance->loading = &popup;
    run.stack().PushScreen(&screen);
    // This is what makes the pack an awaited one: the code DE matches the bundle sound_de
    // registered next.
    PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, "DE");
    Register("sound_de");
    Arrive("sound_de");
    EXPECT_FALSE(popup.activeSelf());
    // The popup is hidden at once, but the screen is given two frames to leave the stack.
    run.Frames(2);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "DE");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kOtherLanguageName), "sound_de");
    LocaleManager* locales = LocaleManager::Existing();
    ASSERT_TRUE(locales);
    EXPECT_EQ(locales->currentLocale->languageLocale, "DE");
    // The current locale is already DE while its table may still be loading, so the table is
    // awaited separately.
    EXPECT_TRUE(run.RunUntil([&] { return !locales->isLoading(); })) << "the German table never arrived";
}

}  // namespace
