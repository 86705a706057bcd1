// What the tool panels hold: the colour names of each row in row order (button 17 of a colour row is its default),
// the patterns, stickers, glow colours and sizes, and the brushes of the tools. The art of each entry is written
// by content/tools/make_tool_panel_art.py from the same lists.
#pragma once

#include <string>
#include <vector>

namespace game::toolpanel {

inline constexpr const char* kFillColorsTemplate = "Prefabs/GameMode/Fill Colors_Mode";
inline constexpr const char* kGlowTemplate = "Prefabs/GameMode/GlowMode_Mode";

const std::vector<std::string>& CrayonRow();
const std::vector<std::string>& GlitterRow();
const std::vector<std::string>& WaterRow();
const std::vector<std::string>& PatternRow();
const std::vector<std::string>& StickerRow();  // sticker numbers; "100" first, "101" the row's default
const std::vector<std::string>& GlowColours();
const std::vector<int>& BrushSizes();    // "50" among them
const std::vector<int>& StickerSizes();  // "65" among them

// Art paths of a row entry's swatch and of a sticker.
std::string SwatchArt(const std::string& tool, const std::string& name);
std::string StickerArt(const std::string& number);
std::string GlowTexturePath(const std::string& name);

}  // namespace game::toolpanel
