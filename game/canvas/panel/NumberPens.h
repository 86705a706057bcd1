// The thirteen number pens of the colour-by-numbers panel: their colours (pen k paints colour k) and the
// template's path. The pen art is written by content/tools/make_number_art.py from the same colours.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace game::numberpens {

inline constexpr const char* kTemplate = "Prefabs/GameMode/ColorsByNumbers_Mode";
inline constexpr int kPenCount = 13;

// Colour of pen k (1..13) as 0xRRGGBB.
inline constexpr std::array<unsigned, kPenCount> kPenColours = {
    0xF25C5C, 0xFF8A3D, 0xFFC93C, 0x7BD389, 0x2E9E5B, 0x8FD3FF, 0x3DA5D9,
    0x8E6CDF, 0xF25C8A, 0xA86B3C, 0xFFB3C7, 0x9AA5B1, 0x4C7BF0,
};

inline engine::Color PenColour(int k) {
    const unsigned rgb = kPenColours[static_cast<size_t>(k - 1)];
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

}  // namespace game::numberpens
