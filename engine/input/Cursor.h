// The mouse cursor image. Game code chooses it; the window front end shows it (the headless runner only keeps it).
// `version` changes with every SetCursor, so a front end can poll for a new image once a frame.
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

enum class CursorMode { Auto, ForceSoftware };

struct CursorImage {
    std::shared_ptr<const Texture2D> texture;  // none: the system's own arrow
    Vector2 hotspot;                           // pixels from the image's top-left corner
    CursorMode mode = CursorMode::Auto;
    unsigned long long version = 0;
};

class Cursor {
  public:
    // Sets the cursor of the running runtime; ignored without one.
    static void SetCursor(std::shared_ptr<const Texture2D> texture, Vector2 hotspot, CursorMode mode);
    // The cursor last set in the running runtime (the system arrow, version 0, before any).
    static CursorImage current();
};

}  // namespace engine
