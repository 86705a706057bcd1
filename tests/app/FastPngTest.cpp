// The picture tool's fast PNG files hold exactly the texture's pixels, top row first, whatever the bands.
#include "app/FastPng.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "app/Adler32.h"
#include "engine/render/ImageCodec.h"

namespace {

std::shared_ptr<engine::Texture2D> Patterned(int width, int height, engine::TextureFormat format) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto v = static_cast<std::uint8_t>((x * 7 + y * 13) & 0xFF);
            // Flat runs with lines through them, as outlines and region maps have.
            texture->SetPixel32(x, y,
                                (x + y) % 9 == 0 ? engine::Color32(0, 0, 0, 255)
                                                 : engine::Color32(v, static_cast<std::uint8_t>(y), 40,
                                                                   static_cast<std::uint8_t>(x % 3 ? 0 : 200)));
        }
    texture->Apply(false);
    return texture;
}

TEST(FastPng, DecodesToTheTexturesPixelsForEveryBandCount) {
    struct Case {
        int width, height, bands;
        engine::TextureFormat format;
    };
    for (const Case c :
         {Case{1, 1, 4, engine::TextureFormat::RGBA32}, Case{7, 3, 8, engine::TextureFormat::RGBA32},
          Case{890, 592, 4, engine::TextureFormat::RGBA32}, Case{33, 17, 1, engine::TextureFormat::RGBA32},
          Case{33, 17, 2, engine::TextureFormat::RGB24}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " in " << c.bands << " bands");
        const auto texture = Patterned(c.width, c.height, c.format);
        auto png = app::EncodePngFast(*texture, c.bands);
        ASSERT_TRUE(png.ok()) << png.error();
        auto decoded = engine::ImageCodec::Decode(*png);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded->width, c.width);
        EXPECT_EQ(decoded->height, c.height);
        EXPECT_EQ(decoded->hasAlpha, c.format != engine::TextureFormat::RGB24);
        EXPECT_TRUE(decoded->pixels == texture->pixelData());
    }
}

// Empty space, long flat runs, rows repeated across band boundaries and rows too long for a match of the row
// above: the shapes the encoder codes as matches, each decoded back by zlib's own inflate.
TEST(FastPng, FlatAreasAndRepeatedRowsDecodeExactly) {
    struct Case {
        int width, height, bands;
        engine::TextureFormat format;
    };
    for (const Case c :
         {Case{890, 592, 4, engine::TextureFormat::RGBA32}, Case{300, 41, 3, engine::TextureFormat::RGB24},
          Case{8200, 3, 2, engine::TextureFormat::RGBA32}, Case{2, 9, 4, engine::TextureFormat::RGB24}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " in " << c.bands << " bands");
        auto texture = std::make_shared<engine::Texture2D>(c.width, c.height, c.format);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                // Bands of identical rows, a flat colour with a ring in it, single odd pixels.
                const bool ring =
                    std::abs((x - c.width / 2) * (x - c.width / 2) + (y - c.height / 2) * (y - c.height / 2) -
                             (c.height / 3) * (c.height / 3)) < c.height;
                const auto band = static_cast<std::uint8_t>(y / 7 * 29);
                engine::Color32 colour = ring ? engine::Color32(0, 0, 0, 255) : engine::Color32(band, 200, 17, 0);
                if ((x * 31 + y * 17) % 101 == 0)
                    colour = engine::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 3, 128);
                texture->SetPixel32(x, y, colour);
            }
        texture->Apply(false);
        auto png = app::EncodePngFast(*texture, c.bands);
        ASSERT_TRUE(png.ok()) << png.error();
        auto decoded = engine::ImageCodec::Decode(*png);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_TRUE(decoded->pixels == texture->pixelData());
    }
}

TEST(FastPng, AnEmptyTextureIsRefused) {
    const engine::Texture2D empty(0, 0);
    EXPECT_FALSE(app::EncodePngFast(empty, 4).ok());
}

// The checksum is zlib's for every length around its 16-byte steps and its reduction runs, from any start.
TEST(FastPng, Adler32IsZlibs) {
    std::vector<std::uint8_t> bytes(20000);
    std::uint32_t seed = 12345;
    for (std::uint8_t& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    std::vector<std::uint8_t> high(bytes.size(), 255);  // the largest sums
    for (const std::vector<std::uint8_t>* data : {&bytes, &high})
        for (std::size_t size : {0, 1, 15, 16, 17, 33, 255, 5551, 5552, 5553, 11104, 11120, 20000})
            for (std::uint32_t start : {1u, 0xFFF0FFF0u, 0x12345678u}) {
                const auto expected = static_cast<std::uint32_t>(adler32(start, data->data(), static_cast<uInt>(size)));
                EXPECT_EQ(app::Adler32(start, data->data(), size), expected) << size << " bytes from " << start;
            }
}

}  // namespace
