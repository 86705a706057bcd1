/*
 * Supplies the tool panel templates with their row entries, sizes and art paths. Each list is a
 * function-local static, built on its first call and returned by reference, so callers share one
 * copy that lives until the program ends. The templates turn a row entry into both a button's name
 * and, through the path functions, its art, so an entry's spelling has to match the art files. The
 * order of a list is the order of the buttons.
 */
#include "game/canvas/panel/ToolPanelContent.h"

#include "game/canvas/panel/ToolNames.h"

namespace game::toolpanel {

// Counted from 0, entry 17 is "Green_Thumb" here and in the glitter and water rows. Adding or
// removing a name before it puts another colour at that place.
const std::vector<std::string>& CrayonRow() {
    static const std::vector<std::string> row = {
        "Red",  "light_red",   "Pink",    "Magenta",    "Baby_Pink",    "dark_orrange", "Orange",   "Apricot_orange",
        "Gold", "Yellow",      "Lime",    "Green_Neon", "Parrot_Green", "Green",        "Pine",     "Persian",
        "Aqua", "Green_Thumb", "Skyblue", "Blue",       "indigo",       "Purple",       "Lavender", "Brown",
        "Gray", "Black"};
    return row;
}

const std::vector<std::string>& GlitterRow() {
    static const std::vector<std::string> row = {
        "Red",     "Pink", "Lavender_Rose",   "Magenta",     "dark_orrange",    "Apricot_orange", "Gold",
        "Yellow",  "Lime", "Green_Neon",      "Green",       "Persian",         "Light_Aqua",     "Cyan",
        "Skyblue", "Blue", "Periwinkle_Blue", "Green_Thumb", "Lollipop_violet", "Purple",         "Orchid_violet",
        "Silver",  "Black"};
    return row;
}

// The template also passes these names to CheckColorCode for the button's paint colour, so a name
// missing from that table would paint white.
const std::vector<std::string>& WaterRow() {
    static const std::vector<std::string> row = {"Red",
                                                 "Redwood",
                                                 "Dusty_Rose",
                                                 "Blossom",
                                                 "Mulberry_violet",
                                                 "dark_orrange",
                                                 "Deep_peach",
                                                 "Apricot_orange",
                                                 "Very_Light_Brown",
                                                 "Yellow",
                                                 "Lime",
                                                 "Light_Pastel_Green",
                                                 "Parrot_Green",
                                                 "Olive",
                                                 "Macaw_Blue_Green",
                                                 "Cerulean",
                                                 "Baby_blue",
                                                 "Green_Thumb",
                                                 "Tropical_Blue",
                                                 "Baby_Purple",
                                                 "Wisteria",
                                                 "Dark_brown",
                                                 "Cavern_Pink",
                                                 "Creame",
                                                 "White"};
    return row;
}

// These are not colour names: the template gives their buttons plain white, and the name serves
// only for the button and its art.
const std::vector<std::string>& PatternRow() {
    static const std::vector<std::string> row = {"Dots",  "Stripes", "Hearts",  "Stars",
                                                 "Waves", "Checks",  "Flowers", "Zigzag"};
    return row;
}

// Laid out in two columns with 80 between lines, the twelve entries reach from y 200 down to -200
// and fill the 480 high row. A thirteenth would stand at -280, outside it.
const std::vector<std::string>& StickerRow() {
    static const std::vector<std::string> row = {"100", "101", "102", "103", "104", "105",
                                                 "106", "107", "108", "109", "110", "111"};
    return row;
}

// Each name needs two pieces of art, the swatch from SwatchArt and the stroke texture from
// GlowTexturePath. Ten names make five lines of two, from y 224 to -224.
const std::vector<std::string>& GlowColours() {
    static const std::vector<std::string> row = {"green",  "blue", "pink", "yellow", "orange",
                                                 "purple", "red",  "cyan", "white",  "lime"};
    return row;
}

// The tray grows with the list: five sizes give 84 * 5 + 30 = 450. The template puts the marker on
// the 50 button, or on the holder if there is none.
const std::vector<int>& BrushSizes() {
    static const std::vector<int> sizes = {30, 40, 50, 70, 90};
    return sizes;
}

// The tray has a fixed height of 300. With their gaps the three buttons end 251 below its top, so
// a further size needs a taller tray.
const std::vector<int>& StickerSizes() {
    static const std::vector<int> sizes = {45, 65, 85};
    return sizes;
}

std::string SwatchArt(const std::string& tool, const std::string& name) {
    // The comparison is by text, and whatever matches none of the four tools falls to "Glow". The
    // glow template relies on this by passing "Glow" itself. "WaterColorMode" with "Red" gives
    // "Art/Gameplay/Panel/Water/Red".
    const char* folder = tool == game::toolnames::kCrayon    ? "Crayon"
                         : tool == game::toolnames::kGlitter ? "Glitter"
                         : tool == game::toolnames::kWater   ? "Water"
                         : tool == game::toolnames::kPattern ? "Pattern"
                                                             : "Glow";
    return std::string("Art/Gameplay/Panel/") + folder + "/" + name;
}

// The sticker size buttons use this path too, each showing sticker "101" at its own size.
std::string StickerArt(const std::string& number) {
    return "Art/Gameplay/Stickers/" + number;
}

std::string GlowTexturePath(const std::string& name) {
    return "Texture/Glow/" + name;
}

}  // namespace game::toolpanel
