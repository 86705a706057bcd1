// The picture chooser opened from the main menu in the running main scene: its cards for the mode's pictures,
// the records that get none, the title, the pack buttons, and the card tap that starts the mode once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessTarget.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ArtService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/flow/BundleImageHandler.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/flow/chooser/ChooserCards.h"
#include "game/flow/chooser/LoadSelectPictureImage.h"
#include "game/flow/chooser/ThumbnailCache.h"
#include "game/menu/MainScreen.h"
#include "support/MainSceneRun.h"

using game::ThumbnailCache;

namespace {

using engine::PlayerPrefs;

// Drives the running main scene through the real menu and finds cards by name. The inherited
// constructors let a test pass its own RuntimeOptions, which is how two runs come to share one
// data folder.
class ChooserRun : public testsupport::MainSceneRun {
  public:
    using testsupport::MainSceneRun::MainSceneRun;
    GameUIController& central() { return *GameUIController::Instance; }
    // Name of the screen on top of the stack. The tests read it both to see that the chooser has
    // opened and that it has left.
    std::string top() { return stack().GetPeekScreenName(); }
    // Opens the chooser of `mode` from its menu button (the mode's first visit is over) and waits for its first
    // page of cards.
    SelectPicturePopup& Open(const std::string& mode, std::string_view helpKey, std::size_t cards) {
        // The help key is a parameter of its own because it need not match the mode: the
        // EventBased test opens with the TapToFill key.
        PlayerPrefs::SetInt(helpKey, 1);
        // These waits use EXPECT because a gtest ASSERT can only stand in a function returning
        // void. A timeout is therefore recorded and the run goes on.
        EXPECT_TRUE(runtime.RunUntil([] { return InputController::canInput(); }));
        MainScreen::Instance->OnModeButtonPressed(MainScreen::Instance->ModeButton(mode));
        // Instance is tested first, so Cards() is not reached while there is no popup. `cards` is
        // a lower bound: with 0 the wait ends as soon as the popup is on top, and the caller must
        // then wait for the content it needs.
        EXPECT_TRUE(runtime.RunUntil([&] {
            return SelectPicturePopup::Instance && top() == "SelectPicturePopup" &&
                   SelectPicturePopup::Instance->Cards().size() >= cards;
        }));
        return *SelectPicturePopup::Instance;
    }
    // Searches below ScrollContent only and gives null when nothing has that name. Picture cards
    // bear their picture's name, such as "200", and the plus card is "PlusObj".
    engine::GameObject* Card(SelectPicturePopup& chooser, const std::string& name) {
        engine::Transform* found = chooser.ScrollContent->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }
    // The card is looked up anew on each poll, so no pointer is held while the grid is being
    // filled or rebuilt. Callers fetch the card themselves afterwards.
    bool RunUntilCard(SelectPicturePopup& chooser, const std::string& name) {
        return RunUntil([&] { return Card(chooser, name) != nullptr; });
    }
};

// The record is changed before Open, so the grid is built from the changed list and no card has to
// be taken away later.
TEST(SelectPicturePopupScreen, BuildsACardForEachDownloadedPictureWithItsThumbnail) {
    ChooserRun run;
    // One picture of the built-in list whose pack has not arrived gets no card.
    for (auto& record : run.central().imageDataList)
        if (record.ImageName == "200")
            record.isDownloaded = false;
    // The untouched list gives the other TapToFill tests at least 12 cards to wait for. With
    // picture 200 marked as not downloaded, 11 are left.
    SelectPicturePopup& chooser = run.Open("TapToFill", game::prefs::kTapToFillModeHelp, 11);
    ASSERT_EQ(run.top(), "SelectPicturePopup");
    // Open returns as soon as 11 cards exist. The extra frames give a wrongly built twelfth the
    // time to appear before the exact count is checked.
    run.Frames(10);
    std::vector<std::string> names;
    for (engine::GameObject* card : chooser.Cards())
        names.push_back(card->name());
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(run.Card(chooser, "200"), nullptr);
    // Vector equality compares order as well as names, so card i and entry i of the list have to
    // name the same picture.
    EXPECT_EQ(run.central().PictureNameList, names);
    EXPECT_EQ(chooser.titletxt->text(), "Pick a picture");
    // Offline packs still to come are offered.
    EXPECT_TRUE(chooser.DownloadButton[0]->activeSelf());
    // The first card is in view when the chooser opens; a card further down could still be waiting
    // with its picture.
    engine::GameObject* first = run.Card(chooser, names.front());
    ASSERT_NE(first, nullptr);
    auto* loader = first->GetComponent<LoadSelectPictureImage>();
    ASSERT_NE(loader, nullptr);
    // The picture is rendered off the main thread at the card's size, then shown.
    EXPECT_TRUE(run.runtime.RunUntil([loader] { return loader->loaded(); }));
    ASSERT_NE(loader->Img_Picture->texture(), nullptr) << "the picture itself, with no saved painting";
    // The texture is named after the art it was made from, so this tells the right picture from
    // just any texture.
    EXPECT_EQ(loader->Img_Picture->texture()->name(), loader->PictureArtPath());
    // getenv gives null when the variable is not set, so an ordinary run takes no screenshot.
    if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
        app::HeadlessTarget target(*run.runtime, dir);
        EXPECT_TRUE(target.Shot("chooser-pictures"));
    }
}

