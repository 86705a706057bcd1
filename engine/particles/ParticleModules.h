// The settings of a particle system, grouped as particle editors group them: main, emission, shape,
// colour and size over life, rotation over life and texture-sheet frames.
#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/particles/Gradient.h"

namespace engine {

// A number that is either fixed or picked at random between two values for each particle.
struct MinMax {
    float min = 0;
    float max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float value) : min(value), max(value) {}  // NOLINT: a plain number is a constant
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    float At(float random01) const { return min + (max - min) * random01; }
};

enum class SimulationSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted
};

struct MainModule {
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    float startDelay = 0;
    MinMax startLifetime = 5;  // seconds
    MinMax startSpeed = 5;     // units a second
    MinMax startSize = 1;      // units
    MinMax startRotation = 0;  // degrees about z
    Color startColor = Color::white();
    bool randomStartColor = false;  // pick between startColor and startColor2
    Color startColor2 = Color::white();
    float gravityModifier = 0;  // times 9.81 units a second², downwards
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool unscaledTime = false;
};

struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;  // seconds between a burst's cycles
    float probability = 1;
};

struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles a second
    std::vector<Burst> bursts;
};

enum class ParticleShape {
    Point,   // from the emitter's position, upwards (+y)
    Circle,  // from inside a circle (or its rim), outwards
    Cone,    // from a line across the base, upwards, spread by up to `angle` either side
    Box,     // from inside a box, upwards
    Edge,    // from a line along x of length 2 × radius, upwards
};

struct ShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;       // degrees, cones
    float arc = 360;        // degrees, circles
    bool fromEdge = false;  // circles: emit from the rim only
    Vector3 boxSize{1, 1, 1};
    Vector3 position{};
    float rotation = 0;  // degrees about z
    Vector3 scale{1, 1, 1};
};

struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour over the particle's life (0 born, 1 dead)
};

struct SizeOverLifetimeModule {
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);  // multiplies the start size
};

struct RotationOverLifetimeModule {
    bool enabled = false;
    MinMax angularVelocity = 45;  // degrees a second
};

struct TextureSheetAnimationModule {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    bool singleRow = false;  // play only the frames of `row`
    int row = 0;
    AnimationCurve frameOverTime = AnimationCurve::Linear(0, 0, 1, 1);  // 0..1 of the frames over life
    MinMax startFrame = 0;
    int cycles = 1;
};

}  // namespace engine
