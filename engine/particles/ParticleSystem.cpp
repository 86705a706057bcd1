/*
 * Simulates one particle system: it ages and moves live particles, then emits new ones along a
 * repeating or single cycle. Play resets the cycle and seeds the generator, Step advances
 * everything, and EmitOne rolls each new particle from the modules. Stopping ends emission only,
 * since Step keeps moving the particles that are left, while pausing halts Step altogether. All
 * chance comes from Random01, so the order and number of its calls decide whether a fixed seed
 * repeats a run.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleWorld.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;
constexpr float kGravity = 9.81f;

// Counterclockwise in the xy plane: (1, 0) turned by 90 degrees becomes (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform, so runs repeat exactly.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren)
        return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    // Changes each system's state directly instead of calling its Play, so no child is walked
    // twice.
    for (ParticleSystem* s : Family(withChildren)) {
        if (s->paused_) {
            s->paused_ = false;
            // A paused system that was playing resumes where it was; one paused while stopped goes
            // on to a fresh start.
            if (s->playing_)
                continue;
        }
        if (s->playing_ && s->emitting_)
            continue;
        s->playing_ = true;
        s->emitting_ = true;
        s->time_ = 0;
        s->delayLeft_ = std::max(0.0f, s->main.startDelay);
        // Below zero so that a burst at time 0 lies after the cursor and fires.
        s->burstCursor_ = -1;
        s->rateCarry_ = 0;
        unsigned seed = s->useAutoRandomSeed ? Runtime::Current().Service<ParticleWorld>().NextSeed() : s->randomSeed;
        // xorshift never leaves a state of 0, so a zero seed becomes 1.
        s->random_ = seed == 0 ? 1 : seed;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->emitting_ = false;
        s->playing_ = false;
        s->paused_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear)
            s->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->particles_.clear();
}

void ParticleSystem::Restart(bool withChildren) {
    Stop(withChildren, StopBehavior::StopEmittingAndClear);
    Play(withChildren);
}

void ParticleSystem::Emit(int count) {
    // Emit can be called before Play has seeded the generator.
    if (random_ == 0)
        random_ = 1;
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    Step(seconds);
}

void ParticleSystem::EmitOne() {
    // Returns before any random draw, so a full system does not advance the sequence.
    if (particleCount() >= main.maxParticles)
        return;
    Vector3 position{}, direction{0, 1, 0};
    if (shape.enabled) {
        switch (shape.shape) {
            case ParticleShape::Point:
                break;
            case ParticleShape::Circle: {
                float a = Random01() * shape.arc * kDeg2Rad;
                // The square root spreads particles evenly over the area: a draw of 0.25 gives
                // half the radius, and that inner disc holds a quarter of the area.
                float r = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(Random01());
                direction = {std::cos(a), std::sin(a), 0};
                position = direction * r;
                break;
            }
            case ParticleShape::Cone: {
                // One draw sets both place and lean. At 0.5 with radius 1 and angle 25, the
                // particle starts at x = 0.5 and leans 12.5 degrees.
                float across = Random01() * 2 - 1;
                position = {across * shape.radius, 0, 0};
                float spread = across * shape.angle * kDeg2Rad;  // leaning outwards from the middle
                direction = {std::sin(spread), std::cos(spread), 0};
                break;
            }
            case ParticleShape::Box:
                position = {(Random01() - 0.5f) * shape.boxSize.x, (Random01() - 0.5f) * shape.boxSize.y,
                            (Random01() - 0.5f) * shape.boxSize.z};
                break;
            case ParticleShape::Edge:
                position = {(Random01() * 2 - 1) * shape.radius, 0, 0};
                break;
        }
        position = Vector3::Scale(RotateZ(position, shape.rotation), shape.scale) + shape.position;
        // Normalised again because the scale changes the length, and startSpeed alone should set
        // the speed.
        direction = Vector3::Scale(RotateZ(direction, shape.rotation), shape.scale).normalized();
    }
    Particle p;
    p.velocity = direction * main.startSpeed.At(Random01());
    p.position = position;
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        // Only rotated, so the emitter's scale does not alter the speed.
        p.velocity = transform().rotation() * p.velocity;
    }
    p.lifetime = std::max(0.001f, main.startLifetime.At(Random01()));
    p.startSize = main.startSize.At(Random01());
    p.startColor = main.randomStartColor ? Color::Lerp(main.startColor, main.startColor2, Random01()) : main.startColor;
    p.rotation = main.startRotation.At(Random01());
    if (rotationOverLifetime.enabled)
        p.angularVelocity = rotationOverLifetime.angularVelocity.At(Random01());
    if (textureSheetAnimation.enabled)
        p.startFrame = static_cast<int>(textureSheetAnimation.startFrame.At(Random01()));
    // Gives the newborn its size, colour and frame before the next Step.
    UpdateLook(p);
    particles_.push_back(p);
}

void ParticleSystem::UpdateLook(Particle& p) const {
    float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
    p.size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t) : 1.0f);
    p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(t) : p.startColor;
    const TextureSheetAnimationModule& sheet = textureSheetAnimation;
    if (!sheet.enabled) {
        p.frame = 0;
        return;
    }
    int tilesX = std::max(1, sheet.tilesX), tilesY = std::max(1, sheet.tilesY);
    int frames = sheet.singleRow ? tilesX : tilesX * tilesY;
    // A 4 by 2 sheet with 2 cycles has 8 frames and 16 steps. Progress 0.6 gives step 9, and with
    // start frame 3 that is 12 % 8 = frame 4.
    int steps = frames * std::max(1, sheet.cycles);
    float progress = std::clamp(sheet.frameOverTime.Evaluate(t), 0.0f, 1.0f);
    // The small addition catches products a hair below a whole number; the minimum keeps progress
    // 1 on the last step.
    int step = std::min(steps - 1, static_cast<int>(std::floor(progress * steps + 1e-4f)));
    // The second modulo brings negative start frames into range: -1 becomes 7 of 8.
    int frame = ((p.startFrame + step) % frames + frames) % frames;
    if (sheet.singleRow)
        frame += std::clamp(sheet.row, 0, tilesY - 1) * tilesX;
    p.frame = frame;
}

void ParticleSystem::EmitBursts(double from, double to) {
    // Frame steps add up a hair short of round times: a burst this close ahead counts as reached, and the
    // cursor moves past it so it does not fire again next frame.
    constexpr double kReach = 1e-6;
    for (const Burst& burst : emission.bursts)
        for (int c = 0; c < std::max(1, burst.cycles); ++c) {
            double at = burst.time + c * static_cast<double>(burst.interval);
            // Compares with the passed `from`, not the cursor, so moving the cursor below cannot
            // hide other bursts due in the same span.
            if (at <= from || at > to + kReach)
                continue;
            // Moved before the roll, so a burst that loses its roll is not tried again in this
            // cycle.
            burstCursor_ = std::max(burstCursor_, at);
            if (Random01() <= burst.probability)
                Emit(burst.count);
        }
}

void ParticleSystem::Step(double seconds) {
    if (paused_)
        return;
    double dt = seconds * main.simulationSpeed;
    if (dt <= 0)
        return;

    // Live particles age, fall and change.
    Vector3 gravity{0, -kGravity * main.gravityModifier, 0};
    // Local particles turn with the emitter, so gravity is turned back first to keep pointing down
    // in the world.
    if (main.simulationSpace == SimulationSpace::Local)
        gravity = transform().rotation().inverse() * gravity;
    float step = static_cast<float>(dt);
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity += gravity * step;
        p.position += p.velocity * step;
        p.rotation += p.angularVelocity * step;
        UpdateLook(p);
    }
    // Ages are float sums of frame steps: within a hair of the lifetime counts as its end.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - 1e-5f; });

    // Emission through the cycle, wrapping when it loops.
    double left = dt;
    if (playing_ && emitting_ && delayLeft_ > 0) {
        // A delay of 0.3 s and a step of 0.5 s leave 0.2 s for emission.
        double used = std::min(left, delayLeft_);
        delayLeft_ -= used;
        left -= used;
    }
    // The minimum keeps the loop below finite; a looping cycle of length 0 would never use up
    // `left`.
    double duration = std::max(0.01f, main.duration);
    while (playing_ && emitting_ && left > kTimeEpsilon) {
        // A step is cut at the end of the cycle: 12 s through a 5 s loop runs as 5, 5 and 2.
        double span = std::min(left, duration - time_);
        double to = time_ + span;
        if (emission.enabled) {
            // Fractions carry over between steps: 10 a second at 60 steps a second adds about
            // 0.167 each time, so every sixth step emits one.
            rateCarry_ += std::max(0.0f, emission.rateOverTime) * span;
            int count = static_cast<int>(std::floor(rateCarry_ + 1e-6));
            rateCarry_ -= count;
            Emit(count);
            // Saved before the cursor moves, since EmitBursts needs the old position as its lower
            // bound.
            double from = burstCursor_;
            burstCursor_ = std::max(burstCursor_, to);
            EmitBursts(from, to);
        }
        time_ = to;
        burstCursor_ = std::max(burstCursor_, to);
        left -= span;
        if (time_ >= duration - kTimeEpsilon) {
            if (main.looping) {
                time_ = 0;
                burstCursor_ = -1;
            } else {
                // Ends the loop, while playing_ stays set until the last particle dies.
                emitting_ = false;
            }
        }
    }
    // A finished, non-looping system stops by itself once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty())
        playing_ = false;
}

// Copies settings only, so the clone starts stopped and empty. A new setting has to be added here
// by hand.
std::unique_ptr<Component> ParticleSystem::Clone() const {
    auto copy = std::make_unique<ParticleSystem>();
    copy->main = main;
    copy->emission = emission;
    copy->shape = shape;
    copy->colorOverLifetime = colorOverLifetime;
    copy->sizeOverLifetime = sizeOverLifetime;
    copy->rotationOverLifetime = rotationOverLifetime;
    copy->textureSheetAnimation = textureSheetAnimation;
    copy->useAutoRandomSeed = useAutoRandomSeed;
    copy->randomSeed = randomSeed;
    return copy;
}

void ParticleSystem::Attach() {
    Runtime::Current().Service<ParticleWorld>().Add(this);
}

// The world was handed a bare pointer in Attach, so it must be taken back before this object goes.
void ParticleSystem::Detach() {
    if (auto* world = Runtime::Current().FindService<ParticleWorld>())
        world->Remove(this);
}

void ParticleSystem::OnDestroy() {
    Detach();
}

}  // namespace engine