// The cards' pictures are rendered once: kept in memory until memory is released, and on disk for the next run.
TEST(SelectPicturePopupScreen, CardPicturesAreRenderedOnceAndTheNextRunReadsThemFromDisk) {
    // Both runs get these same options, so the second finds what the first wrote. The folder
    // starts fresh, or older copies would break the check that the first run reads nothing from
    // disk.
    engine::RuntimeOptions options;
    options.dataFolder = testsupport::FreshFolder();
    // The cards in view have their pictures and none is still being made (the others wait to come into view).
    auto firstPageLoaded = [](SelectPicturePopup& chooser) {
        // The returned predicate refers to the chooser, so it must not be called after that
        // chooser's run has ended.
        return [&chooser] {
            const std::vector<engine::GameObject*> cards = chooser.Cards();
            // An empty grid would pass the loop below with nothing to check. The first card must
            // be loaded too, because before loading starts no card is reading and the page would
            // look finished.
            if (cards.empty() || !cards.front()->GetComponent<LoadSelectPictureImage>()->loaded())
                return false;
            // A card without the loader component is skipped, as it has no picture to wait for.
            for (engine::GameObject* card : cards)
                if (auto* loader = card->GetComponent<LoadSelectPictureImage>(); loader && loader->reading())
                    return false;
            return true;
        };
    };
    // Kept outside the first run's scope: the number of pictures rendered there is the number the
    // second run must read from disk.
    long long rendered = 0;
    {
        // The block ends this run, and its memory cache with it, before the next one starts. What
        // the next run finds can then only come from the data folder.
        ChooserRun run(options);
        // Counts the SVG texts read: a source asked first that answers none.
        int textsRead = 0;
        // Added before the chooser opens so that the first page's reads are counted. The empty
        // optional leaves the answer to the other sources, so the pictures still load.
        run.runtime->Service<engine::ArtService>().AddSource([&textsRead](std::string_view) {
            ++textsRead;
            return std::optional<std::string>();
        });
        SelectPicturePopup& chooser = run.Open("TapToFill", game::prefs::kTapToFillModeHelp, 12);
        ASSERT_TRUE(run.runtime.RunUntil(firstPageLoaded(chooser)));
        ThumbnailCache& cache = run.runtime->Service<ThumbnailCache>();
        // Read only after the page has settled; a render still under way would make the count too
        // low for the comparisons that follow.
        rendered = cache.renderCount();
        EXPECT_GT(rendered, 0);
        EXPECT_EQ(cache.diskReadCount(), 0);
        EXPECT_GT(cache.cachedBytes(), 0u);
        EXPECT_FALSE(engine::ListDirectory(cache.disk()->folder(), engine::ListKind::Files).empty());
        // Another card of a picture already shown takes it from memory at once.
        auto* shown = chooser.Cards().front()->GetComponent<LoadSelectPictureImage>();
        // Built by the chooser's own card builder but set up by hand, so the test decides when it
        // asks for its picture.
        engine::GameObject& again = game::chooser::BuildCard(chooser.gameObject(), chooser, false);
        again.SetName(chooser.Cards().front()->name());
        auto* loader = again.GetComponent<LoadSelectPictureImage>();
        // Switched off before the card becomes active, so the loader does not fetch the picture by
        // itself and LoadNow below is the one request measured.
        loader->SetEnabled(false);
        // Together with the card's name set above, these two fields make the loader ask for the
        // same picture as the card already shown.
        loader->DirName = shown->DirName;
        loader->Mode = shown->Mode;
        again.SetActive(true);
        run.Frames(1);
        const int readBefore = textsRead;
        // Guards the next check: if the counting source were not asked at all, the count would
        // stay equal whatever LoadNow did.
        EXPECT_GT(readBefore, 0) << "the first cards read their texts";
        EXPECT_TRUE(loader->LoadNow()) << "a memory hit";
        EXPECT_EQ(textsRead, readBefore) << "a memory hit reads and hashes no SVG text";
        // This compares pointers: both cards must share one texture object, not hold two equal
        // copies.
        EXPECT_EQ(loader->Img_Picture->texture(), shown->Img_Picture->texture());
        EXPECT_EQ(cache.renderCount(), rendered);
        // Only the copies in memory go. The second run still finds the disk copies of this one.
        run.stack().ReleaseAllMemeory();
        EXPECT_EQ(cache.cachedBytes(), 0u) << "released with the other caches";
    }
    ChooserRun next(options);
    SelectPicturePopup& chooser = next.Open("TapToFill", game::prefs::kTapToFillModeHelp, 12);
    ThumbnailCache& cache = next.runtime->Service<ThumbnailCache>();
    // The cards may start their pictures over several frames: until as many have come as the first run made.
    ASSERT_TRUE(next.runtime.RunUntil([&, loaded = firstPageLoaded(chooser)] {
        return loaded() && cache.renderCount() + cache.diskReadCount() >= rendered;
    })) << "the first page never showed";
    EXPECT_EQ(cache.renderCount(), 0) << "the first page comes from the disk copies";
    EXPECT_EQ(cache.diskReadCount(), rendered);
    // Cards further down may not have loaded yet, so only the loaded ones are asked for a texture.
    for (engine::GameObject* card : chooser.Cards()) {
        if (auto* loader = card->GetComponent<LoadSelectPictureImage>(); loader && loader->loaded()) {
            EXPECT_NE(loader->Img_Picture->texture(), nullptr) << card->name();
        }
    }
}

