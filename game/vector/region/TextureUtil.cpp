// Scan-line flood fill over spans with a first-in, first-out queue, on a copy of the outline's pixels that is
// written back in one upload.
#include "game/vector/region/TextureUtil.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/RasterWorkers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PinseloPro::Vectrine {
namespace {

// Bit j of a[i] swaps with bit i of a[j]: the quarter blocks swap, then the quarters of each, down to bits.
void Transpose64(std::uint64_t (&a)[64]) {
    // The mask picks the low half of each block pair. In the first pass the high 32 bits of a[k]
    // trade places with the low 32 bits of a[k + 32]; the loop step halves j before it reshapes m,
    // which then reads 0x0000FFFF0000FFFF for j = 16.
    std::uint64_t m = 0x00000000FFFFFFFFull;
    for (int j = 32; j != 0; j >>= 1, m ^= m << j) {
        // The step skips the indices that have bit j set, since those rows are handled as the
        // partner a[k | j]: with j = 16, k goes from 15 straight to 32.
        for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            const std::uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
            a[k] ^= t << j;
            a[k | j] ^= t;
        }
    }
}

// Rows of the passes over the whole map that each raster thread is given at least: thinner bands cost more to
// hand out than they save.
constexpr int kLeastBandRows = 64;

// Bit i set where pixel i of the 64 has alpha below `threshold` (1..255).
std::uint64_t OpenBits64(const engine::Color32* pixels, int threshold) {
#if defined(__SSE2__)
    // SSE2 has no unsigned byte "less than", so alpha < threshold is tested as min(alpha,
    // threshold - 1) == alpha. With a threshold of 128, alpha 127 passes and 128 fails. A
    // threshold of 0 would wrap to 255 here and open every pixel.
    const __m128i below = _mm_set1_epi8(static_cast<char>(threshold - 1));
    std::uint64_t bits = 0;
    for (int group = 0; group < 4; ++group) {
        const __m128i* at = reinterpret_cast<const __m128i*>(pixels + 16 * group);
        // Alpha has to be the top byte of each 32-bit lane, that is the last byte of a pixel in
        // memory; the shift leaves it alone as 0..255.
        const __m128i a0 = _mm_srli_epi32(_mm_loadu_si128(at), 24), a1 = _mm_srli_epi32(_mm_loadu_si128(at + 1), 24);
        const __m128i a2 = _mm_srli_epi32(_mm_loadu_si128(at + 2), 24),
                      a3 = _mm_srli_epi32(_mm_loadu_si128(at + 3), 24);
        // The values fit both saturating packs, so nothing is clipped, and the packs keep the
        // order: byte i of the result is pixel i of the group.
        const __m128i alpha = _mm_packus_epi16(_mm_packs_epi32(a0, a1), _mm_packs_epi32(a2, a3));
        const __m128i open = _mm_cmpeq_epi8(_mm_min_epu8(alpha, below), alpha);
        // Going through 16 unsigned bits before widening keeps sign bits out of the places that
        // belong to the other groups.
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(open))) << (16 * group);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i)
        bits |= static_cast<std::uint64_t>(pixels[i].a < threshold) << i;
    return bits;
#endif
}

// The digits must stay upper case: taken variants are found by comparing text, and ShiftDigit
// writes upper case.
constexpr std::array<std::string_view, 15> kOpeningColours{
    "#F5206F", "#FDF700", "#A400DA", "#F47302", "#33CCFF", "#009321", "#F30201", "#B4008F",
    "#47826F", "#E1826F", "#E1E86F", "#006B6F", "#00FF00", "#3100FF", "#BB001E",
};

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Wraps within one digit, so F moved by 1 becomes 0 and no carry reaches the neighbouring digit.
constexpr char ShiftDigit(char digit, int by) {
    return kHexDigits[static_cast<size_t>((engine::HexDigitValue(digit) + by) % 16)];
}

using HexColour = std::array<char, 7>;  // "#RRGGBB"

// The text must have at least 7 characters. The result has no closing zero, so it has to be passed
// on together with its size.
constexpr HexColour ToHex(std::string_view text) {
    HexColour colour{};
    for (size_t i = 0; i < colour.size(); ++i)
        colour[i] = text[i];
    return colour;
}

