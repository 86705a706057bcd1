// Small text helpers on ASCII letters (locale-independent): case changes, comparisons and trimming.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// Only the 26 letters change: 'G' (71) becomes 71 - 65 + 97 = 103, 'g'. Other bytes, including
// those of multi-byte UTF-8 characters, pass through.
inline char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return ToLowerAscii(c); });
    return out;
}

inline std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return ToUpperAscii(c); });
    return out;
}

inline bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    // The length check comes first because std::equal walks b for as long as a lasts and would
    // otherwise read past a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

inline bool EndsWith(std::string_view text, std::string_view suffix) {
    // Without the size check the unsigned subtraction would wrap for a suffix longer than the
    // text. An empty suffix matches any text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The value of a hexadecimal digit, or -1.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Without spaces, tabs, carriage returns and line feeds at either end.
inline std::string_view TrimAscii(std::string_view text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here, so both searches below have a character to find.
    if (start == std::string_view::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    // The result is a view into the caller's characters and lives no longer than they do. For "
    // ab\n" start is 1 and end is 2, giving 2 characters, "ab".
    return text.substr(start, end - start + 1);
}

}  // namespace engine
