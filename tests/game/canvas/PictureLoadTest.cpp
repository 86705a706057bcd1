// The canvas's picture load in the "Prefabs/Pinselo" template: which picture each mode loads, new sheets, the
// saved painting restored or cleared, loads that must fail at once, and the brush mode's progress markers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/pinselo/BackLayerController.h"
#include "game/canvas/pinselo/OutlineLayerController.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"
#include "game/menu/PreferenceKeys.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using PinseloPro::Vectrine::ImportResult;

// White is the clean sheet, red the mark of a restored painting. They can be compared exactly
// because PNG keeps colours without loss.
const engine::Color32 kWhite{255, 255, 255, 255};
const engine::Color32 kRed{230, 20, 30, 255};

// Tests the canvas without the main scene: the fixture makes a controller and the Pinselo
// template, a test fills in the controller's mode, list and index, and the load reads them from
// there.
class PictureLoad : public testing::Test {
  protected:
    PictureLoad() {
        controller = &engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
        canvas = game::pinselo::EnsurePinselo();
    }

    // Frames until `done` holds; the import workers run in real time, so the ceiling is real time, never frames.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = std::chrono::seconds(120)) {
        return runtime.RunUntil(done, ceiling);
    }

    // Ready needs both textures, since the tests read the paint as soon as a load has ended.
    // Failure and cancelling count as ended too, so callers still have to check RegionTexture.
    bool Ended() const {
        return (canvas->RegionTexture && canvas->PaintTexture()) || canvas->OutlineResult == ImportResult::Failed ||
               canvas->OutlineResult == ImportResult::Cancelled;
    }

    // Starts a load of `mode` at `index` of `pictures`; true once it has ended (ready or failed).
    bool Load(const std::string& mode, std::vector<std::string> pictures, int index) {
        controller->CurrentModeType = mode;
        controller->PictureNameList = std::move(pictures);
        controller->SelectedPictureId = index;
        // The coroutine runs up to its first wait inside this call. It has to let go of the
        // previous region texture there, or the wait below would end on the old picture when one
        // test loads several.
        canvas->StartCoroutine(canvas->SetTexturedata(""));
        return RunUntil([&] { return Ended(); });
    }

    engine::Color32 Paint(int x, int y) const {
        const auto paint = canvas->PaintTexture();
        // Rows lie one after another from the bottom, so with a width of 890 the pixel (5, 5) is
        // at index 5 * 890 + 5 = 4455.
        return paint->pixelData()[static_cast<size_t>(y) * paint->width() + x];
    }

    // A PNG of `width` x `height`, white with a red block at the bottom left, saved for picture `name` of `folder`.
    void SavePainting(const std::string& folder, const std::string& name, int width = 890, int height = 592) {
        engine::Texture2D image(width, height);
        image.Fill(kWhite);
        // The block covers x and y from 0 to 19. That includes (5, 5), which the tests read to see
        // a restore, and leaves the middle of the sheet white.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                image.SetPixel32(x, y, kRed);
        auto png = image.EncodeToPNG();
        ASSERT_TRUE(png.ok()) << png.error();
        const fs::path file = fs::path(GameUIController::PersistentPath()) / folder / (name + ".png");
        // The folder may not exist yet, as the tests remove it before planting a file.
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(engine::WriteFileAtomic(file, *png).ok());
    }

    // Built before the constructor body runs, so the engine is up when the controller and canvas
    // are created in it.
    testsupport::TestRuntime runtime;
    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
};