// The opening colours, then near variants of them: each later entry changes one hex digit of an opening colour
// (a second one when that variant is taken already), so neighbouring regions stay easy to tell apart in a
// debugger while all 380 entries differ. Worked out when the program is built.
constexpr std::array<HexColour, TextureUtil::colorCount> BuildColorTable() {
    std::array<HexColour, TextureUtil::colorCount> table{};
    for (size_t i = 0; i < kOpeningColours.size(); ++i)
        table[i] = ToHex(kOpeningColours[i]);
    // Looks just at the entries before `before`; the later ones are not filled in yet.
    const auto taken = [&table](const HexColour& colour, size_t before) {
        // Never the outline's black or the page's white.
        if (colour == ToHex("#000000") || colour == ToHex("#FFFFFF"))
            return true;
        for (size_t i = 0; i < before; ++i)
            if (table[i] == colour)
                return true;
        return false;
    };
    for (size_t i = kOpeningColours.size(); i < table.size(); ++i) {
        // A round is one pass over the 15 opening colours. Rounds 0 to 5 move digits 1 to 6 by
        // one, rounds 6 to 11 the same digits by two, and so on. Entry 17 is round 0 on "#A400DA"
        // and gives "#B400DA"; entry 105 is round 6 on "#F5206F" and gives "#15206F".
        const int round = static_cast<int>((i - kOpeningColours.size()) / kOpeningColours.size());
        HexColour colour = ToHex(kOpeningColours[i % kOpeningColours.size()]);
        const int position = 1 + round % 6;
        colour[static_cast<size_t>(position)] = ShiftDigit(colour[static_cast<size_t>(position)], 1 + round / 6);
        // The extra changes pile up on the same colour while the digit moves on by one per turn
        // and wraps: from position 1 the turns touch digits 5, 6, 1, 2 and so on, until the text
        // is new.
        for (int extra = 1; taken(colour, i); ++extra) {
            const size_t second = static_cast<size_t>(1 + (position + 2 + extra) % 6);
            colour[second] = ShiftDigit(colour[second], 1);
        }
        table[i] = colour;
    }
    return table;
}

// Both the texts of ColorsList and the colours of ParsedColors come from this table, so an index
// means the same colour in either.
constexpr std::array<HexColour, TextureUtil::colorCount> kColourTable = BuildColorTable();

// Does no checking, as the table holds nothing but hex digits. "#F5206F" gives (245, 32, 111).
constexpr engine::Color32 ParseHex(const HexColour& colour) {
    const auto channel = [&colour](size_t at) {
        return static_cast<std::uint8_t>(engine::HexDigitValue(colour[at]) * 16 +
                                         engine::HexDigitValue(colour[at + 1]));
    };
    return {channel(1), channel(3), channel(5), 255};
}

// Parsed at the first call and kept; the static's initialisation runs once even when threads
// arrive together.
const std::vector<engine::Color32>& ParsedColors() {
    static const std::vector<engine::Color32> parsed = [] {
        std::vector<engine::Color32> colours;
        colours.reserve(kColourTable.size());
        for (const HexColour& entry : kColourTable)
            colours.push_back(ParseHex(entry));
        return colours;
    }();
    return parsed;
}

}  // namespace

const std::vector<std::string>& TextureUtil::ColorsList() {
    static const std::vector<std::string> table([] {
        std::vector<std::string> entries;
        entries.reserve(kColourTable.size());
        for (const HexColour& entry : kColourTable)
            entries.emplace_back(entry.data(), entry.size());
        return entries;
    }());
    return table;
}

