// The main menu in the real main scene: the layout of its mode buttons for each number of visible buttons, the
// road from a mode button to its screen, colour rain's checks, the download icons, the settings hand and the
// car display's shop entry.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/grownups/GateMenuSeam.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"
#include "game/menu/mainscreen/MainScreenTemplate.h"
#include "support/BundleFactory.h"
#include "support/MainSceneRun.h"

using game::GateMenuSeam;

namespace {

using engine::PlayerPrefs;
using engine::Vector2;
using testsupport::MainSceneRun;
using Constraint = engine::GridLayoutGroup::Constraint;

// The picture chooser comes with the picture flow; until then the tests give the menu a bare one to open.
void ChooserTemplate() {
    // The registry outlives a single test, so several tests may call this in one process: the
    // first call registers the bare chooser and later ones return at once. A chooser registered
    // elsewhere under this path is kept.
    const std::string path = "Prefabs/UIScreens/SelectPicturePopup";
    if (engine::TemplateRegistry::Has(path))
        return;
    engine::TemplateRegistry::Register(path, [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = game::screenkit::Layer(parent, "SelectPicturePopup");
        // The component is needed as well as the layer, because the tests read the ModeType the
        // menu hands to it.
        root.AddComponent<SelectPicturePopup>();
        return root;
    });
}

// The real main scene with short ways to the menu's parts. The accessors look up the singletons at
// each call and dereference them unchecked, so they need a living scene, and button() needs a name
// the menu knows.
class MenuRun : public MainSceneRun {
  public:
    explicit MenuRun(engine::RuntimeOptions options = {}) : MainSceneRun(std::move(options)) {}
    MainScreen& menu() { return *MainScreen::Instance; }
    GameUIController& central() { return *GameUIController::Instance; }
    engine::GameObject& button(const std::string& name) { return *menu().ModeButton(name); }
    std::string top() { return stack().GetPeekScreenName(); }
    // Waits until the input gate is open again, then presses the mode button.
    void Press(const std::string& name) {
        // A failed ASSERT leaves only this helper: the test is marked as failed, but the lines
        // after the call to Press still run.
        ASSERT_TRUE(RunUntilInput()) << "the input gate stays shut";
        menu().OnModeButtonPressed(&button(name));
    }
    // The camera that draws into the menu's capture texture, not the one that shows the scene.
    engine::Camera& captureCamera() { return *central().OtherCamera->GetComponent<engine::Camera>(); }
};

// The order matters: the layout test shows the first so many modes of this list and then addresses
// the buttons by their index in it.
std::vector<std::string> Modes() {
    return {std::begin(game::mainscreen::kModeNames), std::end(game::mainscreen::kModeNames)};
}

// --- Layout ---------------------------------------------------------------------------------------------------

struct LayoutCase {
    // The number of modes switched on; the other fields are what SetModeDisplay must make of it.
    int shown;
    std::optional<Vector2> block;  // none: the block stays where it was
    // Off where the buttons are placed one by one from a position list, as with seven and nine.
    bool gridOn;
    Constraint constraint;
    int count;
    Vector2 spacing;
};

class MainScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

// The profile decides which buttons show, SetModeDisplay lays them out, and the checks go from the
// block to the grid to the single buttons.
TEST_P(MainScreenLayout, PlacesTheShownButtonsByTheirNumber) {
    const LayoutCase c = GetParam();
    MenuRun run;
    MultiUserController& profiles = *MultiUserController::Instance;
    const std::vector<std::string> modes = Modes();
    // For these keys "0" shows the mode and "1" hides it. With three shown, the modes 0 to 2 get
    // "0" and the rest "1".
    for (std::size_t i = 0; i < modes.size(); ++i)
        profiles.SetCurrentChildValue("isMode" + modes[i], static_cast<int>(i) < c.shown ? "0" : "1", false);
    engine::RectTransform& block = *run.menu().GameplayModeBtn->transform().parent()->gameObject().rectTransform();
    // A position no layout uses. If it is still there afterwards, the block was left alone, which
    // is what the rows for zero and ten expect.
    block.SetAnchoredPosition({7, 7});
    run.menu().SetModeDisplay();

    auto& grid = *run.menu().GameplayModeBtn->GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(block.anchoredPosition(), c.block.value_or(Vector2{7, 7}));
    EXPECT_EQ(grid.enabled(), c.gridOn);
    // Nine has its count and spacing checked in its own case below.
    if (c.shown != 9) {
        EXPECT_EQ(grid.constraint(), c.constraint);
        EXPECT_EQ(grid.constraintCount(), c.count);
        EXPECT_EQ(grid.spacing(), c.spacing);
    }
    // Counts over the whole list of modes, so a button that should have been hidden is noticed as
    // well as one that is missing.
    int active = 0;
    for (const std::string& name : modes)
        active += run.button(name).activeSelf() ? 1 : 0;
    EXPECT_EQ(active, c.shown);

    auto at = [&](int index) { return run.button(modes[static_cast<std::size_t>(index)]).rectTransform(); };
    // A button with ignoreLayout set is skipped by the grid, so the position given to it by hand
    // holds.
    auto byHand = [&](int index) {
        return run.button(modes[static_cast<std::size_t>(index)]).GetComponent<engine::LayoutElement>()->ignoreLayout();
    };
    switch (c.shown) {
        // Two columns leave the third button alone in the second row, so it is taken out of the
        // grid and placed by hand, while the first two stay in it.
        case 3:
            EXPECT_EQ(at(2)->anchoredPosition(), (Vector2{45, -232}));
            EXPECT_TRUE(byHand(2));
            EXPECT_FALSE(byHand(1));
            break;
        // Three columns leave two buttons for the second row. They are placed by hand at x -48 and
        // 144, 192 apart.
        case 5:
            EXPECT_EQ(at(3)->anchoredPosition(), (Vector2{-48, -227}));
            EXPECT_EQ(at(4)->anchoredPosition(), (Vector2{144, -227}));
            EXPECT_TRUE(byHand(3) && byHand(4));
            break;
        // The grid is off here, so the position of each button must come from the menu's own list
        // for seven.
        case 7:
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(at(i)->anchoredPosition(), run.menu().posList7Items[static_cast<std::size_t>(i)]) << i;
            break;
        // Nine has a list of its own and also sets the size of the buttons, which a switched-off
        // grid would not do.
        case 9:
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ(at(i)->anchoredPosition(), run.menu().posList9Items[static_cast<std::size_t>(i)]) << i;
                EXPECT_EQ(at(i)->sizeDelta(), (Vector2{172, 180}));
            }
            EXPECT_EQ(grid.constraintCount(), 5);
            EXPECT_EQ(grid.spacing(), (Vector2{5, 0}));
            break;
        // In the remaining counts the grid places the buttons, so none of the shown ones may be
        // marked as placed by hand. With zero shown there is nothing to check.
        default:
            for (int i = 0; i < c.shown; ++i)
                EXPECT_FALSE(byHand(i)) << i;
            break;
    }
}

