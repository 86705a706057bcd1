#include "engine/skeletal/SkeletonGraphic.h"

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

void SkeletonGraphic::FollowShownSize(const std::vector<PosedQuad>& local) {
    // Screen canvases keep their transforms in target pixels; a world canvas's size on screen is its camera's
    // business, so it draws from the sharpest level.
    Canvas* canvas = this->canvas();
    if (!canvas || canvas->effectiveRenderMode() == RenderMode::WorldSpace)
        return;
    const Matrix4x4& toPixels = transform().localToWorldMatrix();
    std::vector<PosedQuad> shown = local;
    for (PosedQuad& q : shown)
        for (Vector2& p : q.corners)
            p = toPixels.MultiplyPoint3x4(Vector3(p)).xy();
    static_cast<void>(ShowAt(ShownPixelsPerUnit(shown)));
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& mesh) {
    const std::vector<PosedQuad> local = LocalQuads();
    FollowShownSize(local);
    auto parts = atlas();
    if (!parts)
        return;
    for (PosedQuad q : local)
        if (const Rect* region = parts->Find(q.attachment); region && TrimToDrawn(q, *parts))
            AddPart(mesh, q, *region, color());
}

void SkeletonGraphic::PopulateSections(std::vector<MeshSection>& out) {
    const std::vector<PosedQuad> local = LocalQuads();
    FollowShownSize(local);
    auto parts = atlas();
    if (!parts)
        return;
    const size_t first = out.size();
    SkeletonBlendMode current = SkeletonBlendMode::Normal;
    for (PosedQuad q : local) {
        const Rect* region = parts->Find(q.attachment);
        if (!region || !TrimToDrawn(q, *parts))
            continue;
        if (out.size() == first || q.blend != current) {
            current = q.blend;
            MeshSection& section = out.emplace_back();
            section.texture = parts->texture();
            if (current != SkeletonBlendMode::Normal)
                section.blend = RenderBlend(current);
        }
        AddPart(out.back().mesh, q, *region, color());
    }
    for (size_t i = first; i < out.size(); ++i)
        ApplyMeshEffects(out[i].mesh);
}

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