TEST(SelectPicturePopupScreen, ASavedPaintingShowsWithItsOutline) {
    ChooserRun run;
    // The first record is used because its card is in view and loads without scrolling.
    const std::string name = run.central().imageDataList.front().ImageName;
    // The saved file holds the paint alone: one flat colour, no lines.
    engine::Texture2D paint(890, 592);
    paint.Fill({40, 200, 90, 255});
    auto png = paint.EncodeToPNG();
    ASSERT_TRUE(png.ok());
    // The painting must lie in the played-images folder under the picture's name before the
    // chooser opens, since the card looks for it when it loads.
    const std::filesystem::path folder =
        std::filesystem::path(GameUIController::PersistentPath()) / GameUIController::playedImageDirectoryname;
    // Makes the missing parents too, and is content with a folder that already exists.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::WriteFileAtomic(folder / (name + ".png"), png.value()).ok());
    SelectPicturePopup& chooser = run.Open("TapToFill", game::prefs::kTapToFillModeHelp, 12);
    engine::GameObject* card = run.Card(chooser, name);
    ASSERT_NE(card, nullptr);
    auto* loader = card->GetComponent<LoadSelectPictureImage>();
    ASSERT_NE(loader, nullptr);
    // The painting is read off the main thread.
    ASSERT_TRUE(run.runtime.RunUntil([loader] { return loader->loaded(); }));
    // The cast gives null when the card shows another kind of texture, which is how the bare
    // picture is told from the saved painting.
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(loader->Img_Picture->texture());
    ASSERT_NE(texture, nullptr) << "the saved painting, not the bare picture";
    EXPECT_EQ(texture->width(), LoadSelectPictureImage::kThumbnailWidth) << "shrunk to the card";
    int paintPixels = 0, linePixels = 0;
    for (const engine::Color32& p : texture->pixelData()) {
        // Each comparison adds 0 or 1. The paint has green 200 and so fails the test for line
        // pixels below: no pixel is counted twice.
        paintPixels += p.r == 40 && p.g == 200 && p.b == 90;
        // The limits accept dark pixels that are not pure black but turn down blended edges. Black
        // mixed half and half with the paint gives about (20, 100, 45), and its green is over 80.
        linePixels += p.r < 80 && p.g < 80 && p.b < 90;
    }
    EXPECT_GT(paintPixels, texture->width() * texture->height() / 2);
    EXPECT_GT(linePixels, 250) << "the picture's outline is drawn over the paint";
}

