// How a tapped colour-page part is filled, written into the fill record by member name.
#pragma once

#include <optional>
#include <string_view>

enum class FillType {
    _color = 0,
    _TextureCrayon = 1,
    _TextureGlitter = 2,
    _TexturePattern = 3,
    Automatic = 4,
    Eraser = 5
};

namespace game {
std::string_view FillTypeName(FillType type);
std::optional<FillType> FillTypeFromName(std::string_view name);
// True for the three fills that paint a texture.
constexpr bool IsTextured(FillType type) {
    return type == FillType::_TextureCrayon || type == FillType::_TextureGlitter || type == FillType::_TexturePattern;
}
}  // namespace game
