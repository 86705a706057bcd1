// Facts about interface language codes ("AR", "IW", "ZHsi", ...) that several screens share, compared
// without regard to letter case.
#pragma once

#include <string_view>

#include "engine/core/Strings.h"

namespace game {

// Arabic, Persian and Urdu: written in Arabic script, so their texts are shaped (joining forms) before display.
inline bool UsesArabicScript(std::string_view code) {
    return engine::EqualsIgnoreAsciiCase(code, "AR") || engine::EqualsIgnoreAsciiCase(code, "FA") ||
           engine::EqualsIgnoreAsciiCase(code, "UR");
}

// Hebrew: right to left without shaping; its lines are wrapped before they are reversed.
inline bool IsHebrew(std::string_view code) {
    return engine::EqualsIgnoreAsciiCase(code, "IW");
}

// Languages whose screens are mirrored: the Arabic-script languages and Hebrew.
inline bool IsRightToLeft(std::string_view code) {
    return UsesArabicScript(code) || IsHebrew(code);
}

}  // namespace game
