/*
 * Checks the raster side of rendering pixel by pixel: batched quads, blits, copies, pooled
 * temporary targets and multisampled render textures. Drawing goes into a target's samples, and
 * reading resolves those samples into one colour per pixel, so many tests write on one side and
 * check the other. Code that writes through a raw buffer pointer must announce it, with
 * SamplesWritten for samples or PixelsChanged for pixels, before the other side is read. The
 * active target, the temporary pool and the raster thread count are shared through static calls,
 * so tests that change the active target or thread count put it back.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Color32;
using engine::Graphics;
using engine::RenderTexture;
using engine::Texture2D;
using render_test::At;

TEST(Graphics, ReadBackMatchesTheReferenceImage) {
    auto target = std::make_shared<RenderTexture>(8, 6);
    target->SetAntiAliasing(4);
    target->Clear({0, 0, 0, 0});
    {
        // The batch lives in its own scope and is gone before the target is read; no explicit
        // Flush is made here.
        engine::QuadBatch batch(*target);
        batch.AddRect({0, 0, 4, 2}, {1, 0, 0, 1});
        batch.AddRect({4, 2, 4, 4}, {0, 1, 0, 0.5f});
        // Row 0 is the bottom row, so y 5 of 6 puts this white pixel in the top left corner.
        batch.AddRect({0, 5, 1, 1}, {1, 1, 1, 1});
    }
    // ReadPixels takes its source from the active target, so the target must be set first. It is
    // reset to null afterwards so that later reads do not pick it up.
    Graphics::SetActiveTarget(target);
    Texture2D readBack(8, 6);
    readBack.ReadPixels({0, 0, 8, 6}, 0, 0);
    Graphics::SetActiveTarget(nullptr);

    auto bytes = engine::ReadFileBytes(COLOURING_FIXTURES "/render/readback.png");
    ASSERT_TRUE(bytes);
    // The 1 x 1 size is a placeholder: LoadImage gives the texture the picture's size. The
    // comparison below then also fails if the file does not hold 48 pixels.
    Texture2D reference(1, 1);
    ASSERT_TRUE(reference.LoadImage(*bytes));
    EXPECT_EQ(readBack.GetPixels32(), reference.GetPixels32());
}

TEST(Graphics, ScaledBlitsSampleAtDestinationPixelCentres) {
    Texture2D source(4, 4);
    source.SetWrapMode(engine::TextureWrapMode::Clamp);
    // Each texel gets a red value of its own, x * 40 + y * 4, so the result tells which texel was
    // sampled. The largest is 132, which fits in a byte.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 40 + y * 4), 0, 0, 255));
    RenderTexture half(2, 2);
    source.SetFilterMode(engine::FilterMode::Point);
    Graphics::Blit(source, &half);
    // Centre of destination pixel 0 lies at source 1.0: point sampling takes texel 1.
    EXPECT_EQ(At(half, 0, 0).r, 44);
    // Destination pixel 1 has its centre at 1.5 * 2 = 3.0 in the source, which selects texel 3 on
    // both axes.
    EXPECT_EQ(At(half, 1, 1).r, 3 * 40 + 3 * 4);
    source.SetFilterMode(engine::FilterMode::Bilinear);
    Graphics::Blit(source, &half);
    // Bilinear at the corner between four texels averages them.
    EXPECT_EQ(At(half, 0, 0).r, (0 + 40 + 4 + 44) / 4);
    // Here the sample point is x 3.0, y 1.0, where texels 2 and 3 of rows 0 and 1 meet: 408 / 4 =
    // 102.
    EXPECT_EQ(At(half, 1, 0).r, (80 + 120 + 84 + 124) / 4);

    RenderTexture up(8, 8);
    source.SetFilterMode(engine::FilterMode::Point);
    Graphics::Blit(source, &up);
    // Enlarging halves the coordinates: pixel 7 has its centre at 7.5 / 2 = 3.75 and pixel 6 at
    // 3.25, so both take texel 3, while row 0 falls at 0.25 and takes texel 0.
    EXPECT_EQ(At(up, 7, 0).r, 120);
    EXPECT_EQ(At(up, 6, 7).r, 132);
}

TEST(Graphics, CopiesNeedMatchingSizesAndReachEverySample) {
    Texture2D source(3, 3);
    source.Fill({10, 20, 30, 255});
    RenderTexture target(3, 3);
    target.SetAntiAliasing(4);
    ASSERT_TRUE(Graphics::CopyTexture(source, target));
    EXPECT_EQ(At(target, 2, 2), Color32(10, 20, 30, 255));
    // Drawing after a copy blends over the copied samples, not over stale ones.
    engine::QuadBatch(target).AddRect({0, 0, 3, 3}, {0, 0, 0, 0.5f});
    // Black at half alpha halves each colour channel, and alpha stays full because 0.5 + 1 * 0.5 =
    // 1. Samples missed by the copy would pull the resolved mean away from these values.
    EXPECT_EQ(At(target, 1, 1), Color32(5, 10, 15, 255));
    RenderTexture other(4, 3);
    EXPECT_FALSE(Graphics::CopyTexture(source, other));
    // The region form takes source x, y, width and height, then the destination corner. It fills
    // columns 2 and 3 of rows 0 and 1, so (3, 1) is written and (1, 1) stays empty.
    ASSERT_TRUE(Graphics::CopyTexture(source, 1, 1, 2, 2, other, 2, 0));
    EXPECT_EQ(At(other, 3, 1), Color32(10, 20, 30, 255));
    EXPECT_EQ(At(other, 1, 1), Color32(0, 0, 0, 0));
    // A 2 x 2 region starting at (2, 2) would reach column 4 of a source 3 wide. It is refused as
    // a whole, not clipped.
    EXPECT_FALSE(Graphics::CopyTexture(source, 2, 2, 2, 2, other, 0, 0));
}

TEST(Graphics, BlitWithMaterialDrawsThroughItsShader) {
    auto source = std::make_shared<Texture2D>(2, 2);
    source->Fill({200, 100, 50, 255});
    RenderTexture dest(4, 4);
    auto material = engine::Material::Create("Sprites/Default");
    material->SetColor(Color(0.5f, 1, 1, 1));
    Graphics::Blit(source, &dest, *material);
    // The material's colour multiplies the texel: red 200 * 0.5 = 100, while the other channels
    // are multiplied by 1.
    EXPECT_EQ(At(dest, 3, 3), Color32(100, 100, 50, 255));
}

TEST(Graphics, TemporaryTargetsAreReusedAndFreedWhenIdle) {
    auto a = RenderTexture::GetTemporary(17, 9, 0, 4);
    EXPECT_EQ(a->antiAliasing(), 4);
    RenderTexture::ReleaseTemporary(a);
    // A released target is matched by size even when its sample count differs, and the new count
    // is applied to the same object. Whoever released it must not go on using it.
    auto b = RenderTexture::GetTemporary(17, 9, 0, 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->antiAliasing(), 1);
    // The first target is in use again, so a request of the same size must produce a second one.
    auto c = RenderTexture::GetTemporary(17, 9);
    EXPECT_NE(b, c);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(c);
    size_t before = Graphics::temporaryCount();
    for (int i = 0; i < 40; ++i)
        Graphics::EndFrame();
    // Both targets were idle through the 40 frames and must be gone. The bound is an upper limit
    // because targets left in the pool by other tests may expire in the same frames.
    EXPECT_LE(Graphics::temporaryCount(), before - 2);
}

TEST(QuadBatch, ClipAndAlphaApplyAndChangesFlush) {
    RenderTexture t(10, 10);
    {
        engine::QuadBatch batch(t);
        batch.SetClipRect(engine::PixelRect{0, 0, 5, 10});
        batch.SetAlpha(0.5f);
        batch.AddRect({0, 0, 10, 10}, {1, 1, 1, 1});
        // The first rectangle must keep the clip and alpha that were set when it was added, so
        // changing them has to close its draw call.
        batch.SetClipRect(std::nullopt);
        batch.SetAlpha(1);
        batch.AddRect({9, 9, 1, 1}, {0, 0, 1, 1});
        // Flushing before the count is read includes the last rectangle, which would otherwise
        // still be waiting.
        batch.Flush();
        EXPECT_EQ(batch.drawCalls(), 2);
    }
    // White at half alpha over an empty target stores 0.5 * 255 = 127.5, rounded to 128, in colour
    // and alpha alike. The clip ends at x 5, so column 4 is the last one drawn.
    EXPECT_EQ(At(t, 4, 4), Color32(128, 128, 128, 128));
    EXPECT_EQ(At(t, 5, 4), Color32(0, 0, 0, 0));
    EXPECT_EQ(At(t, 9, 9), Color32(0, 0, 255, 255));
}

TEST(QuadBatch, ManyDrawCallsDrawTheSameInBandsAsOneAfterAnother) {
    // A screen's worth of small draws with changing textures, clips and alpha, all overlapping: drawn band by
    // band on several threads they must come out as drawn in order on one.
    auto texture = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            texture->SetPixel32(x, y,
                                Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90,
                                        static_cast<std::uint8_t>((x + y) % 3 ? 200 : 0)));
    // Draws the same fixed scene on a new target with the given thread count. The lambda's deduced
    // return type is a value, so the pixels are copied out before the local target is destroyed.
    auto draw = [&](int threads) {
        engine::RasterWorkers::SetThreadCount(threads);
        RenderTexture t(640, 400);
        t.Clear({0, 0, 0, 255});
        engine::QuadBatch batch(t);
        for (int i = 0; i < 300; ++i) {
            // The strides scatter the rectangles, and some pass the right edge: i = 16 gives x
            // 592, and 592 + 60.5 is beyond 640.
            const float x = static_cast<float>((i * 37) % 600), y = static_cast<float>((i * 53) % 360);
            batch.SetTexture(i % 3 ? texture : nullptr);
            batch.SetClipRect(i % 7 == 0 ? std::optional(engine::PixelRect{i % 200, 20, 300, 250}) : std::nullopt);
            batch.SetAlpha(i % 5 == 0 ? 0.5f : 1.0f);
            batch.AddRect({x, y, 60.5f, 40.25f}, {1, static_cast<float>(i % 4) / 4, 0.5f, 0.8f});
        }
        batch.Flush();
        // Texture changes alone split the 300 rectangles into 200 runs, one plain and then two
        // textured, so passing 200 takes clip or alpha changes too. A low count would mean the
        // scene no longer exercises many draws.
        EXPECT_GT(batch.drawCalls(), 200);
        return t.pixelData();
    };
    // The thread count outlives the test, so it is saved here and restored before the result is
    // checked.
    const int before = engine::RasterWorkers::threadCount();
    const auto single = draw(1);
    const auto several = draw(6);
    engine::RasterWorkers::SetThreadCount(before);
    EXPECT_TRUE(single == several);
}

TEST(RenderTexture, ReadingResolvesEachPixelToTheRoundedMeanOfItsSamples) {
    for (int samples : {2, 4, 8}) {
        RenderTexture t(3, 1);
        t.SetAntiAliasing(samples);
        // Samples of one pixel lie next to each other: sample i of pixel p is at p * samples + i.
        Color32* s = t.sampleData();
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < samples; ++i)
                s[p * samples + i] =
                    Color32(static_cast<std::uint8_t>(i == 0 ? 255 : 0), static_cast<std::uint8_t>(p * 100 + i),
                            static_cast<std::uint8_t>(i % 2), 255);
        t.SamplesWritten();
        const auto& pixels = t.pixelData();
        for (int p = 0; p < 3; ++p) {
            int g = 0, b = 0;
            for (int i = 0; i < samples; ++i) {
                g += p * 100 + i;
                b += i % 2;
            }
            // Adding half the divisor before dividing rounds to nearest. With 4 samples red is
            // (255 + 2) / 4 = 64, and green of pixel 2 is (806 + 2) / 4 = 202.
            EXPECT_EQ(pixels[p], Color32(static_cast<std::uint8_t>((255 + samples / 2) / samples),
                                         static_cast<std::uint8_t>((g + samples / 2) / samples),
                                         static_cast<std::uint8_t>((b + samples / 2) / samples), 255))
                << samples << " samples, pixel " << p;
        }
    }
}

TEST(RenderTexture, AClearWaitsForTheNextUseAndADroppedOneLeavesTheSamplesAsTheyWere) {
    for (int samples : {1, 4}) {
        RenderTexture t(4, 2);
        t.SetAntiAliasing(samples);
        t.Clear({10, 20, 30, 255});
        t.Clear({40, 50, 60, 255});  // the later clear wins
        EXPECT_EQ(At(t, 3, 1), Color32(40, 50, 60, 255)) << samples << " samples";
        t.sampleData()[0] = Color32(1, 2, 3, 255);
        t.SamplesWritten();
        // The revision identifies the sample contents: a pending clear changes it at once, and
        // dropping that clear must bring this same value back, since nothing was overwritten.
        const std::uint64_t drawn = t.samplesRevision();
        t.Clear({200, 0, 0, 255});
        EXPECT_NE(t.samplesRevision(), drawn);
        t.DiscardPendingClear();
        EXPECT_EQ(t.samplesRevision(), drawn) << "the samples are those drawn before the dropped clear";
        EXPECT_EQ(At(t, 3, 1), Color32(40, 50, 60, 255)) << samples << " samples";
        t.Clear({0, 200, 0, 255});
        Color32* written = t.sampleData();  // a write makes the clear first
        written[0] = Color32(9, 9, 9, 255);
        t.SamplesWritten();
        EXPECT_NE(t.samplesRevision(), drawn);
        EXPECT_EQ(At(t, 3, 1), Color32(0, 200, 0, 255)) << samples << " samples";
    }
}

// The sample buffer is made only when drawing needs it: whatever the target held before (pixels written
// directly, a clear, another sample count) is what the samples start from.
TEST(RenderTexture, SamplesMadeOnFirstDrawHoldWhatTheTargetHeld) {
    RenderTexture t(4, 2);
    auto& pixels = t.mutablePixelData();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color32(static_cast<std::uint8_t>(10 * i), 7, 0, 255);
    // Pixels were written directly, so the target is told before samples are built from them.
    t.PixelsChanged();
    t.SetAntiAliasing(4);
    Color32* samples = t.sampleData();
    for (int s = 0; s < 4; ++s)
        samples[s] = Color32(200, 200, 200, 255);  // pixel (0, 0) drawn over
    t.SamplesWritten();
    EXPECT_EQ(At(t, 0, 0), Color32(200, 200, 200, 255));
    // Pixel (3, 1) has index 1 * 4 + 3 = 7, hence red 70.
    EXPECT_EQ(At(t, 3, 1), Color32(70, 7, 0, 255)) << "an undrawn pixel keeps its colour";
    t.SetAntiAliasing(1);
    EXPECT_EQ(At(t, 0, 0), Color32(200, 200, 200, 255));
    EXPECT_EQ(At(t, 3, 1), Color32(70, 7, 0, 255));

    for (Color32 clear : {Color32(0, 0, 0, 0), Color32(1, 2, 3, 4)}) {
        RenderTexture c(3, 3);
        c.SetAntiAliasing(8);
        c.Clear(clear);
        c.SetAntiAliasing(2);  // still all the clear's colour
        // With 2 samples a pixel, index 5 is the second sample of pixel 2, that is (2, 0). Its
        // other sample keeps the clear colour, so it resolves to the rounded mean with 255: 0
        // gives 128 and 4 gives 130.
        c.sampleData()[5] = Color32(255, 255, 255, 255);
        c.SamplesWritten();
        EXPECT_EQ(At(c, 0, 0), clear);
        EXPECT_EQ(At(c, 2, 2), clear);
        const auto mean = [](std::uint8_t v) { return static_cast<std::uint8_t>((v + 255 + 1) / 2); };
        EXPECT_EQ(At(c, 2, 0), Color32(mean(clear.r), mean(clear.g), mean(clear.b), mean(clear.a)));
    }
}

// ToTexture2D gives the picture away without a copy when the samples keep it; the target reads the same picture
// afterwards either way and goes on drawing and clearing as before.
TEST(RenderTexture, ATextureOfThePictureLeavesTheTargetAsItWas) {
    for (int samples : {1, 4}) {
        SCOPED_TRACE(samples);
        RenderTexture t(5, 3);
        t.SetAntiAliasing(samples);
        t.Clear({0, 0, 0, 0});
        Color32* written = t.sampleData();
        for (int s = 0; s < samples; ++s)
            written[(2 * 5 + 4) * samples + s] = Color32(9, 8, 7, 255);
        t.SamplesWritten();
        // This is a copy, not a reference, so it still holds the old picture after the target
        // hands out its buffer or is cleared.
        const engine::PixelBuffer before = t.pixelData();
        const auto texture = t.ToTexture2D();
        EXPECT_EQ(texture->width(), 5);
        EXPECT_EQ(texture->height(), 3);
        EXPECT_TRUE(std::ranges::equal(texture->GetPixels32(), before));
        EXPECT_TRUE(t.pixelData() == before);
        t.Clear({5, 5, 5, 255});
        EXPECT_EQ(At(t, 4, 2), Color32(5, 5, 5, 255));
        EXPECT_TRUE(std::ranges::equal(texture->GetPixels32(), before)) << "the texture is its own";
    }
}