// The black returned for a bad text is also what "#000000" gives, so a caller can't tell the two
// apart by the result. No table entry is black.
engine::Color32 TextureUtil::GetNewColor1(std::string_view ColorString) {
    if (ColorString.size() != 7 || ColorString[0] != '#')
        return {0, 0, 0, 255};
    std::uint8_t channels[3];
    for (int c = 0; c < 3; ++c) {
        const int high = engine::HexDigitValue(ColorString[static_cast<size_t>(1 + 2 * c)]);
        const int low = engine::HexDigitValue(ColorString[static_cast<size_t>(2 + 2 * c)]);
        if (high < 0 || low < 0)
            return {0, 0, 0, 255};
        channels[c] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return {channels[0], channels[1], channels[2], 255};
}

// Copies the outline into the result, then lets one builder paint straight into those pixels. Its
// mask and its colour counter `k` carry over from fill to fill, which is how a region already
// painted is recognised.
std::shared_ptr<engine::Texture2D> TextureUtil::CreatePaintRegions(const engine::Texture2D& sourceTexture,
                                                                   int regionMaxAlpha, bool colorsByNumbers,
                                                                   const std::vector<JsonFileData>& seeds,
                                                                   std::vector<RegionData>* tapToFillRecords,
                                                                   int* regionCount,
                                                                   std::shared_ptr<engine::Texture2D> storage) {
    const int width = sourceTexture.width();
    const int height = sourceTexture.height();
    // The map is made in the result's own pixels: one copy of the outline, no second upload.
    const bool fits = storage && storage->width() == width && storage->height() == height &&
                      storage->format() == engine::TextureFormat::ARGB32;
    auto result = fits ? std::move(storage)
                       : std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    // FindRegionData matches colours exactly, so a sample blended from two neighbouring regions
    // could match none or a wrong one.
    result->SetFilterMode(engine::FilterMode::Point);
    engine::PixelBuffer& pixels = result->mutablePixelData();
    const engine::PixelBuffer& outline = sourceTexture.pixelData();
    // The size must be settled before the bands run, as they write into the buffer side by side,
    // each to its own rows. The builder later holds a span over the same buffer, so it must not be
    // resized after that either.
    pixels.resize(outline.size());
    engine::RasterWorkers::ForBands(height, kLeastBandRows, [&](int y0, int y1) {
        const size_t from = static_cast<size_t>(y0) * width, to = static_cast<size_t>(y1) * width;
        std::copy(outline.begin() + from, outline.begin() + to, pixels.begin() + from);
    });
    TextureUtil builder(regionMaxAlpha);
    builder.sourceColors_ = pixels;
    builder.width_ = width;
    builder.height_ = height;
    int found = 0;
    if (colorsByNumbers) {
        for (const JsonFileData& record : seeds) {
            const float fx = record.MyPos.x, fy = record.MyPos.y;
            // Written as a negated "inside" test so that a NaN coordinate is skipped too. It has
            // to come before the casts, because the mask is indexed without bounds checks. In a
            // map 1024 wide, x = 1023 passes and 1024 does not.
            if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(width) && fy < static_cast<float>(height))) {
                engine::Log::Warning("Vectrine", "colour-by-numbers seed of area", record.SequenceNumber, "at (", fx,
                                     ",", fy, ") lies outside the", width, "x", height, "region map; skipped");
                continue;
            }
            // The first seed builds the mask and the later ones reuse it. A second seed in an area
            // that is already filled paints nothing, so the area keeps the first colour and is
            // counted once.
            if (builder.FloodFillLineGetRegion(static_cast<int>(fx), static_cast<int>(fy), pixels, width, height,
                                               record.MyColor) > 0)
                ++found;
        }
    } else {
        const std::vector<engine::Color32>& table = ParsedColors();
        builder.sourceColors_ = pixels;
        // The scan reads the mask before any fill has run, so it is built here; the fills then see
        // the same pixels and size and don't build it again.
        builder.BuildOpenMask();
        // Column by column from the left, each from the bottom row up: a region is found at its first pixel in
        // this order, and every filled pixel is closed, so each region is found once. The columns of one mask
        // word are read turned on their side when the scan reaches them, so a column's open pixels are found 64
        // rows a word; a pixel a fill has closed since is passed over.
        const size_t rowWords = (static_cast<size_t>(height) + 63) / 64;
        std::vector<std::uint64_t> columns(64 * rowWords);
        for (size_t w = 0; w < builder.wordsPerRow_; ++w) {
            for (size_t yw = 0; yw < rowWords; ++yw) {
                std::uint64_t block[64];
                // Stacks the same mask word of 64 rows. Rows above the top of the map go in as 0,
                // so they never look open.
                for (size_t i = 0; i < 64; ++i) {
                    const size_t y = yw * 64 + i;
                    block[i] = y < static_cast<size_t>(height) ? builder.MaskRow(static_cast<int>(y))[w] : 0;
                }
                Transpose64(block);
                // After the transpose, block[c] is column c with bit i for row yw * 64 + i.
                // Storing the words of one column next to each other lets it be read from the
                // bottom up.
                for (size_t c = 0; c < 64; ++c)
                    columns[c * rowWords + yw] = block[c];
            }
            for (int c = 0; c < 64 && static_cast<int>(w) * 64 + c < width; ++c) {
                const int x = static_cast<int>(w) * 64 + c;
                for (size_t yw = 0; yw < rowWords; ++yw) {
                    // Clearing the lowest set bit moves on to the next open row: bit 5 of word 1
                    // is row 69.
                    for (std::uint64_t bits = columns[static_cast<size_t>(c) * rowWords + yw]; bits; bits &= bits - 1) {
                        const int y = static_cast<int>(yw * 64) + std::countr_zero(bits);
                        if (!builder.Open(x, y))
                            continue;
                        // `k` is raised before the record is made, so ids run from 1 to 380. The
                        // 381st region starts over with entry 0 and id 1.
                        if (builder.k == colorCount)
                            builder.k = 0;
                        const engine::Color32 colour = table[static_cast<size_t>(builder.k)];
                        ++builder.k;
                        if (tapToFillRecords)
                            tapToFillRecords->emplace_back(engine::Color32(0, 0, 0, 255), colour, builder.k, "", "");
                        builder.FloodFillLineGetRegion(x, y, pixels, width, height, colour);
                        ++found;
                    }
                }
            }
        }
    }
    if (regionCount)
        *regionCount = found;
    result->PixelsChanged();
    result->Apply(false);
    return result;
}

