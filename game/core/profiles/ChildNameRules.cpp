#include "game/core/profiles/ChildNameRules.h"

#include <cctype>

namespace {

// Documents of the data folder that a child's document must never replace.
constexpr std::string_view kReservedNames[] = {"UserData", "WaterWowImageData", "UserNumericModeProgress",
                                               "BundlePatchData"};

bool AllowedCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

}  // namespace

bool ChildNameRules::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

engine::Status ChildNameRules::Check(std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty())
        return engine::Status::Fail("empty child name");
    if (name.size() > kMaxLength)
        return engine::Status::Fail("child name longer than 20 characters: " + quoted);
    for (char c : name)
        if (!AllowedCharacter(c))
            return engine::Status::Fail("child name with a character other than letters, digits and space: " + quoted);
    if (name.front() == ' ' || name.back() == ' ')
        return engine::Status::Fail("child name beginning or ending with a space: " + quoted);
    for (std::string_view reserved : kReservedNames)
        if (EqualsIgnoreCase(name, reserved))
            return engine::Status::Fail("child name of a data document: " + quoted);
    return engine::Status::Ok();
}

std::optional<std::string> ChildNameRules::DocumentFileName(std::string_view name) {
    if (!IsValid(name))
        return std::nullopt;
    return std::string(name) + ".xml";
}
