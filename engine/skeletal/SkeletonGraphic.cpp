/*
 * Plays a skeleton and fills canvas meshes with its posed parts. Update advances the playing; when
 * geometry is wanted, FollowShownSize first lets the atlas adjust to the size on screen, then the
 * posed quads are looked up, trimmed and tinted. OnPopulateMesh puts them in one mesh,
 * PopulateSections in a section per run of equal blend. ShownNow keeps its last result in
 * lastShown_ until the pose or the transform changes.
 */
#include "engine/skeletal/SkeletonGraphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/skeletal/SkeletonDrawing.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::vector<PosedQuad> SkeletonGraphic::WorldQuads() const {
    return QuadsThrough(transform().localToWorldMatrix());
}

std::shared_ptr<Texture> SkeletonGraphic::mainTexture() const {
    auto parts = atlas();
    return parts ? parts->texture() : nullptr;
}

void SkeletonGraphic::Update() {
    MaskableGraphic::Update();  // colour fades
    PlayFrame();
}

namespace {

void AddPart(VertexHelper& mesh, const PosedQuad& q, const Rect& region, Color tint) {
    // Posed corners run bottom left, bottom right, top right, top left; the helper's go up the left side first.
    UIVertex quad[4];
    // Gives bottom left, top left, top right, bottom right.
    const int order[4] = {0, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        int c = order[i];
        quad[i].position = {q.corners[c].x, q.corners[c].y, 0};
        quad[i].uv0 = {region.x + q.uvs[c].x * region.width, region.y + q.uvs[c].y * region.height};
        quad[i].color = q.color * tint;
    }
    mesh.AddUIVertexQuad(quad);
}

}  // namespace

const SkeletonPlayer::Shown& SkeletonGraphic::ShownNow() const {
    const Matrix4x4 through = transform().localToWorldMatrix();
    // The pose number alone is not enough: moving the object changes where the same pose shows.
    if (!lastShown_.known || lastShown_.pose != pose() || !std::ranges::equal(lastShown_.through.m, through.m))
        lastShown_ = {ShownThrough(PosedNow(), through), through, pose(), true};
    return lastShown_.shown;
}

void SkeletonGraphic::FollowShownSize() {
    // Screen canvases keep their transforms in target pixels; a world canvas's size on screen is its camera's
    // business, so it draws from the sharpest level.
    Canvas* canvas = this->canvas();
    if (!canvas || canvas->effectiveRenderMode() == RenderMode::WorldSpace)
        return;
    static_cast<void>(ShowAt(ShownNow().pixelsPerUnit));
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& mesh) {
    FollowShownSize();
    const std::vector<PosedQuad>& local = PosedNow();
    // Taken after FollowShownSize, so that the regions and the texture belong to the atlas as it
    // now stands.
    auto parts = atlas();
    if (!parts)
        return;
    for (PosedQuad q : local)
        if (const Rect* region = parts->Find(q.attachment); region && TrimToDrawn(q, *parts))
            AddPart(mesh, q, *region, color());
}

void SkeletonGraphic::PopulateSections(std::vector<MeshSection>& out) {
    FollowShownSize();
    const std::vector<PosedQuad>& local = PosedNow();
    auto parts = atlas();
    if (!parts)
        return;
    // Sections already in the list belong to others; neither the run test nor the mesh effects
    // below touch them.
    const size_t first = out.size();
    SkeletonBlendMode current = SkeletonBlendMode::Normal;
    for (PosedQuad q : local) {
        const Rect* region = parts->Find(q.attachment);
        if (!region || !TrimToDrawn(q, *parts))
            continue;
        // The first visible part opens a section even when it is Normal, since out.back() must be
        // one of ours.
        if (out.size() == first || q.blend != current) {
            current = q.blend;
            MeshSection& section = out.emplace_back();
            section.texture = parts->texture();
            // A Normal run leaves the section's own default blend in place.
            if (current != SkeletonBlendMode::Normal)
                section.blend = RenderBlend(current);
        }
        AddPart(out.back().mesh, q, *region, color());
    }
    for (size_t i = first; i < out.size(); ++i)
        ApplyMeshEffects(out[i].mesh);
}

// The lastShown_ cache is not copied, so the copy works out its own on first use.
std::unique_ptr<Component> SkeletonGraphic::Clone() const {
    auto copy = std::make_unique<SkeletonGraphic>();
    CopySettingsTo(*copy);
    copy->SetColor(color());
    copy->SetRaycastTarget(raycastTarget());
    copy->SetMaterial(material());
    copy->SetMaskable(maskable());
    return copy;
}

}  // namespace engine
