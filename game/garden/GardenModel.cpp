/*
 * Stateless rules that turn positions, band names, character names and speeds into the values the
 * garden uses; each result depends on the arguments alone.
 */
#include "game/garden/GardenModel.h"

#include <algorithm>
#include <cmath>

namespace game::garden {

bool IsIdleOrWalking(Status status) {
    return status == Status::Idle || IsWalking(status);
}

bool IsWalking(Status status) {
    const int v = static_cast<int>(status);
    // Relies on the four walks keeping the adjacent values 2 to 5 in `Status`.
    return v >= 2 && v <= 5;
}

float DepthScale(float anchoredY) {
    // Falls by 0.15 over 420 units: y -110 gives 1 - 0.5 * 0.15 = 0.925.
    const float scale = 1.0f + ((anchoredY + 320.0f) / -420.0f) * 100.0f * 0.0015f;
    return scale < 0.85f ? 0.85f : std::min(scale, 1.0f);
}

int BandSortingOrder(std::string_view band) {
    if (band == "Drag" || band == "Intro" || band == "BGLayer")
        return 25;
    if (band == "Layer4")
        return 10;
    if (band == "Layer2")
        return 16;
    if (band == "Layer1")
        return 22;
    return 6;
}

int ToyBandOrder(float y, int current) {
    // All bounds are strict, so a y of exactly -235, -100 or 10, or one at -323 or below, keeps
    // `current`.
    if (y > -323 && y < -235)
        return 24;
    if (y > -235 && y < -100)
        return 15;
    if (y > -100 && y < 10)
        return 13;
    if (y > 10)
        return 5;
    return current;
}

std::string GetActivityWithPrefix(CharacterName character, std::string_view name) {
    if (character == CharacterName::Zumpo)
        return std::string(name);
    if (character != CharacterName::Tiko)
        return {};
    std::string out(name);
    for (size_t at = out.find("Zu_"); at != std::string::npos; at = out.find("Zu_", at + 3))
        out.replace(at, 3, "TK_");
    return out;
}

std::string GetActivitySongWithPrefix(CharacterName character, std::string_view name) {
    return character == CharacterName::Tiko ? "TK_" + std::string(name) : std::string(name);
}

float ClampScroll(float v) {
    return v >= 1 ? 1.0f : v <= 0 ? 0.0f : v;
}

float ArrowScrollSeconds(float distance) {
    return std::max(std::fabs(distance) / 1500.0f, 0.5f);
}

float CapThrowSpeed(float s, bool aboveBackBand) {
    // The caps run in sequence: 12 becomes 7, and above the back band that 7 becomes 3.
    if (s > 10)
        s = 7;
    if (aboveBackBand && s > 4)
        s = 3;
    return s;
}

}  // namespace game::garden
