// The size of the game's screen (the window's framebuffer), read like the engines this one mirrors.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/render/ScreenOrientation.h"

namespace engine {

class Screen {
  public:
    // Framebuffer size in pixels; 0 when no runtime is running.
    static int width();
    static int height();
    // Dots per inch the layout assumes.
    static float dpi() { return 160.0f; }
    // The part of the screen free of notches and rounded corners, in pixels: the whole screen unless the
    // simulated device has display cut-outs.
    static Rect safeArea();
    // Sets the framebuffer size (the window front end calls this when the window changes size).
    static void SetResolution(int width, int height);

    // Orientation control (see OrientationControl); a failed platform call changes nothing.
    static ScreenOrientation orientation();
    static Status SetOrientation(ScreenOrientation orientation);
    static bool autorotateTo(ScreenOrientation orientation);
    static Status SetAutorotateTo(ScreenOrientation orientation, bool allowed);
};

}  // namespace engine
