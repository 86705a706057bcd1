// The pending actions of the grown-ups gate, performed once it is passed, on stand-in targets: the settings
// panel, the language chooser, links, shares, the shop page, packs, the rating link and a switch of child.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/OutwardServices.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/flow/ArtGalleryDisplayImgae.h"
#include "game/flow/BundleImageHandler.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/flow/gameplaysharecontent.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/ShopPopUp.h"
#include "game/grownups/apps/SpotAdsController.h"
#include "tests/game/grownups/GrownUpsGateSupport.h"

namespace {

using gatetest::GateRun;
using gatetest::LogLines;
using gatetest::Pending;

// The scene owns the new object; the reference is only borrowed. Call it after the GateRun is
// built, so that the object joins that run's scene.
template <class T>
T& Make(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<T>();
}

// The checks compare this with plain 0 and 1, so they count on each run starting with no opened
// links.
std::size_t Opened() {
    return engine::OutwardServices::Instance().openedURLs().size();
}

// A share leaves a file and its ".txt" note; only the file counts, so one share gives 1. A folder
// that does not exist yet gives 0.
int OutboxFiles() {
    const auto outbox = engine::OutwardServices::OutboxFolder();
    std::error_code ec;
    if (!std::filesystem::exists(outbox, ec))
        return 0;
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(outbox))
        n += entry.path().extension() == ".txt" ? 0 : 1;
    return n;
}

// One pending action with the scene it needs and the outcome it must have. The same action may
// appear twice, once without its target and once with it.
struct ActionCase {
    Pending pending;
    const char* what;
    // May be null. Runs once the screens below have settled and before the gate opens.
    std::function<void(GateRun&)> before;  // stand-in targets
    std::function<void(GateRun&, const LogLines&, const ParentSectionScript*)> check;
    // Needed for actions that close one more screen than the gate: with nothing beneath, that
    // second closing could not be seen.
    int screensBelow = 0;  // screens opened under the gate first
};

class GateActions : public testing::TestWithParam<ActionCase> {};

// Builds the scene, opens the gate with the action pending, types the right answer and lets the
// case judge the result about 1.35 seconds later.
TEST_P(GateActions, ThePassedGatePerformsThePendingAction) {
    const ActionCase& c = GetParam();
    GateRun run;
    LogLines log;
    // Spawned before the gate, so they lie under it in the stack.
    for (int i = 0; i < c.screensBelow; ++i)
        run.stack().SpawnUIScreen("QuitConfirmPopup", false, true);
    run.Settle();
    if (c.before)
        c.before(run);
    ParentSectionScript& gate = run.Open(c.pending, 2);
    // Held as a Ref because the gate may be gone by the time the check gets it.
    engine::Ref<ParentSectionScript> kept = &gate;
    // Drops what was logged while the scene and the gate opened, so a check can be met only by
    // lines written from the typing on.
    log.Clear();
    // The answer is read from the gate, so the test works for whatever question was asked. The
    // last digit completes it; no key confirms it.
    run.TypeOnKeypad(gate.cmprDigit);
    // The pass itself, before any delayed link.
    run.Settle(0.35);
    // The gate must have left before the delayed links, due after 0.4 and 0.5 seconds, can open.
    // The further second then gives them time.
    EXPECT_NE(run.stack().GetPeekScreenName(), ParentSectionScript::kScreenName);
    run.Settle(1.0);
    c.check(run, log, kept.get());
}

void SettingsPanelAsked(GateRun& run, const LogLines&, const ParentSectionScript*) {
    EXPECT_EQ(run.stack().GetPeekScreenName(), "Setting_Panel");
}

// The main screen on top shows that the gate has closed and that no popup took its place.
void NothingOpened(GateRun& run, const LogLines&, const ParentSectionScript*) {
    EXPECT_EQ(Opened(), 0u);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
}

// Read after the pass: the shares and the about page must have put it back to otherScreen, so the
// action does not stay pending.
Pending Now() {
    return GameUIController::Instance->NextOpen_ParentShareScreen;
}

