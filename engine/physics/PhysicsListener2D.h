// Physics callbacks a component receives by also deriving from this interface. They are delivered to every
// listener on the collider's object and on its body's object, after each physics step of the frame loop.
// Trigger callbacks come when either collider is a trigger; collision callbacks when both are solid.
// Enter comes once when two colliders start touching, stay on every step while they touch, exit once when
// they part, or when either collider is switched off or destroyed.
#pragma once

#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

class PhysicsListener2D {
  public:
    virtual ~PhysicsListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
