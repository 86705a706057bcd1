/*
 * Turns live particles into world-space quads and packs them into a single mesh with a material
 * bound to the particle texture. GetDrawData drives the work: BuildQuads finds the system on the
 * same object, BuildParticleQuads places each particle and picks its sheet cell, and the corners
 * go into mesh_. The texture is loaded lazily by mainTexture. The draw data only borrows pointers
 * to mesh_ and bound_, which the next call rewrites or may replace.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/render/QuadMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Turns each half-size offset about z and adds the centre, leaving z unchanged. With size (2, 2)
// and rotation 90, the bottom-left offset (-1, -1) becomes (1, -1), a counter-clockwise quarter
// turn.
void ParticleQuad::Corners(Vector3 out[4]) const {
    float r = rotation * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    float hx = size.x / 2, hy = size.y / 2;
    const Vector2 local[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
    for (int i = 0; i < 4; ++i)
        out[i] = {center.x + local[i].x * c - local[i].y * s, center.y + local[i].x * s + local[i].y * c, center.z};
}

std::vector<ParticleQuad> BuildParticleQuads(const ParticleSystem& system) {
    std::vector<ParticleQuad> quads;
    quads.reserve(system.particles().size());
    const Transform& t = system.transform();
    bool local = system.main.simulationSpace == SimulationSpace::Local;
    // World-space particles already hold world positions, so the emitter's scale and turn must not
    // be applied to them as well; 1 and 0 are neutral.
    Vector3 scale = local ? t.lossyScale() : Vector3{1, 1, 1};
    float turn = local ? t.eulerAngles().z : 0;
    const TextureSheetAnimationModule& sheet = system.textureSheetAnimation;
    // At least one tile each way keeps the modulo and divisions below from dividing by zero.
    int tilesX = sheet.enabled ? std::max(1, sheet.tilesX) : 1;
    int tilesY = sheet.enabled ? std::max(1, sheet.tilesY) : 1;
    for (const Particle& p : system.particles()) {
        ParticleQuad q;
        q.center = local ? t.TransformPoint(p.position) : p.position;
        // A mirrored emitter has a negative scale; the absolute value keeps the quad from being
        // turned inside out.
        q.size = {p.size * std::fabs(scale.x), p.size * std::fabs(scale.y)};
        q.rotation = p.rotation + turn;
        q.color = p.color;
        q.frame = p.frame;
        // With 4 by 2 tiles, frame 5 is column 1, row 1, so uv becomes (0.25, 0, 0.25, 0.5): the
        // second cell of the bottom row.
        int column = p.frame % tilesX, row = p.frame / tilesX;
        float w = 1.0f / tilesX, h = 1.0f / tilesY;
        q.uv = {column * w, 1.0f - (row + 1) * h, w, h};  // frames run from the top left
        quads.push_back(q);
    }
    return quads;
}

std::vector<ParticleQuad> ParticleSystemRenderer::BuildQuads() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    return system ? BuildParticleQuads(*system) : std::vector<ParticleQuad>{};
}

std::shared_ptr<Texture> ParticleSystemRenderer::mainTexture() {
    if (given_)
        return given_;
    if (texture != loadedPath_) {
        // Stored before the load is tried, so a path that fails is not loaded and logged again on
        // every draw; only a changed path gets here.
        loadedPath_ = texture;
        loaded_.reset();
        if (!texture.empty()) {
            auto bytes = Resources::LoadBytes(texture);
            auto image = std::make_shared<Texture2D>(1, 1);
            Status decoded = bytes ? image->LoadImage(*bytes) : Status::Fail("no such resource");
            if (decoded) {
                image->SetName(texture);
                loaded_ = std::move(image);
            } else {
                Log::Error("ParticleSystemRenderer", name(), "cannot load the texture", texture + ":", decoded.error());
            }
        }
    }
    return loaded_;
}

bool ParticleSystemRenderer::GetDrawData(DrawData& out) {
    std::vector<ParticleQuad> quads = BuildQuads();
    if (quads.empty())
        return false;
    // Corners relative to the object, so cameras sort the particles by the emitter's distance.
    const Vector3 origin = transform().position();
    QuadMeshBuilder builder;
    builder.Reserve(quads.size());
    for (const ParticleQuad& q : quads) {
        Vector3 corners[4];
        q.Corners(corners);
        for (Vector3& corner : corners)
            corner -= origin;
        // Must follow the corner order of ParticleQuad::Corners, or the texture would appear
        // twisted on the quad.
        const Vector2 uv[4] = {
            {q.uv.x, q.uv.y}, {q.uv.x, q.uv.yMax()}, {q.uv.xMax(), q.uv.yMax()}, {q.uv.xMax(), q.uv.y}};
        builder.Add(corners, uv, q.color);
    }
    if (Status written = builder.WriteTo(mesh_); !written) {
        Log::Error("ParticleSystemRenderer", name(), "cannot build its particle mesh:", written.error());
        return false;
    }
    if (material()) {
        // The texture is set on a copy, so the renderer's own material keeps its own; copying on
        // every draw also picks up later changes to that material.
        bound_ = std::make_unique<Material>(*material());
    } else if (!bound_ || bound_->shader() != Shader::Find("Sprites/Default")) {
        bound_ = std::make_unique<Material>(Shader::Find("Sprites/Default"));
    }
    bound_->SetMainTexture(mainTexture());
    out.mesh = &mesh_;
    out.material = bound_.get();
    // Puts back the origin subtracted above. Turn and scale are already in the corners, so a full
    // object matrix would apply them twice.
    out.objectToWorld = Matrix4x4::Translate(origin);
    return true;
}

std::unique_ptr<Component> ParticleSystemRenderer::Clone() const {
    auto copy = std::make_unique<ParticleSystemRenderer>();
    copy->SetMaterial(material());
    copy->SetSortingLayerID(sortingLayerID());
    copy->SetSortingOrder(sortingOrder());
    copy->texture = texture;
    copy->given_ = given_;
    copy->loaded_ = loaded_;
    copy->loadedPath_ = loadedPath_;
    copy->SetEnabled(enabled());
    return copy;
}

}  // namespace engine
