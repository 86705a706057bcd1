// The size of the game's screen (the window's framebuffer), read like the engines this one mirrors.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    // Framebuffer size in pixels; 0 when no runtime is running.
    static int width();
    static int height();
    // Dots per inch the layout assumes.
    static float dpi() { return 160.0f; }
    // The part of the screen free of notches and rounded corners: the whole screen on the desktop.
    static Rect safeArea() { return {0, 0, static_cast<float>(width()), static_cast<float>(height())}; }
    // Sets the framebuffer size (the window front end calls this when the window changes size).
    static void SetResolution(int width, int height);
};

}  // namespace engine
