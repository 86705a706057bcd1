// The colour-rain picture's painting: where a tap lands, how far a splat reaches, what counts towards completion,
// and the picture order and voice rotations.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/modes/colorrain/ColorRainOrder.h"
#include "game/modes/colorrain/ColorRainPicture.h"

using engine::Color32;
using ShapeColor::ColorRainPicture;
using ShapeColor::PixelBox;
using ShapeColor::PixelPoint;
using ShapeColor::SplatShape;

namespace {

// Checks the painting rules on small hand-made boards whose pixel counts can be worked out on
// paper. A test loads a picture and then its region map, may turn a tap into a splat centre with
// TapCentre, and passes the centre and a region colour to ApplyShapeSplat, which paints only
// pixels mapped to that colour. Results are read back by counting colours or from paintedPixels(),
// the count that completion rests on. The tests of random picks seed the shared generator first,
// so each run repeats the same draws.
const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};
const Color32 kClear{0, 0, 0, 0};
const Color32 kRegionA{200, 10, 10, 255};
const Color32 kRegionB{10, 200, 10, 255};
const Color32 kRed{230, 40, 40, 255};
const Color32 kBlue{40, 90, 230, 255};

// 20 x 10: region A in columns 1..8, a 3-wide outline in columns 9..11, region B in 12..18, and a transparent
// border column on each side (outside the picture).
struct TwoRegions {
    static constexpr int W = 20, H = 10;
    ColorRainPicture picture;
    TwoRegions() {
        std::vector<Color32> pixels(W * H), regions(W * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = size_t(x + W * y);
                if (x == 0 || x == W - 1) {
                    pixels[i] = kClear, regions[i] = kClear;
                } else if (x >= 9 && x <= 11) {
                    pixels[i] = kBlack, regions[i] = kBlack;
                } else {
                    // Both regions are the same white in the picture; only the map tells them
                    // apart, so x = 8 is mapped to kRegionA and x = 12 to kRegionB.
                    pixels[i] = kWhite, regions[i] = x < 9 ? kRegionA : kRegionB;
                }
            }
        // The picture goes in first because the map's size is checked against it. EXPECT is used
        // since gtest's ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(picture.SetPicture(W, H, pixels).ok());
        EXPECT_TRUE(picture.SetRegionMap(W, H, regions).ok());
    }
};

SplatShape Square(int size) {
    return {size, size, std::vector<Color32>(size_t(size * size), kWhite)};
}

int CountColour(const ColorRainPicture& picture, Color32 colour) {
    int n = 0;
    for (const Color32& c : picture.colors())
        n += c == colour ? 1 : 0;
    return n;
}

}  // namespace

TEST(ColorRainPicture, TapOnOutlineEdgePaintsTheRegionBeside) {
    TwoRegions f;
    // Column 9 is the outline's left edge: the nearest non-outline pixel is in region A.
    PixelPoint centre = f.picture.TapCentre({9, 5});
    EXPECT_EQ(f.picture.Region(centre), kRegionA);
    f.picture.ApplyShapeSplat(centre, f.picture.Region(centre), kRed, Square(64));
    EXPECT_EQ(CountColour(f.picture, kRed), 8 * 10);
    EXPECT_EQ(f.picture.Pixel({12, 5}), kWhite);
}

TEST(ColorRainPicture, SplatNeverCrossesAnOutlineAndRepaintingDoesNotCount) {
    TwoRegions f;
    // A splat much larger than region B stays inside it.
    PixelBox box = f.picture.ApplyShapeSplat({15, 5}, kRegionB, kBlue, Square(200));
    EXPECT_EQ(CountColour(f.picture, kBlue), 7 * 10);
    EXPECT_EQ(f.picture.paintedPixels(), 70);
    // The returned box covers what was painted, not the 200-wide stamp: columns 12 to 18 are
    // exactly region B.
    EXPECT_EQ(box.minX, 12);
    EXPECT_EQ(box.maxX, 18);
    // The second coat turns all 70 pixels red, but a pixel counts only the first time it is
    // painted. If repaints counted, the total would read 140 and a picture could complete with
    // areas still white.
    f.picture.ApplyShapeSplat({15, 5}, kRegionB, kRed, Square(200));
    EXPECT_EQ(CountColour(f.picture, kRed), 70);
    EXPECT_EQ(f.picture.paintedPixels(), 70);
    // The outline itself is never painted.
    EXPECT_EQ(CountColour(f.picture, kBlack), 3 * 10);
}

TEST(ColorRainPicture, TransparentMapPixelIsOutsideThePicture) {
    TwoRegions f;
    PixelPoint centre = f.picture.TapCentre({0, 3});
    EXPECT_EQ(f.picture.Region(centre).a, 0);
}

