// Shorthand for where a screen factory puts an object in its parent: centred, pinned to an edge or corner,
// or stretched with margins. A factory then reads as a description of its screen:
//
//   GameObject& title = AddUIObject(screen, "Title", Placement::Top(40, {800, 90}));
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

struct Placement {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 position;  // anchored position
    Vector2 size;      // size delta

    // `size` at `offset` from the parent's centre.
    static Placement Centre(Vector2 size, Vector2 offset = {}) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
    }
    // Hanging `margin` below the top edge, centred horizontally.
    static Placement Top(float margin, Vector2 size) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -margin}, size}; }
    // Standing `margin` above the bottom edge, centred horizontally.
    static Placement Bottom(float margin, Vector2 size) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, margin}, size}; }
    static Placement TopLeft(Vector2 margin, Vector2 size) {
        return {{0, 1}, {0, 1}, {0, 1}, {margin.x, -margin.y}, size};
    }
    static Placement TopRight(Vector2 margin, Vector2 size) {
        return {{1, 1}, {1, 1}, {1, 1}, {-margin.x, -margin.y}, size};
    }
    // Filling the parent, inset by the margins.
    static Placement Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        return {
            {0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-(left + right), -(bottom + top)}};
    }
};

// A new UI object named `name` under `parent`, placed.
GameObject& AddUIObject(Transform& parent, std::string name, const Placement& placement);
GameObject& AddUIObject(GameObject& parent, std::string name, const Placement& placement);
// Places an existing UI object.
void Place(GameObject& object, const Placement& placement);

}  // namespace engine
