/*
 * Registers a collider with the shared physics world while it is enabled and answers queries
 * through that world. The setters do not touch Box2D: they store the value and raise
 * shapeChanged_, which PhysicsWorld can read as a friend.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    // Holding the shared pointer keeps the world alive for as long as this collider is registered.
    world_ = PhysicsWorld::Acquire();
    world_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (!world_)
        return;
    // Unregister first: the reset may release the last reference to the world.
    world_->RemoveCollider(*this);
    world_.reset();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    shapeChanged_ = true;
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    shapeChanged_ = true;
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    shapeChanged_ = true;
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    shapeChanged_ = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return PhysicsWorld::CarrierOf(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->ColliderContains(*this, point);
}

Rect Collider2D::bounds() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !world->Registered(*this))
        return {};
    // Must come before the loop, which reads the fixtures and their bodies' transforms.
    world->SyncTransforms();
    bool any = false;
    b2AABB box{};
    for (b2Fixture* fixture : fixtures_) {
        b2AABB piece;
        fixture->GetShape()->ComputeAABB(&piece, fixture->GetBody()->GetTransform(), 0);
        // The first piece replaces the box instead of joining it; a box starting at zero would
        // stretch a collider at (5, 5) back to the origin.
        if (!any)
            box = piece;
        else
            box.Combine(piece);
        any = true;
    }
    if (!any)
        return {};
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

// Copies settings only. World, bodies and fixtures belong to the original, and the copy gets its
// own registration when it is enabled.
void Collider2D::CopyColliderSettingsTo(Collider2D& copy) const {
    copy.isTrigger_ = isTrigger_;
    copy.offset_ = offset_;
    copy.friction_ = friction_;
    copy.bounciness_ = bounciness_;
}

}  // namespace engine
