// The Box2D world behind the 2D physics components. It exists while any physics component is enabled,
// steps from the frame loop (after the updates, before the late updates), keeps bodies and colliders where
// their objects are, writes moved bodies back to their objects, and reports contacts to listeners.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
  public:
    // The world in use, made when first asked for; it lives while someone holds it.
    static std::shared_ptr<PhysicsWorld> Acquire();
    // The world in use, or nullptr when no physics component is enabled.
    static PhysicsWorld* Current();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    bool Registered(const Collider2D& collider) const;
    // The enabled body nearest up the object tree from the collider's object, or nullptr.
    static Rigidbody2D* CarrierOf(const Collider2D& collider);

    // Moves bodies and colliders to where their objects are, rebuilding shapes that changed.
    void SyncTransforms();
    // One step of `seconds`: sync, simulate, write back, report contacts.
    void Step(float seconds);
    // Called each frame: steps by the fixed time step as game time allows.
    void OnFrame(double deltaSeconds);

    std::vector<Collider2D*> OverlapPoint(Vector2 point, int layerMask);
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    bool ColliderContains(const Collider2D& collider, Vector2 point);

    b2World& world() { return *world_; }

  private:
    enum class Phase { Enter, Stay, Exit };
    struct Touch {
        bool trigger = false;
        Collision2D contactA;  // as seen from the lower id's collider (collision touches only)
        Collision2D contactB;
    };
    struct Report {
        Phase phase;
        bool trigger;
        Ref<Collider2D> a, b;
        Collision2D forA, forB;  // contacts as each side sees them (collision enter and stay)
    };

    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void WriteBack();
    void DetectTouches();
    void Deliver();
    void DeliverTo(Collider2D& self, Collider2D& other, const Report& report, const Collision2D& collision);
    Collision2D Describe(Collider2D& self, Collider2D& other) const;
    bool Accepts(const Collider2D& collider, int layerMask) const;

    std::unique_ptr<b2World> world_;
    int hookId_ = 0;
    double accumulator_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<Rigidbody2D*> bodies_;                // enabled bodies; removed when disabled
    std::map<std::uint64_t, Collider2D*> colliders_;  // enabled colliders by id, in registration order
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> touching_;
    std::vector<Report> reports_;
    bool delivering_ = false;
};

}  // namespace engine