// Rows for zero to ten. Zero and ten share the same grid settings and leave the block in place;
// from one to nine the block gets a position that depends on the count.
INSTANTIATE_TEST_SUITE_P(
    EveryCount, MainScreenLayout,
    ::testing::Values(LayoutCase{0, std::nullopt, true, Constraint::FixedColumnCount, 5, {10, 0}},
                      LayoutCase{1, Vector2{123, 152}, true, Constraint::FixedColumnCount, 2, {10, 0}},
                      LayoutCase{2, Vector2{123, 152}, true, Constraint::FixedColumnCount, 2, {20, 0}},
                      LayoutCase{3, Vector2{123, 228}, true, Constraint::FixedColumnCount, 2, {20, 10}},
                      LayoutCase{4, Vector2{123, 139}, true, Constraint::FixedRowCount, 2, {20, 10}},
                      LayoutCase{5, Vector2{123, 228}, true, Constraint::FixedColumnCount, 3, {10, 0}},
                      LayoutCase{6, Vector2{123, 150}, true, Constraint::FixedColumnCount, 3, {10, 0}},
                      LayoutCase{7, Vector2{160, 180}, false, Constraint::FixedColumnCount, 5, {10, 0}},
                      LayoutCase{8, Vector2{160, 180}, true, Constraint::FixedColumnCount, 4, {10, 0}},
                      LayoutCase{9, Vector2{145, 180}, false, Constraint::FixedColumnCount, 5, {5, 0}},
                      LayoutCase{10, std::nullopt, true, Constraint::FixedColumnCount, 5, {10, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& testCase) {
        // Test names may hold only letters, digits and underscores, and the count makes each one
        // unique.
        return "Shown" + std::to_string(testCase.param.shown);
    });

// --- The road from a mode button -----------------------------------------------------------------------------

TEST(MainScreenModes, FirstVisitGoesStraightIntoGameplayAfterOneSecond) {
    // No help key is set here, which makes this the first visit. The mode counts as coming from
    // the picture chooser although none was opened.
    MenuRun run;
    run.Press("TapToFill");
    EXPECT_EQ(run.central().CurrentModeType, "TapToFill");
    EXPECT_TRUE(run.central().IsFromSelectPictureScreen);
    // The checks at 0.95 s and 1.05 s enclose the one-second wait.
    run.runtime->RunFor(0.95);
    EXPECT_EQ(run.top(), "MainScreen");
    run.runtime->RunFor(0.1);
    EXPECT_EQ(run.top(), "GamePlay");
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kPaintModeBadgeAlertICon, 0), 1);
}

