#include "engine/render/QuadBatch.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

QuadBatch::QuadBatch(RenderTexture& target) : target_(target) {}

QuadBatch::~QuadBatch() { Flush(); }

void QuadBatch::SetClipRect(std::optional<PixelRect> clip) {
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
}

void QuadBatch::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = std::move(texture);
}

void QuadBatch::SetMaterial(std::shared_ptr<const Material> material) {
    if (material == material_) return;
    Flush();
    material_ = std::move(material);
    bound_.reset();
}

void QuadBatch::Push(Vector3 position, Vector2 uv, Color color) {
    Vector3 p = transform_.MultiplyPoint3x4(position);
    screen_.push_back({p.x, p.y});
    uv_.push_back(uv);
    color.a *= alpha_;
    colors_.push_back(color);
}

void QuadBatch::AddQuad(const Vector3 corners[4], Rect uv, Color color) {
    auto base = static_cast<std::uint32_t>(screen_.size());
    Push(corners[0], {uv.x, uv.y}, color);
    Push(corners[1], {uv.x, uv.yMax()}, color);
    Push(corners[2], {uv.xMax(), uv.yMax()}, color);
    Push(corners[3], {uv.xMax(), uv.y}, color);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void QuadBatch::AddRect(Rect rect, Color color, Rect uv) {
    const Vector3 corners[4] = {{rect.x, rect.y, 0}, {rect.x, rect.yMax(), 0}, {rect.xMax(), rect.yMax(), 0},
                                {rect.xMax(), rect.y, 0}};
    AddQuad(corners, uv, color);
}

void QuadBatch::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    auto base = static_cast<std::uint32_t>(screen_.size());
    for (const Vertex& v : vertices) Push(v.position, v.uv, v.color);
    for (std::uint32_t i : indices)
        if (i < vertices.size()) indices_.push_back(base + i);
}

void QuadBatch::Flush() {
    if (indices_.empty()) {
        screen_.clear();
        uv_.clear();
        colors_.clear();
        return;
    }
    if (!bound_) {
        if (material_)
            bound_ = std::make_unique<Material>(*material_);
        else
            bound_ = std::make_unique<Material>(Shader::Find("UI/Default"));
    }
    bound_->SetMainTexture(texture_);
    MeshView mesh;
    mesh.vertexCount = screen_.size();
    mesh.colors = colors_.data();
    mesh.uv0 = uv_.data();
    mesh.indices = indices_.data();
    mesh.indexCount = indices_.size();
    RasterTarget raster;
    raster.samples = target_.sampleData();
    raster.width = target_.width();
    raster.height = target_.height();
    raster.sampleCount = target_.antiAliasing();
    raster.viewport = {0, 0, static_cast<float>(target_.width()), static_cast<float>(target_.height())};
    PixelRect whole{0, 0, target_.width(), target_.height()};
    raster.clip = clip_ ? clip_->Intersect(whole) : whole;
    if (!raster.clip.empty()) {
        bound_->shader()->DrawScreen(mesh, screen_.data(), *bound_, raster, bound_->blend());
        target_.SamplesWritten();
        ++drawCalls_;
    }
    screen_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
}

}  // namespace engine
