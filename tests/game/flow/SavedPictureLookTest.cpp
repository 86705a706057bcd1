// A saved painting shown on a card or board gets its picture's outline drawn over it, exactly where the canvas
// drew it; the modes without an outline layer, and pictures without art, leave the painting as stored.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ArtService.h"
#include "engine/render/Texture2D.h"
#include "game/flow/saved/SavedPictureLook.h"
#include "support/TestRuntime.h"

namespace {

constexpr engine::Color32 kPaint{250, 120, 30, 255};

int LinePixels(const engine::Texture2D& texture) {
    int dark = 0;
    for (const engine::Color32& p : texture.pixelData())
        if (p.r < 120 && p.g < 120 && p.b < 120)
            ++dark;
    return dark;
}

TEST(SavedPictureLook, DrawsTheOutlineOverThePaintOnlyWhereTheCanvasHasOne) {
    testsupport::TestRuntime runtime;
    struct Case {
        const char* name;
        const char* mode;
        bool lines;  // the outline shows
        bool ok;
    };
    const Case cases[] = {
        {"Apple", "TapToFill", true, true},           {"Ball 1", "ColorsByNumbers", true, true},
        {"Apple", "BlankSheet", false, true},  // a drawing has no outline
        {"Apple", "WaterWow", false, true},    // the revealed picture is saved whole
        {"NoSuchPicture", "TapToFill", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.mode);
        engine::Texture2D painting(890, 592);
        painting.Fill(kPaint);
        const engine::Status shown = game::savedpicture::ShowAsOnCanvas(painting, c.name, c.mode);
        EXPECT_EQ(shown.ok(), c.ok);
        const int lines = LinePixels(painting);
        if (c.lines) {
            EXPECT_GT(lines, 2000) << "the outline's strokes cover the paint";
            // Away from the lines the paint stays as saved.
            EXPECT_EQ(painting.GetPixel32(3, 3).r, kPaint.r);
            EXPECT_EQ(painting.GetPixel32(3, 3).a, 255);
        } else {
            EXPECT_EQ(lines, 0);
        }
    }
}

// A water card shows the water picture's own line art, never a painting picture that shares its name.
TEST(SavedPictureLook, WaterCardsTakeTheWaterArt) {
    testsupport::TestRuntime runtime;
    EXPECT_EQ(game::savedpicture::OutlineArtPath("64", "WaterWow"), "Texture/WaterWow/64");
    EXPECT_EQ(game::savedpicture::OutlineArtPath("Apple", "WaterWow"), "");
    EXPECT_EQ(game::savedpicture::OutlineArtPath("../WaterWow/64", "WaterWow"), "");
    EXPECT_NE(game::savedpicture::OutlineArtPath("Apple", "TapToFill"), "");
}

// The water line art lies over the paint: clear between its lines, or the water would never show.
TEST(SavedPictureLook, WaterLineArtIsClearBetweenItsLines) {
    testsupport::TestRuntime runtime;
    auto rendered = runtime->Service<engine::ArtService>().Render("Texture/WaterWow/64", 890, 592);
    ASSERT_TRUE(rendered) << rendered.error();
    EXPECT_EQ((*rendered)->GetPixel32(3, 3).a, 0);
    EXPECT_EQ((*rendered)->GetPixel32(445, 580).a, 0);
}

}  // namespace
