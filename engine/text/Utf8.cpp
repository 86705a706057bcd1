/*
 * Converts between UTF-8 and code points. Everything that reads UTF-8 steps through it with
 * DecodeOne, so decoding, counting and byte offsets agree on where each code point starts,
 * malformed input included. Everything that writes goes through Utf8::Append.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Decodes one code point at `i` and returns its length in bytes (at least 1). A malformed sequence (a bad lead
// byte, a missing continuation, an overlong form, a surrogate, a value above U+10FFFF) reads as one U+FFFD
// covering the lead byte and the continuation bytes that follow it.
int DecodeOne(std::string_view s, size_t i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or a value from
    // 0xF8 up.
    int length = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0) {
        out = 0xFFFD;
        return 1;
    }
    // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, and cp goes from 0x2 to
    // 0x82 to 0x20AC.
    char32_t cp = b0 & (0x7F >> length);
    int taken = 1;
    // Stops at the first byte that is not a continuation and leaves it for the next call: E2 41
    // reads as U+FFFD, then "A".
    while (taken < length && i + taken < s.size() && (byte(i + taken) & 0xC0) == 0x80) {
        cp = (cp << 6) | (byte(i + taken) & 0x3F);
        ++taken;
    }
    // Smallest value each length may encode, indexed by length. C0 80 decodes to 0, below 0x80, so
    // it is rejected as overlong.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (taken < length || cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    out = cp;
    return taken;
}

}  // namespace

std::vector<CodePoint> Utf8::Decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        int n = DecodeOne(text, i, cp);
        out.push_back({cp, static_cast<int>(i)});
        i += n;
    }
    return out;
}

// Picks the length by magnitude alone; EncodeUtf8 replaces surrogates and values above U+10FFFF
// before calling.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int Utf8::Length(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        i += DecodeOne(text, i, cp);
        ++count;
    }
    return count;
}

// Walks from the start, so the cost grows with index; an index of 0 or less gives 0.
size_t Utf8::ByteOffsetOf(std::string_view text, int index) {
    size_t i = 0;
    for (int n = 0; n < index && i < text.size(); ++n) {
        char32_t cp;
        i += DecodeOne(text, i, cp);
    }
    return i;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        i += static_cast<size_t>(DecodeOne(text, i, cp));
        result.push_back(cp);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t cp : text)
        Utf8::Append(result, cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? 0xFFFD : cp);
    return result;
}

}  // namespace engine
