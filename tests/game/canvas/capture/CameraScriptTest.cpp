// The capture camera: a worksheet capture lands as "Child_1.jpg" with one callback, a second capture while one is
// under way is refused, and two colour-rain results land under different names in both of their folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/capture/CameraScript.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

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
    EXPECT_FALSE(camera.loadScreenForCapture([&](const std::string&) { ++calls; })) << "one capture at a time";
    ASSERT_TRUE(runtime.RunUntil([&] { return calls > 0; }));
    const fs::path expected = engine::Application::persistentDataPath() / "Child_1.jpg";
    EXPECT_EQ(called, expected.string());
    EXPECT_TRUE(fs::exists(expected));
    EXPECT_EQ(camera.dummyTexture->width(), 120);
    ASSERT_TRUE(runtime.RunUntil([&] { return !camera.busy(); }));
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
        EXPECT_EQ(FilesIn(data / "colorrain"), i);
        EXPECT_EQ(FilesIn(data / "ArtGallery"), i);
        EXPECT_TRUE(fs::exists(camera.CapturedImage_path));
        EXPECT_NEAR(picture->GetPixels32()[picture->width() * 40 + 60].b, 230, 2) << "the board's colour";
    }
}

}  // namespace
