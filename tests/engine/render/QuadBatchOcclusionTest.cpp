// A batch leaves out what later opaque quads hide and what clear ones would not change: the picture must be
// the one the same draws give drawn one batch each, where nothing can be left out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/OcclusionGrid.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Color32;
using engine::QuadBatch;
using engine::Rect;
using engine::RenderTexture;
using engine::Texture2D;

namespace {

// A texture of `fill`, with its top row of `edge` (a picture whose last row is cut by its canvas).
std::shared_ptr<Texture2D> Picture(int w, int h, Color32 fill, Color32 edge) {
    auto t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(
                x, y, y == h - 1 ? edge : Color32(static_cast<std::uint8_t>(fill.r + x * 7), fill.g, fill.b, fill.a));
    t->Apply();
    return t;
}

using Step = std::function<void(QuadBatch&)>;

// Draws the steps into a fresh target, in one batch or each in its own; twice, since what a texture hides is
// only known from its second use on.
engine::PixelBuffer Draw(const std::vector<Step>& steps, bool oneBatch, int samples) {
    RenderTexture target(96, 64);
    target.SetAntiAliasing(samples);
    for (int frame = 0; frame < 2; ++frame) {
        target.Clear({20, 40, 60, 255});
        if (oneBatch) {
            QuadBatch batch(target);
            for (const Step& step : steps)
                step(batch);
        } else {
            for (const Step& step : steps) {
                QuadBatch batch(target);
                step(batch);
            }
        }
    }
    return target.pixelData();
}

}  // namespace

TEST(QuadBatchOcclusion, LeavesOutOnlyWhatCannotShow) {
    auto sprite = Picture(16, 16, {200, 10, 10, 128}, {0, 0, 0, 0});
    auto otherSprite = Picture(16, 16, {10, 100, 10, 200}, {0, 0, 0, 0});
    auto opaque = Picture(24, 20, {10, 200, 10, 255}, {10, 200, 10, 255});
    auto cutEdge = Picture(30, 30, {10, 10, 200, 255}, {90, 90, 90, 100});
    auto clear = Picture(8, 8, {0, 0, 0, 0}, {0, 0, 0, 0});
    cutEdge->SetFilterMode(engine::FilterMode::Point);
    const std::vector<Step> steps = {
        [&](QuadBatch& b) {
            b.SetTexture(sprite);
            b.AddRect({3.3f, 2.7f, 80, 55}, {1, 1, 1, 1});
        },
        [&](QuadBatch& b) {  // under the clipped quad, outside its clip
            b.SetTexture(otherSprite);
            b.AddRect({48, 8, 16, 30}, {1, 1, 1, 1});
        },
        [&](QuadBatch& b) {  // clear corners: changes nothing
            b.SetTexture(opaque);
            b.AddRect({0, 0, 96, 64}, {1, 1, 1, 0});
        },
        [&](QuadBatch& b) {  // a clear texture
            b.SetTexture(clear);
            b.AddRect({10, 10, 40, 40}, {1, 1, 1, 1});
        },
        [&](QuadBatch& b) {  // opaque, at fractions of a pixel, but clipped
            b.SetTexture(opaque);
            b.SetClipRect(engine::PixelRect{0, 0, 40, 64});
            b.AddRect({1.6f, 0.4f, 70.2f, 50.9f}, {1, 1, 1, 1});
            b.SetClipRect(std::nullopt);
        },
        [&](QuadBatch& b) {  // half see-through: hides nothing
            b.SetTexture(opaque);
            b.AddRect({40, 0, 56, 64}, {1, 1, 1, 0.5f});
        },
        [&](QuadBatch& b) {  // opaque but for its top row, stretched; then turned a quarter
            b.SetTexture(cutEdge);
            b.AddRect({50, 5, 45, 50}, {1, 1, 1, 1});
            const engine::Vector3 turned[4] = {{60, 10, 0}, {90, 10, 0}, {90, 30, 0}, {60, 30, 0}};
            b.AddQuad(turned, {0, 0, 1, 1}, {1, 1, 1, 1});
        },
        [&](QuadBatch& b) {  // as images make their quads: corners 0, 1, 2 and 2, 3, 0
            b.SetTexture(cutEdge);
            const QuadBatch::Vertex corners[4] = {{{5, 40, 0}, {0, 0}, {1, 1, 1, 1}},
                                                  {{5, 62.5f, 0}, {0, 1}, {1, 1, 1, 1}},
                                                  {{45, 62.5f, 0}, {1, 1}, {1, 1, 1, 1}},
                                                  {{45, 40, 0}, {1, 0}, {1, 1, 1, 1}}};
            const std::uint32_t indices[6] = {0, 1, 2, 2, 3, 0};
            b.AddTriangles(corners, indices);
        },
        [&](QuadBatch& b) {  // under a stencil nothing is hidden
            static std::vector<std::uint8_t> stencil(96 * 64, 0);
            for (int i = 0; i < 96 * 64; i += 3)
                stencil[static_cast<std::size_t>(i)] = 1;
            b.SetStencil(stencil.data());
            b.SetTexture(opaque);
            b.AddRect({0, 30, 96, 34}, {1, 1, 1, 1});
            b.SetStencil(nullptr);
        },
        [&](QuadBatch& b) {
            b.SetTexture(sprite);
            b.AddRect({20, 20, 30, 30}, {1, 1, 1, 1});
        },
    };
    for (int samples : {1, 4})
        EXPECT_EQ(Draw(steps, true, samples), Draw(steps, false, samples)) << samples << " samples";
}

