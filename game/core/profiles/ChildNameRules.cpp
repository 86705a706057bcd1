/*
 * Decides whether a text can serve as a child's name, and so as a file name, and builds the quoted
 * form that failure messages use. Check decodes the text once, then tests length, characters, both
 * ends and the reserved names; the first rule broken supplies the reason. Classes of characters
 * beyond ASCII come from HarfBuzz's Unicode functions. DocumentFileName runs the same Check before
 * it adds the extension.
 */
#include "game/core/profiles/ChildNameRules.h"

#include <hb.h>

#include <cctype>

#include "engine/text/Utf8.h"

using game::ChildNameRules;

namespace {

// Documents of the data folder that a child's document must never replace.
constexpr std::string_view kReservedNames[] = {"UserData", "WaterWowImageData", "UserNumericModeProgress",
                                               "BundlePatchData"};

constexpr char32_t kZeroWidthNonJoiner = 0x200C, kZeroWidthJoiner = 0x200D;

hb_unicode_general_category_t Category(char32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

}  // namespace

bool ChildNameRules::IsJoiningCharacter(char32_t c) {
    // Both are format characters by Unicode category, so the switch below would refuse them.
    if (c == kZeroWidthNonJoiner || c == kZeroWidthJoiner)
        return true;
    switch (Category(c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

bool ChildNameRules::IsAllowedCharacter(char32_t c) {
    if (c == U' ')
        return true;
    if (c < 0x80)  // the ASCII letters and digits only: no dot, slash, colon or other path character
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (IsJoiningCharacter(c))
        return true;
    switch (Category(c)) {
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
            return true;
        default:
            return false;
    }
}

// Folds byte by byte, which in the C locale changes ASCII letters only: "ANNA" equals "anna", but
// "É" and "é" stay different.
bool ChildNameRules::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ChildNameRules::Quote(std::string_view text) {
    const std::u32string characters = engine::DecodeUtf8(text);
    std::u32string shown;
    for (char32_t c : characters) {
        // Counting code points keeps the cut from splitting a UTF-8 sequence: a text of 70
        // characters shows 60 and then the dots.
        if (shown.size() >= kQuoteLength)
            break;
        shown.push_back(c < 0x20 || c == 0x7F ? U'?' : c);
    }
    return "\"" + engine::EncodeUtf8(shown) + (shown.size() < characters.size() ? "...\"" : "\"");
}

engine::Status ChildNameRules::Check(std::string_view name) {
    if (name.empty())
        return engine::Status::Fail("empty child name");
    const std::u32string characters = engine::DecodeUtf8(name);
    // Encoding the decoded text must give the same bytes back; a sequence the decoder had to
    // replace comes back different and is refused.
    if (engine::EncodeUtf8(characters) != name)
        return engine::Status::Fail("child name that is not well-formed UTF-8: " + Quote(name));
    if (characters.size() > kMaxLength)
        return engine::Status::Fail("child name longer than 20 characters: " + Quote(name));
    for (char32_t c : characters)
        if (!IsAllowedCharacter(c))
            return engine::Status::Fail("child name with a character other than letters, digits and space: " +
                                        Quote(name));
    // front() and back() are valid because a name that is not empty and survived the round trip
    // has at least one character.
    if (characters.front() == U' ' || characters.back() == U' ')
        return engine::Status::Fail("child name beginning or ending with a space: " + Quote(name));
    if (IsJoiningCharacter(characters.front()))
        return engine::Status::Fail("child name beginning with a combining mark: " + Quote(name));
    // The comparison ignores case because "userdata.xml" and "UserData.xml" are one file on some
    // file systems.
    for (std::string_view reserved : kReservedNames)
        if (EqualsIgnoreCase(name, reserved))
            return engine::Status::Fail("child name of a data document: " + Quote(name));
    return engine::Status::Ok();
}

std::optional<std::string> ChildNameRules::DocumentFileName(std::string_view name) {
    if (!IsValid(name))
        return std::nullopt;
    return std::string(name) + ".xml";
}
