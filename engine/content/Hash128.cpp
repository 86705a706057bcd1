/*
 * Turns a 128-bit hash into hex text and back, and derives one from text by cutting a SHA-256
 * digest short. Parse accepts what ToString writes, so a hash survives the round trip.
 */
#include "engine/content/Hash128.h"

#include <algorithm>

#include "engine/content/Sha256.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    text = Trim(text);
    if (text.size() != 32)
        return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        // Two digits make one byte, high half first: "a7" gives 10 * 16 + 7 = 167. A negative
        // digit value marks a character that is not hex.
        int hi = HexDigitValue(text[2 * i]), lo = HexDigitValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Hash128(bytes);
}

Hash128 Hash128::OfText(std::string_view text) {
    Sha256::Digest digest = Sha256::Of(text);
    std::array<std::uint8_t, 16> bytes{};
    std::copy_n(digest.begin(), 16, bytes.begin());
    return Hash128(bytes);
}

// Parse accepts 32 zeros, so a parsed hash can still be invalid here, just like a
// default-constructed one.
bool Hash128::isValid() const {
    return std::any_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b != 0; });
}

std::string Hash128::ToString() const {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Both halves of each byte are written, so 0x0f becomes "0f" and the length stays 32.
    for (std::uint8_t b : bytes_) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

}  // namespace engine
