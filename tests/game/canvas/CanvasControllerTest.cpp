// The canvas's vector picture road: the outline pass on its two workers, the outline texture it renders, how a
// failed or stopped pass ends, and the region map of a picture set-up.
#include "game/canvas/CanvasController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "game/core/controller/GameUIController.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "tests/support/TestRuntime.h"

namespace {

using PinseloPro::Vectrine::ImportResult;

// An unreadable fixture gives an empty text, which the outline pass reports as a failed picture,
// so the test fails with a reason instead of throwing here.
std::string Fixture(const std::string& name) {
    return engine::ReadFileText(std::filesystem::path(COLOURING_FIXTURES) / "vector" / name).value_or("");
}

// Holds one canvas and runs outline passes on it. A pass reports through the canvas's public
// fields, so a test starts it, waits for OutlineResult to leave Pending and then reads the
// texture, the failure text or the report.
class CanvasOutline : public testing::Test {
  protected:
    CanvasOutline() {
        engine::GameObject& object = engine::GameObject::Create("Pinselo");
        canvas = &object.AddComponent<CanvasController>();
    }

    // Frames until `done` holds; the workers run in real time, so the frames wait a little for them. The ceiling is
    // real time, generous for a loaded machine, never a count of frames.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = std::chrono::seconds(120)) {
        return runtime.RunUntil(done, ceiling);
    }

    // One outline pass over `svg` with `antialiasing` samples; true when it ended (whatever the result).
    bool Outline(const std::string& svg, int antialiasing = 4) {
        auto material = engine::Material::Create("GUI/Text Shader");
        // The coroutine's first step runs inside this call and sets the result back to Pending.
        // Without that, a second pass in the same test would take the earlier Done for its own.
        canvas->StartCoroutine(canvas->RenderGLToTexture_1(svg, material, antialiasing, engine::FilterMode::Point));
        return RunUntil([&] { return canvas->OutlineResult != ImportResult::Pending; });
    }

    // Row 0 is the bottom of the picture. Call it only after a pass that ended in Done, as a
    // failed one leaves no texture to read.
    engine::Color32 Pixel(int x, int y) const { return canvas->OutlineTexture->GetPixel32(x, y); }

    testsupport::TestRuntime runtime;
    CanvasController* canvas = nullptr;
};

TEST_F(CanvasOutline, MatchesTheReferenceOutline) {
    ASSERT_TRUE(Outline(Fixture("kite.svg")));
    ASSERT_EQ(canvas->OutlineResult, ImportResult::Done);
    const engine::Texture2D& outline = *canvas->OutlineTexture;
    ASSERT_EQ(outline.width(), 890);
    ASSERT_EQ(outline.height(), 592);
    EXPECT_EQ(outline.format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(outline.filterMode(), engine::FilterMode::Point);

    auto bytes = engine::ReadFileBytes(std::filesystem::path(COLOURING_FIXTURES) / "vector" / "kite_outline.png");
    ASSERT_TRUE(bytes.has_value());
    auto reference = engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(reference.ok()) << reference.error();
    // The loop below indexes both images with one counter, so their sizes must agree first.
    ASSERT_EQ(reference->width, 890);
    ASSERT_EQ(reference->height, 592);
    // Edge pixels may move a little with the rasterizer; the lines themselves may not.
    const engine::PixelBuffer& pixels = outline.pixelData();
    int differing = 0;
    double alphaDifference = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The alpha bytes are widened to int before the subtraction, so the difference can go
        // below zero and abs gives the true distance.
        const int d = std::abs(pixels[i].a - reference->pixels[i].a);
        alphaDifference += d;
        // A pixel counts as differing when its alpha is off by more than 64 or its red is off at
        // all. The picture has 890 * 592 = 526880 pixels, of which fewer than 200 may differ. The
        // mean below catches the other case, a slight shift spread over many pixels.
        if (d > 64 || pixels[i].r != reference->pixels[i].r)
            ++differing;
    }
    EXPECT_LT(differing, 200) << "of " << pixels.size();
    EXPECT_LT(alphaDifference / static_cast<double>(pixels.size()), 0.5);
}

