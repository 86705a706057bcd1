/*
 * Paints strokes and taps through the fixture's painter and compares the paint, pixel by pixel,
 * with the region each pixel belongs to. Input is in world units with the origin at the centre of
 * the paint, while pixels are counted from a corner; one unit is one pixel, so adding half the
 * width and height converts between them. Strokes and taps queue draws and Render puts them on the
 * paint, so it has to run before pixels are read.
 */
#include <gtest/gtest.h>

#include "tests/game/canvas/brush/BrushTestCanvas.h"

using brushtest::BrushCanvasTest;
using brushtest::kH;
using brushtest::kW;
using brushtest::RegionAt;
using engine::Color32;

namespace {
const Color32 kWhite{255, 255, 255, 255};
}

TEST_F(BrushCanvasTest, RegionBrushesNeverLeaveTheRegionOfTheStrokeOrigin) {
    // Strokes that start inside one region and sweep over its borders, with and without jitter.
    struct Case {
        const char* brush;
        engine::Vector2 from, to;
        float size;
    };
    const Case cases[] = {
        {"Glitter", {-40, 0}, {260, 40}, 90},  // left half over the border and across the disc
        {"Glitter", {200, 0}, {330, 0}, 50},   // inside the disc, out into the right half
        {"Paint", {100, -100}, {-100, 100}, 90},
        {"Crayon", {-300, 0}, {300, 0}, 50},
    };
    for (const Case& k : cases) {
        paint->Clear(kWhite);
        ASSERT_TRUE(painter->SelectBrush(k.brush));
        painter->SetColor({0.9f, 0.4f, 0.1f, 1});
        painter->SetSize(k.size);
        painter->canvas().BrushSize = k.size;
        painter->BeginStroke(0, k.from);
        // Twelve equal steps with a Render after each, so the region limit has to hold across many
        // partial draws. The first Glitter case moves 25 units to the right per step, from -40 to
        // 260.
        for (int i = 1; i <= 12; ++i) {
            const float t = i / 12.0f;
            painter->MoveStroke(0, k.from + (k.to - k.from) * t);
            painter->Render();
        }
        painter->EndStroke(0, k.to);
        painter->Render();

        // World to pixel: x = -40 gives 405 and y = 0 gives 296, which RegionAt places in the left
        // half.
        const Color32 origin = RegionAt(static_cast<int>(k.from.x + kW / 2.0f), static_cast<int>(k.from.y + kH / 2.0f));
        int changed = 0, outside = 0, notOpaque = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color32 p = Pixel(x, y);
                notOpaque += p.a != 255;
                if (p == kWhite)
                    continue;
                ++changed;
                outside += !(RegionAt(x, y) == origin);
            }
        // A stroke that drew nothing would pass the two checks below, so a minimum of painted
        // pixels is asked for first.
        EXPECT_GT(changed, 1000) << k.brush;
        EXPECT_EQ(outside, 0) << k.brush << " from " << k.from.x;
        EXPECT_EQ(notOpaque, 0) << k.brush;
    }
}

TEST_F(BrushCanvasTest, ATapFillsExactlyTheTappedRegion) {
    Mode("TapToFill");
    struct Case {
        const char* brush;
        const char* tool;
        engine::Vector2 at;
    };
    // The disc inside the right half, the left half against three paint edges, the right half around the disc.
    for (const Case& k :
         {Case{"Bucket", "WaterColorMode", {210, 10}}, Case{"Bucket", "WaterColorMode", {-300, 200}},
          Case{"Bucket", "WaterColorMode", {400, -250}}, Case{"Paint", "CrayonColorMode", {-200, 100}}}) {
        paint->Clear(kWhite);
        ASSERT_TRUE(painter->SelectBrush(k.brush));
        painter->lineConfig().SelectedMode = k.tool;
        painter->SetColor({0.2f, 0.6f, 0.4f, 1});
        painter->Tap(k.at);
        painter->Render();
        const Color32 origin = RegionAt(static_cast<int>(k.at.x + kW / 2.0f), static_cast<int>(k.at.y + kH / 2.0f));
        const Color32 expected = Color32::From({0.2f, 0.6f, 0.4f, 1});
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Counts both kinds of mistake at once: a pixel of the tapped region without the
                // fill colour, and a pixel of another region that is no longer white. The
                // comparison is exact, so a blended pixel on a region's border counts as wrong
                // too.
                const Color32 want = RegionAt(x, y) == origin ? expected : kWhite;
                wrong += !(Pixel(x, y) == want);
            }
        EXPECT_EQ(wrong, 0) << k.brush << " at " << k.at.x << "," << k.at.y;
    }
}

