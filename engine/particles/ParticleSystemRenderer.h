// Draws the particle system on its object: each frame one mesh of the live particles' quads (oldest first),
// textured by the particle texture (a sheet's frames by their part of it) and coloured by each particle, with
// the renderer's material ("Sprites/Default" unless set), sorting layer and order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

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

class ParticleSystemRenderer : public Renderer {
  public:
    // Resource path of the particle texture ("Textures/Sparkle"), loaded on the first draw; a path that
    // cannot be loaded is logged once and the particles draw as plain squares, as they do without a texture.
    std::string texture;
    // A texture given directly; it wins over `texture`.
    void SetTexture(std::shared_ptr<Texture> given) { given_ = std::move(given); }
    // The texture the particles are drawn with; nullptr: none.
    std::shared_ptr<Texture> mainTexture();

    // The quads of the live particles of the system on this object, oldest first (drawn first).
    std::vector<ParticleQuad> BuildQuads() const;

    // The live particles as one mesh; false when there are none (or no system on the object).
    bool GetDrawData(DrawData& out) override;
    std::unique_ptr<Component> Clone() const override;

  private:
    std::shared_ptr<Texture> given_;
    std::shared_ptr<Texture> loaded_;
    std::string loadedPath_;  // the path `loaded_` came from (or failed to)
    Mesh mesh_;
    std::unique_ptr<Material> bound_;  // the material with the texture as "_MainTex"
};

// The quads of the live particles of `system`, in world space.
std::vector<ParticleQuad> BuildParticleQuads(const ParticleSystem& system);

}  // namespace engine
