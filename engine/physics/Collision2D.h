// What a collision callback is told: the other collider and body, the contact points and the relative
// velocity. The pointers are valid during the callback only.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;         // world space
    Vector2 normal;        // unit, pointing from the other collider towards this one
    float separation = 0;  // negative while overlapping
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // this object's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body, if any
    GameObject* gameObject = nullptr;       // the other collider's object
    Transform* transform = nullptr;         // its transform
    Vector2 relativeVelocity;               // the other body's velocity minus this one's after the step, units/s
    std::vector<ContactPoint2D> contacts;   // empty when the contact has ended
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
