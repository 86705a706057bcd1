// CSS colour syntax. Keywords are looked up in a sorted table after lower-casing.
#include "game/vector/attributes/CssColor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "game/vector/attributes/SvgNumbers.h"

namespace PinseloPro::Vectrine {
namespace {

// Turns the text of a colour attribute into a colour with channels from 0 to 1, or into nothing
// when the text can't be read. Parse trims and lower-cases the text once, then tries the forms in
// a fixed order: hex, "transparent", a function with brackets, and last the keyword table. Hex and
// keywords have their own converters, while rgb and hsl share one argument reader and differ only
// in how they turn the numbers into channels. Nothing here keeps state, and bad input is reported
// by an empty optional.
struct Keyword {
    std::string_view name;
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. There is no alpha here;
    // FromRgb adds it.
    std::uint32_t rgb;
};

// Sorted by name.
constexpr std::array<Keyword, 148> kKeywords{{
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
}};

// Changes only the ASCII letters A to Z and leaves other bytes as they are, so the result doesn't
// depend on the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// Shifts each channel down and masks it to eight bits: 0xffa500 gives 255, 165 and 0, so about (1,
// 0.647, 0).
engine::Color FromRgb(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// Expects the digits without the "#". Any length other than 3, 4, 6 or 8 is refused.
std::optional<engine::Color> FromHex(std::string_view hex) {
    std::string digits;
    if (hex.size() == 3 || hex.size() == 4) {
        for (char c : hex) {
            // The short form doubles each digit: "f80" becomes "ff8800", about (1, 0.533, 0).
            digits += c;
            digits += c;
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        digits = std::string(hex);
    } else {
        return std::nullopt;
    }
    // Alpha starts at 1 and is overwritten only when there is a fourth pair. The length check
    // above limits the pairs to four, so the index stays inside the array.
    float channels[4] = {0, 0, 0, 1};
    for (size_t pair = 0; pair * 2 < digits.size(); ++pair) {
        const int high = engine::HexDigitValue(digits[pair * 2]);
        const int low = engine::HexDigitValue(digits[pair * 2 + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[pair] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// The arguments of rgb()/hsl(): separated by commas, spaces or "/", each a number or a percentage.
struct Argument {
    float value = 0;
    bool percent = false;
};

// Fails as a whole if one piece can't be read as a number. Separators are skipped wherever they
// stand, and an empty text gives an empty list, so the caller has to check the count.
std::optional<std::vector<Argument>> Arguments(std::string_view inside) {
    std::vector<Argument> out;
    size_t i = 0;
    while (i < inside.size()) {
        const char c = inside[i];
        if (c == ' ' || c == ',' || c == '/' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        const size_t extent = SvgNumbers::NumberExtent(inside.substr(i));
        if (extent == 0)
            return std::nullopt;
        auto number = SvgNumbers::ParseNumber(inside.substr(i, extent));
        if (!number)
            return std::nullopt;
        // Moves past the number first, so that a unit directly behind it can be seen. Here i may
        // equal the size, where substr still gives an empty view.
        i += extent;
        Argument a{*number, false};
        if (i < inside.size() && inside[i] == '%') {
            a.percent = true;
            ++i;
        } else if (inside.substr(i, 3) == "deg") {
            // Degrees are the plain meaning of a hue, so the unit is dropped. Any other unit stays
            // in place and is read as the start of the next argument.
            i += 3;
        }
        out.push_back(a);
    }
    return out;
}

// 50% gives 0.5 and a plain 128 about 0.502; values out of range are clamped, so 300 gives 1.
float Channel(const Argument& a) {
    return std::clamp(a.percent ? a.value / 100.0f : a.value / 255.0f, 0.0f, 1.0f);
}

// Unlike a colour channel, a plain number here is already on the 0 to 1 scale and isn't divided by
// 255. Without a fourth argument the colour is opaque.
float Alpha(const std::vector<Argument>& args) {
    if (args.size() < 4)
        return 1;
    return std::clamp(args[3].percent ? args[3].value / 100.0f : args[3].value, 0.0f, 1.0f);
}

// Gives one channel for hue t, counted in full turns: it rises from p to q in the first sixth,
// stays at q up to a half, falls back to p by two thirds and then stays there. One wrap each way
// is enough, because the caller passes a hue from 0 to 1 shifted by at most a third.
float HueToRgb(float p, float q, float t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0f / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3)
        return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

}  // namespace

// Parse gives nothing for this keyword, since its value depends on the context, so a caller has to
// ask for it separately.
bool CssColor::IsCurrentColor(std::string_view text) {
    return Lower(SvgNumbers::Trim(text)) == "currentcolor";
}

std::optional<engine::Color> CssColor::Parse(std::string_view text) {
    const std::string lower = Lower(SvgNumbers::Trim(text));
    if (lower.empty())
        return std::nullopt;
    if (lower.front() == '#')
        return FromHex(std::string_view(lower).substr(1));
    // Handled before the table, whose entries all come out opaque.
    if (lower == "transparent")
        return engine::Color(0, 0, 0, 0);
    const size_t open = lower.find('(');
    if (open != std::string::npos) {
        if (lower.back() != ')')
            return std::nullopt;
        const std::string function = std::string(SvgNumbers::Trim(std::string_view(lower).substr(0, open)));
        // Cuts off both brackets: for "rgb(1,2,3)" open is 3 and the length 10 - 3 - 2 = 5,
        // leaving "1,2,3". The check for a closing bracket keeps this length from going below
        // zero.
        auto args = Arguments(std::string_view(lower).substr(open + 1, lower.size() - open - 2));
        // The code below reads the first three arguments without further checks, so this has to
        // come first.
        if (!args || (args->size() != 3 && args->size() != 4))
            return std::nullopt;
        if (function == "rgb" || function == "rgba")
            return engine::Color(Channel((*args)[0]), Channel((*args)[1]), Channel((*args)[2]), Alpha(*args));
        if (function == "hsl" || function == "hsla") {
            // Brings the hue into one turn. fmod keeps the sign, so -90 gives -0.25 and then 0.75.
            float h = std::fmod((*args)[0].value / 360.0f, 1.0f);
            if (h < 0)
                h += 1;
            const float s = std::clamp((*args)[1].value / 100.0f, 0.0f, 1.0f);
            const float l = std::clamp((*args)[2].value / 100.0f, 0.0f, 1.0f);
            // q is the highest channel and p the lowest. For hsl(120, 100%, 50%), q is 1 and p is
            // 0; red, green and blue then read the hue at 2/3, 1/3 and 0, which gives pure green.
            const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
            const float p = 2 * l - q;
            return engine::Color(HueToRgb(p, q, h + 1.0f / 3), HueToRgb(p, q, h), HueToRgb(p, q, h - 1.0f / 3),
                                 Alpha(*args));
        }
        return std::nullopt;
    }
    // The binary search works only while the table stays sorted by name, so a new keyword must go
    // in at its place.
    const auto found = std::lower_bound(kKeywords.begin(), kKeywords.end(), lower,
                                        [](const Keyword& k, const std::string& name) { return k.name < name; });
    // lower_bound gives the first name not below the text, which needn't be equal: "grean" lands
    // on "green" and is refused here.
    if (found != kKeywords.end() && found->name == lower)
        return FromRgb(found->rgb);
    return std::nullopt;
}

}  // namespace PinseloPro::Vectrine
