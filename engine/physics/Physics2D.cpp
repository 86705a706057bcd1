/*
 * Answers the static physics calls by passing them to the live PhysicsWorld and holds the one
 * shared settings object. With no world alive, queries return empty results and Simulate and
 * SyncTransforms do nothing. The single-result queries take the front of the matching "all" query,
 * so they rely on its order. LocalToWorld and SetWorldPosition work without a world and are what
 * PhysicsWorld uses to read and write object positions.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Physics2DSettings& Physics2D::settings() {
    static Physics2DSettings settings;
    return settings;
}

void Physics2D::ResetSettings() {
    settings() = Physics2DSettings{};
}

Matrix4x4 Physics2D::LocalToWorld(const Transform& transform) {
    Matrix4x4 local = transform.localToWorldMatrix();
    // Local space goes through the object's own matrix first and the canvas mapping second. A
    // mapping that is not installed, or returns nullopt, leaves the plain matrix.
    if (transform.asRect() && settings().uiToWorld)
        if (auto ui = settings().uiToWorld(transform))
            return *ui * local;
    return local;
}

void Physics2D::SetWorldPosition(Transform& transform, Vector2 position) {
    // The mapping of the parent's space into world space, through the UI mapping where it applies.
    Matrix4x4 parentToWorld = LocalToWorld(transform) * transform.localMatrix().inverse();
    // Only the depth of the present position is used; x and y are replaced before going back to
    // the parent's space.
    Vector3 now = parentToWorld.MultiplyPoint3x4(transform.localPosition());
    transform.SetLocalPosition(parentToWorld.inverse().MultiplyPoint3x4({position.x, position.y, now.z}));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapPoint(point, layerMask) : std::vector<Collider2D*>{};
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (!world || !(distance >= 0))
        return {};
    // Compares squared length, so directions shorter than about 1e-6 count as zero and are not
    // normalized.
    if (direction.sqrMagnitude() < 1e-12f) {
        // No direction: a point query, answering what OverlapPoint answers, each hit at the point itself.
        std::vector<RaycastHit2D> hits;
        for (Collider2D* collider : world->OverlapPoint(origin, layerMask)) {
            RaycastHit2D hit;
            hit.collider = collider;
            hit.rigidbody = collider->attachedRigidbody();
            hit.transform = &collider->transform();
            hit.point = origin;
            hits.push_back(hit);
        }
        return hits;
    }
    return world->Raycast(origin, direction.normalized(), distance, layerMask);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->SyncTransforms();
}

void Physics2D::Simulate(float seconds) {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Step(seconds);
}

}  // namespace engine
