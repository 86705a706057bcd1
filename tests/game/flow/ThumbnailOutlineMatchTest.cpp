// Every built-in picture's card thumbnail (its SVG rendered at a card's size, as the chooser shows it) has its dark
// lines where the canvas's outline pass draws them, once that 890 x 592 outline is box-filtered down to the card's
// size. The two are drawn by different renderers (librsvg; the imported triangle mesh) and centred by different
// rules (the frame fitted and centred; the drawing's bounds centred), so a line pixel may land one pixel off or fall
// under the threshold on one side: each mask's pixels count as matched when the other mask has a line pixel within
// one pixel. A thumbnail of the wrong picture, or one scaled or moved by a few pixels, matches far below the bound.
// COLOURING_COVERAGE_DUMP=folder writes both images and prints the best offset, for authors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SvgRasterizer.h"
#include "game/canvas/CanvasController.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "game/vector/import/VectrineImporter.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace vectrine = PinseloPro::Vectrine;

// A small card: the outline's size divided by four.
constexpr int kCardWidth = CanvasController::OutlineWidth / 4, kCardHeight = CanvasController::OutlineHeight / 4;
// Matched share of the line pixels each way. Every built-in picture matches fully; pictures whose drawing sat 10 to
// 60 canvas pixels off the frame's centre (the canvas centres by the drawing's bounds) matched 0.2 to 0.45.
constexpr double kTolerance = 0.95;

// Dark line pixels: mostly covered and dark, as the pictures' ink is.
struct LineMask {
    int width = 0, height = 0;
    std::vector<char> on;
    int count = 0;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[y * width + x]; }
    void Set(int x, int y, float alpha, float luminance) {
        const bool line = alpha >= 0.4f && luminance < 0.45f;
        on[y * width + x] = line;
        count += line;
    }
};

LineMask MaskOf(const engine::Texture2D& texture) {
    LineMask mask{texture.width(), texture.height(), std::vector<char>(texture.width() * texture.height())};
    const std::vector<engine::Color32> pixels = texture.GetPixels32();
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const engine::Color32 p = pixels[y * mask.width + x];
            mask.Set(x, y, p.a / 255.f, (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / 255.f);
        }
    return mask;
}

