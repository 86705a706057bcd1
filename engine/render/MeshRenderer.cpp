/*
 * Picks the mesh to draw, the renderer's own before the MeshFilter's, and fills the draw data with
 * it, the material and the object's matrix. Without a mesh or material it returns false and leaves
 * the output untouched.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
    if (mesh_)
        return mesh_;
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

bool MeshRenderer::GetDrawData(DrawData& out) {
    auto* filter = mesh_ ? nullptr : GetComponent<MeshFilter>();
    const Mesh* m = mesh_ ? mesh_.get() : (filter ? filter->mesh().get() : nullptr);
    if (!m || !material())
        return false;
    // Raw pointers: the draw data does not keep the mesh or material alive.
    out.mesh = m;
    out.material = material().get();
    out.objectToWorld = transform().localToWorldMatrix();
    return true;
}

}  // namespace engine
