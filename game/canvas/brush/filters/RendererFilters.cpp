/*
 * Three renderers walk the context's points from last to first and take a mesh from the pool and a
 * matrix from SwatchMatrix for each one they draw. Two of them queue the quad through DrawPoint,
 * while the third only records it. Setting a ready point to CopiedToCanvas is what stops the next
 * pass from drawing it again. Without a mesh pool or a canvas a pass draws nothing and leaves
 * ready points ready.
 */
#include "game/canvas/brush/filters/RendererFilters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/canvas/brush/MeshPool.h"
#include "game/canvas/utils/MaterialCache.h"

namespace Pinselo::Tools::Filters {
namespace {

using Controllers::MeshPool;
using Utils::MaterialCache;

// The particle follows Position alone; the point's Offset, which does shift its quad, is not
// added.
void MoveParticle(const BrushContext& c, const Point& p, float z) {
    if (engine::GameObject* particle = c.Canvas ? c.Canvas->SelectedParticle.get() : nullptr)
        particle->transform().SetPosition({p.Position.x, p.Position.y, z});
}

// Queues one point's quad: temporary points on the temporary layer (for `camera` only when given), ready
// points on the brush layer, which then count as copied.
void DrawPoint(BrushContext& c, Point& p, const std::shared_ptr<engine::Material>& material, engine::Camera* camera,
               MeshPool& pool) {
    // Returning before the status changes leaves a ready point ready, so a later pass can still
    // draw it.
    if (!material)
        return;
    auto quad = pool.GetMesh(c.FirstPointUVPosition, c, p);
    const engine::Matrix4x4 matrix = SwatchMatrix(c, p);
    // Callers must have checked c.Canvas, which is used here without a test. Temporary is tested
    // first, so a point that passes both tests is drawn as temporary and not marked copied.
    if (p.Has(Temporary)) {
        engine::Graphics::DrawMesh(quad, matrix, material, c.Canvas->TempRenderLayerId, camera);
    } else if (p.Has(ReadyToApply)) {
        engine::Graphics::DrawMesh(quad, matrix, material, c.Canvas->BrushLayerId);
        p.Status = CopiedToCanvas;
    }
}

bool Drawable(const Point& p) {
    return p.Has(Temporary) || p.Has(ReadyToApply);
}

// On failure `out` keeps its earlier material.
Status ReadMaterial(const FilterSettings& s, std::string_view key, std::shared_ptr<engine::Material>& out) {
    auto m = s.Material(key);
    if (!m)
        return Status::Fail(m.error());
    out = *m;
    return Status::Ok();
}

}  // namespace

engine::Matrix4x4 SwatchMatrix(const BrushContext& c, const Point& p) {
    const float z = (c.Canvas ? c.Canvas->position.z + c.Canvas->BrushOffset : 0);
    const engine::Vector2 at = p.Position + p.Offset;
    // The matrix scale is fixed at 1, so a point's Size and Scale can act only through its mesh.
    return engine::Matrix4x4::TRS({at.x, at.y, z}, engine::Quaternion::Euler(0, 0, p.Rotation), {1, 1, 1});
}

bool RenderSwatchWithPointMaterial::FilterBody(BrushContext& c) {
    MeshPool* pool = MeshPool::Instance();
    if (!pool || !c.Canvas)
        return true;
    // Sticker taps are left out and take the ordinary path below; a tap without a line
    // configuration counts as a fill.
    const bool tapFill = c.Canvas->IsTapMode() && !(c.LineConfig && c.LineConfig->SelectedMode == "StickerMode");
    if (tapFill) {
        for (auto it = c.Points.rbegin(); it != c.Points.rend(); ++it) {
            if (!Drawable(*it))
                continue;
            // A tap fill replaces any material the point already carries, while the stroke path
            // below fills in only a missing one.
            it->Material = MaterialCache::GetMaterial(c, NormalMaterial, RegionMaterial);
            DrawPoint(c, *it, it->Material, nullptr, *pool);
        }
        return true;
    }
    // The last screen camera found is kept, so a pass without an input handler can still use it.
    if (c.SourceInputHandler)
        if (engine::Camera* screen = c.SourceInputHandler->ScreenCamera())
            tempCamera = screen;
    engine::Camera* camera = tempCamera.get();
    for (auto it = c.Points.rbegin(); it != c.Points.rend(); ++it) {
        Point& p = *it;
        if (p.IsBasePoint || !Drawable(p))
            continue;
        // With a null camera DrawPoint would queue the preview without limiting it to one camera,
        // so it is skipped instead.
        if (p.Has(Temporary) && !camera)
            continue;
        if (p.Has(ReadyToApply))
            MoveParticle(c, p, 60);
        // A point no material node dressed (the number mode's fill point) takes the brush's own, like a tap fill.
        if (!p.Material)
            p.Material = MaterialCache::GetMaterial(c, NormalMaterial, RegionMaterial);
        DrawPoint(c, p, p.Material, camera, *pool);
    }
    return true;
}

Status RenderSwatchWithPointMaterial::Configure(const FilterSettings& s) {
    if (auto st = ReadMaterial(s, "NormalMaterial", NormalMaterial); !st.ok())
        return st;
    return ReadMaterial(s, "RegionMaterial", RegionMaterial);
}

bool RenderSwatch::FilterBody(BrushContext& c) {
    MeshPool* pool = MeshPool::Instance();
    if (!pool || !c.Canvas || !c.LineConfig)
        return true;
    const std::string& mode = c.LineConfig->ModeType;
    // The choice is written into the field and outlasts this pass; Region1 is what brings the
    // region material back once painting outside the border ends.
    if (c.Canvas->AllowPaintOutsideBorderLine && mode == "FillColors")
        RegionMaterial = NormalMaterial;
    else if (Region1)
        RegionMaterial = Region1;
    for (auto it = c.Points.rbegin(); it != c.Points.rend(); ++it) {
        Point& p = *it;
        if (!Drawable(p))
            continue;
        std::shared_ptr<engine::Material> material =
            RegionMaterial ? MaterialCache::GetMaterial(c, NormalMaterial, RegionMaterial) : NormalMaterial;
        if (p.Has(ReadyToApply)) {
            if (mode == "GlowMode" || mode == "BlankSheet")
                MoveParticle(c, p, 1);
            // Only ready points reach this override, so temporary points in GlowMode keep the
            // material chosen above.
            if (mode == "GlowMode" && test)
                material = test;
        }
        DrawPoint(c, p, material, nullptr, *pool);
    }
    return true;
}

Status RenderSwatch::Configure(const FilterSettings& s) {
    // Reading stops at the first failure, with the slots before it already replaced.
    for (auto [key, slot] : {std::pair{"NormalMaterial", &NormalMaterial}, std::pair{"RegionMaterial", &RegionMaterial},
                             std::pair{"Region1", &Region1}, std::pair{"test", &test}})
        if (auto st = ReadMaterial(s, key, *slot); !st.ok())
            return st;
    return Status::Ok();
}

bool RenderSwatchCB::FilterBody(BrushContext& c) {
    MeshPool* pool = MeshPool::Instance();
    // Cleared before the early return, so quads of an earlier pass do not linger when the pool or
    // canvas is missing.
    tempCB.clear();
    if (!pool || !c.Canvas)
        return true;
    for (auto it = c.Points.rbegin(); it != c.Points.rend(); ++it) {
        Point& p = *it;
        if (p.IsBasePoint)
            continue;
        // The point's material is recorded even when empty, since DrawPoint and its check are not
        // involved.
        if (p.Has(Temporary))
            tempCB.push_back({pool->GetMesh(c.FirstPointUVPosition, c, p), SwatchMatrix(c, p), p.Material});
        else if (p.Has(ReadyToApply))
            p.Status = CopiedToCanvas;
    }
    return true;
}

}  // namespace Pinselo::Tools::Filters
