/*
 * Turns the current pose into meshes and materials for the renderer, and copies the component.
 * Quads are built in local space and the object's matrix is handed over separately, while
 * WorldQuads applies it to the corners. Meshes and materials live in members that are reused from
 * call to call.
 */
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
    if (BuildSkeletonMeshRuns(LocalQuads(), *parts, runs_) == 0)
        return false;
    if (material()) {
        // Copied on each call, so the atlas texture goes onto the copy and the material that was
        // set stays unchanged.
        bound_ = std::make_unique<Material>(*material());
    } else if (!bound_ || bound_->shader() != Shader::Find("Sprites/Default")) {
        bound_ = std::make_unique<Material>(Shader::Find("Sprites/Default"));
    }
    bound_->SetMainTexture(parts->texture());
    // One material per run: the normal runs draw with the bound material's own blend, the others override it.
    runMaterials_.resize(runs_.size());
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (!runMaterials_[i])
            runMaterials_[i] = std::make_unique<Material>(*bound_);
        else
            *runMaterials_[i] = *bound_;
        if (runs_[i].blend != SkeletonBlendMode::Normal)
            runMaterials_[i]->SetBlendOverride(RenderBlend(runs_[i].blend));
    }
    // These pointers refer to this component's members, so the next call may change or free what
    // they point to.
    out.mesh = &runs_[0].mesh;
    out.material = runMaterials_[0].get();
    out.more.clear();
    for (size_t i = 1; i < runs_.size(); ++i)
        out.more.emplace_back(&runs_[i].mesh, runMaterials_[i].get());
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
