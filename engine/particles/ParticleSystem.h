// A CPU particle emitter: emits particles by rate and bursts from a shape, moves them under gravity, and
// changes their colour, size, rotation and sheet frame over their life. The renderer reads the live
// particles (see ParticleSystemRenderer). Systems step once a frame, after Update.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PlayingComponent.h"
#include "engine/particles/ParticleModules.h"

namespace engine {

struct Particle {
    Vector3 position;  // in the system's simulation space (local to the emitter, or world)
    Vector3 velocity;
    float age = 0;       // seconds lived
    float lifetime = 1;  // seconds it lives
    float startSize = 1;
    float size = 1;
    Color startColor = Color::white();
    Color color = Color::white();
    float rotation = 0;  // degrees about z
    float angularVelocity = 0;
    int startFrame = 0;
    int frame = 0;  // texture-sheet frame, 0 = top left, row by row
    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

enum class StopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public PlayingComponent {
  public:
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;
    // With `useAutoRandomSeed` every play draws a fresh seed from a fixed sequence (so runs repeat).
    bool useAutoRandomSeed = true;
    unsigned randomSeed = 1;

    // Starts (or resumes) emitting; children's systems too when asked.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Stops, clears and plays from the start.
    void Restart(bool withChildren = true);
    // Emits `count` particles at once.
    void Emit(int count);
    // Steps the simulation by `seconds` at once (as the frame loop does, in one step).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Playing, or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float time() const { return static_cast<float>(time_); }

    // Moves the system by `seconds` of its clock (the frame loop calls this).
    void Step(double seconds);

    std::unique_ptr<Component> Clone() const override;
    void OnDestroy() override;

  protected:
    bool PlaysOnAwake() const override { return main.playOnAwake; }
    void PlayOnAwake() override { Play(false); }
    void StopOnDisable() override { Stop(false, StopBehavior::StopEmittingAndClear); }
    void Attach() override;
    void Detach() override;

  private:
    float Random01();
    void EmitOne();
    void UpdateLook(Particle& p) const;
    void EmitBursts(double from, double to);
    std::vector<ParticleSystem*> Family(bool withChildren);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    double time_ = 0;  // into the cycle
    double delayLeft_ = 0;
    double burstCursor_ = -1;  // bursts up to this cycle time have fired
    double rateCarry_ = 0;     // fractions of particles owed by the rate
    unsigned random_ = 1;
};

}  // namespace engine
