/*
 * Keeps a Box2D world in step with the engine's objects and turns its contacts into enter, stay
 * and exit callbacks. A frame hook gathers time and runs fixed steps. A step moves bodies and
 * colliders to their objects, lets Box2D simulate, writes the results back to the transforms,
 * compares the touching pairs with those of the step before, and then delivers the reports.
 * Fixtures carry a collider's registration id, which contacts and queries look up in colliders_.
 * Callbacks run after Box2D has finished stepping, when its world is no longer locked against
 * adding or destroying fixtures.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Held weakly, so the world lives only as long as somebody keeps the pointer from Acquire. After
// the last holder lets go, lock() gives null and the next Acquire builds a new world.
std::weak_ptr<PhysicsWorld>& Instance() {
    static std::weak_ptr<PhysicsWorld> instance;
    return instance;
}

constexpr float kAngleTolerance = 1e-4f;  // radians
constexpr float kShapeTolerance = 1e-5f;  // world units, relative to the size of the coordinates
// Stands in for an infinite distance, because infinity times a zero direction component would give
// a NaN end point. Hit fractions are then relative to this length: a hit 50 units away has
// fraction 0.0005.
constexpr float kRayLengthWhenEndless = 1e5f;

struct Pose {
    Vector2 position;
    float angle = 0;  // radians
};

// Where an object's origin is in world space and how it is turned about z.
Pose PoseOf(const Transform& t) {
    Matrix4x4 m = Physics2D::LocalToWorld(t);
    // The angle is the same Euler z that WriteBack sets, so a pose written after a step reads back
    // as unchanged.
    return {m.MultiplyPoint3x4({0, 0, 0}).xy(), t.eulerAngles().z * kDeg2Rad};
}

// The tolerance grows with the coordinates of `a`, since floats get coarser away from the origin:
// 0.0001 units near the origin, 0.05 units at x = 500.
bool Near(Vector2 a, Vector2 b) {
    float scale = std::max({1.0f, std::fabs(a.x), std::fabs(a.y)});
    return std::fabs(a.x - b.x) <= 1e-4f * scale && std::fabs(a.y - b.y) <= 1e-4f * scale;
}

// Compares modulo a full turn. Box2D lets a body's angle grow past 2 pi while Euler angles may
// come back wrapped, so 2 pi + 0.5 and 0.5 must count as equal.
bool NearAngle(float a, float b) {
    return std::fabs(std::remainder(a - b, 2 * kPi)) <= kAngleTolerance;
}

// Compares corner by corner in order, so the same outline listed from another starting corner
// counts as different and merely causes a rebuild.
bool SamePieces(const std::vector<std::vector<Vector2>>& a, const std::vector<std::vector<Vector2>>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return false;
        for (size_t j = 0; j < a[i].size(); ++j) {
            Vector2 p = a[i][j], q = b[i][j];
            float scale = std::max({1.0f, std::fabs(p.x), std::fabs(p.y)});
            if (std::fabs(p.x - q.x) > kShapeTolerance * scale || std::fabs(p.y - q.y) > kShapeTolerance * scale)
                return false;
        }
    }
    return true;
}

// Box2D refuses pieces with corners closer than half its slop, or with no area: such pieces are skipped.
bool UsablePiece(const std::vector<Vector2>& piece) {
    if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices)
        return false;
    const float weld = 0.5f * b2_linearSlop;
    for (size_t i = 0; i < piece.size(); ++i)
        for (size_t j = i + 1; j < piece.size(); ++j)
            if ((piece[i] - piece[j]).sqrMagnitude() <= weld * weld)
                return false;
    // Shoelace sum, in double so that a small area is not lost among large coordinates. The
    // absolute value accepts either winding. With a slop of 0.005 the limit is 0.000025: a
    // triangle with base 1 and height 0.00004 has area 0.00002 and is refused.
    double area = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        Vector2 a = piece[i], b = piece[(i + 1) % piece.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(area / 2) > static_cast<double>(b2_linearSlop) * b2_linearSlop;
}

// The user data is the collider's id, not its address, so a fixture whose collider is no longer
// registered finds nothing in colliders_.
std::uint64_t IdOf(b2Fixture* fixture) {
    return static_cast<std::uint64_t>(fixture->GetUserData().pointer);
}

Vector2 VelocityOf(const Rigidbody2D* body) {
    return body ? body->velocity() : Vector2{};
}

}  // namespace

std::shared_ptr<PhysicsWorld> PhysicsWorld::Acquire() {
    if (auto existing = Instance().lock())
        return existing;
    auto world = std::make_shared<PhysicsWorld>();
    // The hook captures a weak pointer. A shared one would let the runtime's hook own the world,
    // and the destructor that removes the hook could not run while the hook existed.
    std::weak_ptr<PhysicsWorld> weak = world;
    world->hookId_ = Runtime::Current().AddHook(FramePhase::AfterUpdate, [weak] {
        if (auto live = weak.lock())
            live->OnFrame(Runtime::Current().clock().deltaTime);
    });
    Instance() = world;
    return world;
}

// The returned pointer owns nothing: it is valid only while someone else holds the world, so use
// it at once and do not store it.
PhysicsWorld* PhysicsWorld::Current() {
    return Instance().lock().get();
}

// This gravity is only a starting value; Step overwrites it from the settings each time.
PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}

// The hook id is set only by Acquire, and the runtime may already be gone when the last holder
// lets go, so both are checked.
PhysicsWorld::~PhysicsWorld() {
    if (hookId_)
        if (Runtime* runtime = Runtime::TryCurrent())
            runtime->RemoveHook(hookId_);
}

// Searches the collider's own object and then its ancestors, so the nearest body wins and a
// collider on a child rides on its parent's body. Components without a Box2D body are passed over.
// Null means the collider needs a static body of its own.
Rigidbody2D* PhysicsWorld::CarrierOf(const Collider2D& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody2D* body : t->gameObject().GetComponents<Rigidbody2D>())
            if (body->body_)
                return body;
    return nullptr;
}

// --- registration ------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    // The Box2D body must exist before this call. Recording the pose here keeps the first SyncBody
    // from treating the starting position as a move.
    bodies_.push_back(&body);
    Pose pose = PoseOf(body.transform());
    body.body_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
    body.lastPosition_ = pose.position;
    body.lastAngle_ = pose.angle;
}

// Call this while the Box2D body still exists, since its fixtures are destroyed through it. The
// colliders themselves stay registered.
void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    // Colliders riding on it come off; the next sync gives them a static body or another carrier.
    for (auto& [id, collider] : colliders_)
        if (collider->body_ == body.body_)
            DestroyFixtures(*collider);
    std::erase(bodies_, &body);
}

// Ids only grow, so ascending id is registration order, on which the queries rely. A collider that
// is removed and added again gets a new id and goes to the end.
void PhysicsWorld::AddCollider(Collider2D& collider) {
    collider.id_ = nextId_++;
    collider.shapeChanged_ = true;
    colliders_[collider.id_] = &collider;
}

// Fixtures go before the static body, because DestroyBody frees the fixtures still on it and would
// leave fixtures_ dangling. Exit reports are made here at once, as the next DetectTouches will no
// longer find the pair in touching_.
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    DestroyFixtures(collider);
    if (collider.ownBody_) {
        world_->DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    }
    colliders_.erase(collider.id_);
    // Whatever it touched is told that the touch has ended.
    for (auto it = touching_.begin(); it != touching_.end();) {
        auto [a, b] = it->first;
        if (a != collider.id_ && b != collider.id_) {
            ++it;
            continue;
        }
        auto found = colliders_.find(a == collider.id_ ? b : a);
        Collider2D* other = found != colliders_.end() ? found->second : nullptr;
        // The report keeps the order of the key, lower id first, whichever side is being removed.
        Collider2D* first = a == collider.id_ ? &collider : other;
        Collider2D* second = a == collider.id_ ? other : &collider;
        reports_.push_back(Report{Phase::Exit, it->second.trigger, first, second, {}, {}});
        it = touching_.erase(it);
    }
    Deliver();
}

// Checks the address as well as the id, so an id alone is not taken as proof of registration.
bool PhysicsWorld::Registered(const Collider2D& collider) const {
    auto it = colliders_.find(collider.id_);
    return it != colliders_.end() && it->second == &collider;
}

// --- keeping Box2D where the objects are ---------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // Bodies go first because SyncCollider expresses outlines in the body's space. If an object
    // and its body move from x = 0 to x = 5, a corner at world x = 6 is again at 1 in the body and
    // nothing is rebuilt; with the body still at 0 it would come out at 6.
    for (Rigidbody2D* body : bodies_)
        SyncBody(*body);
    auto colliders = colliders_;  // a rebuild never registers anything, but stay safe
    for (auto& [id, collider] : colliders)
        SyncCollider(*collider);
}

// Compares with the last pose exchanged, not with Box2D's current one. Motion too small for
// WriteBack to copy is therefore kept and not undone by the next sync.
void PhysicsWorld::SyncBody(Rigidbody2D& body) {
    Pose pose = PoseOf(body.transform());
    if (Near(pose.position, body.lastPosition_) && NearAngle(pose.angle, body.lastAngle_))
        return;
    // Code (or a moving parent) moved the object: the body jumps there and keeps its velocity.
    body.body_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
    // A sleeping body would otherwise stay asleep at its new place and not react to what is there.
    body.body_->SetAwake(true);
    body.lastPosition_ = pose.position;
    body.lastAngle_ = pose.angle;
}

// Takes the collider off its body and marks it for a rebuild at the next sync. The carrier is
// looked up first, while body_ still tells which one it is; calling this on a collider with no
// fixtures is harmless.
void PhysicsWorld::DestroyFixtures(Collider2D& collider) {
    Rigidbody2D* carrier = nullptr;
    for (Rigidbody2D* body : bodies_)
        if (body->body_ == collider.body_)
            carrier = body;
    for (b2Fixture* fixture : collider.fixtures_)
        collider.body_->DestroyFixture(fixture);
    bool had = !collider.fixtures_.empty();
    collider.fixtures_.clear();
    collider.builtPieces_.clear();
    collider.body_ = nullptr;
    collider.shapeChanged_ = true;
    // Box2D recomputes a body's mass from its remaining fixtures when one is destroyed, so the
    // carrier applies its own mass afterwards.
    if (carrier && had)
        carrier->ApplyMass();
}

// Picks the body the collider belongs to, then brings its fixtures up to date. A collider under a
// Rigidbody2D uses that body; any other gets a static body, made on first need and moved with the
// object.
void PhysicsWorld::SyncCollider(Collider2D& collider) {
    Rigidbody2D* carrier = CarrierOf(collider);
    b2Body* target = nullptr;
    if (carrier) {
        if (collider.ownBody_) {
            // The collider has come under a rigidbody, so its static body is dropped. The fixtures
            // must go first, while the body that holds them exists.
            DestroyFixtures(collider);
            world_->DestroyBody(collider.ownBody_);
            collider.ownBody_ = nullptr;
        }
        target = carrier->body_;
    } else {
        Pose pose = PoseOf(collider.transform());
        if (!collider.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {pose.position.x, pose.position.y};
            def.angle = pose.angle;
            collider.ownBody_ = world_->CreateBody(&def);
        } else {
            // The static body's own pose serves as the record here, since the simulation does not
            // move it.
            b2Vec2 at = collider.ownBody_->GetPosition();
            if (!Near(pose.position, {at.x, at.y}) || !NearAngle(pose.angle, collider.ownBody_->GetAngle()))
                collider.ownBody_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
        }
        target = collider.ownBody_;
    }

    // The outline in the target body's space; rebuilt only when it differs from what was built.
    Matrix4x4 toWorld = Physics2D::LocalToWorld(collider.transform());
    const b2Transform& frame = target->GetTransform();
    std::vector<std::vector<Vector2>> pieces;
    for (const auto& local : collider.LocalPieces()) {
        std::vector<Vector2> piece;
        piece.reserve(local.size());
        for (Vector2 p : local) {
            Vector3 w = toWorld.MultiplyPoint3x4(Vector3(p));
            // b2MulT applies the inverse of the body's transform. For a body at (10, 0) turned by
            // 90 degrees, the world corner (10, 2) becomes (0, 2) after the shift and (2, 0) after
            // turning back.
            b2Vec2 inBody = b2MulT(frame, b2Vec2(w.x, w.y));
            piece.push_back({inBody.x, inBody.y});
        }
        pieces.push_back(std::move(piece));
    }
    // Moving a collider together with its body leaves these corners unchanged, while scaling it or
    // shifting it relative to the body changes them. shapeChanged_ forces a rebuild even when the
    // corners match.
    if (!collider.shapeChanged_ && target == collider.body_ && SamePieces(pieces, collider.builtPieces_))
        return;

    if (collider.body_)
        DestroyFixtures(collider);
    collider.body_ = target;
    for (const auto& piece : pieces) {
        if (!UsablePiece(piece)) {
            // Warns once per collider; without the flag, each rebuild would repeat the message.
            if (!collider.degenerateLogged_)
                Log::Warning("Physics2D", collider.name(), "has a collider piece too small or flat to use; skipped");
            collider.degenerateLogged_ = true;
            continue;
        }
        b2Vec2 corners[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i)
            corners[i] = {piece[i].x, piece[i].y};
        b2PolygonShape shape;
        shape.Set(corners, static_cast<int32>(piece.size()));
        b2FixtureDef def;
        def.shape = &shape;
        // A nonzero density lets Box2D work out mass and inertia from the shapes.
        def.density = 1;
        def.friction = collider.friction_;
        def.restitution = collider.bounciness_;
        def.isSensor = collider.isTrigger_;
        def.userData.pointer = static_cast<uintptr_t>(collider.id_);
        collider.fixtures_.push_back(target->CreateFixture(&def));
    }
    // Skipped pieces are stored too. Without them the list would differ from the fresh one at each
    // sync and the collider would be rebuilt every time.
    collider.builtPieces_ = std::move(pieces);
    collider.shapeChanged_ = false;
    if (carrier)
        carrier->ApplyMass();
}

// Copies simulated poses to the objects and records them, so that the next SyncBody does not
// mistake the simulation's own motion for a move made by code.
void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* body : bodies_) {
        if (body->type_ == RigidbodyType2D::Static)
            continue;
        b2Vec2 p = body->body_->GetPosition();
        Vector2 position{p.x, p.y};
        float angle = body->body_->GetAngle();
        bool moved = !Near(position, body->lastPosition_);
        bool turned = !NearAngle(angle, body->lastAngle_);
        // The record stays as it was, so slow motion adds up until it shows. Near the origin, a
        // body moving 0.00004 units a step is written on the third step, at 0.00012.
        if (!moved && !turned)
            continue;
        Transform& t = body->transform();
        if (moved)
            Physics2D::SetWorldPosition(t, position);
        if (turned) {
            // Only the turn about z belongs to the simulation; x and y keep the object's values.
            Vector3 e = t.eulerAngles();
            t.SetEulerAngles({e.x, e.y, angle * kRad2Deg});
        }
        body->lastPosition_ = position;
        body->lastAngle_ = angle;
    }
}

// --- stepping ------------------------------------------------------------------------------------

void PhysicsWorld::OnFrame(double deltaSeconds) {
    // A callback may release the last outside pointer to the world; this one keeps it alive until
    // the loop is done.
    auto keep = shared_from_this();
    const Physics2DSettings& settings = Physics2D::settings();
    double step = settings.fixedTimeStep > 0 ? settings.fixedTimeStep : 1.0 / 60.0;
    accumulator_ += std::max(0.0, deltaSeconds);
    int steps = 0;
    // The small allowance keeps rounding from delaying a step that is due. With steps of 1/60 s, a
    // cap of 4 and a frame of 0.1 s, four steps run, 0.033 s is left, and the clamp below cuts
    // that to one step of 0.017 s for the next frame.
    while (accumulator_ + 1e-7 >= step && steps < std::max(1, settings.maximumStepsPerFrame)) {
        Step(static_cast<float>(step));
        accumulator_ -= step;
        ++steps;
    }
    // Time the cap could not catch up is dropped rather than carried into a burst later.
    accumulator_ = std::clamp(accumulator_, 0.0, step);
}

void PhysicsWorld::Step(float seconds) {
    // The negated test refuses NaN as well as zero and negative times.
    if (delivering_ || !(seconds > 0))
        return;  // no nested steps from inside a callback
    auto keep = shared_from_this();
    const Physics2DSettings& settings = Physics2D::settings();
    // The order matters: changes made by code must reach Box2D before it simulates, and the
    // results must be in the transforms before callbacks read them.
    SyncTransforms();
    world_->SetGravity({settings.gravity.x, settings.gravity.y});
    world_->Step(seconds, settings.velocityIterations, settings.positionIterations);
    WriteBack();
    DetectTouches();
    Deliver();
}

// Describes the touch as `self` sees it: `collider` and `rigidbody` are the other side,
// `otherCollider` and `otherRigidbody` its own. Contact points are left empty for the caller to
// add.
Collision2D PhysicsWorld::Describe(Collider2D& self, Collider2D& other) const {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = CarrierOf(other);
    c.otherRigidbody = CarrierOf(self);
    c.gameObject = &other.gameObject();
    c.transform = &other.transform();
    // The other side's velocity minus its own; a side without a rigidbody counts as still. If the
    // other moves at (3, 0) and this one has no body, the result is (3, 0).
    c.relativeVelocity = VelocityOf(c.rigidbody) - VelocityOf(c.otherRigidbody);
    return c;
}

// Gathers the pairs touching after this step and compares them with touching_: a new pair enters,
// a known one stays, a missing one exits. Since pairs are keyed by collider id, a collider whose
// fixtures were rebuilt but which still touches gets a stay, not an exit and an enter.
void PhysicsWorld::DetectTouches() {
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> now;
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled())
            continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        std::uint64_t ia = IdOf(fa), ib = IdOf(fb);
        auto ca = colliders_.find(ia), cb = colliders_.find(ib);
        if (ia == ib || ca == colliders_.end() || cb == colliders_.end())
            continue;
        bool aFirst = ia < ib;
        // The lower id comes first, so colliders 3 and 7 share the key (3, 7) whichever of them
        // Box2D calls A.
        auto key = aFirst ? std::make_pair(ia, ib) : std::make_pair(ib, ia);
        bool trigger = fa->IsSensor() || fb->IsSensor();
        // Colliders made of several pieces can have several contacts. They merge into one touch:
        // the first sets its kind and descriptions, and later ones only add points.
        auto [it, fresh] = now.try_emplace(key);
        Touch& touch = it->second;
        Collider2D& first = *colliders_[key.first];
        Collider2D& second = *colliders_[key.second];
        if (fresh) {
            touch.trigger = trigger;
            if (!trigger) {
                touch.contactA = Describe(first, second);
                touch.contactB = Describe(second, first);
            }
        }
        if (trigger)
            continue;
        // Box2D's normal points from fixture A to fixture B; each side sees it pointing at itself.
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Vector2 n{manifold.normal.x, manifold.normal.y};
        // If the first collider owns fixture A, Box2D's normal points away from it and must be
        // flipped. For n = (1, 0) the first side gets (-1, 0) and the second (1, 0).
        Vector2 towardFirst = aFirst ? -n : n;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            Vector2 point{manifold.points[i].x, manifold.points[i].y};
            touch.contactA.contacts.push_back({point, towardFirst, manifold.separations[i]});
            touch.contactB.contacts.push_back({point, -towardFirst, manifold.separations[i]});
        }
    }
    for (auto& [key, touch] : now) {
        // Both ids were found in colliders_ above, so operator[] cannot insert an empty entry
        // here.
        Collider2D* a = colliders_[key.first];
        Collider2D* b = colliders_[key.second];
        auto before = touching_.find(key);
        if (before == touching_.end()) {
            reports_.push_back(Report{Phase::Enter, touch.trigger, a, b, touch.contactA, touch.contactB});
        } else if (before->second.trigger != touch.trigger) {
            // Switched between trigger and solid while touching: one kind ends, the other begins.
            reports_.push_back(Report{Phase::Exit, before->second.trigger, a, b, {}, {}});
            reports_.push_back(Report{Phase::Enter, touch.trigger, a, b, touch.contactA, touch.contactB});
        } else {
            reports_.push_back(Report{Phase::Stay, touch.trigger, a, b, touch.contactA, touch.contactB});
        }
    }
    // The exit uses the kind recorded while the pair touched. A collider no longer registered
    // gives a null side, and Deliver drops such a report.
    for (auto& [key, touch] : touching_) {
        if (now.count(key))
            continue;
        auto a = colliders_.find(key.first), b = colliders_.find(key.second);
        reports_.push_back(Report{Phase::Exit,
                                  touch.trigger,
                                  a != colliders_.end() ? a->second : nullptr,
                                  b != colliders_.end() ? b->second : nullptr,
                                  {},
                                  {}});
    }
    touching_ = std::move(now);
}

// Sends the queued reports in order. A call from inside a callback, for example through
// RemoveCollider, returns at once, and the loop already running picks up what it queued.
void PhysicsWorld::Deliver() {
    if (delivering_)
        return;  // the outer delivery reaches reports added meanwhile
    delivering_ = true;
    auto keep = shared_from_this();
    // Goes by index and copies the report, because a callback can append to reports_ and move its
    // storage. The size is read again each time for the same reason.
    for (size_t i = 0; i < reports_.size(); ++i) {
        Report report = reports_[i];
        Collider2D* a = report.a.get();
        Collider2D* b = report.b.get();
        if (!a || !b)
            continue;
        // A touch that began or went on is stale once a callback switched either collider off.
        if (report.phase != Phase::Exit && (!Registered(*a) || !Registered(*b)))
            continue;
        DeliverTo(*a, *b, report, report.forA);
        // The first side's callbacks may have destroyed either collider, so the references are
        // checked again before the second side is told.
        if (report.a && report.b)
            DeliverTo(*b, *a, report, report.forB);
    }
    reports_.clear();
    delivering_ = false;
}

// Tells the listeners on self's object and, when it is a different one, on its carrier's object.
// References are used because a callback can destroy the objects and components still waiting.
void PhysicsWorld::DeliverTo(Collider2D& self, Collider2D& other, const Report& report, const Collision2D& contact) {
    Ref<Collider2D> selfRef = &self, otherRef = &other;
    std::vector<Ref<GameObject>> targets{&self.gameObject()};
    if (Rigidbody2D* carrier = CarrierOf(self); carrier && &carrier->gameObject() != &self.gameObject())
        targets.push_back(&carrier->gameObject());
    Collision2D collision = report.trigger ? Collision2D{} : contact;
    // Exit reports carry no contact data, so the description is built now, with an empty list of
    // points.
    if (!report.trigger && (report.phase == Phase::Exit || !collision.collider)) {
        collision = Describe(self, other);
    }
    for (const Ref<GameObject>& target : targets) {
        if (!target || !target->activeInHierarchy())
            continue;
        // The listeners are collected before the first is called, so a callback that adds or
        // removes components does not disturb the loop.
        std::vector<Ref<Component>> listeners;
        for (PhysicsListener2D* listener : target->GetComponents<PhysicsListener2D>())
            if (auto* component = dynamic_cast<Component*>(listener))
                listeners.push_back(component);
        for (const Ref<Component>& ref : listeners) {
            // With either collider gone there is nothing valid left to pass on, so the whole
            // delivery ends; a destroyed listener is merely passed over.
            if (!selfRef || !otherRef)
                return;
            Component* component = ref.get();
            if (!component)
                continue;
            auto* listener = dynamic_cast<PhysicsListener2D*>(component);
            Guarded("Physics2D", component->name(), [&] {
                if (report.trigger) {
                    switch (report.phase) {
                        case Phase::Enter:
                            listener->OnTriggerEnter2D(other);
                            break;
                        case Phase::Stay:
                            listener->OnTriggerStay2D(other);
                            break;
                        case Phase::Exit:
                            listener->OnTriggerExit2D(other);
                            break;
                    }
                } else {
                    switch (report.phase) {
                        case Phase::Enter:
                            listener->OnCollisionEnter2D(collision);
                            break;
                        case Phase::Stay:
                            listener->OnCollisionStay2D(collision);
                            break;
                        case Phase::Exit:
                            listener->OnCollisionExit2D(collision);
                            break;
                    }
                }
            });
        }
    }
}

// --- queries -------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider2D& collider, int layerMask) const {
    // Bit n of the mask stands for layer n: layer 5 needs bit 0x20, and a mask of -1 has all 32
    // bits set. Layers outside 0 to 31 never match, which also keeps the shift in range.
    int layer = collider.gameObject().layer();
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0)
        return false;
    return !collider.isTrigger_ || Physics2D::settings().queriesHitTriggers;
}

// Box2D first finds fixtures whose bounding boxes reach the point, then TestPoint checks the
// actual shapes.
std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) {
    SyncTransforms();
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } query;
    b2AABB box;
    box.lowerBound = box.upperBound = {point.x, point.y};
    world_->QueryAABB(&query, box);
    // A set of ids lists a collider once even if several of its pieces contain the point, and
    // sorts the result into registration order.
    std::set<std::uint64_t> ids;
    for (b2Fixture* fixture : query.found)
        if (fixture->TestPoint({point.x, point.y}))
            ids.insert(IdOf(fixture));
    std::vector<Collider2D*> out;
    for (std::uint64_t id : ids) {
        auto it = colliders_.find(id);
        if (it != colliders_.end() && Accepts(*it->second, layerMask))
            out.push_back(it->second);
    }
    return out;
}

// Expects a direction of unit length: it is scaled by the length to get the end point, and its
// reverse serves as the normal for hits at the start.
std::vector<RaycastHit2D> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    SyncTransforms();
    const Physics2DSettings& settings = Physics2D::settings();
    float length = std::isfinite(distance) ? distance : kRayLengthWhenEndless;
    std::map<std::uint64_t, RaycastHit2D> nearest;
    auto keep = [&](std::uint64_t id, Vector2 point, Vector2 normal, float travelled) {
        auto it = colliders_.find(id);
        if (it == colliders_.end() || !Accepts(*it->second, layerMask))
            return;
        // Keeps one hit per collider, the nearest. A hit at distance 0 from starting inside is
        // thus not replaced by another piece farther along.
        auto found = nearest.find(id);
        if (found != nearest.end() && found->second.distance <= travelled)
            return;
        RaycastHit2D hit;
        hit.collider = it->second;
        hit.rigidbody = CarrierOf(*it->second);
        hit.transform = &it->second->transform();
        hit.point = point;
        hit.normal = normal;
        hit.distance = travelled;
        hit.fraction = length > 0 ? travelled / length : 0;
        nearest[id] = hit;
    };
    // Box2D's ray cast does not report a polygon the ray starts in, so those colliders are found
    // by a point query and given distance 0.
    if (settings.queriesStartInColliders)
        for (Collider2D* inside : OverlapPoint(origin, layerMask))
            keep(inside->id_, origin, -direction, 0);
    // Box2D needs a ray with some length; at distance 0 only the colliders around the origin are
    // returned.
    if (length > 0) {
        struct Cast : b2RayCastCallback {
            std::vector<std::pair<b2Fixture*, std::pair<b2Vec2, std::pair<b2Vec2, float>>>> hits;
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                hits.push_back({fixture, {point, {normal, fraction}}});
                return 1;  // keep going: every collider along the ray is wanted
            }
        } cast;
        b2Vec2 from{origin.x, origin.y};
        b2Vec2 to{origin.x + direction.x * length, origin.y + direction.y * length};
        world_->RayCast(&cast, from, to);
        for (auto& [fixture, rest] : cast.hits) {
            auto& [point, normalFraction] = rest;
            // Box2D gives the hit as a fraction of the ray, so 0.25 on a ray of length 10 is a
            // distance of 2.5.
            keep(IdOf(fixture), {point.x, point.y}, {normalFraction.first.x, normalFraction.first.y},
                 normalFraction.second * length);
        }
    }
    std::vector<RaycastHit2D> hits;
    for (auto& [id, hit] : nearest)
        hits.push_back(hit);
    // Box2D reports hits in no set order. The map yields them by id and the sort is stable, so
    // hits at equal distance stay in registration order, as in OverlapPoint.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

// Tests this collider alone, with no layer or trigger filter. The sync must come before the loop,
// since it can replace the fixtures; an unregistered collider contains nothing.
bool PhysicsWorld::ColliderContains(const Collider2D& collider, Vector2 point) {
    if (!Registered(collider))
        return false;
    SyncTransforms();
    for (b2Fixture* fixture : collider.fixtures_)
        if (fixture->TestPoint({point.x, point.y}))
            return true;
    return false;
}

}  // namespace engine