void TextureUtil::BuildOpenMask() {
    // Rounded up to whole words: a row of 100 pixels takes two, the second using 36 bits.
    wordsPerRow_ = (static_cast<size_t>(width_) + 63) / 64;
    openMask_.assign(static_cast<size_t>(height_) * wordsPerRow_, 0);
    maskedPixels_ = sourceColors_.data();
    // A row begins on a word of its own, so bands never write to the same word and need no
    // locking.
    engine::RasterWorkers::ForBands(height_, kLeastBandRows, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const engine::Color32* row = sourceColors_.data() + static_cast<size_t>(y) * width_;
            std::uint64_t* words = openMask_.data() + static_cast<size_t>(y) * wordsPerRow_;
            for (int x0 = 0; x0 < width_; x0 += 64) {
                const int n = std::min(64, width_ - x0);
                // OpenBits64 reads 64 pixels, so the shorter tail of a row is tested pixel by
                // pixel; reading on would run into the next row or past the buffer.
                if (n == 64) {
                    words[x0 / 64] = OpenBits64(row + x0, _regionMaxAlpha);
                    continue;
                }
                std::uint64_t bits = 0;
                for (int i = 0; i < n; ++i)
                    bits |= static_cast<std::uint64_t>(row[x0 + i].a < _regionMaxAlpha) << i;
                words[x0 / 64] = bits;
            }
        }
    });
}

int TextureUtil::NextOpen(int y, int from, int last) const {
    if (from > last)
        return -1;
    const std::uint64_t* row = MaskRow(y);
    size_t w = static_cast<size_t>(from) / 64;
    // Drops the columns before `from` in its word: for from = 70 that is bits 0 to 5 of word 1.
    std::uint64_t bits = row[w] & (~std::uint64_t{0} << (from % 64));
    while (!bits) {
        ++w;
        // Stops before a word that starts beyond `last`, which also keeps the read within the row.
        if (static_cast<int>(w * 64) > last)
            return -1;
        bits = row[w];
    }
    const int x = static_cast<int>(w * 64) + std::countr_zero(bits);
    // The word holding `last` may have its first open bit after it.
    return x <= last ? x : -1;
}

