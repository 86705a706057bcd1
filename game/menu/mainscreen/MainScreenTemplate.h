// Builds the main menu "MainScreen" placed in the main scene: the background, the logo and slogan, the block of
// mode buttons, the entries along the edges with their badges and icons, and the places of the menu characters.
#pragma once

#include "engine/core/GameObject.h"

class MainScreen;

namespace game::mainscreen {

// The mode buttons in the order the menu shows them.
inline constexpr const char* kModeNames[] = {"TapToFill", "FillColors", "BlankSheet", "GlowMode",  "ColorsByNumbers",
                                             "WaterWow",  "PixelColor", "ColorPages", "ColorRain", "EventBased"};

// The menu under `canvas`, stretched over it, with every field of its component set.
MainScreen& BuildMainScreen(engine::GameObject& canvas);

}  // namespace game::mainscreen
