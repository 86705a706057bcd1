// The printable worksheets: the stored list's normal form, downloads recorded in order, other bundles finishing
// meanwhile, a failed download, and the zoom popup's print and share into the outbox.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/worksheets/Setting_Worksheet.h"
#include "game/grownups/worksheets/WorksheetZoomPopup.h"
#include "game/grownups/worksheets/worksheetController.h"
#include "support/MainSceneRun.h"
#include "support/TestRuntime.h"

namespace {

TEST(worksheetController, TheStoredListIsNormalised) {
    struct Case {
        const char* stored;
        const char* normal;
    };
    // Entries keep their first position and aren't sorted: "1,4,2" stays as it is and "4,1,4"
    // loses only the second 4. In "1,9,x,0,-2,2" the 9, 0 and -2 are out of range and x is no
    // number, which leaves "1,2". Spaces and empty entries go, so " 1 , 3," becomes "1,3", and an
    // empty list stays empty.
    for (const Case& c : {Case{"1,,3,3", "1,3"}, Case{"1", "1"}, Case{"", ""}, Case{"1,4,2", "1,4,2"},
                          Case{"4,1,4", "4,1"}, Case{"1,9,x,0,-2,2", "1,2"}, Case{" 1 , 3,", "1,3"}})
        EXPECT_EQ(worksheetController::Normalise(c.stored), c.normal) << c.stored;
}

TEST(Setting_Worksheet, SlotIdsAndGridsComeFromNamesAndShapes) {
    testsupport::TestRuntime runtime;
    // The id is the number after the first underscore, and what follows it is ignored:
    // "WorkSheet_3_copy" gives 3. A name without a number there gives 0, which is no worksheet's
    // id as they start at 1.
    for (auto [name, id] : {std::pair{"WorkSheet_1", 1},
                            {"WorkSheet_5", 5},
                            {"WorkSheet_3_copy", 3},
                            {"WorkSheet", 0},
                            {"WorkSheet_x", 0}}) {
        engine::GameObject& slot = engine::GameObject::Create(name);
        EXPECT_EQ(Setting_Worksheet::SlotId(slot), id) << name;
    }
    // Column count and cell size change together: two columns of 195 by 240, or one column of
    // larger cells, 224 by 276.
    EXPECT_EQ(Setting_Worksheet::GridFor(true).columns, 2);
    EXPECT_EQ(Setting_Worksheet::GridFor(true).cellWidth, 195);
    EXPECT_EQ(Setting_Worksheet::GridFor(true).cellHeight, 240);
    EXPECT_EQ(Setting_Worksheet::GridFor(false).columns, 1);
    EXPECT_EQ(Setting_Worksheet::GridFor(false).cellWidth, 224);
    EXPECT_EQ(Setting_Worksheet::GridFor(false).cellHeight, 276);
}

// Finish raises the downloader's event by hand, so a test decides when a bundle ends and with what
// status. The controller's answer is then read from two places: the completion events gathered
// here and the stored list.
class WorksheetRun : public testing::Test {
  protected:
    // The tests read the results straight after this call without running a frame, so the
    // controller has to do its recording inside the event.
    void Finish(const std::string& name, MyAssetBundleStatus status) {
        auto info = std::make_shared<AssetInfo>(name);
        info->Status = status;
        AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(info);
    }
    // A test that needs a stored list must write it before this call, because the list is read and
    // normalised by the time the frame here has run.
    worksheetController& Start() {
        auto& sheets = engine::GameObject::Create("worksheetController").AddComponent<worksheetController>();
        runtime->Frame();
        // The handler captures this and writes to events, so the subscription is held by the same
        // fixture and can't outlast it.
        completed = engine::Subscription(worksheetController::OnWorksheetDownloadCompleted, [this](int id, bool ok) {
            events.push_back({id, ok});
        });
        return sheets;
    }
    std::string Stored() {
        return engine::PlayerPrefs::GetString(game::prefs::kWorksheetBundleDownloadDataDetails, "<none>");
    }

