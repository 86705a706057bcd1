// The 2D physics front: settings, point-overlap tests and ray casts against every active collider.
// Positions are world units with y up; for objects on a UI canvas they go through the canvas's camera
// (the function the UI layer installs with SetUiToWorld). Every query first moves bodies and colliders to
// where their objects are now.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Transform;

// Maps a UI object's transform space (canvas units) into world space; nullopt leaves the object as it is.
using UiToWorldFunction = std::function<std::optional<Matrix4x4>(const Transform& uiObject)>;

struct Physics2DSettings {
    Vector2 gravity{0, -9.81f};          // world units per second squared
    float fixedTimeStep = 1.0f / 60.0f;  // seconds per simulation step
    int maximumStepsPerFrame = 4;        // a long frame never runs more steps than this
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;       // overlap tests and ray casts see trigger colliders
    bool queriesStartInColliders = true;  // a ray starting inside a collider hits it at distance 0
    UiToWorldFunction uiToWorld;          // empty: UI objects are taken as world objects
};

class Physics2D {
  public:
    static constexpr int kAllLayers = -1;

    // Settings in use; changes take effect at the next step.
    static Physics2DSettings& settings();
    static void ResetSettings();
    static Vector2 gravity() { return settings().gravity; }
    static void SetGravity(Vector2 gravity) { settings().gravity = gravity; }
    // Installed by the UI layer: how objects on a canvas map into world space.
    static void SetUiToWorld(UiToWorldFunction function) { settings().uiToWorld = std::move(function); }
    // The matrix from an object's local space into world space, through the UI mapping where it applies.
    static Matrix4x4 LocalToWorld(const Transform& transform);
    // Moves an object so that its origin is at `position` in world space, keeping its world depth.
    static void SetWorldPosition(Transform& transform, Vector2 position);

    // The collider containing `point` (the one registered first when several do), or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    // Every collider containing `point`, in registration order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
    // The first collider along the ray from `origin` in `direction` (need not be unit) within `distance`.
    // A zero direction is a point query: the collider OverlapPoint finds, hit at `origin` at distance 0
    // (whatever queriesStartInColliders says, since there is no ray to start).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers);
    // Every collider along the ray, nearest first (one hit per collider).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = kAllLayers);

    // Moves every body and collider to where its object is now; queries and steps do this themselves.
    static void SyncTransforms();
    // Runs one step of `seconds` at once, with its callbacks (the frame loop steps by itself).
    static void Simulate(float seconds);
};

}  // namespace engine
