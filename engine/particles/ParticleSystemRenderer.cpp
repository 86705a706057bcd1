#include "engine/particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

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
    Vector3 scale = local ? t.lossyScale() : Vector3{1, 1, 1};
    float turn = local ? t.eulerAngles().z : 0;
    const TextureSheetAnimationModule& sheet = system.textureSheetAnimation;
    int tilesX = sheet.enabled ? std::max(1, sheet.tilesX) : 1;
    int tilesY = sheet.enabled ? std::max(1, sheet.tilesY) : 1;
    for (const Particle& p : system.particles()) {
        ParticleQuad q;
        q.center = local ? t.TransformPoint(p.position) : p.position;
        q.size = {p.size * std::fabs(scale.x), p.size * std::fabs(scale.y)};
        q.rotation = p.rotation + turn;
        q.color = p.color;
        q.frame = p.frame;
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

std::unique_ptr<Component> ParticleSystemRenderer::Clone() const {
    auto copy = std::make_unique<ParticleSystemRenderer>();
    copy->texture = texture;
    copy->material = material;
    copy->sortingLayerName = sortingLayerName;
    copy->sortingOrder = sortingOrder;
    return copy;
}

}  // namespace engine
