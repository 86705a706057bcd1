/*
 * Checks how a texture stores, reads and exchanges pixels, working on small textures in memory
 * without a runtime or camera. Pixels are written with SetPixel32 or as a block and read back
 * through another route, such as the buffer, a wrapped coordinate, a bilinear read or the raw
 * bytes. Refused writes are followed by a read where it matters, to show that the old pixels
 * survive.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;
using engine::TextureWrapMode;

TEST(Texture2D, NewTextureIsClearAndRowZeroIsTheBottom) {
    Texture2D t(4, 3);
    EXPECT_EQ(t.GetPixel32(2, 1), Color32(0, 0, 0, 0));
    t.SetPixel32(1, 0, {10, 20, 30, 40});
    // Bottom row first: pixel (1, 0) is the second entry of the buffer.
    EXPECT_EQ(t.GetPixels32()[1], Color32(10, 20, 30, 40));
    Texture2D rgb(2, 2, TextureFormat::RGB24);
    // RGB24 has no alpha to store, so even an untouched pixel reads as opaque black, not clear.
    EXPECT_EQ(rgb.GetPixel32(0, 0), Color32(0, 0, 0, 255));
    rgb.SetPixel32(0, 0, {1, 2, 3, 4});
    EXPECT_EQ(rgb.GetPixel32(0, 0), Color32(1, 2, 3, 255)) << "RGB24 keeps alpha opaque";
}

TEST(Texture2D, WrapModeDecidesReadsOutsideTheTexture) {
    Texture2D t(3, 2);
    t.SetPixel32(0, 0, {1, 0, 0, 255});
    t.SetPixel32(2, 1, {2, 0, 0, 255});
    t.SetWrapMode(TextureWrapMode::Repeat);
    // Repeat takes the remainder: 3 mod 3 = 0 and 2 mod 2 = 0, which is pixel (0, 0).
    EXPECT_EQ(t.GetPixel32(3, 2).r, 1);
    // Negative coordinates wrap to the far side, so (-1, -1) is (2, 1). A bare C++ % would leave
    // -1 here.
    EXPECT_EQ(t.GetPixel32(-1, -1).r, 2);
    t.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(t.GetPixel32(10, 10).r, 2);
    EXPECT_EQ(t.GetPixel32(-5, -5).r, 1);
}

TEST(Texture2D, BlocksAreCheckedAndLeaveTheTextureAloneWhenTheyDoNotFit) {
    Texture2D t(4, 4);
    std::vector<Color32> block(4, Color32(9, 9, 9, 9));
    ASSERT_TRUE(t.SetPixels32(2, 2, 2, 2, block));
    EXPECT_EQ(t.GetPixel32(3, 3), Color32(9, 9, 9, 9));
    EXPECT_EQ(t.GetPixel32(1, 1), Color32(0, 0, 0, 0));
    // Columns and rows 3 to 4 would pass the last index, 3. The block is refused whole rather than
    // cut to fit.
    EXPECT_FALSE(t.SetPixels32(3, 3, 2, 2, block));
    EXPECT_FALSE(t.SetPixels32(0, 0, 3, 3, block)) << "too few colours";
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 0));
    auto read = t.GetPixels(2, 2, 2, 2);
    ASSERT_TRUE(read);
    // Entry 3 is the last of the 2 × 2 block, pixel (3, 3). Byte channels become floats by
    // dividing by 255.
    EXPECT_FLOAT_EQ(read->at(3).r, 9 / 255.0f);
    EXPECT_FALSE(t.GetPixels(3, 3, 2, 2));
}

TEST(Texture2D, BilinearReadsBlendNeighbours) {
    Texture2D t(2, 1);
    t.SetWrapMode(TextureWrapMode::Clamp);
    t.SetPixel32(0, 0, {0, 0, 0, 255});
    t.SetPixel32(1, 0, {255, 255, 255, 255});
    // Texel centres lie at half steps, so the position is u * 2 - 0.5: 0.5 gives 0.5, an even
    // blend, 0.25 gives 0, the first texel alone, and 0.375 gives 0.25.
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-5);
    EXPECT_NEAR(t.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-5);
    EXPECT_NEAR(t.GetPixelBilinear(0.375f, 0.5f).r, 0.25f, 1e-5);
}

TEST(Texture2D, RawDataFollowsTheChannelLayout) {
    struct Case {
        TextureFormat format;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{TextureFormat::RGBA32, {1, 2, 3, 4}},
                 {TextureFormat::ARGB32, {4, 1, 2, 3}},
                 {TextureFormat::RGB24, {1, 2, 3}}};
    for (const auto& c : cases) {
        Texture2D t(1, 1, c.format);
        t.SetPixel32(0, 0, {1, 2, 3, 4});
        EXPECT_EQ(t.GetRawTextureData(), c.bytes);
        Texture2D back(1, 1, c.format);
        ASSERT_TRUE(back.LoadRawTextureData(c.bytes));
        // Compared with t and not with the colour written, because RGB24 drops the 4 and reads
        // back 255.
        EXPECT_EQ(back.GetPixel32(0, 0), t.GetPixel32(0, 0));
    }
    Texture2D t(2, 2);
    // Three bytes are too few for four pixels in the formats above: even RGB24 needs 12.
    EXPECT_FALSE(t.LoadRawTextureData(std::vector<std::uint8_t>(3)));
}