TEST_F(CanvasOutline, DrawingIsCentredByItsBoundsWhateverTheDeclaredSize) {
    // A 100 x 50 rectangle far from the origin, in a picture that declares another size.
    ASSERT_TRUE(
        Outline("<svg width='20' height='20' viewBox='0 0 20 20'>"
                "<rect x='1000' y='2000' width='100' height='50' fill='#204060'/></svg>"));
    ASSERT_EQ(canvas->OutlineResult, ImportResult::Done);
    // Centred on 890 x 592, the rectangle covers x from 395 to 495 and y from 271 to 321. The
    // probes lie just inside two opposite corners and two pixels or so beyond the edges.
    EXPECT_EQ(Pixel(445, 296), engine::Color32(0x20, 0x40, 0x60, 255));
    EXPECT_EQ(Pixel(396, 272).a, 255);
    EXPECT_EQ(Pixel(494, 320).a, 255);
    EXPECT_EQ(Pixel(393, 296), engine::Color32(0, 0, 0, 0));  // untouched pixels read (0, 0, 0, 0)
    EXPECT_EQ(Pixel(497, 296), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(Pixel(445, 323), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(Pixel(0, 0), engine::Color32(0, 0, 0, 0));
}

TEST_F(CanvasOutline, PictureTopIsTheTexturesTopRow) {
    // A bar along the top of the drawing; row 0 of the texture is its bottom edge.
    ASSERT_TRUE(
        Outline("<svg><rect width='890' height='10'/><rect y='582' width='10' height='10' fill='red'/>"
                "</svg>"));
    // The small red bar reaches down to y = 592, which makes the bounds exactly the size of the
    // texture, so nothing is shifted. The black bar then fills rows 582 to 591 and the red one
    // rows 0 to 9.
    EXPECT_EQ(Pixel(445, 591).a, 255);
    EXPECT_EQ(Pixel(445, 0).a, 0);
    EXPECT_EQ(Pixel(5, 5), engine::Color32(255, 0, 0, 255));
}

TEST_F(CanvasOutline, FullSizeDrawingFillsEdgeToEdgeAndLargerOnesAreCut) {
    // The second rectangle runs from -500 to 1390 and from -500 to 1092. Its centre is again (445,
    // 296), so 500 units are cut off on each side. With no fill given, SVG paints black.
    for (const char* size : {"width='890' height='592'", "x='-500' y='-500' width='1890' height='1592'"}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Outline(std::string("<svg><rect ") + size + "/></svg>"));
        ASSERT_EQ(canvas->OutlineResult, ImportResult::Done);
        for (auto [x, y] : {std::pair{0, 0}, {889, 0}, {0, 591}, {889, 591}, {445, 296}})
            EXPECT_EQ(Pixel(x, y), engine::Color32(0, 0, 0, 255)) << x << "," << y;
    }
}

TEST_F(CanvasOutline, SamplesDecideTheEdges) {
    const std::string triangle = "<svg><polygon points='0,0 300,100 0,200'/></svg>";
    // Counts the pixels that are neither clear nor opaque. It reads the canvas's texture at each
    // call, so the same lambda serves both passes.
    const auto partial = [&] {
        int count = 0;
        for (const engine::Color32& p : canvas->OutlineTexture->pixelData())
            count += p.a > 0 && p.a < 255;
        return count;
    };
    ASSERT_TRUE(Outline(triangle, 4));
    EXPECT_GT(partial(), 200);  // the slanted edges resolve to partial alpha
    // With a single sample a pixel is either covered or not, so no alpha in between can arise.
    ASSERT_TRUE(Outline(triangle, 1));
    EXPECT_EQ(partial(), 0);  // hard edges
}

// Failure still ends the pass, so Outline returns true and the checks look at the result. Shapes
// inside defs are only defined, not drawn, which makes the third picture valid but empty. The last
// one adds enough spaces to pass the in-place limit, so the same failure has to come back from the
// workers.
TEST_F(CanvasOutline, FailedPictureEndsThePassWithoutAnOutline) {
    struct Case {
        std::string svg;
        const char* why;
    } cases[] = {
        {"", "SVG data was null or empty"},
        {"<svg><rect width='1' height='", "XML error"},
        {"<svg><defs><rect width='10' height='10'/></defs></svg>", "nothing to draw"},
        {"<svg><defs><rect width='10' height='10'/></defs></svg>" +
             std::string(CanvasController::kPictureBytesReadInPlace, ' '),
         "nothing to draw"},  // on the workers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        ASSERT_TRUE(Outline(c.svg));
        EXPECT_EQ(canvas->OutlineResult, ImportResult::Failed);
        EXPECT_EQ(canvas->OutlineTexture, nullptr);
        EXPECT_NE(canvas->OutlineFailure.find(c.why), std::string::npos) << canvas->OutlineFailure;
        // Once the result is out no worker may still be running, whichever way the picture was
        // read.
        EXPECT_FALSE(canvas->importWorkersRunning());
    }
}

TEST_F(CanvasOutline, SmallPictureIsReadInPlaceALargerOneOnWorkersAndBothEndAlike) {
    // The unknown element lets the test follow the importer's report. The padding of the second
    // case comes after the closing tag on the same line, so it changes the length but neither the
    // drawing nor the line number reported.
    const std::string svg = "<svg><rect width='100' height='50' fill='#204060'/><foo><rect/></foo></svg>";
    struct Case {
        const char* where;
        std::string svg;
        bool inPlace;
    } cases[] = {
        {"in place", svg, true},
        {"on workers", svg + std::string(CanvasController::kPictureBytesReadInPlace, ' '), false},
    };
    engine::PixelBuffer firstPixels;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::LogCapture log;
        auto material = engine::Material::Create("GUI/Text Shader");
        canvas->StartCoroutine(canvas->RenderGLToTexture_1(c.svg, material, 4, engine::FilterMode::Point));
        // This also needs each pass to clear the report at its start; otherwise the second case
        // would find the text of the first.
        EXPECT_EQ(!canvas->OutlineReport.empty(), c.inPlace);  // in place it is read before any frame runs
        ASSERT_TRUE(RunUntil([&] { return canvas->OutlineResult != ImportResult::Pending; }));
        ASSERT_EQ(canvas->OutlineResult, ImportResult::Done);
        // In place, neither thread is created. On the workers at least one thread object is still
        // held after the pass has ended.
        EXPECT_EQ(canvas->thread == nullptr && canvas->thread1 == nullptr, c.inPlace);
        EXPECT_NE(canvas->OutlineReport.find("foo element at lines: 1"), std::string::npos) << canvas->OutlineReport;
        EXPECT_TRUE(log.Contains("foo element at lines: 1"));
        EXPECT_GT(canvas->stageTimes.import, 0);
        EXPECT_GT(canvas->stageTimes.build, 0);
        EXPECT_GT(canvas->stageTimes.outline, 0);
        // The first case stores its pixels and the second must match them exactly, with no
        // tolerance.
        if (firstPixels.empty())
            firstPixels = canvas->OutlineTexture->pixelData();
        else
            EXPECT_TRUE(canvas->OutlineTexture->pixelData() == firstPixels);
    }
}

