// The capture camera: a worksheet capture lands as "Child_1.jpg" with one callback, a second capture while one is
// under way is refused, two colour-rain results land under different names in both of their folders, a picture
// still held keeps its capture while the camera captures again (its file the very pixels it shows), and a camera
// gone before its write lands still writes the whole picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/capture/CameraScript.h"
#include "game/core/save/FileWriter.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// Builds a screen with one flat board of 120 x 80. Its blue of 0.9 is 229.5 as a byte, which is
// why the tests look for 230 with a tolerance of 2. The tests create their runtime before calling
// this.
engine::GameObject& Board() {
    engine::GameObject& root = engine::GameObject::CreateUI("Screen");
    root.AddComponent<engine::Canvas>();
    engine::GameObject& board = engine::AddUIObject(root, "Board", engine::Placement::Centre({120, 80}));
    board.AddComponent<engine::Image>().SetColor({0.2f, 0.6f, 0.9f, 1});
    return board;
}

int FilesIn(const fs::path& folder) {
    std::error_code error;
    int n = 0;
    // A folder that cannot be opened sets the error code and ends the loop at once, so a missing
    // folder counts as 0 files.
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); ++it)
        n += it->path().extension() == ".png" ? 1 : 0;
    return n;
}

TEST(CameraScript, WorksheetCaptureWritesOneJpgAndCallsBackOnce) {
    testsupport::TestRuntime runtime;
    CameraScript& camera = CameraScript::Ensure();
    camera.CapturedScreen_Obj = &Board();
    int calls = 0;
    std::string called;
    ASSERT_TRUE(camera.loadScreenForCapture([&](const std::string& path) {
        ++calls;
        called = path;
    }));
    // The refused callback raises the same counter, so the final count of 1 also proves that it
    // was never called.
    EXPECT_FALSE(camera.loadScreenForCapture([&](const std::string&) { ++calls; })) << "one capture at a time";
    ASSERT_TRUE(runtime.RunUntil([&] { return calls > 0; }));
    const fs::path expected = engine::Application::persistentDataPath() / "Child_1.jpg";
    EXPECT_EQ(called, expected.string());
    EXPECT_TRUE(fs::exists(expected));
    EXPECT_EQ(camera.dummyTexture->width(), 120);
    ASSERT_TRUE(runtime.RunUntil([&] { return !camera.busy(); }));
    // Another second is run after the camera has become idle, so that a late second callback would
    // still be counted.
    runtime->RunFor(1.0);
    EXPECT_EQ(calls, 1);
}

TEST(CameraScript, TwoRainResultsLandInBothFolders) {
    testsupport::TestRuntime runtime;
    CameraScript& camera = CameraScript::Ensure();
    engine::GameObject& board = Board();
    const fs::path data = engine::Application::persistentDataPath();
    for (int i = 1; i <= 2; ++i) {
        camera.CapturedScreen_Obj = &board;
        auto picture = camera.CaptureFinalImageForColorRainMode();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(runtime.RunUntil([&] { return !camera.busy(); }));
        // The count must grow with each capture; a second result written under the first one's
        // name would leave it at 1.
        EXPECT_EQ(FilesIn(data / "colorrain"), i);
        EXPECT_EQ(FilesIn(data / "ArtGallery"), i);
        EXPECT_TRUE(fs::exists(camera.CapturedImage_path));
        // Row 40, column 60 is the middle of the 120 x 80 picture.
        EXPECT_NEAR(picture->GetPixels32()[picture->width() * 40 + 60].b, 230, 2) << "the board's colour";
    }
}

TEST(CameraScript, HeldPictureKeepsItsCaptureAndTheFileIsWhatTheNextOneShows) {
    testsupport::TestRuntime runtime;
    CameraScript& camera = CameraScript::Ensure();
    engine::GameObject& board = Board();
    auto capture = [&] {
        camera.CapturedScreen_Obj = &board;
        auto picture = camera.CaptureFinalImageForColorRainMode();
        // Waiting until the camera is idle lets the capture finish before its pixels or its file
        // are read. A null picture skips the wait and fails the check.
        EXPECT_TRUE(picture && runtime.RunUntil([&] { return !camera.busy(); }));
        return picture;
    };
    auto blue = capture();
    ASSERT_NE(blue, nullptr);
    // A copy of the pixels is kept, because comparing the picture with itself later could not
    // reveal that it had been drawn over.
    const std::vector<engine::Color32> blueShown = blue->GetPixels32();
    EXPECT_NEAR(blueShown[120 * 40 + 60].b, 230, 2);

    // The camera draws again, at the same size, while the first picture is still on show.
    board.GetComponent<engine::Image>()->SetColor({0.9f, 0.1f, 0.1f, 1});
    auto red = capture();
    ASSERT_NE(red, nullptr);
    EXPECT_NE(red.get(), blue.get());
    EXPECT_EQ(blue->GetPixels32(), blueShown) << "the held picture is not drawn over";
    EXPECT_NEAR(red->GetPixels32()[120 * 40 + 60].r, 230, 2);

    // Wider, with nobody holding the last picture.
    red.reset();
    board.rectTransform()->SetSizeDelta({140, 80});
    auto wide = capture();
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->width(), 140);
    // Column 139 lies beyond the old width of 120, so it has the board's red only if the whole new
    // width was drawn.
    EXPECT_NEAR(wide->GetPixels32()[140 * 40 + 139].r, 230, 2) << "the new right edge is drawn";
    auto bytes = engine::ReadFileBytes(camera.CapturedImage_path);
    ASSERT_TRUE(bytes);
    auto saved = engine::ImageCodec::DecodePng(*bytes);
    ASSERT_TRUE(saved.ok());
    // PNG is lossless, so the decoded pixels can be compared exactly, with no tolerance.
    EXPECT_EQ(saved->pixels, wide->pixelData()) << "the file holds exactly what the picture shows";
}

TEST(CameraScript, CameraGoneBeforeItsWriteLandsStillWritesThePicture) {
    // The folder is chosen outside the inner block, so its path is still at hand once the runtime
    // is gone.
    const fs::path data = testsupport::FreshFolder();
    {
        testsupport::TestRuntime runtime(engine::RuntimeOptions{.dataFolder = data});
        CameraScript& camera = CameraScript::Ensure();
        camera.CapturedScreen_Obj = &Board();
        ASSERT_NE(camera.CaptureFinalImageForColorRainMode(), nullptr);
        runtime->Frame();  // drawn and handed to the writer
    }
    // The block's end has destroyed the runtime while the write may still be pending. The folder
    // is read only after the writer has finished, or the file could be missing or incomplete.
    game::FinishWrites();
    int written = 0;
    for (const auto& entry : fs::directory_iterator(data / "colorrain")) {
        auto bytes = engine::ReadFileBytes(entry.path());
        ASSERT_TRUE(bytes);
        auto saved = engine::ImageCodec::DecodePng(*bytes);
        ASSERT_TRUE(saved.ok());
        // The size is checked before the pixel is read, as a shorter picture would put the index
        // 120 * 40 + 60 = 4860 out of range.
        ASSERT_EQ(saved->pixels.size(), 120u * 80u);
        EXPECT_NEAR(saved->pixels[120 * 40 + 60].b, 230, 2);
        ++written;
    }
    // Without this count an empty folder would pass, since the loop's checks would not run at all.
    EXPECT_EQ(written, 1);
}

}  // namespace
