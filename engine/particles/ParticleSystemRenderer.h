// How a particle system is drawn: its texture (a sheet when the system plays frames), sorting layer and
// order. BuildQuads turns the live particles into world-space quads for the renderer to draw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleSystem;

// One particle, ready to draw: a square of `size` world units centred at `center`, turned by `rotation`.
struct ParticleQuad {
    Vector3 center;
    Vector2 size;
    float rotation = 0;  // degrees about z, counter-clockwise
    Color color = Color::white();
    int frame = 0;
    Rect uv{0, 0, 1, 1};  // the frame's part of the texture, (0, 0) bottom left
    // Corners in world space: bottom left, top left, top right, bottom right.
    void Corners(Vector3 out[4]) const;
};

class ParticleSystemRenderer : public Component {
  public:
    std::string texture;  // resource or sprite path of the particle texture
    std::string material;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The quads of the live particles of the system on this object, oldest first (drawn first).
    std::vector<ParticleQuad> BuildQuads() const;

    std::unique_ptr<Component> Clone() const override;
};

// Draws nothing by itself: the renderer calls this for every live system to get its quads.
std::vector<ParticleQuad> BuildParticleQuads(const ParticleSystem& system);

}  // namespace engine
