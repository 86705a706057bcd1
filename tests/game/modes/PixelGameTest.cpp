// The older sprite board: colours numbered column by column, the lifted greys, and selection and fill marks.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/Game.h"
#include "support/TestRuntime.h"

using game::PixelPicture;

namespace {

TEST(PixelGame, NumbersColoursColumnByColumnAndShowsLiftedGreysUntilFilled) {
    testsupport::TestRuntime runtime;
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, faint{0, 1, 0, 0.5f};
    // Top row: blue, red; bottom row: faint green (some alpha counts here), transparent.
    const PixelPicture picture = PixelPicture::FromRows("1", {"BR", "g."}, {{'R', red}, {'B', blue}, {'g', faint}});
    auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
    game.CreatePixelMap(picture);
    ASSERT_EQ(game.Colors.size(), 3u);
    // Column 0 from the bottom: faint green (1), blue (2); then column 1: red (3).
    EXPECT_EQ(game.Colors[0].colour, faint);
    EXPECT_EQ(game.Colors[1].colour, blue);
    EXPECT_EQ(game.Colors[2].colour, red);
    Pixel& redPixel = *game.PixelGroups[3].front();
    const float l = 0.299f;
    EXPECT_NEAR(redPixel.Background->color().r, l + 0.85f * (1 - l), 1e-6);
    EXPECT_EQ(redPixel.Border->color(), engine::Color(0.95f, 0.95f, 0.95f, 1));
    redPixel.SetSelected(true);
    EXPECT_EQ(redPixel.Background->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(redPixel.IsFilledIn());
    redPixel.Background->SetColor(red);
    EXPECT_TRUE(redPixel.IsFilledIn());
    redPixel.SetSelected(false);
    EXPECT_EQ(redPixel.Background->color(), red) << "a filled pixel keeps its colour";
}

}  // namespace
