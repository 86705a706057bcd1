#include "engine/skeletal/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/skeletal/SkeletonDrawing.h"

namespace engine {

std::vector<PosedQuad> SkeletonAnimation::WorldQuads() const {
    return QuadsThrough(transform().localToWorldMatrix());
}

bool SkeletonAnimation::GetDrawData(DrawData& out) {
    auto parts = atlas();
    if (!parts || !parts->texture())
        return false;
    if (BuildSkeletonMesh(LocalQuads(), *parts, mesh_) == 0)
        return false;
    if (material()) {
        bound_ = std::make_unique<Material>(*material());
    } else if (!bound_ || bound_->shader() != Shader::Find("Sprites/Default")) {
        bound_ = std::make_unique<Material>(Shader::Find("Sprites/Default"));
    }
    bound_->SetMainTexture(parts->texture());
    out.mesh = &mesh_;
    out.material = bound_.get();
    out.objectToWorld = transform().localToWorldMatrix();
    return true;
}

std::unique_ptr<Component> SkeletonAnimation::Clone() const {
    auto copy = std::make_unique<SkeletonAnimation>();
    CopySettingsTo(*copy);
    copy->SetMaterial(material());
    copy->SetSortingLayerID(sortingLayerID());
    copy->SetSortingOrder(sortingOrder());
    return copy;
}

}  // namespace engine
