// Water reveal on the painting canvas: both images of a built-in picture, a load that fails at once when one is
// missing, the reveal test's thresholds on the 128 x 128 copy, and clearing a picture's saved images.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/canvas/water/RevealCount.h"
#include "game/core/controller/GameUIController.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using PinseloPro::Vectrine::ImportResult;

// Each test gets its own runtime, controller and canvas, so the preferences, flags and textures
// one test sets up are not meant to be carried into the next.
class WaterReveal : public testing::Test {
  protected:
    // Members are built before this body runs, so the runtime already exists when the first game
    // object is created.
    WaterReveal() {
        controller = &engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
        canvas = game::pinselo::EnsurePinselo();
        engine::PlayerPrefs::SetInt(game::prefs::kWaterWowModeHelp, 1);
    }

    // True means the load came to an end, not that it worked: the wait stops on both textures or
    // on a failure. Callers check OutlineResult themselves. Call it once per test, since textures
    // left by an earlier load would satisfy the condition at once.
    bool Load(const std::string& name) {
        controller->CurrentModeType = "WaterWow";
        controller->PictureNameList = {name};
        controller->SelectedPictureId = 0;
        canvas->StartCoroutine(canvas->SetTexturedata(""));
        return runtime.RunUntil(
            [&] {
                return (canvas->RegionTexture && canvas->PaintTexture()) ||
                       canvas->OutlineResult == ImportResult::Failed;
            },
            std::chrono::seconds(60));
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testsupport::TestRuntime runtime;
    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
};

TEST_F(WaterReveal, LoadsBothImagesAndTheWaterBrush) {
    ASSERT_TRUE(Load("66"));
    ASSERT_EQ(canvas->OutlineResult, ImportResult::Done) << canvas->OutlineFailure;
    EXPECT_EQ(canvas->SelectedImageName, "66");
    EXPECT_EQ(canvas->OutlineTexture->name(), "66");
    EXPECT_EQ(canvas->OutlineTexture->width(), 890);
    EXPECT_EQ(canvas->RegionTexture->height(), 592);
    // The wait in Load ends as soon as the textures exist. The brush settings are read only after
    // these further steps.
    runtime->RunFor(0.2);
    auto& settings = *canvas->LineConfig->settings;
    EXPECT_EQ(settings.Texture, canvas->RegionTexture);
    EXPECT_EQ(settings.Brush, canvas->patternbrush);
    EXPECT_EQ(settings.ModeType, "WaterWow");
    EXPECT_NE(canvas->SelectedParticle.get(), nullptr);
    // A fresh sheet is all white: nothing revealed yet.
    EXPECT_EQ(game::water::WhitePixelsAt128(*canvas->PaintTexture()), 128 * 128);
}

TEST_F(WaterReveal, AMissingImageFailsTheLoadAtOnce) {
    // Load still returns true here, because the failure itself ends the wait. A false would mean
    // that neither outcome came within the 60 seconds.
    ASSERT_TRUE(Load("999"));
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Failed);
    EXPECT_TRUE(canvas->SelectedImageName.empty());
}

// Counts are out of 128 x 128 = 16384 pixels, so 6000 is about 37 % still white, 200 about 1.2 %
// and 120 about 0.7 %. The cases sit on both sides of each limit: above 6000 the half flag keeps
// its value, from 201 to 6000 it is set, from 121 to 200 the brush alpha becomes 1, and at 120 or
// fewer the picture also counts as revealed.
TEST_F(WaterReveal, RevealThresholds) {
    ASSERT_TRUE(Load("66"));
    runtime->RunFor(0.2);
    struct Case {
        int white;
        bool halfBefore;
        float alpha;
        bool revealed;
        bool halfAfter;
    };
    const Case cases[] = {
        {6001, false, 0, false, false}, {6001, true, 0, false, true},  {6000, false, 0, false, true},
        {201, false, 0, false, true},   {200, false, 1, false, false}, {121, false, 1, false, false},
        {120, true, 1, true, false},    {0, false, 1, true, false},
    };
    for (const Case& c : cases) {
        // All cases share one canvas, so the flags and the alpha are put back before each call. An
        // alpha of 1 afterwards can then only come from this count.
        canvas->IswaterWowModeimageCompleted = false;
        canvas->IsHalfImageRevealed = c.halfBefore;
        canvas->LineConfig->settings->Color.SetAlpha(0);
        canvas->OnRevealCount(c.white);
        EXPECT_EQ(canvas->IswaterWowModeimageCompleted, c.revealed) << c.white;
        EXPECT_EQ(canvas->IsHalfImageRevealed, c.halfAfter) << c.white;
        EXPECT_FLOAT_EQ(canvas->LineConfig->settings->Color.Alpha(), c.alpha) << c.white;
    }
    // The revealed picture's colour image is copied over the paint.
    runtime->RunFor(0.2);
    // A fresh sheet counts 16384 white pixels, so fewer than 100 shows that the paint was
    // replaced, though no stroke was made.
    EXPECT_LT(game::water::WhitePixelsAt128(*canvas->PaintTexture()), 100);
}

TEST_F(WaterReveal, ClearingDeletesBothImagesAndLeavesOneFreshRecordLast) {
    ASSERT_TRUE(Load("66"));
    const fs::path root = GameUIController::PersistentPath();
    for (const char* folder : {"WaterWowCompleteMode", "WaterWowMode"}) {
        fs::create_directories(root / folder);
        ASSERT_TRUE(engine::WriteFileAtomic(root / folder / "66.png", std::vector<std::uint8_t>{1, 2, 3}).ok());
    }
    // The finished record for 66 starts in front of 67, so the reversed order afterwards shows
    // that it was taken out and a new one appended.
    controller->waterWowimageDataList = {ImageData::FinishedWaterWow("66"), ImageData::Untouched("67")};
    // No name is passed: the picture to clear is the one loaded above.
    canvas->DeleteImageFromPath();
    EXPECT_FALSE(fs::exists(root / "WaterWowCompleteMode" / "66.png"));
    EXPECT_FALSE(fs::exists(root / "WaterWowMode" / "66.png"));
    const auto& list = controller->waterWowimageDataList;
    // Still two records: the old one for 66 must not stay beside the new one.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ImageName, "67");
    EXPECT_EQ(list[1].ImageName, "66");
    EXPECT_FALSE(list[1].isfullcompleted);
    EXPECT_TRUE(list[1].isReset);
    EXPECT_EQ(list[1].SequenceNumber, 3);
}

}  // namespace
