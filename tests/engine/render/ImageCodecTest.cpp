/*
 * Encodes pictures to PNG and JPEG, decodes them again and checks the pixels, then feeds the
 * decoder damaged, oversized and misdeclared files. PNG has to return every byte, while JPEG is
 * only held to tolerances. Decoding reports failure through a result that carries a message, and a
 * texture whose load fails must keep its size and pixels. The later tests cover limits on file
 * size, dimensions and pixel count, using a PNG assembled by hand whose header claims far more
 * than its data can supply.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

using engine::Color32;
using engine::ImageCodec;
using engine::Texture2D;

namespace {

// The seed fixes the picture, so two calls with the same arguments give equal textures. Alpha is
// random too, which means colours under low or zero alpha must survive a lossless round trip.
Texture2D Noise(int w, int h, unsigned seed) {
    Texture2D t(w, h);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel32(x, y, Color32(rng() & 255, rng() & 255, rng() & 255, rng() & 255));
    return t;
}

}  // namespace

TEST(ImageCodec, PngRoundTripsBitExact) {
    Texture2D original = Noise(37, 23, 7);
    auto png = original.EncodeToPNG();
    ASSERT_TRUE(png) << png.error();
    EXPECT_EQ(ImageCodec::Detect(*png), ImageCodec::Kind::Png);
    // A different starting size shows that loading replaces the dimensions as well as the pixels.
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(*png));
    ASSERT_EQ(back.width(), 37);
    ASSERT_EQ(back.height(), 23);
    EXPECT_EQ(back.GetPixels32(), original.GetPixels32());
}

TEST(ImageCodec, PngRowsAreStoredTopFirstInTheFile) {
    // Our bottom row must become the file's last row: decode a hand-made file with a red top row.
    auto bytes = engine::ReadFileBytes(COLOURING_FIXTURES "/render/readback.png");
    ASSERT_TRUE(bytes);
    auto image = ImageCodec::Decode(*bytes);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 6);
    EXPECT_TRUE(image->hasAlpha);
    EXPECT_EQ(image->pixels[0], Color32(255, 0, 0, 255)) << "bottom-left is red";
    // Decoded pixels run from the bottom row up, so index 5 * 8 = 40 is the first pixel of the top
    // row. PNG stores rows from the top down, so the decoder has to reverse them.
    EXPECT_EQ(image->pixels[5 * 8], Color32(255, 255, 255, 255)) << "top-left is white";
}

TEST(ImageCodec, CorruptImagesGiveAnErrorAndLeaveTheTextureAsItWas) {
    Texture2D original = Noise(16, 16, 3);
    auto png = original.EncodeToPNG();
    ASSERT_TRUE(png);
    std::vector<std::uint8_t> truncated(png->begin(), png->begin() + static_cast<long>(png->size() / 2));
    std::vector<std::uint8_t> flipped = *png;
    // Damage starts after the 8-byte signature and the 25-byte header chunk and stops short of the
    // 12-byte end chunk. The file still looks like a PNG of the right size, and the fault appears
    // only in what lies between.
    for (size_t i = 40; i < flipped.size() - 12; i += 7)
        flipped[i] ^= 0x5A;
    // The first 8 bytes are the PNG signature alone, enough to identify the format but with no
    // chunk after it.
    std::vector<std::uint8_t> header(png->begin(), png->begin() + 8);
    std::vector<std::uint8_t> junk = {'h', 'e', 'l', 'l', 'o'};
    std::vector<std::uint8_t> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
    for (const auto& bad : {truncated, flipped, header, junk, jpegStart, std::vector<std::uint8_t>{}}) {
        // The target is 5 x 4 while the damaged picture is 16 x 16, so a load that resized before
        // failing would show in the width.
        Texture2D target = Noise(5, 4, 11);
        auto before = target.GetPixels32();
        engine::Status s = target.LoadImage(bad);
        EXPECT_FALSE(s);
        EXPECT_FALSE(s.error().empty());
        EXPECT_EQ(target.width(), 5);
        EXPECT_EQ(target.GetPixels32(), before);
    }
}

TEST(ImageCodec, JpegRoundTripsCloselyAndKeepsOrientation) {
    Texture2D t(32, 32, engine::TextureFormat::RGB24);
    // The colour changes at row 16, a multiple of JPEG's 8-pixel block size, and the rows checked,
    // 4 and 28, lie well away from it. Upside-down output would swap red and blue and fail by a
    // wide margin.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            t.SetPixel32(x, y, y < 16 ? Color32(250, 10, 10, 255) : Color32(10, 10, 250, 255));
    auto jpg = t.EncodeToJPG();
    ASSERT_TRUE(jpg) << jpg.error();
    EXPECT_EQ(ImageCodec::Detect(*jpg), ImageCodec::Kind::Jpeg);
    Texture2D back(1, 1, engine::TextureFormat::RGB24);
    ASSERT_TRUE(back.LoadImage(*jpg));
    EXPECT_EQ(back.format(), engine::TextureFormat::RGB24);
    Color32 bottom = back.GetPixel32(8, 4), top = back.GetPixel32(8, 28);
    EXPECT_GT(bottom.r, 200);
    EXPECT_LT(bottom.b, 60);
    EXPECT_GT(top.b, 200);
    // JPEG carries no alpha, so decoded pixels must come out opaque.
    EXPECT_EQ(top.a, 255);
}

TEST(ImageCodec, LimitsRefuseBigFilesAndBigPicturesBeforeDecoding) {
    const Texture2D picture = Noise(40, 20, 3);
    auto png = picture.EncodeToPNG();
    auto jpeg = picture.EncodeToJPG(80);
    ASSERT_TRUE(png && jpeg);
    struct Case {
        const char* what;
        engine::ImageLimits limits;
        bool decodes;
    };
    // The first case fits the 40 x 20 picture exactly, which shows that the limits are inclusive.
    // Each other case tightens a single limit, so a refusal can only come from that one.
    const std::vector<Case> cases = {
        {"within", {.maxBytes = 1 << 20, .maxWidth = 40, .maxHeight = 20}, true},
        {"too wide", {.maxBytes = 1 << 20, .maxWidth = 39, .maxHeight = 20}, false},
        {"too tall", {.maxBytes = 1 << 20, .maxWidth = 40, .maxHeight = 19}, false},
        {"too many bytes", {.maxBytes = 16, .maxWidth = 40, .maxHeight = 20}, false},
    };
    for (const Case& c : cases) {
        for (const auto* bytes : {&*png, &*jpeg}) {
            // The loop runs over pointers to the two encoded files, so comparing addresses is
            // enough to name the format in a failure message.
            SCOPED_TRACE(std::string(c.what) + (bytes == &*png ? " png" : " jpeg"));
            auto decoded = ImageCodec::Decode(*bytes, c.limits);
            EXPECT_EQ(static_cast<bool>(decoded), c.decodes) << (decoded ? "" : decoded.error());
            if (decoded) {
                EXPECT_EQ(decoded->width, 40);
                EXPECT_EQ(decoded->height, 20);
            }
        }
    }
    auto refused = ImageCodec::Decode(*png, {.maxBytes = 1 << 20, .maxWidth = 10, .maxHeight = 10});
    ASSERT_FALSE(refused);
    // The message gives the picture's real size, not the limit it exceeded.
    EXPECT_NE(refused.error().find("40 x 20"), std::string::npos) << refused.error();
}

namespace {

// Computes the checksum that ends each PNG chunk, one bit at a time. The register starts with all
// bits set and is inverted at the end, so empty input gives 0.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is applied only when the bit shifted out is 1.
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header declares `width` x `height` but whose image data is a few bytes of zlib stream.
std::vector<std::uint8_t> LyingPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // PNG integers are big-endian, so the high byte goes first: 16384 is written as 00 00 40 00.
    auto put32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        for (int shift : {24, 16, 8, 0})
            v.push_back(static_cast<std::uint8_t>(x >> shift));
    };
    // The length field counts the data alone, while the checksum covers the four type letters and
    // the data. Mixing these up would make the file fail as corrupt instead of for its declared
    // size.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        put32(out, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        out.insert(out.end(), typed.begin(), typed.end());
        put32(out, Crc32(typed));
    };
    std::vector<std::uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk("IHDR", header);
    chunk("IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    chunk("IEND", {});
    return out;
}

TEST(ImageLimitsTest, APngTooSmallForItsDeclaredSizeIsRefusedFromItsHeader) {
    const std::vector<std::uint8_t> lying = LyingPng(16384, 16384);
    // The file is 66 bytes: 8 for the signature, 25 for the header chunk, 21 for the data chunk
    // and 12 for the end. The declared picture would need 16384 * 16384 * 4 bytes, a full
    // gibibyte.
    ASSERT_LT(lying.size(), 100u);
    auto decoded = engine::ImageCodec::Decode(lying);
    ASSERT_FALSE(decoded);
    // The wording is checked because a checksum or stream error would also refuse the file, but
    // only after going past the header.
    EXPECT_NE(decoded.error().find("cannot hold"), std::string::npos) << decoded.error();
    engine::Texture2D texture(4, 4, engine::TextureFormat::RGBA32, false);
    EXPECT_FALSE(texture.LoadImage(lying));
    EXPECT_EQ(texture.width(), 4) << "the texture keeps its pixels";
}

TEST(ImageLimitsTest, TexturesTakeALowerLimitThanTheDecoder) {
    std::vector<engine::Color32> row(8193, engine::Color32{1, 2, 3, 255});
    auto wide = engine::ImageCodec::EncodePng(8193, 1, row.data());
    ASSERT_TRUE(wide) << wide.error();
    // The same bytes must pass here and fail in LoadImage below, which shows that the refusal
    // comes from the texture and not from a bad file.
    EXPECT_TRUE(engine::ImageCodec::Decode(*wide)) << "within the decoder's own limits";
    engine::Texture2D texture(4, 4, engine::TextureFormat::RGBA32, false);
    EXPECT_FALSE(texture.LoadImage(*wide));

    std::vector<engine::Color32> square(16, engine::Color32{1, 2, 3, 255});
    auto small = engine::ImageCodec::EncodePng(4, 4, square.data());
    ASSERT_TRUE(small);
    // The pixel limit applies to width times height and is inclusive: 4 x 4 = 16 is refused at 15
    // and accepted at 16.
    EXPECT_FALSE(engine::ImageCodec::Decode(*small, engine::ImageLimits{.maxPixels = 15}));
    EXPECT_TRUE(engine::ImageCodec::Decode(*small, engine::ImageLimits{.maxPixels = 16}));
}

}  // namespace