// The first seven values all lead to the settings panel. The store page, the video and the wooden
// toys come in pairs: without a shop page nothing may open, with one exactly one link must.
const ActionCase kCases[] = {
    {Pending::SettingScreen, "settings", nullptr, SettingsPanelAsked},
    {Pending::otherScreen, "settings", nullptr, SettingsPanelAsked},
    {Pending::MoreApps, "settings", nullptr, SettingsPanelAsked},
    {Pending::OurStory, "settings", nullptr, SettingsPanelAsked},
    {Pending::ShopScreen, "settings", nullptr, SettingsPanelAsked},
    {Pending::Home, "settings", nullptr, SettingsPanelAsked},
    {Pending::ZumpoAndFrineds, "settings", nullptr, SettingsPanelAsked},
    {Pending::NativeShare, "share, one more screen closed",
     [](GateRun&) { Make<NativeShareController>("NativeShareController").nativeShareButtonName = "WhatsApp"; },
     [](GateRun& run, const LogLines& log, const ParentSectionScript*) {
         // Closing the gate alone would leave QuitConfirmPopup on top, so reaching the main screen
         // proves that two screens were closed.
         EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen") << "the popup beneath went too";
         EXPECT_TRUE(log.Has("share WhatsApp from 2 without a file"));
         EXPECT_EQ(OutboxFiles(), 1);
         EXPECT_EQ(Now(), Pending::otherScreen);
     },
     1},
    {Pending::WhyItsFree, "about page", nullptr,
     [](GateRun&, const LogLines& log, const ParentSectionScript*) {
         EXPECT_TRUE(log.Has("ForParents"));
         EXPECT_EQ(Now(), Pending::otherScreen);
     }},
    {Pending::OurStoryHelp, "story share", [](GateRun&) { Make<NativeShareController>("NativeShareController"); },
     [](GateRun&, const LogLines&, const ParentSectionScript*) {
         EXPECT_EQ(OutboxFiles(), 1);
         EXPECT_EQ(Now(), Pending::otherScreen);
     }},
    {Pending::ShopScreen_Tshirt, "no link: nothing", nullptr, NothingOpened},
    {Pending::ShopStoreBook, "book link 0.5 s later",
     [](GateRun&) { GameUIController::Instance->ShopUrlToRedirect = "https://shop.example/books"; },
     [](GateRun&, const LogLines&, const ParentSectionScript*) {
         // An ASSERT, because reading the first link of an empty list would be out of range.
         ASSERT_EQ(Opened(), 1u);
         EXPECT_EQ(engine::OutwardServices::Instance().openedURLs()[0], "https://shop.example/books");
     }},
    {Pending::SelectLangugage, "language chooser", nullptr,
     [](GateRun& run, const LogLines&, const ParentSectionScript*) {
         EXPECT_EQ(run.stack().GetPeekScreenName(), "SelectLanguagePopup");
     }},
    {Pending::GamePlayShareContent_Delete, "panel delete",
     [](GateRun&) { Make<gameplaysharecontent>("GamePlayShareContent"); },
     [](GateRun&, const LogLines& log, const ParentSectionScript*) { EXPECT_TRUE(log.Has("delete after the gate")); }},
    {Pending::GamePlayShareContent_Share, "panel share",
     [](GateRun&) { Make<gameplaysharecontent>("GamePlayShareContent"); },
     [](GateRun&, const LogLines& log, const ParentSectionScript*) {
         // The line names the class, which tells the panel's share from the gallery's.
         EXPECT_TRUE(log.Has("gameplaysharecontent share after the gate"));
     }},
    {Pending::GamePlayShareContent_Print, "panel print",
     [](GateRun&) { Make<gameplaysharecontent>("GamePlayShareContent"); },
     [](GateRun&, const LogLines& log, const ParentSectionScript*) {
         EXPECT_TRUE(log.Has("gameplaysharecontent print after the gate"));
     }},
    {Pending::ArtGalleryDisplayImage_Share, "gallery share",
     [](GateRun&) { Make<ArtGalleryDisplayImgae>("ArtGalleryDisplayImage"); },
     [](GateRun&, const LogLines& log, const ParentSectionScript*) {
         EXPECT_TRUE(log.Has("ArtGalleryDisplayImgae share after the gate"));
     }},
    {Pending::ArtGalleryDisplayImage_Print, "gallery print",
     [](GateRun&) { Make<ArtGalleryDisplayImgae>("ArtGalleryDisplayImage"); },
     [](GateRun&, const LogLines& log, const ParentSectionScript*) {
         EXPECT_TRUE(log.Has("ArtGalleryDisplayImgae print after the gate"));
     }},
    {Pending::PlayStore, "no shop page: nothing", nullptr, NothingOpened},
    {Pending::PlayStore, "the app's store page",
     [](GateRun&) {
         // This case adds both targets, while the case before it has neither and must open
         // nothing.
         Make<SpotAdsController>("SpotAdsController");
         Make<ShopPopUp>("ShopPopUp").SelectedGame = "PaintParade";
     },
     [](GateRun&, const LogLines&, const ParentSectionScript*) { EXPECT_EQ(Opened(), 1u); }},
    {Pending::YoutubeRedirect, "video channel 0.4 s later",
     [](GateRun&) { Make<OurStoryDownloadController>("OurStoryDownloadController"); },
     [](GateRun&, const LogLines&, const ParentSectionScript*) { EXPECT_EQ(Opened(), 1u); }},
    {Pending::HomeYoutubeVedio, "no shop page: nothing", nullptr, NothingOpened},
    {Pending::HomeYoutubeVedio, "the video", [](GateRun&) { Make<ShopPopUp>("ShopPopUp").CurrentVideoName = "video1"; },
     [](GateRun&, const LogLines&, const ParentSectionScript*) { EXPECT_EQ(Opened(), 1u); }},
    {Pending::DownloadImageBundle_3, "pack 3 popup and queue",
     [](GateRun&) {
         // The chooser's current download is the same pack as the pending value, as when its card
         // was tapped.
         Make<BundleImageHandler>("BundleImageHandler");
         Make<SelectPicturePopup>("SelectPicturePopup").currentDownload = "3";
     },
     [](GateRun&, const LogLines& log, const ParentSectionScript*) {
         // Both lines are required: the popup has to show and the pack has to be queued.
         EXPECT_TRUE(log.Has("DonwloadImageBundlePopUp"));
         EXPECT_TRUE(log.Has("queue picture pack 3"));
     }},
    {Pending::WoodenToyStore, "no shop page: nothing", nullptr, NothingOpened},
    {Pending::WoodenToyStore, "the wooden toys", [](GateRun&) { Make<ShopPopUp>("ShopPopUp").CurrentToyName = "toy3"; },
     [](GateRun&, const LogLines&, const ParentSectionScript*) {
         ASSERT_EQ(Opened(), 1u);
         EXPECT_EQ(engine::OutwardServices::Instance().openedURLs()[0], ShopPopUp::WoodenToysURLLink());
     }},
    {Pending::AboutUsReview, "rating, one more screen closed", nullptr,
     [](GateRun& run, const LogLines&, const ParentSectionScript*) {
         EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen") << "the popup beneath went too";
     },
     1},
};