TEST_F(BrushCanvasTest, ErasedPixelsBecomeExactlyTheBackgroundColour) {
    struct Case {
        engine::Color background;
    };
    for (const Case& k : {Case{{1, 1, 1, 1}}, Case{{0, 0, 0, 1}}}) {
        painter->canvas().DefaultBGColor = k.background;
        // The starting colour differs from both backgrounds, so each pixel can be told apart as
        // erased, untouched or a mixture.
        paint->Clear({200, 30, 90, 255});
        ASSERT_TRUE(painter->SelectBrush("Eraser Tool"));
        painter->SetSize(55);
        painter->BeginStroke(0, {-300, 0});
        for (int x = -250; x <= 300; x += 50)
            painter->MoveStroke(0, {static_cast<float>(x), 0});
        painter->EndStroke(0, {300, 0});
        painter->Render();
        const Color32 bg = Color32::From(k.background);
        int erased = 0, other = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color32 p = Pixel(x, y);
                if (p == bg)
                    ++erased;
                else if (!(p == Color32{200, 30, 90, 255}))
                    ++other;  // half-erased pixels would show here
            }
        EXPECT_EQ(other, 0);
        // A stroke 600 units long at size 55 covers roughly 33,000 pixels; the bound of 20,000
        // leaves room for the shape of its ends and edges.
        EXPECT_GT(erased, 500 * 40);
        for (int x = 200; x < 700; x += 25)  // the stroke's middle line is erased all along
            EXPECT_EQ(Pixel(x, kH / 2), bg) << x;
    }
}

TEST_F(BrushCanvasTest, StickersStampTheirImageAtTheStickerSizeAndGlowAddsLight) {
    // All four texels share one colour, so stamped pixels can be compared exactly whether or not
    // neighbouring texels are blended.
    auto sticker = engine::Texture2D::Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            sticker->SetPixel32(x, y, {250, 200, 0, 255});
    sticker->Apply();
    ASSERT_TRUE(painter->SelectBrush("Stamp"));
    painter->lineConfig().SelectedMode = "StickerMode";
    painter->SetTexture(sticker);
    painter->SetColor({1, 1, 1, 1});
    // A stamp of 64 reaches 32 units each way from the centre, so an offset of 30 pixels must show
    // the sticker and one of 34 must not.
    painter->canvas().StickerSize = 64;
    painter->Tap({0, 0});
    painter->Render();
    EXPECT_EQ(Pixel(kW / 2, kH / 2), (Color32{250, 200, 0, 255}));
    EXPECT_EQ(Pixel(kW / 2 + 30, kH / 2 - 30), (Color32{250, 200, 0, 255}));
    EXPECT_EQ(Pixel(kW / 2 + 34, kH / 2), kWhite);  // just outside the 64-unit stamp

    Mode("GlowMode");
    painter->canvas().DefaultBGColor = {0, 0, 0, 1};
    // Added light could not show on white, so the glow is painted on black.
    paint->Clear({0, 0, 0, 255});
    ASSERT_TRUE(painter->SelectBrush("Glow"));
    painter->SetTexture(nullptr);
    painter->BeginStroke(0, {-200, 0});
    painter->MoveStroke(0, {-100, 0});
    painter->EndStroke(0, {0, 0});
    painter->Render();
    // World x = -100 is the middle of the stroke from -200 to 0, on its centre line.
    const Color32 lit = Pixel(kW / 2 - 100, kH / 2);
    EXPECT_GT(lit.r, 200);
    EXPECT_EQ(lit.a, 255);
    EXPECT_EQ(Pixel(kW / 2 - 100, kH / 2 + 80), (Color32{0, 0, 0, 255}));  // beyond the glow's reach
}

// A number tap begins and ends its line as the last point: a solid fill is queued once, not once for each end.
TEST_F(BrushCanvasTest, ATapLineQueuesItsSolidFillOnce) {
    Mode("ColorsByNumbers");
    ASSERT_TRUE(painter->SelectBrush("Bucket"));
    painter->SetColor({0.2f, 0.6f, 0.4f, 1});
    // World (-300, 200) is pixel (145, 496) in the left half, so after the fill (10, 10) must have
    // the colour and (800, 10) must still be white.
    painter->BeginStroke(0, {-300, 200}, true);
    painter->EndStroke(0, {-290, 190});
    // SetUp emptied the queue, so the count covers this line alone. It is read before Render,
    // while the draw is still waiting.
    EXPECT_EQ(engine::Graphics::queuedDrawCount(), 1u);
    painter->Render();
    EXPECT_EQ(Pixel(10, 10), Color32::From({0.2f, 0.6f, 0.4f, 1}));
    EXPECT_EQ(Pixel(800, 10), kWhite);
}