TEST(MainScreenModes, LaterVisitsOpenTheChooserAfterPointFourSeconds) {
    ChooserTemplate();
    MenuRun run;
    // A stored 1 marks the mode's help as seen, which turns the press from the road into gameplay
    // to the road to the chooser.
    PlayerPrefs::SetInt(game::prefs::kFillColorModeHelp, 1);
    run.Press("FillColors");
    // The checks at 0.35 s and 0.45 s enclose the wait of 0.4 s.
    run.runtime->RunFor(0.35);
    EXPECT_EQ(run.top(), "MainScreen");
    run.runtime->RunFor(0.1);
    ASSERT_EQ(run.top(), "SelectPicturePopup");
    EXPECT_EQ(run.stack().PeekScreen()->GetComponent<SelectPicturePopup>()->ModeType, "FillColors");
}

// What the press must set up for the capture; the height is 592 for each mode and so is not part
// of the case.
struct CaptureCase {
    const char* button;
    int width;
    float orthographicSize;
};

class MainScreenCapture : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(MainScreenCapture, SizesTheCaptureForTheMode) {
    ChooserTemplate();
    const CaptureCase c = GetParam();
    MenuRun run;
    run.Press(c.button);
    // No time has passed since the press, so the texture and the camera must be ready at once,
    // before the next screen opens. This holds for TapToFill on its first visit too, where no
    // chooser follows.
    ASSERT_TRUE(run.menu().MyrenderTexture);
    EXPECT_EQ(run.menu().MyrenderTexture->width(), c.width);
    EXPECT_EQ(run.menu().MyrenderTexture->height(), 592);
    EXPECT_EQ(run.captureCamera().targetTexture(), run.menu().MyrenderTexture);
    // 296 is half of the texture's 592, so for those modes the camera's view is as high in units
    // as the texture is in pixels; with 289 it covers 578 units.
    EXPECT_FLOAT_EQ(run.captureCamera().orthographicSize(), c.orthographicSize);
}

