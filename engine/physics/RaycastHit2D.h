// The result of a ray cast: the collider hit, where, and how far along the ray. Tests false for a miss.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // nullptr: nothing was hit
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;       // world space
    Vector2 normal;      // surface normal at the point; against the ray when the ray starts inside
    float distance = 0;  // world units from the origin
    float fraction = 0;  // distance over the cast's length
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
