// The save after the canvas camera drew: the completion test on Next (white left where the outline is open), own
// drawings kept or discarded with their file, the folders and records of each outcome, the order of writes, and
// a failed write that leaves the old file and record whole.
#include "game/canvas/SaveStickerOnPostRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/save/CompletionTest.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
// The paint, the outline and the camera's target are all made at this size, so one pixel index
// means the same place in each of them.
constexpr int kW = CanvasController::OutlineWidth, kH = CanvasController::OutlineHeight;
// The two colours lie far apart in green (40 against 255), which is the channel most checks read
// to tell which painting a file holds.
constexpr engine::Color32 kRed{230, 40, 40, 255}, kWhite{255, 255, 255, 255};

class PictureSave : public testing::Test {
  protected:
    PictureSave() {
        controller = &engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
        screen = &engine::GameObject::CreateUI("GamePlay").AddComponent<GamePlayUI>();
        engine::GameObject& object = engine::GameObject::Create("PinseloCanvas");
        canvas = &object.AddComponent<CanvasController>();
        controller->PinseloCanvas = canvas;
        engine::GameObject& cameraObject = engine::GameObject::Create("CanvasCamera", &object.transform());
        camera = &cameraObject.AddComponent<engine::Camera>();
        // Paint copies a texture of exactly this size into the target, and the save is then called
        // with this camera.
        camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(kW, kH));
        saver = &cameraObject.AddComponent<SaveStickerOnPostRenderer>();
        canvas->OutlineTexture = std::make_shared<engine::Texture2D>(kW, kH);  // transparent: every pixel open
        Picture("TapToFill", "12");
        // This frame must pass before a test sets its own records: were it left to the frames run
        // inside Save, the fill from the folders would come after the test's list was assigned.
        runtime->RunFrames(1);  // the controller's first frame fills its lists from the (empty) folders
    }

    // The name becomes the stem of the saved file and the key of its record; the mode is the text
    // a finished picture leaves in its .mode file.
    void Picture(const std::string& mode, const std::string& name) {
        controller->CurrentModeType = mode;
        canvas->SelectedImageName = name;
    }
    // The paint: `fill` everywhere but `count` pixels of `odd` at the start.
    void Paint(engine::Color32 fill, int count, engine::Color32 odd) {
        engine::Texture2D paint(kW, kH);
        paint.Fill(fill);
        std::vector<engine::Color32> pixels = paint.GetPixels32();
        // The count must not exceed the sheet's pixel count, as fill_n checks no bounds. Zero
        // leaves a sheet of plain `fill`; Paint(kWhite, 1, kRed) gives a red first pixel and a
        // white last one.
        std::fill_n(pixels.begin(), count, odd);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(paint.SetPixels32(pixels).ok());
        ASSERT_TRUE(engine::Graphics::CopyTexture(paint, *camera->targetTexture()).ok());
    }
    // One save as after a render with the flag up, waited for until its write has landed and been booked.
    void Save(bool next) {
        screen->IsNextClicked = next;
        controller->SaveDataOfImages = true;
        // The callback is called directly, so the paint set up by the test is saved without a
        // camera render in between.
        saver->OnPostRender(*camera);
        // The request is used up within the call itself, before the write has landed.
        ASSERT_FALSE(controller->SaveDataOfImages);
        // The local copy keeps the wait on this save's ticket; with no ticket there is nothing to
        // wait for.
        if (auto ticket = saver->lastWrite) {
            ASSERT_TRUE(runtime.RunUntil([&] { return ticket->finished.load(); }));
            runtime->RunFrames(2);  // the routine that books the landed write resumes on the next frame
        }
    }
    fs::path File(const std::string& folder, const std::string& name = "12") const {
        return fs::path(GameUIController::PersistentPath()) / folder / (name + ".png");
    }
    fs::path ModeRecord() const { return fs::path(GameUIController::PersistentPath()) / "ArtGallery" / "12.mode"; }
    // The pointer leads into the list itself, so look it up again after each Save, which may
    // change the list. Null means no record has that name.
    const ImageData* Record(const std::vector<ImageData>& list, const std::string& name = "12") const {
        auto it = std::find_if(list.begin(), list.end(), [&](const ImageData& d) { return d.ImageName == name; });
        return it == list.end() ? nullptr : &*it;
    }
    // A function that returns a value can't use ASSERT, hence EXPECT. The first pixel is the
    // telling one because Paint puts its odd pixels at the start.
    engine::Color32 FirstPixelOf(const fs::path& file) {
        auto bytes = engine::ReadFileBytes(file);
        EXPECT_TRUE(bytes.has_value()) << file;
        auto image = engine::ImageCodec::DecodePng(*bytes);
        EXPECT_TRUE(image.ok());
        return image->pixels.front();
    }

    // The constructor body creates its game objects once this member exists. The raw pointers
    // below own nothing.
    testsupport::TestRuntime runtime;
    GameUIController* controller = nullptr;
    GamePlayUI* screen = nullptr;
    CanvasController* canvas = nullptr;
    engine::Camera* camera = nullptr;
    SaveStickerOnPostRenderer* saver = nullptr;
};