INSTANTIATE_TEST_SUITE_P(Modes, MainScreenCapture,
                         ::testing::Values(CaptureCase{"WaterWow", 892, 296}, CaptureCase{"GlowMode", 890, 289},
                                           CaptureCase{"BlankSheet", 890, 289}, CaptureCase{"TapToFill", 890, 296}),
                         [](const ::testing::TestParamInfo<CaptureCase>& testCase) { return testCase.param.button; });

// The texture is made anew only when the width changes: GlowMode twice needs 890 both times and
// keeps it, WaterWow needs 892 and gets another.
TEST(MainScreenModes, TheCaptureTargetIsKeptWhileItsWidthHolds) {
    ChooserTemplate();
    MenuRun run;
    // With the help seen, the press leads to the chooser, and going back returns to the menu for
    // the next press.
    PlayerPrefs::SetInt(game::prefs::kGlowModeHelp, 1);
    run.Press("GlowMode");
    const auto first = run.menu().MyrenderTexture;
    run.stack().OnBackButtonPressed(true);
    run.Press("GlowMode");
    EXPECT_EQ(run.menu().MyrenderTexture, first);
    run.stack().OnBackButtonPressed(true);
    run.Press("WaterWow");
    EXPECT_NE(run.menu().MyrenderTexture, first);
}

// No help key is set, which for TapToFill would lead straight into gameplay; WaterWow goes to its
// chooser even so.
TEST(MainScreenModes, WaterWowAlwaysOpensItsChooser) {
    ChooserTemplate();
    MenuRun run;
    run.Press("WaterWow");
    run.runtime->RunFor(0.45);
    EXPECT_EQ(run.top(), "SelectPicturePopup");
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kWaterWowMainsScreenAlertICon, 0), 1);
}

// The seasonal button borrows another mode: the controller is told TapToFill, while the chooser
// gets "EventBased" and so can tell the two apart.
TEST(MainScreenModes, TheSeasonalButtonRunsTapToFillInItsSeason) {
    ChooserTemplate();
    MenuRun run;
    // Lit by hand, so that finding it off after the press proves the press did it.
    run.menu().ChristmanModeBage->SetActive(true);
    run.Press("EventBased");
    EXPECT_EQ(run.central().CurrentModeType, "TapToFill");
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kChristmasMode, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kChristmasModeNewTag, 0), 1);
    EXPECT_FALSE(run.menu().ChristmanModeBage->activeSelf());
    run.runtime->RunFor(0.45);
    ASSERT_EQ(run.top(), "SelectPicturePopup");
    EXPECT_EQ(run.stack().PeekScreen()->GetComponent<SelectPicturePopup>()->ModeType, "EventBased");
    // Any other button ends the season's run.
    run.stack().OnBackButtonPressed(true);
    run.Press("WaterWow");
    // The default of 1 makes a missing key fail: the other button must have stored a 0.
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kChristmasMode, 1), 0);
}

// The first press shuts the input gate for half a second; the checks look at 0.3 s, inside that
// time, and at 0.55 s, just after it.
TEST(MainScreenModes, ASecondPressWithinHalfASecondIsIgnored) {
    ChooserTemplate();
    MenuRun run;
    run.Press("WaterWow");
    run.runtime->RunFor(0.3);
    // Calls the handler directly, since Press would wait for the gate to open and the early press
    // would never be tried.
    run.menu().OnModeButtonPressed(&run.button("GlowMode"));
    EXPECT_EQ(run.central().CurrentModeType, "WaterWow");
    run.runtime->RunFor(0.25);
    EXPECT_TRUE(InputController::canInput());
}

// SelectGameMode is called past the button's handler, so this shows that the start of a mode
// checks the gate for itself and leaves the running choice untouched.
TEST(MainScreenModes, AModeStartWaitsForThePreviousTransition) {
    MenuRun run;
    run.Press("TapToFill");
    run.runtime->RunFor(0.3);
    EXPECT_FALSE(InputController::canInput());
    run.menu().SelectGameMode("GlowMode");
    EXPECT_EQ(run.central().CurrentModeType, "TapToFill");
}