// The outline box-filtered by four each way (colour weighted by coverage), then masked.
LineMask DownscaledMaskOf(const engine::Texture2D& outline) {
    LineMask mask{kCardWidth, kCardHeight, std::vector<char>(kCardWidth * kCardHeight)};
    const std::vector<engine::Color32> pixels = outline.GetPixels32();
    const int sx = outline.width() / kCardWidth, sy = outline.height() / kCardHeight;
    for (int y = 0; y < kCardHeight; ++y)
        for (int x = 0; x < kCardWidth; ++x) {
            float alpha = 0, luminance = 0;
            for (int j = 0; j < sy; ++j)
                for (int i = 0; i < sx; ++i) {
                    const engine::Color32 p = pixels[(y * sy + j) * outline.width() + x * sx + i];
                    const float a = p.a / 255.f;
                    alpha += a;
                    luminance += a * (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / 255.f;
                }
            mask.Set(x, y, alpha / (sx * sy), alpha > 0 ? luminance / alpha : 1.f);
        }
    return mask;
}

// The share of `a`'s line pixels that have one of `b`'s within a pixel.
double MatchedShare(const LineMask& a, const LineMask& b) {
    int matched = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!a.At(x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.At(x + dx, y + dy);
            matched += near;
        }
    return a.count == 0 ? 0 : static_cast<double>(matched) / a.count;
}

class ThumbnailOutlineMatch : public ::testing::TestWithParam<const char*> {
  protected:
    ThumbnailOutlineMatch() { vectrine::MainThreadDispatcher::Instance(); }
    testsupport::TestRuntime runtime;
};

TEST_P(ThumbnailOutlineMatch, DarkLinesLieWhereTheOutlinePassDrawsThem) {
    const auto svg = engine::Resources::LoadText(GetParam());
    ASSERT_TRUE(svg.has_value()) << GetParam();

    // The outline pass as the canvas runs it: import, build, the mesh drawn into the outline's target.
    vectrine::ImportSettings settings;
    settings.scale = 1;
    settings.pivot = {0.5f, 0.5f};
    vectrine::VectrineImporter importer(*svg, GetParam(), settings);
    ASSERT_TRUE(importer.Import().ok()) << importer.failure();
    ASSERT_TRUE(importer.Build()) << importer.failure();
    ASSERT_TRUE(runtime.RunUntil([&importer] { return importer.mesh != nullptr; }));
    auto material = engine::Material::Create("GUI/Text Shader");
    ASSERT_NE(material, nullptr);
    const auto outline = CanvasController::RenderOutline(*importer.mesh, *material, 4, engine::FilterMode::Point);

    auto thumbnail = engine::SvgRasterizer::Render(*svg, kCardWidth, kCardHeight);
    ASSERT_TRUE(thumbnail.ok()) << thumbnail.error();

    if (const char* dump = std::getenv("COLOURING_COVERAGE_DUMP")) {
        std::string stem = GetParam();
        std::replace(stem.begin(), stem.end(), '/', '_');
        for (const auto& [texture, suffix] : {std::pair{outline, "-outline.png"}, std::pair{*thumbnail, "-card.png"}})
            if (auto png = texture->EncodeToPNG(); png.ok())
                (void)engine::WriteFileAtomic(std::filesystem::path(dump) / (stem + suffix), *png);
    }
    const LineMask card = MaskOf(**thumbnail), canvas = DownscaledMaskOf(*outline);
    ASSERT_GT(card.count, 50) << "the thumbnail has lines";
    ASSERT_GT(canvas.count, 50) << "the outline has lines";
    if (std::getenv("COLOURING_COVERAGE_DUMP")) {
        double best = 0;
        int bx = 0, by = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                LineMask moved = canvas;
                for (int y = 0; y < moved.height; ++y)
                    for (int x = 0; x < moved.width; ++x)
                        moved.on[y * moved.width + x] = canvas.At(x - dx, y - dy);
                const double v = MatchedShare(card, moved);
                if (v > best)
                    best = v, bx = dx, by = dy;
            }
        std::printf("%s: matched %f and %f in place, best %f at %d, %d card pixels\n", GetParam(),
                    MatchedShare(card, canvas), MatchedShare(canvas, card), best, bx, by);
    }
    EXPECT_GE(MatchedShare(card, canvas), kTolerance) << "thumbnail lines the canvas lacks";
    EXPECT_GE(MatchedShare(canvas, card), kTolerance) << "canvas lines the thumbnail lacks";
}

INSTANTIATE_TEST_SUITE_P(BuiltInPictures, ThumbnailOutlineMatch,
                         ::testing::Values("SVGOtherMode/194.svg", "SVGOtherMode/195.svg", "SVGOtherMode/196.svg",
                                           "SVGOtherMode/197.svg", "SVGOtherMode/198.svg", "SVGOtherMode/199.svg",
                                           "SVGOtherMode/200.svg", "SVGOtherMode/201.svg", "SVGOtherMode/202.svg",
                                           "SVGOtherMode/203.svg", "SVGOtherMode/204.svg", "SVGOtherMode/205.svg",
                                           "ColorByNumber/31.svg", "ColorByNumber/32.svg", "ColorByNumber/33.svg",
                                           "ColorByNumber/34.svg", "ColorByNumber/35.svg", "ColorByNumber/36.svg",
                                           "ColorByNumber/37.svg", "ColorByNumber/38.svg", "ColorByNumber/39.svg",
                                           "ColorByNumber/40.svg", "ColorByNumber/41.svg", "ColorByNumber/42.svg",
                                           "ColorByNumber/43.svg", "ColorByNumber/44.svg"),
                         [](const auto& picture) {
                             std::string name = picture.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             name = name.substr(0, name.size() - 4);
                             return name;
                         });

}  // namespace
