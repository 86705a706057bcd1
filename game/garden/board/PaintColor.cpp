/*
 * Holds the colour table of the board and turns colours into bytes and pencil names into table
 * keys.
 */
#include "game/garden/board/PaintColor.h"

#include <algorithm>
#include <cmath>

namespace game::garden {

const std::map<PaintColor, engine::Color>& PaintColorMap() {
    // Built once, on the first call. Each PaintColor value has a row, and code that looks up with
    // at() relies on that when a colour is added.
    static const std::map<PaintColor, engine::Color> map = {
        {PaintColor::Red, {1, 0, 0, 1}},
        {PaintColor::Green, {0, 1, 0, 1}},
        {PaintColor::Blue, {0, 0, 1, 1}},
        {PaintColor::Yellow, {1, 1, 0, 1}},
        {PaintColor::Black, {0, 0, 0, 1}},
        {PaintColor::White, {1, 1, 1, 1}},
        {PaintColor::Purple, {0.7f, 0.2f, 0.7f, 1}},
        {PaintColor::Orange, {1, 0.5f, 0, 1}},
        {PaintColor::Pink, {1, 0.75f, 0.8f, 1}},
        {PaintColor::Brown, {0.5f, 0.25f, 0, 1}},
        {PaintColor::Gray, {0.5f, 0.5f, 0.5f, 1}},
        {PaintColor::SkyBlue, {0.3f, 0.8f, 1, 1}},
    };
    return map;
}

engine::Color32 ToBytes(engine::Color c) {
    auto byte = [](float v) {
        // The clamp keeps the cast within a byte. For example 0.25 gives 63.75 and becomes 64,
        // while 1.5 is cut to 1 and becomes 255.
        const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        return static_cast<std::uint8_t>(std::nearbyint(scaled));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

PaintColor SelctedColor(const std::string& colorname) {
    // The match is exact, capitals included: "SkyBlue" would fall through to red.
    if (colorname == "Skyblue")
        return PaintColor::SkyBlue;
    if (colorname == "Green")
        return PaintColor::Green;
    if (colorname == "Yellow")
        return PaintColor::Yellow;
    if (colorname == "Purple")
        return PaintColor::Purple;
    return PaintColor::Red;
}

}  // namespace game::garden