TEST_F(CanvasOutline, DisablingTheCanvasCancelsThePass) {
    auto material = engine::Material::Create("GUI/Text Shader");
    canvas->StartCoroutine(canvas->RenderGLToTexture_1(Fixture("kite.svg"), material, 4, engine::FilterMode::Point));
    canvas->gameObject().SetActive(false);
    // The result changes within SetActive itself, before any frame runs.
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Cancelled);
    // The workers stop a little later than the result, so they are waited for. The frames after
    // that would show a late outline being delivered in spite of the cancel.
    ASSERT_TRUE(RunUntil([&] { return !canvas->importWorkersRunning(); }));
    runtime->RunFrames(3);
    EXPECT_EQ(canvas->OutlineTexture, nullptr);
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Cancelled);
}

TEST_F(CanvasOutline, NewPictureReplacesTheOneBeforeIt) {
    ASSERT_TRUE(Outline("<svg><rect width='10' height='10' fill='red'/></svg>"));
    // Keeps the first texture alive after the canvas moves on. Its red pixel is read again below,
    // which shows that the new pass made its own texture and did not draw over the old one.
    const auto first = canvas->OutlineTexture;
    ASSERT_TRUE(Outline("<svg><rect width='10' height='10' fill='blue'/></svg>"));
    EXPECT_NE(canvas->OutlineTexture, first);
    EXPECT_EQ(Pixel(445, 296), engine::Color32(0, 0, 255, 255));
    EXPECT_EQ(first->GetPixel32(445, 296), engine::Color32(255, 0, 0, 255));

    // A picture started while another is on its way: only the newer one arrives.
    auto material = engine::Material::Create("GUI/Text Shader");
    canvas->StartCoroutine(canvas->RenderGLToTexture_1("<svg><rect width='10' height='10' fill='red'/></svg>", material,
                                                       4, engine::FilterMode::Point));
    // Starts while the red picture is still pending. The extra frames give the red one time to
    // arrive and overwrite the green, which must not happen.
    ASSERT_TRUE(Outline("<svg><rect width='10' height='10' fill='#00ff00'/></svg>"));
    runtime->RunFrames(5);
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Done);
    EXPECT_EQ(Pixel(445, 296), engine::Color32(0, 255, 0, 255));
}

