// A painter over an 890 x 592 paint with a region map of three regions, for the brush engine's tests: the left
// half (red in the map), the right half (blue) and a disc around (200, 0) inside the right half (green).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/brush/BrushPainter.h"
#include "game/canvas/utils/MaterialCache.h"
#include "support/TestRuntime.h"

namespace brushtest {

inline constexpr int kW = 890, kH = 592;
inline const engine::Color32 kLeft{255, 0, 0, 255}, kRight{0, 0, 255, 255}, kDisc{0, 255, 0, 255};

// The region colour of paint pixel (x, y).
inline engine::Color32 RegionAt(int x, int y) {
    const float wx = x + 0.5f - kW / 2.0f, wy = y + 0.5f - kH / 2.0f;
    if ((wx - 200) * (wx - 200) + wy * wy < 80 * 80)
        return kDisc;
    return wx < 0 ? kLeft : kRight;
}

inline std::shared_ptr<engine::Texture2D> MakeRegionMap() {
    auto map = engine::Texture2D::Create(kW, kH);
    map->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            map->SetPixel32(x, y, RegionAt(x, y));
    map->Apply();
    return map;
}

class BrushCanvasTest : public testing::Test {
  protected:
    engine::Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    std::shared_ptr<engine::RenderTexture> paint = engine::RenderTexture::Create(kW, kH);
    std::shared_ptr<engine::Texture2D> regionMap = MakeRegionMap();
    std::unique_ptr<Pinselo::Tools::BrushPainter> painter;

    void SetUp() override {
        engine::Random::Seed(1234);
        Pinselo::Utils::MaterialCache::Clear();
        engine::Graphics::TakeQueuedDraws();
        paint->Clear({255, 255, 255, 255});
        painter = std::make_unique<Pinselo::Tools::BrushPainter>(paint, regionMap);
        painter->canvas().DefaultBGColor = {1, 1, 1, 1};
        Mode("FillColors");
    }
    void TearDown() override {
        painter.reset();
        engine::Graphics::TakeQueuedDraws();
    }
    void Mode(const std::string& mode) {
        painter->canvas().CurrentMode = mode;
        painter->lineConfig().ModeType = mode;
    }
    engine::Color32 Pixel(int x, int y) const { return paint->pixelData()[static_cast<size_t>(y) * kW + x]; }
    // World position of the centre of paint pixel (x, y).
    static engine::Vector2 World(int x, int y) { return {x + 0.5f - kW / 2.0f, y + 0.5f - kH / 2.0f}; }
};

}  // namespace brushtest