TEST(SelectPicturePopupScreen, ACardTapStoresItsIndexAndStartsTheModeOnce) {
    ChooserRun run;
    SelectPicturePopup& chooser = run.Open("TapToFill", game::prefs::kTapToFillModeHelp, 12);
    ASSERT_GE(chooser.Cards().size(), 3u);
    engine::GameObject* third = chooser.Cards()[2];
    // The click handler takes the card's "Image" child, not the card itself; the other tap tests
    // pass the same child.
    engine::GameObject* image = &third->transform().Find("Image")->gameObject();
    chooser.OnPictureButtonClick(image);
    // In this mode the card's position is stored, counted from 0, so the third card gives 2. A
    // glow drawing stores the number in its name instead.
    EXPECT_EQ(run.central().SelectedPictureId, 2);
    // A second tap before the menu closes the gate is ignored.
    chooser.OnPictureButtonClick(&chooser.Cards()[5]->transform().Find("Image")->gameObject());
    // Had the second tap counted, the value would now be 5.
    EXPECT_EQ(run.central().SelectedPictureId, 2);
    // The screen leaves over later frames and not within the click, so this has to be waited for.
    EXPECT_TRUE(run.RunUntil([&] { return run.top() != "SelectPicturePopup"; }))
        << "the chooser leaves once the mode starts";
}

TEST(SelectPicturePopupScreen, AGlowDrawingCardStoresItsDrawingNumber) {
    ChooserRun run;
    // The whole list is replaced before Open. The last name has the prefix but no digits, so there
    // is no number to store for it.
    run.central().glowImageDataList = {ImageData::Untouched("GlowImg_3"), ImageData::Untouched("GlowImg_7"),
                                       ImageData::Untouched("GlowImg_")};
    SelectPicturePopup& chooser = run.Open("GlowMode", game::prefs::kGlowModeHelp, 2);
    ASSERT_EQ(chooser.Cards().size(), 2u) << "a drawing without a number gets no card";
    // The plus card is found in the grid although Cards() holds only the two drawings: it is not
    // part of that list.
    EXPECT_NE(run.Card(chooser, "PlusObj"), nullptr);
    EXPECT_EQ(chooser.titletxt->text(), "Pick a drawing");
    EXPECT_TRUE(chooser.DeleteButton->activeSelf());
    chooser.OnPictureButtonClick(&run.Card(chooser, "GlowImg_7")->transform().Find("Image")->gameObject());
    // GlowImg_7 is the second drawing, at index 1. Getting 7 shows that the number comes from the
    // name and not from the position.
    EXPECT_EQ(run.central().SelectedPictureId, 7);
}