// A headless run plays back alike on a busy machine: a picture read and built on the workers ends on the same frame
// each time, however long the workers take.
TEST_F(CanvasOutline, PictureOnTheWorkersEndsOnTheSameFrameEachTimeInAFixedStepRun) {
    // The equal frame counts are promised only for a fixed step, so the test stops if the runtime
    // was set up otherwise.
    ASSERT_TRUE(runtime->options().fixedStep);
    std::string svg = "<svg>";
    // Adds rectangles until the text is longer than the in-place limit, so the picture goes to the
    // workers whatever that limit is. The remainders keep the positions below 800 and 500.
    for (int i = 0; svg.size() <= CanvasController::kPictureBytesReadInPlace; ++i)
        svg += "<rect x='" + std::to_string(i % 800) + "' y='" + std::to_string(i % 500) +
               "' width='40' height='40' fill='red' stroke='black'/>";
    svg += "</svg>";
    auto material = engine::Material::Create("GUI/Text Shader");
    auto framesToTheOutline = [&] {
        canvas->StartCoroutine(canvas->RenderGLToTexture_1(svg, material, 4, engine::FilterMode::Point));
        int frames = 0;
        // The cap stops a pass that never ends. Two capped runs would give equal counts, which is
        // why Done is checked after each one.
        for (; canvas->OutlineResult == ImportResult::Pending && frames < 1000; ++frames)
            runtime->Frame();
        return frames;
    };
    const int first = framesToTheOutline();
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Done);
    EXPECT_EQ(framesToTheOutline(), first);
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Done);
}

// Adds the controller that a picture set-up reads its mode from. The base constructor runs first,
// so the canvas already exists by then.
class CanvasSetUp : public CanvasOutline {
  protected:
    CanvasSetUp() {
        engine::GameObject& object = engine::GameObject::Create("GameUIController");
        controller = &object.AddComponent<GameUIController>();
    }
    bool SetUpPicture(const std::string& mode, const std::string& svg) {
        // The mode is given both to the controller and to BuildPicture, and the two must agree.
        controller->CurrentModeType = mode;
        canvas->SVGAsset = svg;
        canvas->StartCoroutine(canvas->BuildPicture(mode));
        return RunUntil([&] {
            // Two ways to finish: the region map exists, or the outline pass ended without a
            // texture and no map will follow. Using this twice in one test relies on BuildPicture
            // dropping the earlier map before the first check.
            return canvas->RegionTexture || (canvas->OutlineResult != ImportResult::Pending && !canvas->OutlineTexture);
        });
    }
    GameUIController* controller = nullptr;
};

TEST_F(CanvasSetUp, TapToFillPictureGetsItsRegionsAndRecords) {
    ASSERT_TRUE(SetUpPicture("TapToFill", Fixture("kite.svg")));
    ASSERT_NE(canvas->RegionTexture, nullptr);
    EXPECT_EQ(canvas->RegionTexture->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(canvas->PaintRegionCount, 6);  // the sky, four kite panes and the sun
    ASSERT_EQ(canvas->regionDataList.size(), 6u);
    EXPECT_EQ(canvas->RegionTexture->GetPixel32(0, 0), engine::Color32(0xF5, 0x20, 0x6F, 255));
    // The last record's id equals the number of regions.
    EXPECT_EQ(canvas->regionDataList.back().id, 6);
}

TEST_F(CanvasSetUp, OtherModesScanWithoutRecordsAndColourByNumbersSeeds) {
    ASSERT_TRUE(SetUpPicture("FillColors", Fixture("kite.svg")));
    EXPECT_EQ(canvas->PaintRegionCount, 6);
    EXPECT_TRUE(canvas->regionDataList.empty());

    // One seed at (445, 336), 40 rows above the middle, stands for the whole picture. In this mode
    // regions grow only from seeds, so one region is found where the scan gave six, and the corner
    // stays clear.
    canvas->MyjsonFileDataList = {{engine::Color32(1, 2, 3, 255), 1, 0, 445, 296 + 40, "1"}};
    ASSERT_TRUE(SetUpPicture("ColorsByNumbers", Fixture("kite.svg")));
    EXPECT_EQ(canvas->PaintRegionCount, 1);
    EXPECT_EQ(canvas->RegionTexture->GetPixel32(0, 0), engine::Color32(0, 0, 0, 0));  // no seed: left open
}

TEST_F(CanvasSetUp, FailedPictureGetsNoRegionMap) {
    engine::LogCapture log;
    // The tag is not closed, so reading fails. SetUpPicture still returns true through the second
    // half of its condition.
    ASSERT_TRUE(SetUpPicture("TapToFill", "<svg>"));
    EXPECT_EQ(canvas->RegionTexture, nullptr);
    EXPECT_EQ(canvas->OutlineResult, ImportResult::Failed);
    EXPECT_TRUE(log.Contains("picture not set up"));
}

}  // namespace
