#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "engine/render/Material.h"
#include "engine/render/OcclusionGrid.h"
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
    d.xMin = bounds.x;
    d.xMax = bounds.xMax();
    d.yMin = bounds.y;
    d.yMax = bounds.yMax();
    if (!d.ownMaterial && d.blend == BlendMode::Alpha) {
        // "UI/Default" is texel × vertex colour: alpha 0 in either leaves every pixel as it was, alpha 1 in
        // both paints it over.
        bool clearCorners = true, opaqueCorners = true;
        for (std::size_t i = first; i < indices_.size(); ++i) {
            const float a = colors_[indices_[i]].a;
            clearCorners = clearCorners && a <= 0;
            opaqueCorners = opaqueCorners && a >= 1;
        }
        using Coverage = Texture::AlphaSummary::Coverage;
        const Texture::AlphaSummary alpha =
            texture_ ? texture_->alphaSummary() : Texture::AlphaSummary{Coverage::Opaque, {}};
        d.changesNothing = clearCorners || alpha.coverage == Coverage::Clear;
        d.hidesWholly = alpha.coverage == Coverage::Opaque;
        d.opaqueTexels = alpha.opaque;
        d.mayHide = !stencil_ && opaqueCorners && (d.hidesWholly || !d.opaqueTexels.empty());
    } else if (!d.ownMaterial && d.blend == BlendMode::Replace) {
        d.mayHide = d.hidesWholly = !stencil_;
    }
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

bool QuadBatch::Describe(QuadBatchReplay::Record& out, const std::vector<PixelRect>& visible,
                         std::vector<std::size_t>& partDraws) const {
    std::vector<std::byte>& bytes = out.bytes;
    bytes.clear();
    out.parts.clear();
    out.shared.clear();
    Append(out.shared, target_.width());
    Append(out.shared, target_.height());
    Append(out.shared, target_.antiAliasing());
    const std::uint8_t* lastStencil = nullptr;
    const std::size_t stencilBytes = static_cast<std::size_t>(target_.width()) * target_.height();
    partDraws.clear();
    bool hiddenRun = false;
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        const Draw& d = draws_[i];
        if (visible[i].empty()) {
            // Draws nothing, whatever it is; its box is what a draw that went out of sight leaves to redraw.
            if (hiddenRun) {
                QuadBatchReplay::Record::Part& run = out.parts.back();
                run.xMin = std::min(run.xMin, d.xMin);
                run.xMax = std::max(run.xMax, d.xMax);
                run.yMin = std::min(run.yMin, d.yMin);
                run.yMax = std::max(run.yMax, d.yMax);
                continue;
            }
            hiddenRun = true;
            partDraws.push_back(i);
            out.parts.push_back({bytes.size(), bytes.size(), d.xMin, d.xMax, d.yMin, d.yMax});
            continue;
        }
        hiddenRun = false;
        // Another material may read anything (its properties, other textures).
        if (d.ownMaterial)
            return false;
        partDraws.push_back(i);
        QuadBatchReplay::Record::Part part;
        part.begin = bytes.size();
        part.xMin = d.xMin;
        part.xMax = d.xMax;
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
        for (std::size_t k = d.firstIndex; k < d.firstIndex + d.indexCount; ++k) {
            const std::uint32_t v = indices_[k];
            Append(bytes, screen_[v]);
            Append(bytes, uv_[v]);
            Append(bytes, colors_[v]);
        }
        part.end = bytes.size();
        out.parts.push_back(part);
    }
    partDraws.push_back(draws_.size());
    return true;
}