TEST(MainScreenModes, AChooserToReopenWithoutItsButtonIsSkipped) {
    ChooserTemplate();
    MenuRun run;
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it has to be removed before the test ends; the
    // number returned here is what removes it.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning)
            warnings.emplace_back(line);
    });
    run.central().IsFromWhichMode = "NoSuchMode";
    // Switching the menu off and on is what makes it look at IsFromWhichMode, as when a player
    // returns from a mode.
    run.menu().gameObject().SetActive(false);
    run.menu().gameObject().SetActive(true);
    // Long enough for a chooser to have reopened, as the second half of the test shows with the
    // same time.
    run.runtime->RunFor(1.6);
    engine::Log::RemoveSink(sink);
    // The name is cleared even though it could not be used, so the next return to the menu does
    // not try it again.
    EXPECT_TRUE(run.central().IsFromWhichMode.empty());
    EXPECT_EQ(run.top(), "MainScreen");
    bool logged = false;
    // Looks only for the mode's name in the warnings, so their wording can change freely.
    for (const std::string& line : warnings)
        logged = logged || line.find("NoSuchMode") != std::string::npos;
    EXPECT_TRUE(logged);

    // A mode that has its button reopens that mode's chooser.
    run.central().IsFromWhichMode = "WaterWow";
    run.menu().gameObject().SetActive(false);
    run.menu().gameObject().SetActive(true);
    // The same wait as above now ends in the chooser, so the first half did not merely look too
    // early.
    run.runtime->RunFor(1.6);
    EXPECT_EQ(run.top(), "SelectPicturePopup");
    EXPECT_TRUE(run.central().IsDirectFromMode);
}

// --- Colour rain and the room -----------------------------------------------------------------------------------

struct RainCase {
    // The device's state and whether the bundle is registered go in; the screen on top after the
    // press comes out.
    const char* name;
    const char* network;
    double freeStorageMb;
    bool registered;
    const char* expectedTop;
};

class MainScreenColourRain : public ::testing::TestWithParam<RainCase> {};

TEST_P(MainScreenColourRain, ChecksBeforeItStarts) {
    const RainCase c = GetParam();
    engine::RuntimeOptions options;
    // The device options are read when the run is built, so they are filled in before it.
    options.device.network = c.network;
    options.device.freeStorageMb = c.freeStorageMb;
    MenuRun run(options);
    // The table of bundles is static and outlives a run, so an entry left by another test would
    // pass for a download already made.
    AssetBundleManager::dictDownloadedBundles.erase(AssetBundleManager::ColorRainModeBundle);
    if (c.registered) {
        // Stands in for a finished download: the status and a loaded bundle with one small file
        // are enough for the start to go ahead.
        auto info = std::make_shared<AssetInfo>(AssetBundleManager::ColorRainModeBundle);
        info->Status = MyAssetBundleStatus::Downloaded;
        info->myAsset =
            testsupport::MakeBundle(AssetBundleManager::ColorRainModeBundle, {{"readme.txt", {114, 97, 105, 110}}});
        AssetBundleManager::dictDownloadedBundles[AssetBundleManager::ColorRainModeBundle] = info;
    }
    run.menu().OnColorRainButtonClick(run.menu().ColorRainModeButton.get());
    // The refusals come without a delay, so two frames are enough for the popup to be on top.
    run.Frames(2);
    EXPECT_EQ(run.top(), c.expectedTop);
    // The request to open the mode is stored only when the bundle is there, so a refused press
    // leaves nothing that would start it later.
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kOpenColorRainMode, 0), c.registered ? 1 : 0);
    if (c.registered) {
        // The start holds the input gate until the mode opens it.
        EXPECT_FALSE(InputController::canInput());
        EXPECT_EQ(run.central().CurrentModeType, "ColorRain");
    } else {
        // A refused press must not look like a running download: the download icon stays on offer
        // and the progress icon stays hidden.
        EXPECT_TRUE(run.menu().DownloadIconColorRainMode->activeSelf());
        EXPECT_FALSE(run.menu().ProgressIconColorRainMode->activeSelf());
    }
    // The checks above do not leave the test when they fail, so the entry is removed in either
    // case and cannot reach the next test.
    AssetBundleManager::dictDownloadedBundles.erase(AssetBundleManager::ColorRainModeBundle);
}

