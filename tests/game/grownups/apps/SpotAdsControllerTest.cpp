// The maker's other apps: the list's rows, an installed app launched, a missing one's store page with the
// referrer, an app removed since the start falling back to its store page, an unknown key opening nothing, and the
// banner page's play-or-download caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ArtService.h"
#include "engine/ui/ArtPixels.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/RtlText.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/apps/AppPages.h"
#include "game/grownups/apps/SpotAdsController.h"
#include "game/grownups/apps/SpotAdsQXR.h"
#include "game/grownups/apps/SpotAds_Screen.h"
#include "support/MainSceneRun.h"
#include "support/TestRuntime.h"

using game::RtlLines;
using game::RtlText;
using game::ScreenPress;

namespace {

// The store ID behind the key PaintParade; tests put it into the device's installed apps.
const std::string kPaint = "org.colouring.kids.paintparade";

TEST(SpotAdsController, TheListHoldsFortyFiveAppsWithTheirStoreIdsAndEveryShownAppIsInIt) {
    // The list is read without a component or a runtime, so it holds only fixed data and no state
    // of the device.
    const auto apps = SpotAdsController::Apps();
    ASSERT_EQ(apps.size(), 45u);
    std::set<std::string> keys, packages;
    for (const auto& app : apps) {
        // Inserting into a set reports false for a value already there, so a repeated key or
        // package fails at the row that repeats it.
        EXPECT_TRUE(keys.insert(app.ApplicationName).second) << app.ApplicationName;
        EXPECT_TRUE(packages.insert(app.GooglePackageName).second) << app.GooglePackageName;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(app.GooglePackageName.rfind("org.colouring.kids.", 0), 0u) << app.GooglePackageName;
        EXPECT_EQ(app.AmazonPackageName, app.GooglePackageName);
        EXPECT_EQ(app.IOSPackageName.rfind("id", 0), 0u);
        // The Windows ID is the one optional entry: an app without one leaves it empty, otherwise
        // it has 12 characters.
        EXPECT_TRUE(app.WindowsPackageName.empty() || app.WindowsPackageName.size() == 12u) << app.WindowsPackageName;
        EXPECT_FALSE(app.isApplicationInstall);
    }
    // Holds pointers so that the two page lists are not copied into the loop. A shown key absent
    // from the list could neither launch an app nor open a store page.
    for (const auto* shown : {&game::AppPages::KidsApps(), &game::AppPages::ParentApps()})
        for (const auto& app : *shown)
            EXPECT_TRUE(keys.count(app.key)) << app.key;
}

TEST(SpotAdsController, AnInstalledAppLaunchesAndAMissingOneOpensItsStorePage) {
    engine::RuntimeOptions options;
    // The installed apps are set before the runtime starts, because the controller takes its
    // installed flags once, at its start.
    options.device.installedApps = {kPaint};
    testsupport::TestRuntime runtime(std::move(options));
    auto& apps = engine::GameObject::Create("SpotAdsController").AddComponent<SpotAdsController>();
    // One frame lets the new component start and fill its flags; the checks below read them.
    runtime->Frame();
    auto& out = engine::OutwardServices::Instance();
    EXPECT_TRUE(apps.isApplicationInstall("PaintParade"));
    EXPECT_FALSE(apps.isApplicationInstall("NumberNest"));
    EXPECT_FALSE(apps.isApplicationInstall("paintparade")) << "keys match exactly";

    apps.OpenApplicationInDevice("PaintParade");
    ASSERT_EQ(out.launchedApps().size(), 1u);
    EXPECT_EQ(out.launchedApps()[0], kPaint);
    // Launching and opening a store page are alternatives: a successful launch must leave the list
    // of opened links empty.
    EXPECT_TRUE(out.openedURLs().empty());

    apps.OpenApplicationInDevice("NumberNest");
    ASSERT_EQ(out.openedURLs().size(), 1u);
    // The referrer carries its own names and values, so its signs are percent-encoded: %3D is "="
    // and %26 is "&". Unencoded, the store link would split it into separate parameters.
    EXPECT_EQ(out.openedURLs()[0],
              "market://details?id=org.colouring.kids.numbernest"
              "&referrer=utm_source%3DSA%26utm_campaign%3DDrawing");

    apps.OpenApplicationInDevice("NoSuchApp");
    // Both counts are the same as before the call, so an unknown key neither launches nor opens
    // anything.
    EXPECT_EQ(out.openedURLs().size(), 1u);
    EXPECT_EQ(out.launchedApps().size(), 1u);

    // Removed since the start: the flag is old, the launch fails, the store page opens.
    runtime->device().installedApps.clear();
    // The flag still says installed because it is not refreshed when the device changes, so the
    // launch itself has to notice the removal.
    EXPECT_TRUE(apps.isApplicationInstall("PaintParade"));
    apps.OpenApplicationInDevice("PaintParade");
    // A failed launch is not recorded: the count stays at the one from the first press, while the
    // links grow from one to two.
    EXPECT_EQ(out.launchedApps().size(), 1u);
    ASSERT_EQ(out.openedURLs().size(), 2u);
    EXPECT_EQ(out.openedURLs()[1].rfind("market://details?id=" + kPaint + "&referrer=", 0), 0u);
}

TEST(SpotAdsController, AFailingPackageManagerMarksEveryAppMissing) {
    engine::RuntimeOptions options;
    options.device.installedApps = {kPaint};
    // The app is installed, but the query for its launch intent fails. The controller must survive
    // that and treat the app as missing, so a press would lead to the store.
    options.device.failingCalls = {"getLaunchIntentForPackage"};
    testsupport::TestRuntime runtime(std::move(options));
    auto& apps = engine::GameObject::Create("SpotAdsController").AddComponent<SpotAdsController>();
    runtime->Frame();
    EXPECT_FALSE(apps.isApplicationInstall("PaintParade"));
}

// The parents' page of the settings panel: the caption follows the installed flag; the same app again changes
// nothing; another swaps the names, the banner and the frame.
TEST(SpotAds_Screen, TheCaptionAndSelectionFollowThePressedApp) {
    engine::RuntimeOptions options;
    options.device.installedApps = {"org.colouring.kids.bedtimetales"};
    // Offline, so no banner bundle can arrive and change the page during the checks.
    options.device.offline = true;
    testsupport::MainSceneRun run(std::move(options));
    engine::GameObject* panel = run.stack().SpawnUIScreen(Setting_Panel_New::kScreenName, false, true);
    ASSERT_NE(panel, nullptr);
    run.runtime->RunFor(0.5);
    // The parents' tab has to be opened first: its page is looked up and used only when active,
    // after the time given for the switch.
    Setting_Panel_New::Instance->HeaderButtonClick(Setting_Panel_New::Instance->ButtonParent.get());
    run.runtime->RunFor(1.0);
    engine::Transform* found =
        panel->transform().Find("WindowContent/MainSelectionPanel/ParentContent/Pages/ParentAppsPage");
    ASSERT_NE(found, nullptr);
    engine::GameObject& page = found->gameObject();
    ASSERT_TRUE(page.activeInHierarchy());
    auto& screen = *page.GetComponent<SpotAds_Screen>();
    // Looks the text up again at each call, so it gives the caption as it stands after the latest
    // press.
    auto caption = [&] {
        return page.transform().Find("btnDownload/Text")->gameObject().GetComponent<engine::Text>()->text();
    };
    ASSERT_TRUE(screen.CurrentActiveGame);
    EXPECT_EQ(screen.CurrentActiveGame->name(), "ParentPlanner");
    EXPECT_EQ(caption(), "Download");
    engine::GameObject& tales = page.transform().Find("Scroll/BedtimeTales")->gameObject();
    // BedtimeTales is the one installed app here, so pressing it must turn the caption from
    // Download to Play now.
    screen.onGameClick(&tales);
    EXPECT_EQ(caption(), "Play now");
    EXPECT_TRUE(tales.transform().Find("name-Selected")->gameObject().activeSelf());
    EXPECT_FALSE(tales.transform().Find("name")->gameObject().activeSelf());
    EXPECT_TRUE(page.transform().Find("Scroll/ParentPlanner/name")->gameObject().activeSelf());
    // A single frame image serves the whole list; selecting an app moves it under that app's icon
    // instead of showing a second one.
    EXPECT_EQ(screen.selectedImage->transform().parent(), tales.transform().Find("icon"));
    EXPECT_TRUE(page.transform().Find("BigBaneerPanel/BedtimeTales")->gameObject().activeSelf());
    EXPECT_FALSE(page.transform().Find("BigBaneerPanel/ParentPlanner")->gameObject().activeSelf());
    screen.onGameClick(&tales);
    EXPECT_EQ(screen.CurrentActiveGame.get(), &tales);
    // The default of 1 differs from the expected 0, so the check passes only if the badge key was
    // really stored as 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kBadgeForMoreAppParent, 1), 0);
}

// The play caption in display order: Arabic shaped with the press, Hebrew 0.1 s after it (its wrapper needs the
// element laid out first).
TEST(SpotAds_Screen, TheCaptionIsShapedForRightToLeftLanguages) {
    struct Case {
        const char* code;
        bool later;
    };
    // Each language gets its own run, so neither the locale nor the selection of the first case
    // reaches the second.
    for (const Case c : {Case{"AR", false}, Case{"IW", true}}) {
        SCOPED_TRACE(c.code);
        engine::RuntimeOptions options;
        options.device.installedApps = {"org.colouring.kids.bedtimetales"};
        options.device.offline = true;
        testsupport::MainSceneRun run(std::move(options));
        LocaleManager::Instance()->ChangeLocale(c.code);
        engine::GameObject* panel = run.stack().SpawnUIScreen(Setting_Panel_New::kScreenName, false, true);
        ASSERT_NE(panel, nullptr);
        run.runtime->RunFor(0.5);
        // The language table loads over several frames, and the caption can be compared only when
        // its texts are there.
        ASSERT_TRUE(run.RunUntil([] { return !LocaleManager::Instance()->isLoading(); })) << "the table never arrived";
        Setting_Panel_New::Instance->HeaderButtonClick(Setting_Panel_New::Instance->ButtonParent.get());
        run.runtime->RunFor(1.0);
        engine::GameObject& page = panel->transform()
                                       .Find("WindowContent/MainSelectionPanel/ParentContent/Pages/ParentAppsPage")
                                       ->gameObject();
        auto& screen = *page.GetComponent<SpotAds_Screen>();
        engine::Text& caption = *page.transform().Find("btnDownload/Text")->gameObject().GetComponent<engine::Text>();
        // The caption before the press is kept to show that the Hebrew one has not changed in the
        // frame of the press itself.
        const std::string before = caption.text();
        screen.onGameClick(&page.transform().Find("Scroll/BedtimeTales")->gameObject());
        if (c.later) {
            EXPECT_EQ(caption.text(), before);
            // The wait of 0.15 s is just longer than the 0.1 s delay, so the shaped text is in
            // place when it is read.
            run.runtime->RunFor(0.15);
        }
        const std::string result = caption.text();
        // The Hebrew form leaves the element holding it, so it is taken only once the caption is read.
        const std::string play = LocaleManager::Instance()->GetTextFromID(screen.PlayNowTxtID);
        const std::string shown = RtlText::Form(play, c.code, caption, RtlLines::OneRun);
        // Guards the comparison below: if shaping returned the text unchanged, an unshaped caption
        // would pass as well.
        EXPECT_NE(shown, play) << "not put in display order";
        EXPECT_EQ(result, shown);
    }
}

}  // namespace