TEST(ColorRainPicture, DeepOutlineTapCountsNothing) {
    // A 9-wide outline band with a grey anti-aliased pixel in it, mapped as outline.
    const int W = 30, H = 12;
    std::vector<Color32> pixels(W * H, kWhite), regions(W * H, kRegionA);
    for (int y = 0; y < H; ++y)
        for (int x = 10; x < 19; ++x)
            pixels[size_t(x + W * y)] = kBlack, regions[size_t(x + W * y)] = kBlack;
    pixels[size_t(14 + W * 2)] = {90, 90, 90, 255};
    ColorRainPicture picture;
    ASSERT_TRUE(picture.SetPicture(W, H, pixels).ok());
    ASSERT_TRUE(picture.SetRegionMap(W, H, regions).ok());
    PixelPoint centre = picture.TapCentre({14, 8});  // more than 4 from any non-black pixel
    EXPECT_EQ(centre, (PixelPoint{14, 8}));
    // The centre stayed on the outline, so the region passed in is black and the splat works on
    // outline pixels. The 20-wide square around (14, 8) reaches row 2, where the grey pixel takes
    // paint because it is not black in the picture, while the black ones around it keep their
    // colour.
    picture.ApplyShapeSplat(centre, picture.Region(centre), kRed, Square(20));
    EXPECT_EQ(picture.Pixel({14, 2}), kRed);  // the fringe pixel takes the colour...
    EXPECT_EQ(picture.paintedPixels(), 0);    // ...but is no fillable area
}

TEST(ColorRainPicture, CompletionThresholdsRoundHalvesToEven) {
    struct Case {
        const char* name;
        int painted;
        bool done;
    };
    // With 1,000 fillable pixels, 795 is 79.5 % and rounds to 80, enough for picture 3, while 794
    // rounds to 79 and is not. For picture 10, 746 rounds to 75 and passes, but 745 is 74.5 %,
    // which goes to the even 74 and fails; rounding halves up would let it pass.
    const Case cases[] = {{"3", 795, true},  {"3", 794, false},  {"3", 785, false}, {"3", 1200, true},
                          {"10", 746, true}, {"10", 745, false}, {"1", 800, true}};
    // 1,000 fillable pixels: a 40 x 25 region.
    ColorRainPicture picture;
    ASSERT_TRUE(picture.SetPicture(40, 25, std::vector<Color32>(1000, kWhite)).ok());
    ASSERT_TRUE(picture.SetRegionMap(40, 25, std::vector<Color32>(1000, kRegionA)).ok());
    ASSERT_EQ(picture.totalFillablePixels(), 1000);
    for (const Case& c : cases) {
        picture.SetPaintedForTest(c.painted);
        EXPECT_EQ(picture.Reached(c.name), c.done) << c.name << " at " << c.painted;
    }
}

TEST(ColorRainPicture, MapOfAnotherSizeIsRefused) {
    ColorRainPicture picture;
    ASSERT_TRUE(picture.SetPicture(20, 10, std::vector<Color32>(200, kWhite)).ok());
    // The 210 colours agree with the stated 21 x 10, so the refusal comes from the mismatch with
    // the 20 x 10 picture and not from a wrong vector length.
    engine::Status refused = picture.SetRegionMap(21, 10, std::vector<Color32>(210, kRegionA));
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(picture.Ready());
    EXPECT_EQ(picture.ApplyShapeSplat({5, 5}, kRegionA, kRed, Square(8)).empty(), true);
}

TEST(ColorRainPicture, DropPixelsAreUnpaintedFillableOnesWhileAnyRemain) {
    engine::Random::Seed(7);
    TwoRegions f;
    f.picture.ApplyShapeSplat({4, 5}, kRegionA, kRed, Square(64));
    for (int i = 0; i < 50; ++i) {
        auto p = f.picture.TryGetRandomUnfilledPixel();
        ASSERT_TRUE(p);
        EXPECT_GE(p->x, 12);
        EXPECT_LE(p->x, 18);
    }
    f.picture.ApplyShapeSplat({15, 5}, kRegionB, kRed, Square(64));
    // With both regions full the first picker comes back empty. The second one ignores paint, so
    // it can still name a pixel on a finished board.
    EXPECT_FALSE(f.picture.TryGetRandomUnfilledPixel());
    auto fallback = f.picture.TryGetRandomFillablePixel();
    ASSERT_TRUE(fallback);
    EXPECT_TRUE(ColorRainPicture::IsFillable(f.picture.Region(*fallback)));
}

TEST(ColorRainOrder, NoPictureRepeatsAcrossAReshuffle) {
    // A plain uniform shuffle would start a new round with the last name about once in ten, so a
    // single seed proves little; 200 seeds would show around 20 repeats.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        ShapeColor::ColorRainPictureOrder order;
        std::set<std::string> round;
        std::string last;
        for (int i = 0; i < 10; ++i)
            round.insert(last = order.GetNextImageName());
        ASSERT_EQ(round.size(), 10u);
        ASSERT_NE(order.GetNextImageName(), last) << "seed " << seed;
    }
}

TEST(ColorRainVoices, CheersEveryFifthTapAndLinesEveryThirdWrongTap) {
    engine::Random::Seed(3);
    ShapeColor::TapVoices voices;
    std::vector<std::string> cheers;
    for (int tap = 1; tap <= 30; ++tap) {
        std::string cheer = voices.OnCorrectTap();
        EXPECT_EQ(!cheer.empty(), tap % 5 == 0) << "tap " << tap;
        if (!cheer.empty())
            cheers.push_back(cheer);
    }
    // Thirty taps give cheers at 5, 10 and so on up to 30, and all six must differ: no cheer comes
    // back before the others have been heard.
    EXPECT_EQ(std::set<std::string>(cheers.begin(), cheers.end()).size(), 6u);
    std::vector<std::string> lines;
    for (int tap = 1; tap <= 9; ++tap) {
        std::string line = voices.OnWrongTap();
        EXPECT_EQ(!line.empty(), tap % 3 == 0) << "wrong tap " << tap;
        if (!line.empty())
            lines.push_back(line);
    }
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
}
