// The colour-rain bundle's pictures and their committed region maps: each map is what the picture tool makes of
// its picture today, and each picture follows the mode's rules (board size, opaque areas in black outlines).
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileSystem.h"
#include "game/modes/colorrain/ColorRainImages.h"
#include "game/modes/colorrain/ColorRainPicture.h"

namespace {
const std::string kBundle = std::string(COLOURING_CONTENT) + "/colorrainmodebundle/";
}

TEST(ColorRainBundleArt, EveryRegionMapMatchesItsPicture) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("picture " + std::to_string(n));
        auto svg = engine::ReadFileText(kBundle + std::to_string(n) + ".svg.txt");
        auto bytes = engine::ReadFileText(kBundle + std::to_string(n) + ".bytes");
        ASSERT_TRUE(svg && bytes);
        auto picture = ShapeColor::PopulateSprite(*svg);
        ASSERT_TRUE(picture) << picture.error();
        EXPECT_EQ((*picture)->width(), 838);
        EXPECT_EQ((*picture)->height(), 616);
        auto stored = ShapeColor::DecodeRegionMap(*bytes);
        ASSERT_TRUE(stored) << stored.error();
        int regions = 0;
        auto remade = ShapeColor::MakeRegionMap(**picture, &regions);
        EXPECT_GE(regions, 2);
        EXPECT_TRUE(remade->GetPixels32() == (*stored)->GetPixels32()) << "remake it with the picture tool";
        ShapeColor::ColorRainPicture game;
        ASSERT_TRUE(game.SetPicture(838, 616, (*picture)->GetPixels32()).ok());
        ASSERT_TRUE(game.SetRegionMap(838, 616, (*stored)->GetPixels32()).ok());
        EXPECT_GT(game.totalFillablePixels(), 838 * 616 / 10);
    }
}
