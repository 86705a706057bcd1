// A 2D rigid body on an object: the physics moves the object (dynamic), moves it by its velocity only
// (kinematic), or keeps it still (static). Colliders on the object and its children move with the body.
// Moving the object's transform by code moves the body there at the next step, velocity kept.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    // Multiplies the world's gravity for this body (0: floats).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Mass in kilograms, whatever the colliders' sizes (default 1).
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Off by default, so that bodies resting in a moving trigger keep reporting it.
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);
    bool IsAwake() const;
    void WakeUp();

    // The body's position and rotation (degrees) in world space.
    Vector2 position() const;
    float rotation() const;
    // Places the object (and the body, at the next step) at a world position.
    void MovePosition(Vector2 position);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

  private:
    friend class PhysicsWorld;
    void ApplyMass();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    Vector2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool sleepingAllowed_ = false;

    std::shared_ptr<PhysicsWorld> world_;
    b2Body* body_ = nullptr;  // owned by the Box2D world
    Vector2 lastPosition_;    // the pose last given to or read from the body
    float lastAngle_ = 0;     // radians
};

}  // namespace engine