namespace {

TEST(SpotAdsQXR, EveryMarkInTheTeamTextBecomesTheTeamsName) {
    testsupport::MainSceneRun run;
    engine::GameObject& panel = engine::GameObject::CreateUI("SpotAdsQXR");
    auto& text = panel.AddComponent<engine::Text>();
    // The object is switched off before the component is added, so that teamName can be set before
    // the component wakes. Switching it on again then writes the text.
    panel.SetActive(false);
    auto& qxr = panel.AddComponent<SpotAdsQXR>();
    qxr.teamName = &text;
    panel.SetActive(true);
    // The name stands twice in the sentence, so replacing only the first mark would fail.
    const std::string expected = std::string("Made with love by ") + SpotAdsQXR::kTeamName +
                                 ". Thank you from everyone at " + SpotAdsQXR::kTeamName + "!";
    EXPECT_EQ(text.text(), expected);
}

TEST(SpotAdsQXR, ItsPopupOpensWithTheTeamsNameAndClosesBack) {
    testsupport::MainSceneRun run;
    // Presses count only while input is open, so the test waits for it here, and again after the
    // popup has come up, before closing it.
    ASSERT_TRUE(run.RunUntilInput()) << "the input gate stays shut";
    // The screen underneath is noted before opening, so the end of the test can show that closing
    // returns to it and not to some other screen.
    const std::string below = run.stack().GetPeekScreenName();
    ASSERT_NE(ScreenPress::Open("SpotAdsQXR"), nullptr) << "the popup has a template";
    run.Frames(30);
    ASSERT_EQ(run.stack().GetPeekScreenName(), "SpotAdsQXR");
    engine::GameObject* popup = run.stack().PeekScreen();
    auto* qxr = popup->GetComponent<SpotAdsQXR>();
    ASSERT_TRUE(qxr && qxr->teamName);
    EXPECT_NE(qxr->teamName->text().find(SpotAdsQXR::kTeamName), std::string::npos);
    ASSERT_TRUE(run.RunUntilInput()) << "the input gate stays shut";
    qxr->OnCloseButtonPressed();
    // Closing takes some frames, so the stack is polled until the popup is no longer on top.
    EXPECT_TRUE(run.RunUntil([&] { return run.stack().GetPeekScreenName() != "SpotAdsQXR"; })) << "it never closed";
    EXPECT_EQ(run.stack().GetPeekScreenName(), below);
}

}  // namespace

