// The colouring screen "GamePlay" as its template lays it out: the board the picture sits on (drawn under the
// paint by the main camera), the rabbit and mascot layers, the close panel with the slide-to-leave control, Next,
// the eraser with its three sizes and undo, and the exit toast above every mode's screen.
#pragma once

#include "engine/core/GameObject.h"

namespace game::gameplayscreen {

inline constexpr const char* kArt = "Art/Gameplay/Screen/";

// Builds the screen under `uiCanvas` (switched off, as the stack expects of a placed screen) and its board canvas
// at the top of the scene; returns the screen.
engine::GameObject& BuildGamePlayScreen(engine::GameObject& uiCanvas);

}  // namespace game::gameplayscreen
