#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/render/Material.h"
#include "engine/render/QuadBatchReplay.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

QuadBatch::QuadBatch(RenderTexture& target) : target_(target) {}

QuadBatch::~QuadBatch() {
    Flush();
}

void QuadBatch::SetClipRect(std::optional<PixelRect> clip) {
    if (clip == clip_)
        return;
    EndDraw();
    clip_ = clip;
}

void QuadBatch::SetStencil(const std::uint8_t* stencil) {
    if (stencil == stencil_)
        return;
    EndDraw();
    stencil_ = stencil;
}

void QuadBatch::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_)
        return;
    EndDraw();
    texture_ = std::move(texture);
}

void QuadBatch::SetMaterial(std::shared_ptr<const Material> material) {
    if (material == material_)
        return;
    EndDraw();
    material_ = std::move(material);
    bound_.reset();
}

void QuadBatch::SetBlendOverride(std::optional<BlendMode> blend) {
    if (blend == blendOverride_)
        return;
    EndDraw();
    blendOverride_ = blend;
}

void QuadBatch::Push(Vector3 position, Vector2 uv, Color color) {
    Vector3 p = transform_.MultiplyPoint3x4(position);
    screen_.push_back({p.x, p.y});
    uv_.push_back(uv);
    color.a *= alpha_;
    colors_.push_back(color);
    if (!openVertices_) {
        openBounds_ = {p.x, p.y, 0, 0};
        openVertices_ = true;
    } else {
        // Written so that a NaN never narrows the box (a NaN corner is rejected when drawn).
        const float x0 = p.x < openBounds_.x ? p.x : openBounds_.x, y0 = p.y < openBounds_.y ? p.y : openBounds_.y;
        const float x1 = p.x > openBounds_.xMax() ? p.x : openBounds_.xMax();
        const float y1 = p.y > openBounds_.yMax() ? p.y : openBounds_.yMax();
        openBounds_ = {x0, y0, x1 - x0, y1 - y0};
    }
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
    const Vector3 corners[4] = {
        {rect.x, rect.y, 0}, {rect.x, rect.yMax(), 0}, {rect.xMax(), rect.yMax(), 0}, {rect.xMax(), rect.y, 0}};
    AddQuad(corners, uv, color);
}

void QuadBatch::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    auto base = static_cast<std::uint32_t>(screen_.size());
    for (const Vertex& v : vertices)
        Push(v.position, v.uv, v.color);
    for (std::uint32_t i : indices)
        if (i < vertices.size())
            indices_.push_back(base + i);
}

void QuadBatch::EndDraw() {
    const std::size_t first = openFirstIndex_;
    const Rect bounds = openBounds_;
    openFirstIndex_ = indices_.size();
    openVertices_ = false;
    if (indices_.size() == first)
        return;
    const PixelRect whole{0, 0, target_.width(), target_.height()};
    const PixelRect clip = clip_ ? clip_->Intersect(whole) : whole;
    if (clip.empty())
        return;
    if (!bound_) {
        if (material_)
            bound_ = std::make_shared<Material>(*material_);
        else
            bound_ = std::make_shared<Material>(Shader::Find("UI/Default"));
    }
    bound_->SetMainTexture(texture_);
    Draw d;
    d.shader = bound_->shader()->Bind(*bound_);
    d.material = bound_;
    d.texture = texture_;
    d.blend = blendOverride_.value_or(bound_->blend());
    d.clip = clip;
    d.stencil = stencil_;
    d.ownMaterial = material_ != nullptr;
    d.firstIndex = first;
    d.indexCount = indices_.size() - first;
    d.yMin = bounds.y;
    d.yMax = bounds.yMax();
    const Rect box = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.width),
                      static_cast<float>(clip.height)};
    const float w = std::min(bounds.xMax(), box.xMax()) - std::max(bounds.x, box.x);
    const float h = std::min(bounds.yMax(), box.yMax()) - std::max(bounds.y, box.y);
    d.samples = w > 0 && h > 0 ? static_cast<double>(w) * h * target_.antiAliasing() : 0;
    draws_.push_back(std::move(d));
    ++drawCalls_;
}

void QuadBatch::Flush() {
    EndDraw();
    DrawAll();
    draws_.clear();
    screen_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    openFirstIndex_ = 0;
}

namespace {
template <typename T>
void Append(std::vector<std::byte>& out, const T* data, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    out.insert(out.end(), bytes, bytes + count * sizeof(T));
}
template <typename T>
void Append(std::vector<std::byte>& out, const T& value) {
    Append(out, &value, 1);
}
}  // namespace