TEST_F(PictureSave, NextFinishesAtSevenHundredWhiteLeft) {
    struct Case {
        int white;
        bool finished;
    };
    for (const Case c : {Case{700, true}, Case{701, false}}) {
        SCOPED_TRACE(c.white);
        // Each pass starts from a fresh, unfinished record; otherwise the 701 pass would begin
        // with the finished one that the 700 pass left.
        controller->imageDataList = {ImageData::Started("12")};
        // Plain text rather than a PNG: the finished pass must delete it, and in the other pass a
        // file that decodes at all can't be this one.
        ASSERT_TRUE(engine::WriteFileAtomic(File("OtherMode"), std::string("older")).ok());
        // The 700 pass leaves both gallery files behind, and the 701 pass expects neither.
        // Removing a file that isn't there is no error, so the first pass gets through too.
        fs::remove(File("ArtGallery"));
        fs::remove(ModeRecord());
        Paint(kRed, c.white, kWhite);
        Save(true);
        EXPECT_EQ(controller->Islevelcompleted, c.finished);
        EXPECT_FALSE(screen->IsNextClicked);
        EXPECT_EQ(fs::exists(File("ArtGallery")), c.finished);
        // The gallery's painting is paint alone: its record names the mode whose outline goes over it.
        EXPECT_EQ(engine::ReadFileText(ModeRecord()),
                  c.finished ? std::optional<std::string>("TapToFill\n") : std::nullopt);
        const ImageData* record = Record(controller->imageDataList);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->isfullcompleted, c.finished);
        EXPECT_EQ(record->ishalfcompleted, !c.finished);
        // The number follows the state: 1 for started, 2 for untouched (see the failed write
        // below), 3 for finished.
        EXPECT_EQ(record->SequenceNumber, c.finished ? 3 : 1);
        if (c.finished) {
            EXPECT_FALSE(fs::exists(File("OtherMode"))) << "the unfinished copy goes";
        } else {
            EXPECT_EQ(FirstPixelOf(File("OtherMode")).g, 255) << "the new painting replaced the old file";
        }
    }
}

TEST_F(PictureSave, WhiteUnderTheLinesDoesNotKeepAPictureOpen) {
    // Brushes never paint where the outline keeps the pixel: 5000 white pixels under opaque lines still finish.
    engine::Texture2D outline(kW, kH);
    std::vector<engine::Color32> lines = outline.GetPixels32();
    // The opaque run covers the same first 5000 pixels that Paint turns white. Under the fixture's
    // transparent outline those would be far over the 700 allowed.
    std::fill_n(lines.begin(), 5000, engine::Color32{43, 45, 66, 255});
    ASSERT_TRUE(outline.SetPixels32(lines).ok());
    canvas->OutlineTexture = std::make_shared<engine::Texture2D>(outline);
    Paint(kRed, 5000, kWhite);
    Save(true);
    EXPECT_TRUE(controller->Islevelcompleted);
    EXPECT_TRUE(fs::exists(File("ArtGallery")));
}

