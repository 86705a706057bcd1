// A popup card shrinks evenly to fit a small screen, keeping its margins, and never grows.
#include "game/content/screens/FitCardToScreen.h"

#include <gtest/gtest.h>

using game::FitCardToScreen;

namespace {

TEST(FitCardToScreen, ShrinksEvenlyToTheTighterSideAndNeverGrows) {
    struct Case {
        engine::Vector2 card, room;
        float scale;
    };
    const Case cases[] = {
        {{640, 360}, {1136, 710}, 1},                    // room enough: as authored
        {{640, 360}, {600, 960}, (600 - 32) / 640.0f},   // a portrait screen: the width decides
        {{780, 480}, {1400, 400}, (400 - 32) / 480.0f},  // a very wide, low one: the height decides
        {{640, 360}, {0, 0}, 1},                         // not laid out yet: left alone
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FitCardToScreen::ScaleFor(c.card, c.room), c.scale) << c.room.x << "x" << c.room.y;
}

}  // namespace
