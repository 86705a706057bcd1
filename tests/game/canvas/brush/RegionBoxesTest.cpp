#include "game/canvas/brush/RegionBoxes.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "tests/game/canvas/brush/BrushTestCanvas.h"

using Pinselo::Tools::RegionBoxes;
using Pinselo::Tools::TexelBox;

TEST(RegionBoxes, EachAreaGetsItsOwnBoxAndARewrittenMapNewOnes) {
    auto map = brushtest::MakeRegionMap();
    RegionBoxes boxes;
    const auto uv = [](float x, float y) { return engine::Vector2{x / brushtest::kW, y / brushtest::kH}; };
    // The left half against the left edge; the disc of radius 80 about paint pixel (645, 296).
    EXPECT_EQ(boxes.AreaAt(*map, uv(10, 10)), (TexelBox{0, 0, 445, brushtest::kH}));
    const std::optional<TexelBox> disc = boxes.AreaAt(*map, uv(645.5f, 296.5f));
    ASSERT_TRUE(disc);
    EXPECT_NEAR(disc->x0, 565, 1);
    EXPECT_NEAR(disc->x1, 725, 1);
    EXPECT_NEAR(disc->y0, 216, 1);
    EXPECT_NEAR(disc->y1, 376, 1);
    EXPECT_FALSE(boxes.AreaAt(*map, uv(-1, 10)));
    EXPECT_FALSE(boxes.AreaAt(*map, uv(10, brushtest::kH)));

    // The map painted over: the boxes follow its new revision instead of answering from the old one.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            map->SetPixel32(x, y, {9, 9, 9, 255});
    map->Apply();
    EXPECT_EQ(boxes.AreaAt(*map, uv(5, 5)), (TexelBox{0, 0, 30, 20}));
    EXPECT_EQ(boxes.AreaAt(*map, uv(10, 300)), (TexelBox{0, 0, 445, brushtest::kH}));
}
