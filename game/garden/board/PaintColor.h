// The drawing board's colours by value, the colour each value paints, and the bytes a colour becomes.
#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace game::garden {

enum class PaintColor : int {
    Red = 0,
    SkyBlue = 1,
    Green = 2,
    Yellow = 3,
    Purple = 4,
    Black = 5,
    White = 6,
    Orange = 7,
    Pink = 8,
    Brown = 9,
    Gray = 10,
    Blue = 11,
};

// The board's colours (floats 0 to 1).
const std::map<PaintColor, engine::Color>& PaintColorMap();
// Each channel clamped to 0..1, times 255 in single precision, rounded to the nearest (halves to even).
engine::Color32 ToBytes(engine::Color colour);
// The pencil named `name` ("Red", "Skyblue", "Green", "Yellow", "Purple"); any other name paints red.
PaintColor SelctedColor(const std::string& colorname);

}  // namespace game::garden
