// The picture-pack registry in the running main scene: which loaded pack holds a picture, what an arrival marks
// and records, the packs asked for again at start, and the download popup over the chooser.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ArtService.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/BundleImageHandler.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/chooser/ChooserPaging.h"
#include "game/flow/chooser/DownloadImageBundlePopUp.h"
#include "game/flow/saved/SavedPictureLook.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "support/BundleFactory.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace {

using engine::PlayerPrefs;

// The arrival test expects a pack holding this path to mark the record named "26", so the file
// name in front of the extensions has to stay the name of a listed picture.
const std::string kPackOnePicture = "assets/assetbundle/imagesbundle_1/common/26.svg.txt";
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";

// The scene run is a member, so it is built before SetUp and destroyed after TearDown. The
// dictionary of downloaded bundles is static and outlives it, which is why it is emptied at both
// ends: a pack left there by one test would otherwise be found by the next.
class PackRegistry : public testing::Test {
  protected:
    void SetUp() override {
        AssetBundleManager::dictDownloadedBundles.clear();
        // Requests made at start-up must be over before a test begins, or their events could mix
        // with the ones the test raises itself.
        ASSERT_TRUE(run.RunUntil([] { return AssetBundleDownloader::Instance->lstAssetPackDownloadQueue.empty(); }))
            << "the start-up requests never ended";
        ASSERT_NE(BundleImageHandler::Instance.get(), nullptr);
    }
    void TearDown() override { AssetBundleManager::dictDownloadedBundles.clear(); }

    // The queue's finished event for a pack that arrived holding `assets`.
    static std::shared_ptr<AssetInfo> Arrive(int pack, const std::vector<std::string>& assets, bool patch = false) {
        // No download takes place: a bundle is built in memory and the downloader's finished event
        // is raised directly. The listeners run inside Invoke, so callers can check the results
        // right after this returns, without running frames.
        const std::string name = "imagesbundle_" + std::to_string(pack);
        // The readme keeps the bundle from being empty when `assets` is, so a pack without
        // pictures can still arrive.
        testsupport::BundleFiles files{{"readme.txt", testsupport::TextBytes(name)}};
        for (const auto& asset : assets)
            files.push_back({asset, testsupport::TextBytes(kSvg)});
        auto info = std::make_shared<AssetInfo>(name);
        info->myAsset = testsupport::MakeBundle(name, files);
        // Status and the patch flag must be set before Invoke, since listeners read them during
        // the call.
        info->Status = MyAssetBundleStatus::Downloaded;
        info->isODRPatchBundle = patch;
        AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(info);
        return info;
    }
    // Searches the live picture list and gives null for an unknown name. The pointer goes into the
    // list's own storage, so it is fetched again for each check rather than kept across an
    // arrival.
    const ImageData* Record(const std::string& name) {
        const auto& list = GameUIController::Instance->imageDataList;
        auto it = std::find_if(list.begin(), list.end(), [&](const ImageData& d) { return d.ImageName == name; });
        return it == list.end() ? nullptr : &*it;
    }

    testsupport::MainSceneRun run;
};

TEST_F(PackRegistry, LooksUpTheLoadedPackOfAPicture) {
    // The pack depends on the mode as well as the number. A pack of 0 means no pack has the
    // picture, as for "194" in TapToFill or for "x1", which is not a number.
    struct Case {
        const char* name;
        const char* mode;
        int pack;  // 0: none
    };
    const Case cases[] = {{"120", "FillColors", 1},     {"100", "TapToFill", 4},      {"194", "TapToFill", 0},
                          {"12", "ColorsByNumbers", 1}, {"26", "ColorsByNumbers", 0}, {"63", "WaterWow", 1},
                          {"7", "BlankSheet", 0},       {"x1", "TapToFill", 0}};
    // Null has two meanings, no pack for the picture or a pack not loaded yet, so here even "120",
    // which belongs to pack 1, gives null.
    for (const Case& c : cases)
        EXPECT_EQ(BundleImageHandler::ReturnBundleBasedOnNameImageName(c.name, c.mode), nullptr)
            << c.name << " before any pack arrived";
    // The packs arrive without any pictures, so the matches below can only come from name and
    // mode, not from what a bundle holds.
    for (int pack = 1; pack <= 4; ++pack)
        Arrive(pack, {});
    for (const Case& c : cases) {
        auto bundle = BundleImageHandler::ReturnBundleBasedOnNameImageName(c.name, c.mode);
        // A null bundle and a pack of 0 both turn into an empty string, so one comparison covers
        // hits and misses.
        EXPECT_EQ(bundle ? bundle->name() : "", c.pack ? "imagesbundle_" + std::to_string(c.pack) : "")
            << c.name << " " << c.mode;
    }
    // Without a mode the answer can differ: "120" gives no name here, though with FillColors it
    // leads to pack 1.
    EXPECT_EQ(BundleImageHandler::ReturnBundleNameBasedOnNameImageName("120"), "");
    EXPECT_EQ(BundleImageHandler::ReturnBundleNameBasedOnNameImageName("60"), "imagesbundle_2");
}