    // Members are destroyed in reverse order: first the subscription, then the events its handler
    // fills, and the runtime last. Keep this order when adding members.
    testsupport::TestRuntime runtime;
    std::vector<std::pair<int, bool>> events;
    engine::Subscription completed;
};

TEST_F(WorksheetRun, DownloadsAreRecordedInTheOrderTheyFinish) {
    worksheetController& sheets = Start();
    // Worksheet 1 is recorded at the first start without any download.
    EXPECT_EQ(Stored(), "1") << "first run";
    EXPECT_TRUE(sheets.isWorksheetBundleDownloaded(1));
    EXPECT_FALSE(sheets.isWorksheetBundleDownloaded(4));

    sheets.DownloadAssetFromServer(4);
    EXPECT_TRUE(sheets.isWorksheetBundleDownloading(4));
    // Another category finishing meanwhile leaves the worksheet's request waiting.
    Finish("moreappsbanner", MyAssetBundleStatus::Downloaded);
    Finish("speechfounder", MyAssetBundleStatus::Error);
    // The waiting id is cleared only by the worksheets' own bundle. Even the Error of another
    // bundle must neither drop the request for 4 nor report it as failed.
    EXPECT_EQ(sheets.assetBundleId_last, 4);
    EXPECT_TRUE(events.empty());
    Finish(worksheetController::kBundleName, MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(Stored(), "1,4");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(4, true));
    EXPECT_TRUE(sheets.isWorksheetBundleDownloaded(4));
    // Two separate facts: the bundle's presence, which one download sets for all worksheets, and
    // the record in the stored list, which holds only 1 and 4 so far. Ids start at 1 and the list
    // at 0, hence id - 1.
    for (int id : {2, 3, 5}) {
        EXPECT_TRUE(sheets.lstWorksheets[id - 1].isBundleDownloaded) << "one bundle holds them all";
        EXPECT_FALSE(sheets.isWorksheetBundleDownloaded(id)) << "offered for download until recorded";
    }
    // The bundle is already present, yet 2 still has to go through a request and its finish to be
    // recorded. It is added behind 4, so the list shows the order of finishing.
    sheets.DownloadAssetFromServer(2);
    Finish(worksheetController::kBundleName, MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(Stored(), "1,4,2");
    // -1 means that no request is waiting.
    EXPECT_EQ(sheets.assetBundleId_last, -1);
}

TEST_F(WorksheetRun, AFailedDownloadOffersItAgainAndKeepsTheList) {
    // Written before Start so that the controller finds a list in need of cleaning: the empty
    // entry and the second 3 go, which leaves "1,3".
    engine::PlayerPrefs::SetString(game::prefs::kWorksheetBundleDownloadDataDetails, "1,,3,3");
    worksheetController& sheets = Start();
    EXPECT_EQ(Stored(), "1,3");
    sheets.DownloadAssetFromServer(5);
    Finish(worksheetController::kBundleName, MyAssetBundleStatus::NetworkError);
    ASSERT_EQ(events.size(), 1u);
    // A failure is reported too, with false, so a listener can tell that the wait is over.
    EXPECT_EQ(events[0], std::make_pair(5, false));
    EXPECT_FALSE(sheets.isWorksheetBundleDownloading(5));
    // Index 4 is worksheet 5. A failed download must not mark the bundle as present.
    EXPECT_FALSE(sheets.lstWorksheets[4].isBundleDownloaded);
    EXPECT_EQ(Stored(), "1,3");
    // A finished request nobody asked for records nothing.
    Finish(worksheetController::kBundleName, MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Stored(), "1,3");
}

int OutboxPictures() {
    const auto outbox = engine::OutwardServices::OutboxFolder();
    std::error_code ec;
    // The folder may not exist before the first picture is sent, which counts as none. The error
    // code overload reports trouble without throwing.
    if (!std::filesystem::exists(outbox, ec))
        return 0;
    int n = 0;
    // Everything but .txt files counts as a picture, so text files lying beside the pictures don't
    // change the number.
    for (const auto& entry : std::filesystem::directory_iterator(outbox))
        n += entry.path().extension() == ".txt" ? 0 : 1;
    return n;
}

TEST(WorksheetZoomPopup, PrintAndShareEachPutTheSheetInTheOutboxOncePerPress) {
    testsupport::MainSceneRun run;
    worksheetController::Instance->currentlyZoomWorksheet = 1;
    engine::GameObject* popup = run.stack().SpawnUIScreen(WorksheetZoomPopup::kScreenName, false, true);
    ASSERT_NE(popup, nullptr);
    run.runtime->RunFor(0.6);
    auto press = [&](const char* name) {
        popup->transform()
            .Find(std::string("WindowContent/") + name)
            ->gameObject()
            .GetComponent<engine::Button>()
            ->onClick.Invoke();
    };
    ASSERT_TRUE(popup->transform().Find("WindowContent/btnPrint")->gameObject().activeSelf());
    // The outbox may already hold pictures, so the test compares with this count and not with
    // zero.
    const int before = OutboxPictures();
    // A second press, and the other button, while the first capture is under way are refused.
    press("btnShare");
    run.Frames(1);
    press("btnShare");
    press("btnPrint");
    // Three presses came before this wait, and the count after it may have grown by one only.
    run.runtime->RunFor(1.0);
    EXPECT_EQ(OutboxPictures(), before + 1);
    press("btnPrint");
    // Once the first capture is done a press is accepted again. This waits for the second picture
    // to appear instead of trusting a fixed time, and an exact count means a surplus picture would
    // fail it.
    ASSERT_TRUE(run.runtime.RunUntil([&] { return OutboxPictures() == before + 2; }));
}

}  // namespace

namespace {

// The worksheets tab of the settings panel: a finished download opens its worksheet unless the zoom popup is on
// top already; a failed one offers the download again.
class WorksheetPageRun : public testsupport::MainSceneRun {
  public:
    // Static because it is called for the base class's argument, before this object's own members
    // exist. The network has to be in the options when the scene starts.
    static engine::RuntimeOptions Online() {
        engine::RuntimeOptions options;
        options.device.network = "wifi";
        return options;
    }
    // Leaves the worksheets tab open and settled: the panel is given time to open before its
    // header button is clicked, and the tab time to show its slots.
    WorksheetPageRun() : MainSceneRun(Online()) {
        panel = stack().SpawnUIScreen(Setting_Panel_New::kScreenName, false, true);
        runtime->RunFor(0.5);
        Setting_Panel_New::Instance->HeaderButtonClick(Setting_Panel_New::Instance->ButttonWorksheet.get());
        runtime->RunFor(1.0);
    }
    engine::GameObject& Slot(int id) {
        return panel->transform()
            .Find("WindowContent/MainSelectionPanel/WorkSheetContent/WorkSheet/WorkSheet_" + std::to_string(id))
            ->gameObject();
    }
    engine::GameObject& Download(int id) { return Slot(id).transform().Find("Btn_Download")->gameObject(); }
    // Unlike the other fixture's Finish this one runs a frame afterwards, so the page can react
    // before the test looks at it.
    void Finish(MyAssetBundleStatus status) {
        auto info = std::make_shared<AssetInfo>(worksheetController::kBundleName);
        info->Status = status;
        AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(info);
        Frames(1);
    }
    // Counts the whole stack and not just its top, so a second zoom hidden under the first would
    // be noticed.
    int ZoomsOpen() {
        int n = 0;
        for (const std::string& name : StackNames())
            n += name == WorksheetZoomPopup::kScreenName;
        return n;
    }
    engine::Ref<engine::GameObject> panel;
};

TEST(Setting_Worksheet, AFinishedDownloadOpensItsWorksheetUnlessTheZoomIsOnTop) {
    // Static, so a download left unfinished by an earlier test could still be marked here.
    worksheetController::isAnyDownloading = false;
    WorksheetPageRun run;
    // activeInHierarchy also needs every parent active, so this proves that the tab itself is
    // showing and not only that the button is switched on.
    ASSERT_TRUE(run.Download(2).activeInHierarchy());
    EXPECT_FALSE(run.Slot(1).transform().Find("Btn_Download")->gameObject().activeSelf()) << "built in";
    run.Download(3).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(run.Slot(3).transform().Find("DownlodingProgress")->gameObject().activeSelf());
    EXPECT_TRUE(worksheetController::isAnyDownloading);
    // A failure undoes what the press did: the button comes back, the progress display goes, and
    // no zoom opens.
    run.Finish(MyAssetBundleStatus::NetworkError);
    EXPECT_TRUE(run.Download(3).activeSelf()) << "offered again";
    EXPECT_FALSE(run.Slot(3).transform().Find("DownlodingProgress")->gameObject().activeSelf());
    EXPECT_EQ(run.ZoomsOpen(), 0);

    run.runtime->RunFor(0.6);
    run.Download(2).GetComponent<engine::Button>()->onClick.Invoke();
    run.Finish(MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(run.stack().GetPeekScreenName(), WorksheetZoomPopup::kScreenName);
    // The zoomed worksheet is the one whose download has just finished, not the 3 that failed
    // before it.
    EXPECT_EQ(worksheetController::Instance->currentlyZoomWorksheet, 2);
    EXPECT_FALSE(run.Download(2).activeSelf());

    run.runtime->RunFor(0.6);
    // The zoom of worksheet 2 lies over this button, but invoking the click directly still reaches
    // it. That is how a download can finish while a zoom is on top.
    run.Download(4).GetComponent<engine::Button>()->onClick.Invoke();
    run.Finish(MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(run.ZoomsOpen(), 1) << "the zoom already on top stays the only one";
    EXPECT_EQ(worksheetController::Instance->currentlyZoomWorksheet, 2);
    // 4 is recorded although its zoom was held back, and 3 is missing because its download failed.
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kWorksheetBundleDownloadDataDetails, ""), "1,2,4");
}

}  // namespace

namespace {

TEST(WorksheetZoomPopup, KeyboardModeOffersSharingOnly) {
    testsupport::MainSceneRun run;
    // Set before the popup is spawned, since the popup lays out its buttons for the mode it finds
    // while opening.
    KeyboardNavigationController::isKeyBoardNavigation = true;
    worksheetController::Instance->currentlyZoomWorksheet = 1;
    engine::GameObject* popup = run.stack().SpawnUIScreen(WorksheetZoomPopup::kScreenName, false, true);
    ASSERT_NE(popup, nullptr);
    run.runtime->RunFor(0.3);
    // The flag is static and would reach later tests. The checks below still hold after the reset,
    // so the buttons keep the layout they got at opening.
    KeyboardNavigationController::isKeyBoardNavigation = false;
    EXPECT_FALSE(popup->transform().Find("WindowContent/btnPrint")->gameObject().activeSelf());
    engine::GameObject& share = popup->transform().Find("WindowContent/btnShare")->gameObject();
    EXPECT_TRUE(share.activeSelf());
    // With the print button gone, sharing sits at x 0 of its anchor.
    EXPECT_EQ(share.rectTransform()->anchoredPosition().x, 0);
    EXPECT_EQ(share.rectTransform()->anchoredPosition().y, 15);
}

}  // namespace
