// Base of the 2D colliders: a shape on an object that is either solid or a trigger. It rides on the body
// of the nearest Rigidbody2D on its object or a parent, or stays where its object is (a static collider,
// which still follows its object when code or a scrolling parent moves it).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    // A trigger reports overlaps and never pushes.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shifts the shape in the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider rides on, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // True when the world point lies inside the collider (false while it is switched off).
    bool OverlapPoint(Vector2 point) const;
    // The world-space box around the collider (empty when it is switched off).
    Rect bounds() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The outline in the object's local space, offset included, as convex pieces of 3 to 8 corners.
    virtual std::vector<std::vector<Vector2>> LocalPieces() const = 0;
    // Subclasses call this when their shape changes.
    void MarkShapeChanged() { shapeChanged_ = true; }
    void CopyColliderSettingsTo(Collider2D& copy) const;

  private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    std::shared_ptr<PhysicsWorld> world_;
    std::uint64_t id_ = 0;
    b2Body* body_ = nullptr;     // the body the fixtures are on (owned by the Box2D world)
    b2Body* ownBody_ = nullptr;  // a static body of its own when no Rigidbody2D carries it
    std::vector<b2Fixture*> fixtures_;
    std::vector<std::vector<Vector2>> builtPieces_;  // in body space, as last built
    bool shapeChanged_ = true;
    bool degenerateLogged_ = false;
};

}  // namespace engine