TEST_F(PackRegistry, AnArrivalShowsThePicturesItHoldsAndIsRecordedOnce) {
    ASSERT_NE(Record("26"), nullptr);
    EXPECT_FALSE(Record("26")->isDownloaded) << "pack pictures are hidden until their pack arrives";
    EXPECT_TRUE(Record("194")->isDownloaded) << "built-in pictures are always there";
    // Pack 2 stands in the middle so that its removal has to take one comma along and leave the
    // order of the others alone.
    PlayerPrefs::SetString(game::prefs::kNewPackToDownloadImageBundle, "imagesbundle_4,imagesbundle_2,imagesbundle_3");
    std::vector<std::string> raised;
    engine::Subscription heard(BundleImageHandler::OnDownloadImageBundle,
                               [&](const std::shared_ptr<AssetInfo>& info) { raised.push_back(info->Name); });

    Arrive(1, {kPackOnePicture});
    EXPECT_TRUE(Record("26")->isDownloaded);
    EXPECT_FALSE(Record("27")->isDownloaded) << "a picture the pack lacks stays hidden";
    // A repeated arrival is announced again, so `raised` gets a second entry, but the stored list
    // keeps a single ",1". The leading comma is part of the stored form.
    Arrive(1, {kPackOnePicture});
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kDownloadedImageBundlesList), ",1");
    Arrive(2, {}, /*patch=*/true);
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kNewPackToDownloadImageBundle), "imagesbundle_4,imagesbundle_3");
    // Pack 1 was no patch and left this at 0 as well; it was not in the list of new packs set
    // above. Pack 3 is in that list and turns the value to 1 below.
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kShouldShowNativeReview), 0) << "a patch never asks for a review";
    Arrive(3, {});
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kDownloadedImageBundlesList), ",1,2,3");
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kShouldShowNativeReview), 1);

    // Failures and other bundles change nothing.
    auto failed = std::make_shared<AssetInfo>("imagesbundle_4");
    failed->Status = MyAssetBundleStatus::Error;
    AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(failed);
    // This is the registry's own record of a pack by number, not the fixture's Record, which looks
    // up a picture by name.
    EXPECT_FALSE(BundleImageHandler::Instance->Record(4)->isDownloaded);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"imagesbundle_1", "imagesbundle_1", "imagesbundle_2", "imagesbundle_3"}));
}