TEST_F(PictureLoad, EachModeLoadsItsPicture) {
    struct Case {
        const char* what;
        const char* mode;
        std::vector<std::pair<std::string_view, int>> prefs;
        std::vector<std::string> list;
        int index;
        const char* name;
    };
    const Case cases[] = {
        {"tap help at an index past the list", "TapToFill", {}, {"194"}, 7, "Apple"},
        {"tap help at -1", "TapToFill", {}, {}, -1, "Apple"},
        {"tap help is not the seasonal picture",
         "TapToFill",
         {{game::prefs::kChristmasMode, 1}},
         {"195", "196"},
         1,
         "196"},
        {"brush help", "FillColors", {}, {"194"}, 0, "Airballoon 1"},
        {"tap after its help", "TapToFill", {{game::prefs::kTapToFillModeHelp, 1}}, {"194", "203"}, 1, "203"},
        {"brush after its help", "FillColors", {{game::prefs::kFillColorModeHelp, 1}}, {"200"}, 0, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Help flags decide which picture is loaded, so those of the last row are removed before
        // this row sets its own.
        PlayerPrefs::DeleteAll();
        for (const auto& [key, value] : c.prefs)
            PlayerPrefs::SetInt(key, value);
        ASSERT_TRUE(Load(c.mode, c.list, c.index));
        // Load also returns true for a failed load; this line tells the two apart and prints the
        // canvas's reason.
        ASSERT_TRUE(canvas->RegionTexture) << canvas->OutlineFailure;
        EXPECT_EQ(canvas->SelectedImageName, c.name);
        EXPECT_EQ(canvas->Width, 890);
        EXPECT_EQ(canvas->Height, 592);
        EXPECT_EQ(canvas->PaintTexture()->width(), 890);
        // The margin follows the mode and not the picture: 0 for TapToFill, 1000 for the brush.
        EXPECT_EQ(canvas->InputTresholdMargin, std::string(c.mode) == "TapToFill" ? 0 : 1000);
        EXPECT_EQ(canvas->OutlineLayerController->gameObject().activeSelf(), true);
        EXPECT_EQ(canvas->UndoManager->historySize(), 10);
        // Half of 890 by 592, the middle of the sheet.
        EXPECT_EQ(Paint(445, 296), kWhite);  // nothing saved: a clean sheet
    }
}

TEST(PictureSource, PackPicturesAndBuiltInOnes) {
    struct Case {
        const char* name;
        const char* mode;
        bool pack;
    };
    // The answer depends on name and mode together: 22 is a pack picture in ColorsByNumbers but
    // not in TapToFill. The name must also be written plainly, so 07 is not taken for 7.
    const Case cases[] = {
        {"1", "TapToFill", true},         {"193", "FillColors", true}, {"22", "TapToFill", false},
        {"25", "FillColors", false},      {"36", "TapToFill", false},  {"194", "TapToFill", false},
        {"Apple", "TapToFill", false},    {"07", "TapToFill", false},  {"22", "ColorsByNumbers", true},
        {"26", "ColorsByNumbers", false}, {"63", "WaterWow", true},    {"3", "BlankSheet", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::pinselo::IsPackPicture(c.name, c.mode), c.pack) << c.name << " in " << c.mode;
    // A picture name becomes part of a file path, so anything that could lead to another folder is
    // refused: empty and dot names, both kinds of slash, a leading dot and control characters. A
    // space inside a name is allowed.
    for (const char* bad : {"", ".", "..", "../194", "a/b", "a\\b", ".hidden", "x\n"})
        EXPECT_FALSE(game::pinselo::IsPlainFileName(bad)) << bad;
    EXPECT_TRUE(game::pinselo::IsPlainFileName("Airballoon 1"));
    // In imagesbundle_1 the asset has a full path whose folder follows the mode, common for
    // FillColors and colorsbynumbers for its own mode. In imagesbundle_3 the TapToFill picture is
    // just the file name.
    EXPECT_EQ(game::pinselo::PackAssetName("imagesbundle_1", "FillColors", "7"),
              "assets/assetbundle/imagesbundle_1/common/7.svg.txt");
    EXPECT_EQ(game::pinselo::PackAssetName("imagesbundle_1", "ColorsByNumbers", "7"),
              "assets/assetbundle/imagesbundle_1/colorsbynumbers/7.svg.txt");
    EXPECT_EQ(game::pinselo::PackAssetName("imagesbundle_3", "TapToFill", "80"), "80.svg");
}

TEST_F(PictureLoad, NewSheetsCountOnFromTheStore) {
    struct Case {
        const char* mode;
        int index;
        const char* name;
        engine::Color32 paint;
    };
    // The rows build on each other, so their order counts. Index -1 asks for a new sheet, numbered
    // one above the stored id, which starts at 1: first BlankImg_2, then BlankImg_3. Index 5 opens
    // BlankImg_5 by number, and GlowMode counts separately.
    const Case cases[] = {
        {"BlankSheet", -1, "BlankImg_2", kWhite},
        {"BlankSheet", -1, "BlankImg_3", kWhite},
        {"BlankSheet", 5, "BlankImg_5", kWhite},
        {"GlowMode", -1, "GlowImg_2", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.mode, {}, c.index));
        ASSERT_TRUE(canvas->RegionTexture) << canvas->OutlineFailure;
        EXPECT_EQ(canvas->SelectedImageName, c.name);
        EXPECT_FALSE(canvas->OutlineLayerController->gameObject().activeSelf());
        // A new glow sheet starts black, the blank ones white.
        EXPECT_EQ(Paint(100, 100), c.paint);
        EXPECT_EQ(canvas->InputTresholdMargin, 1000);
    }
    // Still 3 although BlankImg_5 was opened in between: opening a sheet by number must not move
    // the counter.
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kBlankImageId), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kGlowImageId), 2);
}