TEST_F(PictureSave, OwnDrawingIsKeptAboveTwoThousandDrawnPixels) {
    Picture("BlankSheet", "BlankImg_1");
    struct Case {
        int drawn;
        bool kept;
    };
    // The kept case comes first, so the 2000 pass finds a file and a record from the 2001 pass and
    // has to remove both.
    for (const Case c : {Case{2001, true}, Case{2000, false}}) {
        SCOPED_TRACE(c.drawn);
        Paint(kWhite, c.drawn, kRed);
        // Next isn't pressed: the drawn-pixel limit applies to a plain save as well.
        Save(false);
        EXPECT_EQ(fs::exists(File("BlankSheet", "BlankImg_1")), c.kept) << "a discarded drawing goes with its file";
        const ImageData* record = Record(controller->blanksheetImageDataList, "BlankImg_1");
        EXPECT_EQ(record != nullptr, c.kept);
        if (record) {
            EXPECT_TRUE(record->ishalfcompleted);
        }
    }
}

TEST_F(PictureSave, StrokeSaveNeverFinishesAndLaterNextWins) {
    controller->imageDataList = {ImageData::Started("12")};
    Paint(kRed, 0, kWhite);  // nothing white: Next would finish it
    screen->IsNextClicked = false;
    // These steps are written out instead of calling Save, which would wait for the write and so
    // lose the overlap this test needs.
    controller->SaveDataOfImages = true;
    saver->OnPostRender(*camera);
    EXPECT_FALSE(controller->Islevelcompleted) << "a save after a stroke tests nothing";
    // Next straight after, before the stroke's write has landed: its content is what stays on disk.
    Paint(kWhite, 1, kRed);
    Save(true);
    EXPECT_FALSE(controller->Islevelcompleted);
    game::WaitForWrites(File("OtherMode"));
    EXPECT_EQ(FirstPixelOf(File("OtherMode")).g, kRed.g);
    // Both paintings begin with a red pixel, so the first one can't tell them apart. The last can:
    // its red value is 230 in the stroke's sheet and 255 in Next's.
    engine::Color32 rest{};
    {
        auto image = engine::ImageCodec::DecodePng(*engine::ReadFileBytes(File("OtherMode")));
        ASSERT_TRUE(image.ok());
        rest = image->pixels.back();
    }
    EXPECT_EQ(rest.r, 255) << "Next's white sheet, not the stroke's red one";
}

TEST_F(PictureSave, FailedWriteKeepsTheOldFileAndRecord) {
    controller->imageDataList = {ImageData::Untouched("12")};
    ASSERT_TRUE(engine::WriteFileAtomic(File("OtherMode"), std::string("older")).ok());
    // The fault is set after the old file is written, since that write uses the same function and
    // the same file name.
    engine::InjectAtomicWriteFault(engine::AtomicWriteFault::OnRename, "12.png");
    // 800 white pixels are over the limit of 700, so the save takes the unfinished path and aims
    // at the old file. Had it landed, the record would have gone from 2 to 1.
    Paint(kRed, 800, kWhite);
    Save(true);
    EXPECT_EQ(engine::ReadFileText(File("OtherMode")).value_or(""), "older");
    const ImageData* record = Record(controller->imageDataList);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->SequenceNumber, 2) << "the record is booked only after a write that landed";
}

TEST(CompletionTest, CountsStopOnePastTheLimit) {
    std::vector<engine::Color32> paint(5000, kWhite);
    // An empty outline leaves every pixel open. All 5000 are white, yet the count ends at 701,
    // which is enough to know that more than 700 are left.
    EXPECT_EQ(game::picturesave::CountOpenWhite(paint, {}, 250, 701), 701);
    EXPECT_EQ(game::picturesave::CountDiffering(paint, kRed, 2001), 2001);
    std::vector<engine::Color32> outline(5000, engine::Color32{0, 0, 0, 250});
    EXPECT_EQ(game::picturesave::CountOpenWhite(paint, outline, 250, 701), 0) << "alpha 250 is a line";
    // One step below the threshold of 250 opens this single pixel, so exactly one white pixel
    // counts.
    outline[3].a = 249;
    EXPECT_EQ(game::picturesave::CountOpenWhite(paint, outline, 250, 701), 1);
}

}  // namespace