INSTANTIATE_TEST_SUITE_P(EveryValue, GateActions, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ActionCase>& action) {
                             // The index is needed because some values appear twice and test names
                             // must be unique. The number in front is the enum's value, so a
                             // failure can be traced to its action.
                             return "Value" + std::to_string(static_cast<int>(action.param.pending)) + "_" +
                                    std::to_string(action.index);
                         });

// The pending value would bring up the language chooser, so the main screen on top shows that the
// switch of child took precedence over it.
TEST(GateLeaving, AChildSwitchOpensNothingWhateverIsPending) {
    GateRun run;
    LogLines log;
    // The child has to exist before the preference below names it as the one to switch to.
    MultiUserController::Instance->OnAddNewUser("Anna", false);
    engine::PlayerPrefs::SetString(game::prefs::kSelectChildName, "Anna");
    ParentSectionScript& gate = run.Open(Pending::SelectLangugage, 2);
    // Set after the gate has opened and before the answer, since it is the pass that acts on it.
    gate.isChildChange = true;
    run.TypeOnKeypad(gate.cmprDigit);
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_EQ(MultiUserController::Instance->CurrentActiveChildName, "Anna");
}

// Both ways of leaving must clear the chooser's current download, here "2", since a card whose
// pack is still marked does not respond. Each round builds its own scene, so nothing carries over.
TEST(GateLeaving, ClosingAPackGateLetsItsCardRespondAgainAlsoAfterALockedRightAnswer) {
    for (bool typedUnderLock : {false, true}) {
        SCOPED_TRACE(typedUnderLock ? "right answer under a lock, then closed" : "closed");
        GateRun run;
        auto& chooser = Make<SelectPicturePopup>("SelectPicturePopup");
        chooser.currentDownload = "2";
        ParentSectionScript& gate = run.Open(Pending::DownloadImageBundle_2, 2);
        if (typedUnderLock) {
            // The keypad presses call the buttons' handlers directly, so the right answer is
            // entered although input is disabled. The lock is lifted again before the gate is
            // closed.
            run.gate().DisableInput();
            run.TypeOnKeypad(gate.cmprDigit);
            run.Settle(0.5);
            run.gate().EnableInput();
        }
        run.Press("WindowContent/btn-Close");
        run.Settle();
        EXPECT_NE(run.stack().GetPeekScreenName(), ParentSectionScript::kScreenName);
        EXPECT_EQ(chooser.currentDownload, "");
    }
}

}  // namespace