namespace {

// Where on screen an upright quad (corners `a` and `c` opposite, textured from `uvA` to `uvC`) shows only the
// texels of `opaque`, a texel in from its edges for the filter's reach and the rounding on the way. Where those
// edges are the texture's own and it clamps, the filter reaches only the edge texels themselves.
Rect OpaquePart(Vector2 a, Vector2 c, Vector2 uvA, Vector2 uvC, const Texture& texture, const PixelRect& opaque) {
    const int tw = texture.width(), th = texture.height();
    const float w = static_cast<float>(tw), h = static_cast<float>(th);
    const bool clamps = texture.wrapMode() == TextureWrapMode::Clamp;
    // One axis: the screen span between p0 and p1 whose texture coordinate (t0 at p0, t1 at p1) lies within
    // lo..hi.
    const auto span = [](float p0, float p1, float t0, float t1, float lo, float hi) -> std::pair<float, float> {
        if (!(t1 != t0) || !(hi > lo))
            return {0, 0};
        const float from = std::max(lo, std::min(t0, t1)), to = std::min(hi, std::max(t0, t1));
        if (!(to > from))
            return {0, 0};
        const float s0 = p0 + (from - t0) / (t1 - t0) * (p1 - p0), s1 = p0 + (to - t0) / (t1 - t0) * (p1 - p0);
        return {std::min(s0, s1), std::max(s0, s1)};
    };
    const auto low = [&](int first, float size) {
        return clamps && first == 0 ? 0.0f : (static_cast<float>(first) + 1) / size;
    };
    const auto high = [&](int end, int last, float size) {
        return clamps && end == last ? 1.0f : (static_cast<float>(end) - 1) / size;
    };
    const auto [x0, x1] = span(a.x, c.x, uvA.x, uvC.x, low(opaque.x, w), high(opaque.xMax(), tw, w));
    const auto [y0, y1] = span(a.y, c.y, uvA.y, uvC.y, low(opaque.y, h), high(opaque.yMax(), th, h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Two triangles that tile an axis-aligned rectangle: its lowest and highest corners, and whether the texture
// runs along its edges (u across, v up) with its coordinates at those corners.
struct ScreenRectangle {
    Vector2 low, high;
    bool textureUpright = false;
    Vector2 uvLow, uvHigh;
};

std::optional<ScreenRectangle> AsRectangle(const std::uint32_t* t, const std::vector<Vector2>& screen,
                                           const std::vector<Vector2>& uv) {
    // The corners the triangles share make the diagonal; each has one corner of its own.
    std::uint32_t shared[3] = {}, own[2] = {};
    int sharedCount = 0, firstOwn = 0;
    for (int i = 0; i < 3; ++i) {
        if (t[i] == t[3] || t[i] == t[4] || t[i] == t[5])
            shared[sharedCount++] = t[i];
        else {
            own[0] = t[i];
            ++firstOwn;
        }
    }
    if (sharedCount != 2 || firstOwn != 1 || shared[0] == shared[1])
        return std::nullopt;
    int ownCount = 0;
    for (int i = 3; i < 6; ++i)
        if (t[i] != shared[0] && t[i] != shared[1]) {
            own[1] = t[i];
            ++ownCount;
        }
    if (ownCount != 1)
        return std::nullopt;
    const Vector2 a = screen[shared[0]], c = screen[shared[1]], b = screen[own[0]], e = screen[own[1]];
    if (!(a.x != c.x && a.y != c.y))
        return std::nullopt;  // a degenerate or NaN diagonal
    const bool corners = (b.x == a.x && b.y == c.y && e.x == c.x && e.y == a.y) ||
                         (b.x == c.x && b.y == a.y && e.x == a.x && e.y == c.y);
    if (!corners)
        return std::nullopt;
    ScreenRectangle r;
    r.low = {std::min(a.x, c.x), std::min(a.y, c.y)};
    r.high = {std::max(a.x, c.x), std::max(a.y, c.y)};
    // u follows x and v follows y when every corner's u is that of the diagonal's corner on its side, and so for v.
    const Vector2 ua = uv[shared[0]], uc = uv[shared[1]];
    const auto follows = [&](std::uint32_t corner) {
        const Vector2 p = screen[corner], q = uv[corner];
        return q.x == (p.x == a.x ? ua.x : uc.x) && q.y == (p.y == a.y ? ua.y : uc.y);
    };
    r.textureUpright = follows(own[0]) && follows(own[1]);
    r.uvLow = {a.x < c.x ? ua.x : uc.x, a.y < c.y ? ua.y : uc.y};
    r.uvHigh = {a.x < c.x ? uc.x : ua.x, a.y < c.y ? uc.y : ua.y};
    return r;
}

}  // namespace

std::vector<PixelRect> QuadBatch::VisibleClips(bool& underneathShows, std::size_t end) const {
    end = std::min(end, draws_.size());
    std::vector<PixelRect> visible(end);
    OcclusionGrid grid(target_.width(), target_.height());
    for (std::size_t i = end; i-- > 0;) {
        const Draw& d = draws_[i];
        if (d.changesNothing)
            continue;
        // The vertices' box in whole pixels, a pixel wider each way for the samples off their centres (a NaN
        // corner leaves the clip as it is).
        const auto low = [](float v, int fallback) {
            return v > -1e9f ? static_cast<int>(std::floor(v)) - 1 : fallback;
        };
        const auto high = [](float v, int fallback) {
            return v < 1e9f ? static_cast<int>(std::ceil(v)) + 1 : fallback;
        };
        const int x0 = low(d.xMin, d.clip.x), y0 = low(d.yMin, d.clip.y);
        const int x1 = high(d.xMax, d.clip.xMax()), y1 = high(d.yMax, d.clip.yMax());
        visible[i] = grid.Visible(d.clip.Intersect({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}));
        if (visible[i].empty() || !d.mayHide)
            continue;
        // Pairs of triangles that tile an axis-aligned rectangle (as images and AddQuad make them).
        for (std::size_t t = d.firstIndex; t + 6 <= d.firstIndex + d.indexCount; t += 6) {
            const std::optional<ScreenRectangle> r = AsRectangle(indices_.data() + t, screen_, uv_);
            if (!r)
                continue;
            if (d.hidesWholly)
                grid.Hide({r->low.x, r->low.y, r->high.x - r->low.x, r->high.y - r->low.y}, d.clip);
            else if (r->textureUpright && d.texture)
                grid.Hide(OpaquePart(r->low, r->high, r->uvLow, r->uvHigh, *d.texture, d.opaqueTexels), d.clip);
        }
    }
    underneathShows = !grid.AllHidden();
    return visible;
}

void QuadBatch::DrawAll() {
    if (draws_.empty())
        return;
    // What shows of each draw, walked only when first asked and once: a frame copied back whole needs none.
    std::optional<std::vector<PixelRect>> visible;
    bool underneathShows = true;
    const auto allVisible = [&]() -> const std::vector<PixelRect>& {
        if (!visible)
            visible = VisibleClips(underneathShows, draws_.size());
        return *visible;
    };
    // ... and of those before some draw, hidden only by each other (the still ones under the changing ones).
    std::optional<std::pair<std::size_t, std::vector<PixelRect>>> below;
    const auto visibleBelow = [&](std::size_t end) -> const std::vector<PixelRect>& {
        if (!below || below->first != end) {
            bool shows = true;
            below.emplace(end, VisibleClips(shows, end));
        }
        return below->second;
    };
    QuadBatchReplay::Record record;
    // The record's parts are runs of draws (see Describe): the first draw of each, then the count of draws.
    std::vector<std::size_t> partDraws;
    const bool comparable = replay_ && replay_->Worthwhile() && Describe(record, allVisible(), partDraws);
    std::optional<QuadBatchReplay::Areas> areas;
    // Draws before `fromDraw` are not drawn (their picture was copied in); those before `keepBelow` are drawn
    // first, hidden only by each other, and their picture kept.
    std::size_t fromDraw = 0, keepBelow = 0, keepBelowPart = 0;
    if (comparable) {
        QuadBatchReplay::Layers layers;
        layers.underneathShows = [&] {
            allVisible();
            return underneathShows;
        };
        layers.shows = [&](std::size_t part) {
            return part + 1 < partDraws.size() && !allVisible()[partDraws[part]].empty();
        };
        layers.hiddenBelow = [&](std::size_t end) {
            end = std::min(end, partDraws.size() - 1);
            const std::vector<PixelRect>& clips = visibleBelow(partDraws[end]);
            std::vector<bool> hidden(end, true);
            for (std::size_t part = 0; part < end; ++part)
                for (std::size_t i = partDraws[part]; i < partDraws[part + 1]; ++i)
                    hidden[part] = hidden[part] && clips[i].empty();
            return hidden;
        };
        QuadBatchReplay::Plan plan = replay_->Prepare(record, target_, layers);
        if (plan.copied) {
            target_.SamplesWritten();
            replay_->Replayed(target_);
            return;
        }
        areas = std::move(plan.areas);
        const auto firstDraw = [&](std::size_t part) { return partDraws[std::min(part, partDraws.size() - 1)]; };
        fromDraw = areas ? firstDraw(plan.fromDraw) : 0;
        keepBelowPart = areas ? 0 : plan.keepBelow;
        keepBelow = firstDraw(keepBelowPart);
    } else if (replay_) {
        replay_->Forget();
    }
    const std::vector<PixelRect>& shown = allVisible();
    // Opaque draws over every pixel: whatever the target held (a clear not yet made) needs no writing.
    if (!underneathShows)
        target_.DiscardPendingClear();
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
    auto drawIn = [&](const Draw& d, const PixelRect& clip) {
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
    auto draw = [&](const Draw& d, const PixelRect& whole) {
        if (!areas)
            return drawIn(d, whole);
        // A partial redraw draws only the areas that changed (apart, so each pixel once).
        for (const PixelRect& area : *areas)
            drawIn(d, whole.Intersect(area));
    };

    // Many small draws (a UI screen) are drawn band by band, every band drawing them all in order; a lone
    // large one splits itself.
    double samples = 0;
    for (std::size_t i = fromDraw; i < shown.size(); ++i) {
        const PixelRect& v = shown[i];
        if (!areas) {
            samples += static_cast<double>(v.width) * v.height * target_.antiAliasing();
            continue;
        }
        for (const PixelRect& area : *areas) {
            const PixelRect part = v.Intersect(area);
            samples += static_cast<double>(part.width) * part.height * target_.antiAliasing();
        }
    }
    const int bands = draws_.size() == 1 ? 1 : Rasterizer::BandsForArea(samples, target_.height());
    // Draws [first, last) in order, each inside its clip.
    auto drawRange = [&](std::size_t first, std::size_t last, const std::vector<PixelRect>& clips) {
        if (bands <= 1) {
            for (std::size_t i = first; i < last; ++i)
                draw(draws_[i], clips[i]);
            return;
        }
        const int height = target_.height();
        RasterWorkers::Run(bands, [&](int band) {
            const int y0 = height * band / bands, y1 = height * (band + 1) / bands;
            const PixelRect bandRows{0, y0, target_.width(), y1 - y0};
            for (std::size_t i = first; i < last; ++i) {
                const PixelRect clip = clips[i].Intersect(bandRows);
                if (!clip.empty())
                    draw(draws_[i], clip);
            }
        });
    };
    if (keepBelow > 0) {
        drawRange(0, keepBelow, visibleBelow(keepBelow));
        replay_->KeepBelow(target_, keepBelowPart);
        fromDraw = keepBelow;
    }
    drawRange(fromDraw, draws_.size(), shown);
    target_.SamplesWritten();
    if (comparable)
        replay_->Keep(std::move(record), target_, areas);
}

}  // namespace engine