bool QuadBatch::Describe(QuadBatchReplay::Record& out) const {
    std::vector<std::byte>& bytes = out.bytes;
    bytes.clear();
    out.parts.clear();
    out.shared.clear();
    Append(out.shared, target_.width());
    Append(out.shared, target_.height());
    Append(out.shared, target_.antiAliasing());
    const std::uint8_t* lastStencil = nullptr;
    const std::size_t stencilBytes = static_cast<std::size_t>(target_.width()) * target_.height();
    for (const Draw& d : draws_) {
        // Another material may read anything (its properties, other textures).
        if (d.ownMaterial)
            return false;
        QuadBatchReplay::Record::Part part;
        part.begin = bytes.size();
        part.yMin = d.yMin;
        part.yMax = d.yMax;
        const Texture* texture = d.texture.get();
        Append(bytes, texture);
        Append(bytes, texture ? texture->revision() : std::uint64_t{0});
        Append(bytes, d.blend);
        Append(bytes, d.clip);
        Append(bytes, d.indexCount);
        // A stencil plane is compared by its bytes, once for a run of draws that share it, with what all draws
        // share: a changed one redraws everything.
        Append(bytes, d.stencil != nullptr);
        if (d.stencil && d.stencil != lastStencil) {
            Append(out.shared, out.parts.size());
            Append(out.shared, d.stencil, stencilBytes);
        }
        lastStencil = d.stencil;
        // The triangles as drawn: each corner's position, texture coordinate and colour.
        for (std::size_t i = d.firstIndex; i < d.firstIndex + d.indexCount; ++i) {
            const std::uint32_t v = indices_[i];
            Append(bytes, screen_[v]);
            Append(bytes, uv_[v]);
            Append(bytes, colors_[v]);
        }
        part.end = bytes.size();
        out.parts.push_back(part);
    }
    return true;
}

void QuadBatch::DrawAll() {
    if (draws_.empty())
        return;
    QuadBatchReplay::Record record;
    const bool comparable = replay_ && Describe(record);
    std::optional<PixelRect> rows;
    if (comparable) {
        const QuadBatchReplay::Plan plan = replay_->Prepare(record, target_);
        if (plan.copied) {
            target_.SamplesWritten();
            return;
        }
        rows = plan.rows;
    } else if (replay_) {
        replay_->Forget();
    }
    MeshView mesh;
    mesh.vertexCount = screen_.size();
    mesh.colors = colors_.data();
    mesh.uv0 = uv_.data();
    RasterTarget raster;
    raster.samples = target_.sampleData();
    raster.width = target_.width();
    raster.height = target_.height();
    raster.sampleCount = target_.antiAliasing();
    raster.viewport = {0, 0, static_cast<float>(target_.width()), static_cast<float>(target_.height())};
    auto draw = [&](const Draw& d, const PixelRect& whole) {
        // A partial redraw draws only the rows that changed.
        const PixelRect clip = rows ? whole.Intersect(*rows) : whole;
        if (clip.empty())
            return;
        MeshView part = mesh;
        part.indices = indices_.data() + d.firstIndex;
        part.indexCount = d.indexCount;
        RasterTarget t = raster;
        t.clip = clip;
        t.stencil = d.stencil;
        d.shader->DrawScreen(part, screen_.data(), t, d.blend);
    };

    // Many small draws (a UI screen) are drawn band by band, every band drawing them all in order; a lone
    // large one splits itself.
    double samples = 0;
    for (const Draw& d : draws_)
        samples += d.samples;
    const int bands = draws_.size() == 1 ? 1 : Rasterizer::BandsForArea(samples, target_.height());
    if (bands <= 1) {
        for (const Draw& d : draws_)
            draw(d, d.clip);
    } else {
        const int height = target_.height();
        RasterWorkers::Run(bands, [&](int band) {
            const int y0 = height * band / bands, y1 = height * (band + 1) / bands;
            const PixelRect bandRows{0, y0, target_.width(), y1 - y0};
            for (const Draw& d : draws_) {
                if (d.yMax < static_cast<float>(y0) - 1.0f || d.yMin > static_cast<float>(y1) + 1.0f)
                    continue;
                const PixelRect clip = d.clip.Intersect(bandRows);
                if (!clip.empty())
                    draw(d, clip);
            }
        });
    }
    target_.SamplesWritten();
    if (comparable)
        replay_->Keep(std::move(record), target_);
}

}  // namespace engine