namespace {

// The name must be that of an existing page, since the result of Find is used without a check.
// Inactive pages are found as well; the kids' page is read this way while the parents' page shows.
engine::GameObject& PageOf(engine::GameObject& panel, const std::string& name) {
    return panel.transform().Find("WindowContent/MainSelectionPanel/ParentContent/Pages/" + name)->gameObject();
}

// Reads the notice's own flag, so the answer also holds for a page that is hidden at the moment.
bool ShowsOffline(engine::GameObject& page) {
    return page.transform().Find("BigBaneerPanel/NoInternet")->gameObject().activeSelf();
}

// A banner bundle that arrives while a page other than the one started last shows fills that page too.
TEST(SpotAds_Screen, ArrivingBannersFillEveryPageNotOnlyTheLastStarted) {
    // The registry lives for the process; a bundle an earlier test fetched must not count here.
    AssetBundleManager::dictDownloadedBundles.erase(AssetBundleManager::assetNameMoreAppsBanner);
    AssetBundleManager::dictBannerPictures.clear();
    engine::RuntimeOptions options;
    // Offline, the bundle cannot come by itself; it arrives only when the test hands it over
    // below.
    options.device.offline = true;
    testsupport::MainSceneRun run(std::move(options));
    engine::GameObject* panel = run.stack().SpawnUIScreen(Setting_Panel_New::kScreenName, false, true);
    ASSERT_NE(panel, nullptr);
    run.runtime->RunFor(0.5);
    Setting_Panel_New& settings = *Setting_Panel_New::Instance;
    settings.HeaderButtonClick(settings.ButtonParent.get());
    run.runtime->RunFor(1.0);
    // Goes through the same handler as a tap on a sub-tab, then gives the page 0.7 s to change.
    auto tap = [&](const char* name) {
        settings.TapOnTopObjectToScreenChanges(
            &panel->transform()
                 .Find(std::string("WindowContent/MainSelectionPanel/ParentContent/SubTabs/") + name)
                 ->gameObject());
        run.runtime->RunFor(0.7);
    };
    // The order matters. The parents' page has started already, so visiting the kids' page makes
    // that one the last started; going back shows the parents' page without starting it again.
    tap("tab_KidsApp");
    tap("tab_ParentApps");
    engine::GameObject& parents = PageOf(*panel, "ParentAppsPage");
    ASSERT_TRUE(parents.activeInHierarchy());
    ASSERT_EQ(SpotAds_Screen::Instance.get(), PageOf(*panel, "KidsAppPage").GetComponent<SpotAds_Screen>())
        << "the kids' page started last";
    // Without this precondition the pages could be filled from the start, and the arrival below
    // would prove nothing.
    ASSERT_FALSE(AssetBundleManager::Instance->isBundleContains(AssetBundleManager::assetNameMoreAppsBanner));
    EXPECT_TRUE(ShowsOffline(parents));

    auto bundle = engine::Bundle::OpenFile(std::filesystem::path(COLOURING_BUNDLES) / "moreappsbanner");
    ASSERT_TRUE(bundle) << bundle.error();
    auto info = std::make_shared<AssetInfo>(AssetBundleManager::assetNameMoreAppsBanner);
    info->Status = MyAssetBundleStatus::Downloaded;
    info->myAsset = std::make_shared<const engine::Bundle>(std::move(*bundle));
    // The bundle is registered before the event is raised, in the order of a finished download, so
    // that a listener looking it up finds it there.
    AssetBundleManager::dictDownloadedBundles[info->Name] = info;
    AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(info);
    run.Frames(1);
    EXPECT_FALSE(ShowsOffline(parents));
    EXPECT_TRUE(parents.transform().Find("btnDownload")->gameObject().activeSelf());
    // The hidden kids' page must be filled as well, so the event has to reach both pages and not
    // just the shown one or the one in Instance.
    EXPECT_FALSE(ShowsOffline(PageOf(*panel, "KidsAppPage")));
    EXPECT_FALSE(settings.isRequestedForDownloadBanner);
    // The shown page's banners are drawn ahead on the workers, so that a first press draws none in its frame.
    engine::ArtService& art = run.runtime->Service<engine::ArtService>();
    // The drawing runs on worker threads, so the cache is checked only after the prefetching has
    // ended.
    ASSERT_TRUE(run.RunUntil([&] { return !art.prefetching(); })) << "the banners are never drawn";
    for (const auto& app : game::AppPages::ParentApps()) {
        auto* banner =
            parents.transform().Find("BigBaneerPanel/" + app.key)->gameObject().GetComponent<engine::Image>();
        // The cache is asked by art and pixel size, so the size is worked out from the banner's
        // own rectangle and scale. A picture drawn ahead at another size would not count.
        const auto [w, h] = engine::ArtPixelSize(banner->GetPixelAdjustedRect().size(), engine::ArtScale(*banner));
        EXPECT_TRUE(art.IsCached(banner->art(), w, h)) << app.key;
    }
    // Both registries are static and outlive this run, so the entries made here are removed for
    // the tests that follow.
    AssetBundleManager::dictDownloadedBundles.erase(info->Name);
    AssetBundleManager::dictBannerPictures.clear();
}

}  // namespace
