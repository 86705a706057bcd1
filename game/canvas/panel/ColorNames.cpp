/*
 * Looks up a colour name in one constant table and returns either its colour or its particle
 * frame. Both lookups go through Find and have their own fallback, so an unknown name is not
 * reported to the caller. The names are also the row entries of the tool panel, so renaming one
 * here without the row makes it fall back silently.
 */
#include "game/canvas/panel/ColorNames.h"

#include <array>

namespace game::colornames {
namespace {

struct Entry {
    std::string_view name;
    unsigned rgb;  // 0xRRGGBB; kNoColour where the name has a frame but no colour
    // The whole parts run without a gap from 0 for "Aqua" to 51 for "Wisteria": 52 values, as many
    // as the 13 by 4 tiles of the panel's touch particles.
    float frame;
};

// One above 0xFFFFFF, so no real colour can equal it. Its low 24 bits are zero and would unpack as
// black, which is why it is tested before unpacking.
constexpr unsigned kNoColour = 0x1000000;

// The first 26 names carry their position minus 0.1, the later ones their position plus 0.1; "White" shares
// "Gray"'s frame.
constexpr std::array<Entry, 53> kTable{{
    {"Aqua", 0x79E5CB, 0.9f},
    {"Baby_Pink", 0xFEC0CD, 1.9f},
    {"Black", 0x080808, 2.9f},
    {"Blue", 0x0058F4, 3.9f},
    {"Brown", 0x760202, 4.9f},
    {"Green", 0x109316, 5.9f},
    {"Red", 0xF40201, 6.9f},
    {"Yellow", 0xE2DE00, 7.9f},
    {"Creame", 0xFFDFCA, 8.9f},
    {"Cyan", 0x00D9D9, 9.9f},
    {"Gold", 0xFFB403, 10.9f},
    {"Gray", 0x808080, 11.9f},
    {"White", kNoColour, 11.9f},
    {"Lavender", 0xB57EDC, 12.9f},
    {"Lime", 0xC0FF01, 13.9f},
    {"Magenta", 0xFF02BF, 14.9f},
    {"Orange", 0xE9A400, 15.9f},
    {"Parrot_Green", 0x09AD0A, 16.9f},
    {"Pink", 0xFF69B3, 17.9f},
    {"Purple", 0xCE4CF8, 18.9f},
    {"Skyblue", 0x00CCFF, 19.9f},
    {"Dark_brown", 0x5D3B3B, 20.9f},
    {"dark_orrange", 0xDF5200, 21.9f},
    {"indigo", 0x3C50A2, 22.9f},
    {"light_red", 0xFF8585, 23.9f},
    {"Olive", 0x807B1E, 24.9f},
    {"Apricot_orange", 0xFEA44A, 25.1f},
    {"Baby_blue", 0x87C6F1, 26.1f},
    {"Cerulean", 0x007FB1, 27.1f},
    {"Deep_peach", 0xFFB890, 28.1f},
    {"Green_Neon", 0x6BFF4A, 29.1f},
    {"Lollipop_violet", 0xA66AFF, 30.1f},
    {"Mulberry_violet", 0xC85179, 31.1f},
    {"Orchid_violet", 0x7C1D85, 32.1f},
    {"Persian", 0x00B187, 33.1f},
    {"Pine", 0x1B511D, 34.1f},
    {"Redwood", 0xAF584D, 35.1f},
    {"Silver", 0xC3C3C3, 36.1f},
    {"Baby_Purple", 0xBE95FB, 37.1f},
    {"Blossom", 0xE7B2C4, 38.1f},
    {"Cavern_Pink", 0xE3BFBA, 39.1f},
    {"Columbia_Blue", 0xF9CAB0, 40.1f},
    {"Deep_Peach2", kNoColour, 41.1f},
    {"Green_Thumb", 0xB3E6B5, 42.1f},
    {"Lavender_Rose", 0xF69AFF, 43.1f},
    {"Light_Aqua", 0x92F6DF, 44.1f},
    {"Light_Pastel_Green", 0xB3FAA3, 45.1f},
    {"Tropical_Blue", 0xBCDCF1, 46.1f},
    {"Dusty_Rose", 0xCA6E7C, 47.1f},
    {"Macaw_Blue_Green", 0x2BBAD6, 48.1f},
    {"Periwinkle_Blue", 0x8A9AE4, 49.1f},
    {"Very_Light_Brown", 0xDEB08A, 50.1f},
    {"Wisteria", 0xB378B8, 51.1f},
}};

// A linear search that compares case: "indigo" is found, "Indigo" is not. The pointer stays valid,
// as the table is static.
const Entry* Find(std::string_view name) {
    for (const Entry& entry : kTable)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

}  // namespace

engine::Color CheckColorCode(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry || entry->rgb == kNoColour)
        return {1, 1, 1, 1};
    // Each byte is scaled to 0..1: "Blue", 0x0058F4, gives about (0, 0.345, 0.957) with alpha 1.
    return {((entry->rgb >> 16) & 0xFF) / 255.0f, ((entry->rgb >> 8) & 0xFF) / 255.0f, (entry->rgb & 0xFF) / 255.0f, 1};
}

float CheckColorValue1(std::string_view name) {
    const Entry* entry = Find(name);
    // The fallback 0.99 has the same whole part as "Aqua" at 0.9.
    return entry ? entry->frame : 0.99f;
}

}  // namespace game::colornames