int TextureUtil::NextClosed(int y, int from, int last) const {
    if (from > last)
        return last + 1;
    const std::uint64_t* row = MaskRow(y);
    size_t w = static_cast<size_t>(from) / 64;
    // Same search on the inverted word. The unused bits past the last column count as closed here,
    // and the cap at last + 1 absorbs them.
    std::uint64_t bits = ~row[w] & (~std::uint64_t{0} << (from % 64));
    while (!bits) {
        ++w;
        if (static_cast<int>(w * 64) > last)
            return last + 1;
        bits = ~row[w];
    }
    return std::min(static_cast<int>(w * 64) + std::countr_zero(bits), last + 1);
}

void TextureUtil::CloseSpan(int y, int xLeft, int xRight) {
    std::uint64_t* row = openMask_.data() + static_cast<size_t>(y) * wordsPerRow_;
    for (int x = xLeft; x <= xRight;) {
        const int bit = x % 64;
        const int n = std::min(64 - bit, xRight - x + 1);
        // A shift by 64 is undefined, hence the separate case for a whole word. Columns 60 to 130
        // are cleared as 4, 64 and 3 bits.
        const std::uint64_t span = (n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << bit;
        row[static_cast<size_t>(x) / 64] &= ~span;
        x += n;
    }
}

// The result points into `records`, so it is good only until that list changes.
const RegionData* TextureUtil::FindRegionData(const std::vector<RegionData>& records, engine::Color32 colour) {
    // Colours as floats within a squared distance of 1e-10 are equal bytes.
    for (const RegionData& record : records) {
        if (record.backcolor == colour)
            return &record;
    }
    return nullptr;
}

// A threshold of 0 becomes 1, which opens just the pixels with alpha 0; 300 becomes 255, which
// leaves fully opaque pixels closed.
TextureUtil::TextureUtil(int regionMaxAlpha) : _regionMaxAlpha(std::clamp(regionMaxAlpha, 1, 255)) {
    if (_regionMaxAlpha != regionMaxAlpha) {
        engine::Log::Warning("Vectrine", "region alpha threshold", regionMaxAlpha, "is outside 1..255; using",
                             _regionMaxAlpha);
    }
}

size_t TextureUtil::FloodFillLineGetRegion(int pointX, int pointY, std::span<engine::Color32> sourceColors,
                                           int textureWidth, int textureHeight, engine::Color32 useColor) {
    // The list is recognised by address and size, not by content: pixels changed in place by other
    // code would go unnoticed.
    const bool samePixels = sourceColors.data() == maskedPixels_ && textureWidth == width_ &&
                            textureHeight == height_ && !openMask_.empty();
    sourceColors_ = sourceColors;
    width_ = textureWidth;
    height_ = textureHeight;
    // The mask follows the pixels only while every change to them is a fill of this builder's.
    if (!samePixels)
        BuildOpenMask();
    // A fill colour that counted as open would never end the fill.
    _useColor = engine::Color32(useColor.r, useColor.g, useColor.b, 255);
    queue.clear();
    queueHead_ = 0;
    size_t painted = 0;

    // The seed's run is queued to go up, and the row below it is scanned separately to go down. On
    // a closed seed the two widening calls change nothing, and the span is dropped when its turn
    // comes.
    PointsRegion initial{1, pointX, pointX, pointY};
    ScanLeftPixelsForBound(initial);
    ScanRightPixelsForBound(width_, initial);
    queue.push_back(initial);
    ScanUpBelowPixelsRegion(initial.xLeft, initial.xRight, initial.y, height_, -1);

    while (queueHead_ < queue.size()) {
        // Taken as a copy, since the scans below push to `queue` and may move its storage.
        PointsRegion pointsRegion = queue[queueHead_++];
        // The same run can be queued more than once. A fill covers the whole run between two
        // closed pixels, so a closed first pixel means the rest of the span is done as well.
        if (!Open(pointsRegion.xLeft, pointsRegion.y))
            continue;
        const int originalXLeft = pointsRegion.xLeft - 1;
        ScanLeftPixelsForBound(pointsRegion);
        // What sticks out past the queued start may lead back into the row the fill came from, so
        // it is scanned against the direction. One extra column can't: behind it is the closed
        // pixel that ended the previous run. A span queued from column 10 that widens to 9 adds
        // nothing; widened to 7, it scans columns 7 to 9.
        if (pointsRegion.xLeft < originalXLeft) {
            ScanUpBelowPixelsRegion(pointsRegion.xLeft, originalXLeft, pointsRegion.y, height_,
                                    -pointsRegion.direction);
        }
        const int originalXRigth = pointsRegion.xRight + 1;
        ScanRightPixelsForBound(width_, pointsRegion);
        if (pointsRegion.xRight > originalXRigth) {
            ScanUpBelowPixelsRegion(originalXRigth, pointsRegion.xRight, pointsRegion.y, height_,
                                    -pointsRegion.direction);
        }
        engine::Color32* row = sourceColors_.data() + static_cast<size_t>(pointsRegion.y) * width_;
        std::fill(row + pointsRegion.xLeft, row + pointsRegion.xRight + 1, _useColor);
        // Open reads the mask, not the colours, so without this the scans of neighbouring rows
        // would queue the same pixels again and again.
        CloseSpan(pointsRegion.y, pointsRegion.xLeft, pointsRegion.xRight);
        painted += static_cast<size_t>(pointsRegion.xRight - pointsRegion.xLeft + 1);
        ScanUpBelowPixelsRegion(pointsRegion.xLeft, pointsRegion.xRight, pointsRegion.y, height_,
                                pointsRegion.direction);
    }
    return painted;
}

void TextureUtil::ScanLeftPixelsForBound(PointsRegion& pointsRegion) const {
    const int x = pointsRegion.xLeft, y = pointsRegion.y;
    if (x < 0 || !Open(x, y))
        return;
    // The closed pixel nearest to the left of x ends the run.
    const std::uint64_t* row = MaskRow(y);
    size_t w = static_cast<size_t>(x) / 64;
    const int bit = x % 64;
    // Keeps the closed pixels at or left of x; bit 63 has its own case to avoid a shift by 64.
    std::uint64_t closed = ~row[w] & (bit == 63 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (bit + 1)) - 1));
    while (!closed) {
        if (w == 0) {
            pointsRegion.xLeft = 0;
            return;
        }
        --w;
        closed = ~row[w];
    }
    // The highest closed bit is the nearest one, and the run starts a column after it. From x = 70
    // with column 65 closed, bit 1 of word 1 is found and xLeft becomes 66.
    pointsRegion.xLeft = static_cast<int>(w * 64) + (63 - std::countl_zero(closed)) + 1;
}