TEST(QuadBatchOcclusion, APictureWithASoftEdgeHidesOnlyWhatItsOpaqueTexelsCover) {
    auto sprite = Picture(16, 16, {200, 10, 10, 200}, {0, 0, 0, 0});
    auto cutEdge = Picture(30, 30, {10, 10, 200, 255}, {90, 90, 90, 100});
    cutEdge->SetFilterMode(engine::FilterMode::Point);
    const std::vector<Step> steps = {
        [&](QuadBatch& b) {
            b.SetTexture(sprite);
            b.AddRect({10, 58, 30, 6}, {1, 1, 1, 1});   // under the see-through top row only
            b.AddRect({50, 20, 20, 20}, {1, 1, 1, 1});  // hidden
        },
        [&](QuadBatch& b) {
            b.SetTexture(cutEdge);
            b.AddRect({0, 0, 96, 64}, {1, 1, 1, 1});
        },
    };
    EXPECT_EQ(Draw(steps, true, 1), Draw(steps, false, 1));
}

TEST(QuadBatchOcclusion, APictureOpaqueToItsOwnEdgesHidesToThemOnlyWhenItClamps) {
    auto sprite = Picture(16, 16, {200, 10, 10, 200}, {0, 0, 0, 0});
    for (const auto wrap : {engine::TextureWrapMode::Clamp, engine::TextureWrapMode::Repeat}) {
        // Opaque but for its top row: the rows reach the texture's edges, the columns its bottom edge.
        auto backdrop = Picture(40, 30, {10, 10, 200, 255}, {90, 90, 90, 100});
        backdrop->SetWrapMode(wrap);
        const std::vector<Step> steps = {
            [&](QuadBatch& b) {
                b.SetTexture(sprite);
                b.AddRect({0, 0, 20, 6}, {1, 1, 1, 1});    // along the bottom edge
                b.AddRect({90, 20, 6, 20}, {1, 1, 1, 1});  // along the right edge
                b.AddRect({30, 58, 20, 6}, {1, 1, 1, 1});  // under the see-through top row
            },
            [&](QuadBatch& b) {
                b.SetTexture(backdrop);
                b.AddRect({0, 0, 96, 64}, {1, 1, 1, 1});
            },
        };
        for (int samples : {1, 4})
            EXPECT_EQ(Draw(steps, true, samples), Draw(steps, false, samples))
                << samples << " samples, " << (wrap == engine::TextureWrapMode::Clamp ? "clamped" : "repeated");
    }
}

TEST(QuadBatchOcclusion, ATextureThatChangedHidesNoLonger) {
    auto picture = Picture(8, 8, {10, 200, 10, 255}, {10, 200, 10, 255});
    picture->SetFilterMode(engine::FilterMode::Point);
    RenderTexture target(32, 32);
    auto drawFrame = [&] {
        target.Clear({0, 0, 0, 255});
        QuadBatch batch(target);
        batch.AddRect({0, 0, 32, 32}, {1, 0, 0, 1});
        batch.SetTexture(picture);
        batch.AddRect({0, 0, 32, 32}, {1, 1, 1, 1});
    };
    drawFrame();
    drawFrame();
    EXPECT_EQ(render_test::At(target, 5, 5), Color32(10 + 7 * 1, 200, 10, 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture->SetPixel32(x, y, {0, 0, 0, 0});
    picture->Apply();
    drawFrame();
    EXPECT_EQ(render_test::At(target, 5, 5), Color32(255, 0, 0, 255));
}

TEST(OcclusionGrid, HidesWholeTilesOnlyAndKeepsTheTargetsRaggedEdge) {
    engine::OcclusionGrid grid(40, 20);  // tiles of 16: the last column and row are cut short
    grid.Hide(Rect{0.5f, 0, 40, 20}, {0, 0, 40, 20});
    // The first column of tiles is not wholly covered (it starts half a pixel in); the rest are, the ragged
    // ones included.
    EXPECT_EQ(grid.Visible({0, 0, 40, 20}), (engine::PixelRect{0, 0, 16, 20}));
    grid.Hide(Rect{0, 0, 16, 20}, {0, 0, 8, 20});  // clipped: hides nothing whole
    EXPECT_EQ(grid.Visible({0, 0, 40, 20}), (engine::PixelRect{0, 0, 16, 20}));
    grid.Hide(Rect{0, 0, 16, 20}, {0, 0, 40, 20});
    EXPECT_TRUE(grid.Visible({0, 0, 40, 20}).empty());
    grid.Hide(Rect{std::nanf(""), 0, 5, 5}, {0, 0, 40, 20});  // no fault on a NaN
}
