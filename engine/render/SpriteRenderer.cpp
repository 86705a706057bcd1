#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Shader.h"

namespace engine {

void SpriteRenderer::RebuildQuad() {
    dirty_ = false;
    quad_.Clear();
    if (!sprite_)
        return;
    Bounds b = sprite_->bounds();
    Vector3 lo = b.min(), hi = b.max();
    Rect uv = sprite_->uvRect();
    float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
    if (flipX_)
        std::swap(u0, u1);
    if (flipY_)
        std::swap(v0, v1);
    quad_.SetVertices({{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}});
    quad_.SetColors({color_, color_, color_, color_});
    Status made = quad_.SetUVs(0, {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    if (made)
        made = quad_.SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    if (!made) {
        Log::Error("SpriteRenderer", name(), "cannot build its quad:", made.error());
        quad_.Clear();
    }
}

bool SpriteRenderer::GetDrawData(DrawData& out) {
    if (!sprite_ || !sprite_->texture())
        return false;
    if (dirty_)
        RebuildQuad();
    if (quad_.triangles().empty())
        return false;
    if (material()) {
        bound_ = std::make_unique<Material>(*material());
    } else if (!bound_ || bound_->shader() != Shader::Find("Sprites/Default")) {
        bound_ = std::make_unique<Material>(Shader::Find("Sprites/Default"));
    }
    bound_->SetMainTexture(sprite_->texture());
    out.mesh = &quad_;
    out.material = bound_.get();
    out.objectToWorld = transform().localToWorldMatrix();
    out.maskInteraction = maskInteraction_;
    return true;
}

std::unique_ptr<Component> SpriteRenderer::Clone() const {
    auto copy = std::make_unique<SpriteRenderer>();
    copy->SetMaterial(material());
    copy->SetSortingLayerID(sortingLayerID());
    copy->SetSortingOrder(sortingOrder());
    copy->sprite_ = sprite_;
    copy->color_ = color_;
    copy->flipX_ = flipX_;
    copy->flipY_ = flipY_;
    copy->maskInteraction_ = maskInteraction_;
    copy->SetEnabled(enabled());
    return copy;
}

}  // namespace engine