void TextureUtil::ScanRightPixelsForBound(int workspaceWidth, PointsRegion& pointsRegion) const {
    const int x = pointsRegion.xRight, y = pointsRegion.y;
    if (x >= workspaceWidth || x < 0 || !Open(x, y))
        return;
    // With no closed pixel up to the edge, NextClosed returns the width, so the span ends at the
    // last column.
    pointsRegion.xRight = NextClosed(y, x, workspaceWidth - 1) - 1;
}

void TextureUtil::ScanUpBelowPixelsRegion(int xLeft, int xRight, int baseY, int maxY, int direction) {
    const int row = baseY + direction;
    if (row < 0 || row >= maxY)
        return;
    xLeft = std::max(xLeft, 0);
    xRight = std::min(xRight, width_ - 1);
    for (int x = xLeft; x <= xRight;) {
        const int start = NextOpen(row, x, xRight);
        if (start < 0)
            break;
        const int end = NextClosed(row, start, xRight);
        // The run is cut to the scanned columns; the fill widens it when it is taken from the
        // queue. Nothing is marked in the mask yet.
        queue.push_back({direction, start, end - 1, row});
        // Column `end` is closed or past xRight, so it can be skipped. For columns 0 to 9 with 2
        // to 4 and 7 to 9 open, the search resumes at 6 and queues two spans.
        x = end + 1;
    }
}

}  // namespace PinseloPro::Vectrine
