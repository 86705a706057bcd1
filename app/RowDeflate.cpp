#include "app/RowDeflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace app {
namespace {

constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kWindow = 32768;

// A Huffman code as deflate stores it: bit-reversed, so that it goes out lowest bit first.
constexpr std::uint32_t Reversed(std::uint32_t code, int length) {
    std::uint32_t out = 0;
    for (int i = 0; i < length; ++i)
        out |= ((code >> i) & 1u) << (length - 1 - i);
    return out;
}

struct Code {
    std::uint32_t bits = 0;
    int count = 0;
};

// The fixed code of a literal/length symbol (0–287).
constexpr Code FixedSymbol(int symbol) {
    if (symbol < 144)
        return {Reversed(0x30 + symbol, 8), 8};
    if (symbol < 256)
        return {Reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280)
        return {Reversed(symbol - 256, 7), 7};
    return {Reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct Tables {
    std::array<Code, 256> literal{};
    std::array<Code, kMaxMatch + 1> length{};  // code and extra bits of each match length from 3
};

constexpr Tables MakeTables() {
    Tables t;
    for (int b = 0; b < 256; ++b)
        t.literal[b] = FixedSymbol(b);
    for (int length = static_cast<int>(kMinMatch); length <= static_cast<int>(kMaxMatch); ++length) {
        int i = 28;
        while (kLengthBase[i] > length)
            --i;
        const Code code = FixedSymbol(257 + i);
        t.length[length] = {code.bits | static_cast<std::uint32_t>(length - kLengthBase[i]) << code.count,
                            code.count + kLengthExtra[i]};
    }
    return t;
}

constexpr Tables kTables = MakeTables();

Code DistanceCode(std::size_t distance) {
    int i = 29;
    while (kDistanceBase[i] > static_cast<int>(distance))
        --i;
    return {Reversed(static_cast<std::uint32_t>(i), 5) | static_cast<std::uint32_t>(distance - kDistanceBase[i]) << 5,
            5 + kDistanceExtra[i]};
}

// How many bytes from the start `a` and `b` share, up to `most`, eight at a time.
std::size_t Common(const std::uint8_t* a, const std::uint8_t* b, std::size_t most) {
    std::size_t n = 0;
    for (; n + 8 <= most; n += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y)
            return n + static_cast<std::size_t>(std::countr_zero(x ^ y) / 8);
    }
    while (n < most && a[n] == b[n])
        ++n;
    return n;
}

}  // namespace

RowDeflate::RowDeflate(std::size_t pixelBytes, std::span<std::uint8_t> out) : pixelBytes_(pixelBytes), out_(out) {
    Put(0b010, 3);  // a block with fixed codes, not the last (an empty last one ends the stream)
}

void RowDeflate::Put(std::uint64_t bits, int count) {
    bits_ |= bits << count_;
    count_ += count;
    while (count_ >= 8) {
        out_[at_++] = static_cast<std::uint8_t>(bits_);
        bits_ >>= 8;
        count_ -= 8;
    }
}

void RowDeflate::Literal(std::uint8_t byte) {
    const Code& code = kTables.literal[byte];
    Put(code.bits, code.count);
}

void RowDeflate::Match(std::size_t length, std::size_t distance) {
    const Code far = DistanceCode(distance);
    while (length >= kMinMatch) {
        std::size_t part = std::min(length, kMaxMatch);
        if (length - part != 0 && length - part < kMinMatch)
            part = length - kMinMatch;  // leave a remainder long enough to be a match of its own
        const Code& code = kTables.length[part];
        Put(code.bits | static_cast<std::uint64_t>(far.bits) << code.count, code.count + far.count);
        length -= part;
    }
}

void RowDeflate::Row(std::span<const std::uint8_t> row, std::span<const std::uint8_t> above) {
    const std::size_t n = row.size();
    const bool up = above.size() == n && n <= kWindow && n >= kMinMatch;
    const std::uint8_t* r = row.data();
    if (up && std::memcmp(r, above.data(), n) == 0) {
        Match(n, n);  // empty space: the row above again
        return;
    }
    std::size_t i = 0;
    while (i < n) {
        const std::size_t upLength = up ? Common(r + i, above.data() + i, n - i) : 0;
        const std::size_t runLength = i >= pixelBytes_ ? Common(r + i, r + i - pixelBytes_, n - i) : 0;
        // A match of the row above needs four bytes to code shorter than its literals (its distance is long).
        if (upLength >= 4 && upLength >= runLength) {
            Match(upLength, n);
            i += upLength;
        } else if (runLength >= kMinMatch) {
            Match(runLength, pixelBytes_);
            i += runLength;
        } else {
            Literal(r[i]);
            ++i;
        }
    }
}

std::size_t RowDeflate::Finish(bool final) {
    const Code end = FixedSymbol(256);
    Put(end.bits, end.count);
    if (final) {
        Put(0b011, 3);  // an empty last block with fixed codes
        Put(end.bits, end.count);
    } else {
        Put(0b000, 3);  // an empty stored block: the stream continues on a byte boundary
    }
    if (count_ > 0)
        Put(0, 8 - count_);
    if (!final)
        for (const std::uint8_t b : {0x00, 0x00, 0xFF, 0xFF})
            out_[at_++] = b;
    return at_;
}

}  // namespace app