TEST(SelectPicturePopupScreen, ThePlusCardStoresMinusOne) {
    ChooserRun run;
    // Cards() does not include the plus card, so there is no card count to wait for here. The wait
    // for "PlusObj" below does that part.
    SelectPicturePopup& chooser = run.Open("BlankSheet", game::prefs::kBlankSheetModeHelp, 0);
    ASSERT_TRUE(run.RunUntilCard(chooser, "PlusObj")) << "no plus card";
    engine::GameObject* plus = run.Card(chooser, "PlusObj");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->transform().Find("Image/btn-green"), nullptr) << "the plus card cannot be ticked";
    chooser.OnPictureButtonClick(&plus->transform().Find("Image")->gameObject());
    // Minus one cannot be mistaken for a card index, as those start at 0.
    EXPECT_EQ(run.central().SelectedPictureId, -1);
}

// Makes the request object that the download events carry, so a test can raise those events itself
// without any download. The pack is told by the number in the name: pack 2 is "imagesbundle_2".
std::shared_ptr<AssetInfo> PackRequest(int pack, MyAssetBundleStatus status, float progress = 0) {
    auto info = std::make_shared<AssetInfo>("imagesbundle_" + std::to_string(pack));
    info->Status = status;
    info->Progress = progress;
    return info;
}

// A path that does not exist counts as not shown, so a false result alone proves little. The test
// below therefore sees each of its two paths shown at one point and hidden at another. Only the
// object's own flag is read, not its parents'.
bool Shown(engine::GameObject* button, const std::string& path) {
    engine::Transform* found = button->transform().Find(path);
    return found && found->gameObject().activeSelf();
}

TEST(SelectPicturePopupScreen, TheFirstProgressReportShowsTheFigureAndAFailedPackFreesTheButtons) {
    ChooserRun run;
    SelectPicturePopup& chooser = run.Open("TapToFill", game::prefs::kTapToFillModeHelp, 12);
    // Packs count from 1 and the buttons from 0, so pack 2 has button 1.
    engine::GameObject* pack2 = chooser.DownloadButton[1].get();
    // The running download is held as the pack's number in text, empty when there is none. It is
    // static, and is set by hand here because no button is pressed.
    SelectPicturePopup::currentDownload = "2";
    AssetBundleDownloader::AssetDownloadProgress.Invoke(PackRequest(2, MyAssetBundleStatus::Waiting, 37));
    AssetBundleDownloader::AssetDownloadProgress.Invoke(PackRequest(2, MyAssetBundleStatus::Waiting, 50));
    EXPECT_FALSE(Shown(pack2, "Image/pin/Download"));
    EXPECT_TRUE(Shown(pack2, "Image/pin/Loading"));
    EXPECT_EQ(pack2->transform().Find("Image/pin/Text")->gameObject().GetComponent<engine::Text>()->text(), "37%")
        << "later reports leave the first figure";

    // A request that fails before any report used to leave the pack pending for ever.
    SelectPicturePopup::currentDownload = "3";
    AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(PackRequest(3, MyAssetBundleStatus::Error));
    EXPECT_EQ(SelectPicturePopup::currentDownload, "");
    // By now currentDownload is empty, yet pack 2's button must still be reset. The button is thus
    // chosen by the request's own name and not by the pack marked as running.
    AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(PackRequest(2, MyAssetBundleStatus::NetworkError));
    EXPECT_TRUE(Shown(pack2, "Image/pin/Download")) << "the failed pack's button offers the download again";
    EXPECT_FALSE(Shown(pack2, "Image/pin/Loading"));
    EXPECT_TRUE(chooser.DownloadButton[2]->activeSelf());
}