namespace {

// Handed to the GateRun's constructor, so the device kind is known from the start of the scene.
engine::RuntimeOptions Chromebook() {
    engine::RuntimeOptions options;
    options.device.kind = "chromebook";
    return options;
}

// The viewer and the panel are made before the gate opens, because opening is what pauses the
// viewer and closing is what must resume it.
TEST(GateKeyboardMode, TheViewerPausesWhileTheGateShowsAndThePanelHidesAfterAClose) {
    GateRun run(Chromebook());
    LogLines log;
    auto& viewer = Make<ArtGalleryDisplayImgae>("ArtGalleryDisplayImage");
    Make<gameplaysharecontent>("GamePlayShareContent");
    ParentSectionScript& gate = run.Open(Pending::GamePlayShareContent_Share, 2);
    EXPECT_FALSE(viewer.keyboardNavigation) << "paused under the gate";
    (void)gate;
    run.Press("WindowContent/btn-Close");
    run.Settle(1.0);
    EXPECT_NE(run.stack().GetPeekScreenName(), ParentSectionScript::kScreenName);
    EXPECT_TRUE(viewer.keyboardNavigation);
    EXPECT_TRUE(log.Has("ArtGalleryDisplayImgae focus the first control"));
    // Makes 2.6 seconds since the close; the panel hides later than the viewer gets its focus
    // back, so it is checked separately.
    run.Settle(1.6);
    EXPECT_TRUE(log.Has("gameplaysharecontent hide the panel")) << "closed without the answer";
}

// The counterpart to the close above: the same pending share, but answered, and with hardware keys
// instead of the keypad.
TEST(GateKeyboardMode, APassedShareKeepsThePanelAndDigitKeysAnswer) {
    GateRun run(Chromebook());
    LogLines log;
    Make<gameplaysharecontent>("GamePlayShareContent");
    ParentSectionScript& gate = run.Open(Pending::GamePlayShareContent_Share, 2);
    // A copy, because the last digit passes the gate and its own string may go while the loop
    // still runs.
    const std::string answer = gate.cmprDigit;
    // Relies on the digit keys having consecutive codes: '7' gives Alpha0 plus 7. Each key is held
    // for one frame and released for one, so a repeated digit counts as two presses.
    for (char d : answer)
        run.Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (d - '0')));
    // Longer than the 2.6 seconds within which the panel hides after a close, so its absence from
    // the log means that it was kept.
    run.Settle(3.0);
    EXPECT_TRUE(log.Has("gameplaysharecontent share after the gate"));
    EXPECT_FALSE(log.Has("gameplaysharecontent hide the panel"));
}

}  // namespace
