#include "engine/skeletal/SkeletonGraphic.h"

#include "engine/core/GameObject.h"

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

void SkeletonGraphic::OnPopulateMesh(VertexHelper& mesh) {
    auto parts = atlas();
    if (!parts)
        return;
    for (const PosedQuad& q : LocalQuads()) {
        const Rect* region = parts->Find(q.attachment);
        if (!region)
            continue;
        // Posed corners run bottom left, bottom right, top right, top left; the helper's go up the left side first.
        UIVertex quad[4];
        const int order[4] = {0, 3, 2, 1};
        for (int i = 0; i < 4; ++i) {
            int c = order[i];
            quad[i].position = {q.corners[c].x, q.corners[c].y, 0};
            quad[i].uv0 = {region->x + q.uvs[c].x * region->width, region->y + q.uvs[c].y * region->height};
            quad[i].color = q.color * color();
        }
        mesh.AddUIVertexQuad(quad);
    }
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