// The registered row has neither a network nor more storage than the short one, and still starts:
// both checks matter only when there is something to download.
INSTANTIATE_TEST_SUITE_P(Cases, MainScreenColourRain,
                         ::testing::Values(RainCase{"Offline", "none", 4000, false, "NoInternetConnectionErrorPopup"},
                                           RainCase{"ShortOfStorage", "wifi", 50, false, "NewCCSpaceError"},
                                           RainCase{"Registered", "none", 50, true, "MainScreen"}),
                         [](const ::testing::TestParamInfo<RainCase>& testCase) { return testCase.param.name; });

TEST(MainScreenBundles, AFailedDownloadShowsTheDownloadIconAgain) {
    engine::RuntimeOptions options;
    options.device.network = "wifi";
    options.device.freeStorageMb = 4000;
    MenuRun run(options);
    // Colour rain and the room have separate icons and answer to the same event, so each bundle is
    // paired with its own two icons.
    for (const auto& [bundle, download, progress] :
         {std::tuple{AssetBundleManager::ColorRainModeBundle, run.menu().DownloadIconColorRainMode,
                     run.menu().ProgressIconColorRainMode},
          std::tuple{AssetBundleManager::ZumpoRoomRevampBundle, run.menu().DownloadIconZumpoRoom,
                     run.menu().ProgressIconZumpoRoom}}) {
        for (MyAssetBundleStatus status : {MyAssetBundleStatus::Error, MyAssetBundleStatus::NetworkError}) {
            // Puts the icons into the state of a running download, so both have to change for the
            // checks to pass.
            download->SetActive(false);
            progress->SetActive(true);
            auto info = std::make_shared<AssetInfo>(bundle);
            info->Status = status;
            // Fires the downloader's event directly, so the menu's answer is tested without a real
            // download.
            AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(info);
            EXPECT_TRUE(download->activeSelf()) << bundle;
            EXPECT_FALSE(progress->activeSelf()) << bundle;
        }
    }
}

// Unlike colour rain, the room does not ask at once: the menu is still on top at 0.7 s and the
// popup is there by 0.8 s.
TEST(MainScreenBundles, TheRoomWithoutItsBundleAsksForTheInternet) {
    engine::RuntimeOptions options;
    options.device.network = "none";
    MenuRun run(options);
    run.menu().OnZumpoRoombuttonPressed(run.menu().BtnZumpoRoom.get());
    run.runtime->RunFor(0.7);
    EXPECT_EQ(run.top(), "MainScreen");
    run.runtime->RunFor(0.1);
    EXPECT_EQ(run.top(), "NoInternetConnectionErrorPopup");
}

// --- Hints and switches ---------------------------------------------------------------------------------------

struct HandCase {
    // The hand shows when the launch number is even and the settings were never opened: 2 and 4
    // show it, 1 and 3 do not, and 4 with the settings opened does not.
    int launch;
    int settingsOpened;
    bool shown;
};

class MainScreenSettingsHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(MainScreenSettingsHand, ShowsOnEvenLaunchesUntilTheSettingsWereOpened) {
    const HandCase c = GetParam();
    MenuRun run;
    // The launch number is set directly, which spares the test from starting the scene that many
    // times.
    PreferedLangugaeController::Instance->LaunchCountForInitalHelp = c.launch;
    PlayerPrefs::SetInt(game::prefs::kIsSettingScreenOpenAnyTime, c.settingsOpened);
    // Hidden first, since the scene's own start may have shown it; what is seen afterwards is the
    // work of the call below.
    run.menu().SettingScreenHandClick->SetActive(false);
    run.menu().EnableChracterIntroFlow();
    EXPECT_EQ(run.menu().SettingScreenHandClick->activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Launches, MainScreenSettingsHand,
                         ::testing::Values(HandCase{1, 0, false}, HandCase{2, 0, true}, HandCase{3, 0, false},
                                           HandCase{4, 0, true}, HandCase{4, 1, false}),
                         [](const ::testing::TestParamInfo<HandCase>& testCase) {
                             // Launch 4 appears twice, so the suffix is needed to keep the two
                             // names apart.
                             return "Launch" + std::to_string(testCase.param.launch) +
                                    (testCase.param.settingsOpened ? "AfterSettings" : "");
                         });

// Two methods set the shop button, SetModeDisplay and CheckMainScreenBtnOnOFF, and both have to
// respect the car display even when the profile asks for the shop.
TEST(MainScreenSwitches, ACarDisplayNeverShowsTheShop) {
    MenuRun run;
    // For this key "1" goes with a visible button, the reverse of the mode keys, where "0" shows.
    MultiUserController::Instance->SetCurrentChildValue("isMoreApps", "1", false);
    AndroidAutoDetection::isRunningOnAndroidAuto = true;
    run.menu().SetModeDisplay();
    EXPECT_FALSE(run.menu().MoreAppButton->activeSelf());
    run.menu().CheckMainScreenBtnOnOFF();
    EXPECT_FALSE(run.menu().MoreAppButton->activeSelf());
    // The neighbouring button sits at x 80 while the shop is hidden and at 301 when it is shown.
    EXPECT_EQ(run.menu().WhyItsFreeBtn->rectTransform()->anchoredPosition().x, 80);
    // The flag is static, so it is put back for later tests; the calls that follow also prove that
    // the car display alone had hidden the shop.
    AndroidAutoDetection::isRunningOnAndroidAuto = false;
    run.menu().CheckMainScreenBtnOnOFF();
    EXPECT_TRUE(run.menu().MoreAppButton->activeSelf());
    EXPECT_EQ(run.menu().WhyItsFreeBtn->rectTransform()->anchoredPosition().x, 301);
}

// The grown-ups gate reaches the menu through the hooks the menu fills in when it is made.
TEST(MainScreenSwitches, TheGateReadsTheMenusVideosPopupAndSettingsHand) {
    MenuRun run;
    // The hooks must be filled in before they are called, so the test stops here if one is not.
    ASSERT_TRUE(GateMenuSeam::isOpen && GateMenuSeam::SettingScreenHandClickShowing && GateMenuSeam::OpenShop &&
                GateMenuSeam::UpdateResolution);
    // Set to true and then false, which shows that the hook reads the menu's present value and not
    // one kept from when it was made.
    run.menu().isOpen = true;
    EXPECT_TRUE(GateMenuSeam::isOpen());
    run.menu().isOpen = false;
    EXPECT_FALSE(GateMenuSeam::isOpen());
    // The hook reports on this object, so the test first makes sure it exists.
    ASSERT_TRUE(run.menu().SettingScreenHandClick);
    run.menu().SettingScreenHandClick->SetActive(false);
    EXPECT_FALSE(GateMenuSeam::SettingScreenHandClickShowing());
}

TEST(MainScreenSwitches, TheDeveloperResetWipesNothingInAShippedBuild) {
    MenuRun run;
    // The read below defaults to 0, so a wiped key would show up as 0 instead of 5.
    PlayerPrefs::SetInt(game::prefs::kGivenStarForRateUs, 5);
    run.menu().TempButtonFormac();
    // Two frames give a wipe or a change of screen that is put off to the next frame the time to
    // show.
    run.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kGivenStarForRateUs, 0), 5);
    EXPECT_EQ(run.top(), "MainScreen");
}

}  // namespace
