/*
 * Converts between key names and KeyCode values through one shared table, with letters, digits and
 * plain numbers handled by rule instead of by entry. Both directions scan the table from the start
 * and take the first match, so its order is part of the behaviour.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Built once, on first use, and shared afterwards. Several keys have two names, such as Return and
// Enter or UpArrow and Up. The one listed first is what KeyCodeName returns, so an alias belongs
// after the main name.
const std::vector<std::pair<const char*, KeyCode>>& Names() {
    static const std::vector<std::pair<const char*, KeyCode>> names = [] {
        std::vector<std::pair<const char*, KeyCode>> n = {
            {"Backspace", KeyCode::Backspace},
            {"Tab", KeyCode::Tab},
            {"LineFeed", KeyCode::LineFeed},
            {"Clear", KeyCode::Clear},
            {"Return", KeyCode::Return},
            {"Enter", KeyCode::Return},
            {"Pause", KeyCode::Pause},
            {"Escape", KeyCode::Escape},
            {"Back", KeyCode::Escape},
            {"Space", KeyCode::Space},
            {"Quote", KeyCode::Quote},
            {"Comma", KeyCode::Comma},
            {"Minus", KeyCode::Minus},
            {"Period", KeyCode::Period},
            {"Slash", KeyCode::Slash},
            {"Semicolon", KeyCode::Semicolon},
            {"Equals", KeyCode::Equals},
            {"LeftBracket", KeyCode::LeftBracket},
            {"Backslash", KeyCode::Backslash},
            {"RightBracket", KeyCode::RightBracket},
            {"BackQuote", KeyCode::BackQuote},
            {"Delete", KeyCode::Delete},
            {"KeypadPeriod", KeyCode::KeypadPeriod},
            {"KeypadDivide", KeyCode::KeypadDivide},
            {"KeypadMultiply", KeyCode::KeypadMultiply},
            {"KeypadMinus", KeyCode::KeypadMinus},
            {"KeypadPlus", KeyCode::KeypadPlus},
            {"KeypadEnter", KeyCode::KeypadEnter},
            {"KeypadEquals", KeyCode::KeypadEquals},
            {"UpArrow", KeyCode::UpArrow},
            {"DownArrow", KeyCode::DownArrow},
            {"RightArrow", KeyCode::RightArrow},
            {"LeftArrow", KeyCode::LeftArrow},
            {"Up", KeyCode::UpArrow},
            {"Down", KeyCode::DownArrow},
            {"Right", KeyCode::RightArrow},
            {"Left", KeyCode::LeftArrow},
            {"Insert", KeyCode::Insert},
            {"Home", KeyCode::Home},
            {"End", KeyCode::End},
            {"PageUp", KeyCode::PageUp},
            {"PageDown", KeyCode::PageDown},
            {"RightShift", KeyCode::RightShift},
            {"LeftShift", KeyCode::LeftShift},
            {"Shift", KeyCode::LeftShift},
            {"RightControl", KeyCode::RightControl},
            {"LeftControl", KeyCode::LeftControl},
            {"RightAlt", KeyCode::RightAlt},
            {"LeftAlt", KeyCode::LeftAlt},
            {"Menu", KeyCode::Menu},
        };
        static const char* kF[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
        // Relies on F1 to F12 having consecutive values: i = 4 pairs "F5" with F1 + 4. The digit
        // loop below needs the same of Alpha0 to Alpha9 and Keypad0 to Keypad9.
        for (int i = 0; i < 12; ++i)
            n.emplace_back(kF[i], static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i));
        static const char* kAlpha[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                       "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
        static const char* kPad[] = {"Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
                                     "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9"};
        for (int i = 0; i < 10; ++i) {
            n.emplace_back(kAlpha[i], static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i));
            n.emplace_back(kPad[i], static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i));
        }
        return n;
    }();
    return names;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name.empty())
        return std::nullopt;
    // Table names match exactly, including case, so "space" is not found here.
    for (const auto& [n, key] : Names())
        if (name == n)
            return key;
    if (name.size() == 1) {
        // The cast matters because isalpha and isdigit are undefined for negative values, which a
        // plain char can hold.
        unsigned char c = static_cast<unsigned char>(name[0]);
        // Letter keys use their lowercase character code, so "A" and "a" both give 97.
        if (std::isalpha(c))
            return static_cast<KeyCode>(std::tolower(c));
        // A single digit means the key on the main row, not a numeric code: "7" gives Alpha7. Only
        // longer strings reach the number parsing below.
        if (std::isdigit(c))
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    int code = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    // The whole string has to be a number within range. "12x" fails because parsing stops before
    // the x, and "-5" because it is not positive.
    if (ec == std::errc() && ptr == name.data() + name.size() && code > 0 && code < kKeyCodeCount)
        return static_cast<KeyCode>(code);
    return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
    for (const auto& [n, k] : Names())
        if (k == key)
            return n;
    int code = static_cast<int>(key);
    // Letters are returned in upper case: code 113 is 'q', and 113 - 97 + 65 = 81 gives "Q". A
    // code with no name comes back as its decimal number.
    if (code >= 'a' && code <= 'z')
        return std::string(1, static_cast<char>(code - 'a' + 'A'));
    return std::to_string(code);
}

}  // namespace engine
