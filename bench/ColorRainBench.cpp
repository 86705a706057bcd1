// Colour rain: one drop tap on an 838 x 616 picture, from the tap to the splat written into the shown texture
// (only the splat's box), for splat shapes of 64 to 256 pixels.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/Texture2D.h"
#include "game/modes/colorrain/ColorRainPicture.h"

using engine::Color32;

namespace {

constexpr int kWidth = 838, kHeight = 616;

// Four large regions split by 5-pixel outlines, a transparent margin round the picture.
ShapeColor::ColorRainPicture Picture() {
    std::vector<Color32> pixels(size_t(kWidth) * kHeight), regions(pixels.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = size_t(x + kWidth * y);
            const bool outside = x < 10 || y < 10 || x >= kWidth - 10 || y >= kHeight - 10;
            const bool outline = std::abs(x - kWidth / 2) < 3 || std::abs(y - kHeight / 2) < 3;
            if (outside) {
                pixels[i] = regions[i] = Color32(0, 0, 0, 0);
            } else if (outline) {
                pixels[i] = regions[i] = Color32(0, 0, 0, 255);
            } else {
                pixels[i] = Color32(255, 255, 255, 255);
                regions[i] =
                    Color32(std::uint8_t(x < kWidth / 2 ? 40 : 200), std::uint8_t(y < kHeight / 2 ? 60 : 180), 90, 255);
            }
        }
    ShapeColor::ColorRainPicture picture;
    (void)picture.SetPicture(kWidth, kHeight, std::move(pixels));
    (void)picture.SetRegionMap(kWidth, kHeight, std::move(regions));
    return picture;
}

// A round splat of `size` pixels across.
ShapeColor::SplatShape Splat(int size) {
    ShapeColor::SplatShape shape{size, size, std::vector<Color32>(size_t(size) * size)};
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            shape.pixels[size_t(x + size * y)] = dx * dx + dy * dy <= r * r ? Color32(255, 255, 255, 255) : Color32();
        }
    return shape;
}

void BM_DropTapToShownSplat(benchmark::State& state) {
    ShapeColor::ColorRainPicture picture = Picture();
    const ShapeColor::SplatShape shape = Splat(int(state.range(0)));
    auto texture = engine::Texture2D::Create(kWidth, kHeight);
    (void)texture->SetPixels32(picture.colors());
    std::vector<Color32> rows;
    int tap = 0;
    const Color32 colours[] = {{230, 40, 40, 255}, {40, 90, 230, 255}};
    for (auto _ : state) {
        // Taps wander over one region, on the outline's edge now and then.
        const ShapeColor::PixelPoint tapped{200 + (tap * 37) % 180, 150 + (tap * 53) % 140};
        const ShapeColor::PixelPoint centre = picture.TapCentre(tapped);
        const ShapeColor::PixelBox box =
            picture.ApplyShapeSplat(centre, picture.Region(centre), colours[tap % 2], shape);
        if (!box.empty()) {
            const int w = box.maxX - box.minX + 1, h = box.maxY - box.minY + 1;
            rows.resize(size_t(w) * h);
            for (int y = 0; y < h; ++y)
                std::copy_n(picture.colors().begin() + (box.minX + kWidth * (box.minY + y)), w, rows.begin() + w * y);
            (void)texture->SetPixels32(box.minX, box.minY, w, h, rows);
        }
        benchmark::DoNotOptimize(texture.get());
        ++tap;
    }
}
BENCHMARK(BM_DropTapToShownSplat)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