TEST_F(PictureLoad, ASavedPaintingIsRestoredOrTheSheetCleared) {
    PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
    struct Case {
        const char* what;
        const char* mode;
        int index;
        int savedWidth;  // 0: nothing saved
        bool restored;
    };
    // The size row is refused because 640 does not match the sheet's width of 890. The last row
    // plants a file under the very name the new sheet will receive, to show that it is left
    // unread.
    const Case cases[] = {
        {"a saved painting", "TapToFill", 0, 890, true},
        {"none saved", "TapToFill", 0, 0, false},
        {"saved at another size", "TapToFill", 0, 640, false},
        {"a blank sheet", "BlankSheet", 4, 890, true},
        {"a new blank sheet never restores", "BlankSheet", -1, 890, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool blank = std::string(c.mode) == "BlankSheet";
        const std::string folder = blank ? "BlankSheet" : "OtherMode";
        // Worked out before the load, since the load raises the stored id. With nothing stored the
        // default 1 gives BlankImg_2, the name the new sheet will get.
        const std::string name =
            blank
                ? (c.index == -1 ? "BlankImg_" + std::to_string(PlayerPrefs::GetInt(game::prefs::kBlankImageId, 1) + 1)
                                 : "BlankImg_" + std::to_string(c.index))
                : "194";
        // Rows share the folder and partly the name 194, so a painting from an earlier row would
        // otherwise be restored in the row that expects none.
        fs::remove_all(fs::path(GameUIController::PersistentPath()) / folder);
        if (c.savedWidth)
            SavePainting(folder, name, c.savedWidth);
        ASSERT_TRUE(Load(c.mode, {"194"}, c.index));
        ASSERT_TRUE(canvas->RegionTexture) << canvas->OutlineFailure;
        EXPECT_EQ(canvas->SelectedImageName, name);
        // The red corner tells a restored painting from a cleared sheet, while the middle is white
        // in both cases.
        EXPECT_EQ(Paint(5, 5), c.restored ? kRed : kWhite);
        EXPECT_EQ(Paint(445, 296), kWhite);
        EXPECT_EQ(canvas->SaveFilePath(),
                  (fs::path(GameUIController::PersistentPath()) / folder / (name + ".png")).string());
        // The paint-size scratch texture is back at the paint size whatever the file was.
        EXPECT_EQ(canvas->TmpTexture2D()->width(), 890);
        if (c.savedWidth) {  // a refused file stays as it was
            EXPECT_TRUE(fs::exists(canvas->SaveFilePath()));
        }
    }
}

// Next after the level-complete screen asks for a save once the old picture's name is gone; that old painting
// must not be saved under the next picture's name and come back as its start.
TEST_F(PictureLoad, ASaveAskedForWithNoPictureNamedDoesNotLandOnTheNextPicture) {
    PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
    fs::remove_all(fs::path(GameUIController::PersistentPath()) / "OtherMode");
    ASSERT_TRUE(Load("TapToFill", {"Apple", "194"}, 0));
    ASSERT_TRUE(canvas->RegionTexture) << canvas->OutlineFailure;
    // A full red sheet makes any trace easy to find: if it were saved under the next name, the
    // pixel checked below would be red.
    canvas->PaintTexture()->Clear(kRed);  // the finished painting
    canvas->SelectedImageName.clear();    // read by the level-complete screen
    controller->SaveDataOfImages = true;
    // Gives the request frames in which to be handled while there is no name to save under. It has
    // to be dropped here rather than wait for the next picture.
    runtime->RunFrames(3);
    ASSERT_TRUE(Load("TapToFill", {"Apple", "194"}, 1));
    // More frames after the load, so a request that had survived would now have its chance to
    // write 194.png.
    runtime->RunFrames(3);
    // Without this a late write could land after the check and go unnoticed.
    game::FinishWrites();
    EXPECT_EQ(canvas->SelectedImageName, "194");
    EXPECT_EQ(Paint(5, 5), kWhite);
    EXPECT_FALSE(fs::exists(fs::path(GameUIController::PersistentPath()) / "OtherMode" / "194.png"));
}

TEST_F(PictureLoad, APictureThatCannotLoadFailsAtOnceAndSavesNothing) {
    PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
    struct Case {
        const char* what;
        std::vector<std::string> list;
        int index;
    };
    const Case cases[] = {
        {"index -1", {"194"}, -1},
        {"index past the list", {"194"}, 1},
        {"a pack picture without its pack", {"5"}, 0},
        {"a name that is a path", {"../../UserData"}, 0},
        {"a picture that is not built in", {"Unicorn"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leftovers of an earlier picture. The failed load has to clear the name, or a later save
        // would overwrite the good painting of 194.
        canvas->SelectedImageName = "194";  // as the last picture left it
        canvas->SVGAsset = "<svg/>";
        controller->CurrentModeType = "TapToFill";
        controller->PictureNameList = c.list;
        controller->SelectedPictureId = c.index;
        // Started directly and not through Load, which would run frames; the checks below are
        // about the state right after this call.
        canvas->StartCoroutine(canvas->SetTexturedata(""));
        // At once: before any frame.
        EXPECT_EQ(canvas->OutlineResult, ImportResult::Failed);
        EXPECT_FALSE(canvas->RegionTexture);
        EXPECT_EQ(canvas->SelectedImageName, "");
        // An empty name gives an empty path, so a save has nowhere to go.
        EXPECT_EQ(canvas->SaveFilePath(), "");
        EXPECT_FALSE(canvas->OutlineFailure.empty());
    }
}

TEST_F(PictureLoad, ABrokenPictureFailsWithoutARegionMap) {
    const fs::path root = testsupport::FreshFolder("-resources");
    fs::create_directories(root / "SVGOtherMode");
    // The drawing stops in the middle of an attribute. The file exists under a plain name, so the
    // load has to fail on the content and not on finding it.
    ASSERT_TRUE(engine::WriteFileAtomic(root / "SVGOtherMode" / "broken.svg", std::string("<svg><path d=")).ok());
    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
    // The result is kept and asserted after the root is put back. An ASSERT here would return
    // early and leave the other tests in this process looking in the wrong folder.
    const bool ended = Load("TapToFill", {"broken"}, 0);
    engine::Resources::SetRoot(previous);
    ASSERT_TRUE(ended);
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Failed);
    EXPECT_FALSE(canvas->RegionTexture);
    EXPECT_EQ(canvas->SelectedImageName, "");
}

// Paints whole cells of the 8 x 8 grid black, so the texel nearest each painted cell's centre is black.
void PaintCells(engine::RenderTexture& paint, int cells) {
    engine::PixelBuffer& pixels = paint.mutablePixelData();
    std::fill(pixels.begin(), pixels.end(), kWhite);
    for (int cell = 0; cell < cells; ++cell) {
        // Cells are counted along a row and then upwards: cell 35 is column 35 % 8 = 3 in row 35 /
        // 8 = 4.
        const int cx = cell % 8, cy = cell / 8;
        // Multiplying before dividing makes each cell end where the next begins, even when the
        // size is no multiple of 8. For a width of 890 the columns start at 0, 111, 222, 333, so
        // no strip stays white.
        for (int y = cy * paint.height() / 8; y < (cy + 1) * paint.height() / 8; ++y)
            for (int x = cx * paint.width() / 8; x < (cx + 1) * paint.width() / 8; ++x)
                pixels[static_cast<size_t>(y) * paint.width() + x] = {0, 0, 0, 255};
    }
    // The pixels were written straight into the buffer, so the texture has to be told that they
    // changed.
    paint.PixelsChanged();
}

TEST_F(PictureLoad, BrushMarkersFireOncePerBracketReached) {
    // Every help is marked as done: the load then uses 194 instead of the help picture, and the
    // encouragement the markers belong to is switched on.
    PlayerPrefs::SetInt(game::prefs::kFillColorModeHelp, 1);
    PlayerPrefs::SetInt(game::prefs::kIsModeHelpFinish, 1);
    PlayerPrefs::SetInt(game::prefs::kIsObjectSizeHelpFinish, 1);
    ASSERT_TRUE(Load("FillColors", {"194"}, 0));
    ASSERT_TRUE(canvas->IsSpineAnimCalled);
    canvas->LineConfig->settings->ModeType = "FillColors";
    // The canvas takes the eraser state from a mode panel, which this fixture does not otherwise
    // have.
    auto& panel = engine::GameObject::Create("CommonMode").AddComponent<CommonMode>();
    struct Step {
        int cells;
        bool erasing;
        std::vector<int> markers;
    };
    // The markers build up over the steps, so the order matters. 35 cells add 33 and 38 add
    // nothing; erasing at 36 takes 33 away and 39 brings it back. 15 then adds 11 behind it, as
    // the list keeps the order of reaching and not of size, 55 adds its own, and 64 adds none.
    const Step steps[] = {
        {5, false, {}},        {25, false, {}},    // 11-20 jumped over: nothing
        {35, false, {33}},     {38, false, {33}},  // once per bracket
        {36, true, {}},        {39, false, {33}},  // erased in the bracket, reached again
        {15, false, {33, 11}}, {55, false, {33, 11, 55}}, {64, false, {33, 11, 55}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.cells);
        PaintCells(*canvas->PaintTexture(), step.cells);
        EXPECT_EQ(canvas->CountPaintedCells(), step.cells);
        panel.eraserButtonActive = step.erasing;
        // Lowered before each step so that the check after the call proves this very step asked
        // for a save, marker or not.
        controller->SaveDataOfImages = false;
        canvas->DoSaveChangesToDisk();
        EXPECT_TRUE(controller->SaveDataOfImages);
        EXPECT_EQ(canvas->FillColorRatio, step.markers);
    }
}

TEST_F(PictureLoad, EncouragementRepeatsEveryEighteenSecondsOnceTheHelpIsDone) {
    PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
    PlayerPrefs::SetInt(game::prefs::kIsModeHelpFinish, 1);
    // The repeating call is set up by the load itself when the help is done, so nothing else has
    // to be started here.
    ASSERT_TRUE(Load("TapToFill", {"194"}, 0));
    EXPECT_TRUE(canvas->IsSpineAnimCalled);
    EXPECT_TRUE(canvas->mask->activeSelf());
    EXPECT_TRUE(canvas->IsInvoking("ShowLionAnim"));
    canvas->CancelLionAnimInvoking(false);
    EXPECT_FALSE(canvas->IsInvoking("ShowLionAnim"));

    // The same canvas is loaded again with the help open. The flag from the first load must be
    // taken back, or encouragement would play over the help.
    PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 0);
    ASSERT_TRUE(Load("TapToFill", {"194"}, 0));
    EXPECT_FALSE(canvas->IsSpineAnimCalled);
    EXPECT_FALSE(canvas->IsInvoking("ShowLionAnim"));
}

TEST_F(PictureLoad, SaveFoldersFollowTheModeAndCompletion) {
    struct Case {
        const char* mode;
        bool completed;
        const char* folder;
    };
    // Completion changes the folder for FillColors and WaterWow, but a blank sheet stays in
    // BlankSheet either way. TapToFill and FillColors share OtherMode while unfinished.
    const Case cases[] = {
        {"TapToFill", false, "OtherMode"},   {"FillColors", false, "OtherMode"},
        {"FillColors", true, "ArtGallery"},  {"BlankSheet", true, "BlankSheet"},
        {"GlowMode", false, "GlowMode"},     {"ColorsByNumbers", false, "ColorByNumber"},
        {"WaterWow", false, "WaterWowMode"}, {"WaterWow", true, "WaterWowCompleteMode"},
    };
    for (const Case& c : cases) {
        // No picture is loaded: the folder depends on the controller's mode and completion flag
        // alone.
        controller->CurrentModeType = c.mode;
        controller->Islevelcompleted = c.completed;
        const fs::path expected = fs::path(GameUIController::PersistentPath()) / c.folder;
        EXPECT_EQ(canvas->SaveDirectory(), expected.string()) << c.mode;
        // The folder has to exist by the time the path is returned, so a save can write into it
        // directly.
        EXPECT_TRUE(fs::is_directory(expected));
    }
    canvas->SetInputBounds(true);
    // The two points lie on either side of the right edge, which is therefore between 419 and 421
    // from the centre; the first also sits close to the lower edge.
    EXPECT_TRUE(canvas->isCoordWithinRect({419, -289}));
    EXPECT_FALSE(canvas->isCoordWithinRect({421, 0}));
}

}  // namespace