TEST(SelectPicturePopupScreen, AnArrivedPackHidesItsButtonAndRebuildsTheGrid) {
    ChooserRun run;
    SelectPicturePopup& chooser = run.Open("BlankSheet", game::prefs::kBlankSheetModeHelp, 0);
    ASSERT_TRUE(run.RunUntilCard(chooser, "PlusObj")) << "no plus card";
    SelectPicturePopup::currentDownload = "4";
    // This is the image handler's event, not the downloader's: it is the one that hides the button
    // and rebuilds the grid.
    BundleImageHandler::OnDownloadImageBundle.Invoke(PackRequest(4, MyAssetBundleStatus::Downloaded));
    EXPECT_EQ(SelectPicturePopup::currentDownload, "");
    EXPECT_FALSE(chooser.DownloadButton[3]->activeSelf());
    ASSERT_TRUE(run.RunUntilCard(chooser, "PlusObj")) << "no plus card";
    // Looked up again, because a card pointer from before the rebuild may belong to the old grid.
    engine::GameObject* plus = run.Card(chooser, "PlusObj");
    ASSERT_NE(plus, nullptr) << "the rebuilt grid has its plus card again";
    EXPECT_NE(plus->transform().Find("Image/plusIcon"), nullptr) << "with its plus symbol";
}

TEST(SelectPicturePopupScreen, NewMarksRetireOnlyOnceTheFirstPackIsLoaded) {
    ChooserRun run;
    // 0 means the new marks are still due, 1 that they are retired.
    PlayerPrefs::SetInt(game::prefs::kTapToFillAlertICon, 0);  // an update brought new pictures
    SelectPicturePopup& chooser = run.Open("TapToFill", game::prefs::kTapToFillModeHelp, 12);
    ASSERT_TRUE(chooser.DownloadButton[0]->activeSelf()) << "pack 1 still to download";
    chooser.gameObject().SetActive(false);  // the chooser goes
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kTapToFillAlertICon, 0), 0)
        << "the new pictures of pack 1 were not seen yet";
    // The same popup is shown again, so the two times it is hidden differ only in whether pack 1
    // has been loaded.
    chooser.gameObject().SetActive(true);
    SelectPicturePopup::currentDownload = "1";
    BundleImageHandler::OnDownloadImageBundle.Invoke(PackRequest(1, MyAssetBundleStatus::Downloaded));
    ASSERT_FALSE(chooser.DownloadButton[0]->activeSelf());
    chooser.gameObject().SetActive(false);
    // The default asked for is 0, so a 1 here must have been stored when the chooser was hidden.
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kTapToFillAlertICon, 0), 1);
}

TEST(SelectPicturePopupScreen, TheSeasonalGridEndsWithTheFirstPackWhileItIsToCome) {
    ChooserRun run;
    SelectPicturePopup& chooser = run.Open("EventBased", game::prefs::kTapToFillModeHelp, 0);
    // The number of seasonal cards is not fixed here, so a set number of frames is run where the
    // other tests wait for a count.
    run.Frames(120);  // the first page is filled
    ASSERT_EQ(run.top(), "SelectPicturePopup");
    engine::Transform& grid = chooser.ScrollContent->transform();
    ASSERT_GT(grid.childCount(), 0);
    // The order of the children is the order in the grid, so the last child is the last cell. The
    // check above makes sure there is one.
    EXPECT_EQ(grid.GetChild(grid.childCount() - 1)->gameObject().name(), "DownloadBundleIcon_1");
    for (const auto& pack : chooser.DownloadButton)
        EXPECT_TRUE(pack->activeSelf()) << pack->name() << " is offered while not loaded";
    for (engine::GameObject* card : chooser.Cards()) {
        // stoi throws on a name that does not start with a number, so this also relies on Cards()
        // leaving out the download icon at the end of the grid.
        const int id = std::stoi(card->name());
        // Both ends of the range count: 22 and 39 pass, 40 and 41 fail, and 42 is let in by
        // itself.
        EXPECT_TRUE((id >= 22 && id <= 39) || id == 42) << card->name() << " is no seasonal picture";
    }
}

}  // namespace
