/*
 * Keeps a body's settings in fields and copies them to a Box2D body that exists only between
 * OnEnable and OnDisable. Setters store the value first and then pass it on if there is a body, so
 * they work in either state. Velocities are read from the live body, because the simulation
 * changes them there, and are saved to the fields on disabling. Angles are in degrees here and in
 * radians in Box2D, so each crossing converts.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumerators, which is then treated as dynamic.
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    world_ = PhysicsWorld::Acquire();
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.gravityScale = gravityScale_;
    def.linearVelocity = {velocity_.x, velocity_.y};
    // Box2D takes radians: a stored 180 degrees per second becomes about 3.14.
    def.angularVelocity = freezeRotation_ ? 0 : angularVelocity_ * kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.allowSleep = sleepingAllowed_;
    body_ = world_->world().CreateBody(&def);
    world_->AddBody(*this);
    // The mass comes last because it needs body_ and works from the fixtures the body has by then.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    if (!body_)
        return;
    // Keep the motion, so that switching the body back on continues it.
    velocity_ = velocity();
    // Both velocities must be read while body_ is set; afterwards the getters return the stored
    // fields.
    angularVelocity_ = angularVelocity();
    // The world is told while the body still exists, and the shared pointer goes last, since
    // dropping it may destroy the Box2D world that owns the body.
    world_->RemoveBody(*this);
    world_->world().DestroyBody(body_);
    body_ = nullptr;
    world_.reset();
}

// Has to run again after any Box2D call that recomputes the mass from the fixtures, or the set
// mass is lost. Only dynamic bodies have a mass to set.
void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic)
        return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // The colliders give the shape of the mass; the set mass gives its amount.
    float scale = data.mass > 0 ? mass_ / data.mass : 0;
    // Inertia scales with mass: fixtures giving mass 4 and inertia 2, with mass_ at 1, give a
    // scale of 0.25 and an inertia of 0.5. If the fixtures give no mass, the inertia is 0 and the
    // division is avoided.
    data.I = data.mass > 0 ? data.I * scale : 0;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (body_) {
        body_->SetType(ToBox2D(type));
        // Box2D's SetType recomputes the mass from the fixtures, so the chosen mass is put back.
        ApplyMass();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not simulated, so without waking it would ignore the new gravity.
        body_->SetAwake(true);
    }
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_)
        return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_)
        body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a frozen body that is given a spin.
    angularVelocity_ = freezeRotation_ ? 0 : degreesPerSecond;
    if (body_)
        body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
    // Box2D replaces a mass of 0 or less with 1 kg, so SetMass(0) stores 0.0001 to stay light.
    mass_ = std::max(mass, 1e-4f);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_)
        body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_)
        body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (freeze)
        angularVelocity_ = 0;
    if (body_) {
        body_->SetFixedRotation(freeze);
        // SetFixedRotation also recomputes the mass data from the fixtures.
        ApplyMass();
    }
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_)
        body_->SetSleepingAllowed(allowed);
}

bool Rigidbody2D::IsAwake() const {
    // Without a body the answer is false.
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_)
        body_->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (body_)
        return {body_->GetPosition().x, body_->GetPosition().y};
    return Physics2D::LocalToWorld(transform()).MultiplyPoint3x4({0, 0, 0}).xy();
}

float Rigidbody2D::rotation() const {
    if (body_)
        return body_->GetAngle() * kRad2Deg;
    return transform().eulerAngles().z;
}

// While a body exists, position() keeps returning its old place until that sync.
void Rigidbody2D::MovePosition(Vector2 position) {
    // Through the object: the sync before the next step carries the body along.
    Physics2D::SetWorldPosition(transform(), position);
}

// Without a body the force is dropped, not kept for later. An impulse changes the velocity at
// once, while a force acts over the next step; both wake the body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_)
        return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_)
        return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

std::unique_ptr<Component> Rigidbody2D::Clone() const {
    auto copy = std::make_unique<Rigidbody2D>();
    copy->type_ = type_;
    copy->gravityScale_ = gravityScale_;
    // The getters give the live motion, where the fields may be out of date. The copy gets no body
    // or world; its own OnEnable makes them.
    copy->velocity_ = velocity();
    copy->angularVelocity_ = angularVelocity();
    copy->mass_ = mass_;
    copy->drag_ = drag_;
    copy->angularDrag_ = angularDrag_;
    copy->freezeRotation_ = freezeRotation_;
    copy->sleepingAllowed_ = sleepingAllowed_;
    return copy;
}

}  // namespace engine