// The packs as built for the game, arriving one after another: after each, every picture a card is offered for in the
// painting modes has art the art service can read (the thumbnail's and the canvas's source).
TEST_F(PackRegistry, AfterEachRealPackEveryListedPictureHasItsArt) {
    engine::ArtService& art = run.runtime->Service<engine::ArtService>();
    for (int pack = 1; pack <= 4; ++pack) {
        const std::string name = "imagesbundle_" + std::to_string(pack);
        auto bundle = engine::Bundle::OpenFile(std::filesystem::path(COLOURING_BUNDLES) / name);
        ASSERT_TRUE(bundle.ok()) << name;
        auto info = std::make_shared<AssetInfo>(name);
        info->myAsset = std::make_shared<const engine::Bundle>(std::move(bundle.value()));
        info->Status = MyAssetBundleStatus::Downloaded;
        // The entry goes in before the event, so a listener that looks the pack up by name already
        // finds it.
        AssetBundleManager::dictDownloadedBundles[name] = info;
        AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(info);
        const GameUIController& central = *GameUIController::Instance;
        // Without this count the test would pass on empty lists, because the checks in the inner
        // loop would never run.
        int offered = 0;
        // CardRecords leaves out pictures not downloaded yet, so each round checks what has
        // arrived so far, including the pictures of earlier packs once more.
        for (const auto& [list, mode] : {std::pair{&central.imageDataList, "TapToFill"},
                                         std::pair{&central.colorByNumberImageDataList, "ColorsByNumbers"}})
            for (const ImageData& record : game::chooser::CardRecords(*list, false, false)) {
                ++offered;
                const std::string path = game::savedpicture::OutlineArtPath(record.ImageName, mode);
                EXPECT_FALSE(path.empty()) << mode << " " << record.ImageName << " after " << name;
                if (!path.empty()) {
                    EXPECT_TRUE(art.NaturalSize(path).ok()) << path << " after " << name;
                }
            }
        EXPECT_GT(offered, 0);
    }
}

TEST_F(PackRegistry, PacksDownloadedBeforeAreAskedForAgainAtStart) {
    // The second form is the one arrivals write. The third adds a pack 9 and a trailing comma, and
    // neither the number nor the empty parts may lead to a request.
    for (const char* stored : {"1", ",1", ",1,9,"}) {
        BundleImageHandler& registry = *BundleImageHandler::Instance;
        // Switching the registry off and on replays its start without a new scene. The queue is
        // emptied in between because the request from the previous round would still be in it, and
        // the preference is written before OnEnable, which reads it.
        registry.OnDisable();
        AssetBundleDownloader::Instance->lstAssetPackDownloadQueue.clear();
        AssetBundleDownloader::Instance->currentDownloadingBundle.clear();
        PlayerPrefs::SetString(game::prefs::kDownloadedImageBundlesList, stored);
        registry.OnEnable();
        std::vector<std::string> queued;
        for (const auto& request : AssetBundleDownloader::Instance->lstAssetPackDownloadQueue)
            queued.push_back(request->Name);
        EXPECT_EQ(queued, std::vector<std::string>{"imagesbundle_1"}) << stored;
    }
}

TEST_F(PackRegistry, TheDownloadPopupFollowsTheFigureSaysWhenItFailedAndClosesOnArrival) {
    ASSERT_NE(ScreenPress::Open("DonwloadImageBundlePopUp"), nullptr);
    run.Frames(2);
    auto* popup = run.screen("DonwloadImageBundlePopUp").GetComponent<DownloadImageBundlePopUp>();
    ASSERT_NE(popup, nullptr);
    auto report = std::make_shared<AssetInfo>("imagesbundle_2");
    report->Progress = 40;
    AssetBundleDownloader::AssetDownloadProgress.Invoke(report);
    EXPECT_EQ(popup->progress->text(), "40%");
    auto other = std::make_shared<AssetInfo>("sound_en");
    other->Progress = 90;
    AssetBundleDownloader::AssetDownloadProgress.Invoke(other);
    EXPECT_EQ(popup->progress->text(), "40%") << "other bundles' reports are not the pack's";

    // The same report now carries a failure. It travels by the finished event, not the progress
    // event, and the popup must stay open to show it.
    report->Status = MyAssetBundleStatus::NetworkError;
    AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(report);
    EXPECT_TRUE(popup->failed());
    // Comparing the text's key keeps the check independent of the language shown.
    EXPECT_EQ(popup->message->GetComponent<LocaleText_uGUI>()->txtID, "txt_ConnectionError");

    Arrive(3, {});
    // The popup was following pack 2 and had failed, yet pack 3 closes it. Closing takes some
    // frames, hence the wait.
    EXPECT_TRUE(run.RunUntil([&] { return run.stack().GetPeekScreenName() != "DonwloadImageBundlePopUp"; }))
        << "any pack's arrival closes it";
}

}  // namespace
