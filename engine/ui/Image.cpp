/*
 * Draws a sprite as a quad, nine parts or a partial fill, and answers layout and raycast questions
 * about it. PopulateSections first brings art given by path up to date as a sprite, then hands
 * over to the base class, and OnPopulateMesh picks the generator for the type. Drawing, sizes and
 * hit tests read the sprite through overrideSprite(), so an override takes the place of a set
 * sprite and of rendered art alike. DrawingRect is shared by the simple and filled meshes and the
 * alpha hit test.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ArtService.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ArtPixels.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Where a ray from `c` at `degrees` leaves rectangle `r` (c inside or on its edge).
Vector2 RayExit(Rect r, Vector2 c, float degrees) {
    float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
    // Float cosines and sines of right angles come out as tiny numbers instead of 0. Snapping them
    // keeps a ray that runs parallel to a side from being tested against it.
    if (std::fabs(dx) < 1e-6f)
        dx = 0;
    if (std::fabs(dy) < 1e-6f)
        dy = 0;
    float t = 1e30f;
    auto consider = [&](float candidate) {
        // A distance of about zero belongs to the side that c itself lies on; the ray leaves
        // through the nearest side beyond it.
        if (candidate > 1e-6f)
            t = std::min(t, candidate);
    };
    if (dx > 0)
        consider((r.xMax() - c.x) / dx);
    if (dx < 0)
        consider((r.xMin() - c.x) / dx);
    if (dy > 0)
        consider((r.yMax() - c.y) / dy);
    if (dy < 0)
        consider((r.yMin() - c.y) / dy);
    // No side lies ahead, as when c is on the left edge and the ray points left, so the exit is c
    // itself.
    if (t > 1e29f)
        return c;
    return {c.x + dx * t, c.y + dy * t};
}

Vector2 MapUV(Rect r, Rect uv, Vector2 p) {
    // Linear mapping from r to uv; a side of zero length maps to the start of uv instead of
    // dividing by zero.
    float u = r.width != 0 ? (p.x - r.x) / r.width : 0, v = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

}  // namespace

bool Image::hasBorder() const {
    const auto& s = overrideSprite();
    if (!s)
        return false;
    Vector4 b = s->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

float Image::pixelsPerUnit() const {
    float spritePpu = 100;
    if (const auto& s = overrideSprite())
        spritePpu = s->pixelsPerUnit();
    float reference = 100;
    if (Canvas* c = canvas())
        reference = c->referencePixelsPerUnit();
    // A sprite with 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite
    // pixels cover 32 canvas units. A reference that is not positive counts as 100, which also
    // avoids a division by zero.
    return spritePpu / (reference > 0 ? reference : 100);
}

std::shared_ptr<Texture> Image::mainTexture() const {
    const auto& s = overrideSprite();
    return s ? std::static_pointer_cast<Texture>(s->texture()) : nullptr;
}

Rect Image::SpriteUV() const {
    const auto& s = overrideSprite();
    return s ? s->uvRect() : Rect{0, 0, 1, 1};
}

void Image::SetArt(std::string path, Vector4 sliceBorderUnits) {
    art_ = std::move(path);
    artBorder_ = sliceBorderUnits;
    // Clearing the remembered size, scale and sprite makes the next RefreshArt render, even if the
    // new art needs the same pixel size as the old.
    artWidthPx_ = artHeightPx_ = 0;
    artScale_ = 0;
    sprite_ = nullptr;
    // The border decides between sliced and simple. Without one only Sliced falls back to Simple;
    // Tiled and Filled stay as they were.
    bool sliced = sliceBorderUnits.x > 0 || sliceBorderUnits.y > 0 || sliceBorderUnits.z > 0 || sliceBorderUnits.w > 0;
    if (sliced)
        type_ = Type::Sliced;
    else if (type_ == Type::Sliced)
        type_ = Type::Simple;
}

void Image::RefreshArt() {
    if (art_.empty())
        return;
    const float scale = ArtScale(*this);
    const bool sliced = artBorder_.x > 0 || artBorder_.y > 0 || artBorder_.z > 0 || artBorder_.w > 0;
    ArtService& service = Runtime::Current().Service<ArtService>();
    Vector2 units = GetPixelAdjustedRect().size();
    if (sliced) {
        // The nine parts stretch to the rect, so the art is drawn once at its own size.
        if (artScale_ == scale && sprite_)
            return;
        auto natural = service.NaturalSize(art_);
        // If the natural size is unknown, the borders plus one unit for the centre serve instead:
        // left and right borders of 10 give a width of 21.
        units = natural ? *natural : Vector2{artBorder_.x + artBorder_.z + 1, artBorder_.y + artBorder_.w + 1};
    }
    auto [w, h] = ArtPixelSize(units, scale);
    if (w == 0 || h == 0 || (w == artWidthPx_ && h == artHeightPx_ && artScale_ == scale && sprite_))
        return;  // an empty rect draws nothing: keep what there is
    // Borders are in canvas units and the sprite wants pixels, hence the factor below. At scale 2
    // a border of 12 becomes 24 pixels, and GenerateSliced divides by a pixelsPerUnit() of 2 to
    // get 12 units again, before any multiplier.
    float reference = 100;
    if (Canvas* c = canvas())
        reference = c->referencePixelsPerUnit() > 0 ? c->referencePixelsPerUnit() : 100;
    // One sprite pixel per screen pixel: pixelsPerUnit() comes out as the scale factor.
    sprite_ =
        service.SpriteFor(art_, w, h, reference * scale,
                          {artBorder_.x * scale, artBorder_.y * scale, artBorder_.z * scale, artBorder_.w * scale});
    // Drawn one texel per screen pixel (the nine parts stretch only runs of equal texels), so the cheaper point
    // sampling shows the same picture.
    if (sprite_ && sprite_->texture())
        sprite_->texture()->SetFilterMode(FilterMode::Point);
    // Remembered even if no sprite came back, but the early returns above also ask for a sprite,
    // so art that failed is requested again at the next rebuild.
    artWidthPx_ = w;
    artHeightPx_ = h;
    artScale_ = scale;
}

void Image::PopulateSections(std::vector<MeshSection>& out) {
    // Must come first: the mesh and its texture are taken from the sprite that this may replace.
    RefreshArt();
    MaskableGraphic::PopulateSections(out);
}

std::unique_ptr<Component> Image::Clone() const {
    auto copy = std::make_unique<Image>();
    // The sprites are shared with the copy, not duplicated. The remembered art size and scale are
    // left out, so a copy with art asks the service for its sprite when it is first drawn.
    CopyMaskableTo(*copy);
    copy->sprite_ = sprite_;
    copy->overrideSprite_ = overrideSprite_;
    copy->type_ = type_;
    copy->preserveAspect_ = preserveAspect_;
    copy->fillCenter_ = fillCenter_;
    copy->fillMethod_ = fillMethod_;
    copy->fillAmount_ = fillAmount_;
    copy->fillClockwise_ = fillClockwise_;
    copy->fillOrigin_ = fillOrigin_;
    copy->ppuMultiplier_ = ppuMultiplier_;
    copy->alphaThreshold_ = alphaThreshold_;
    copy->art_ = art_;
    copy->artBorder_ = artBorder_;
    return copy;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    // Art is measured by its natural size, not by the rendered sprite, whose pixels vary with the
    // scale. If that size is unknown, the rect stays unchanged.
    if (!art_.empty() && rt) {
        if (auto natural = Runtime::Current().Service<ArtService>().NaturalSize(art_)) {
            rt->SetAnchorMax(rt->anchorMin());
            rt->SetSizeDelta(*natural);
        }
        return;
    }
    const auto& s = overrideSprite();
    if (!s || !rt)
        return;
    float ppu = pixelsPerUnit();
    // The anchors are brought together first so that the size delta is the full size and not an
    // addition to a stretched one.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const auto& s = overrideSprite();
    // Falls back to the whole rect where a ratio would be meaningless or divide by zero.
    if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0)
        return r;
    const float ratio = s->rect().width / s->rect().height, rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    // The sprite is fitted inside the rect, and the pivot decides where the slack goes. A square
    // sprite in a 200 by 100 rect becomes 100 wide, and a centred pivot moves it 50 to the right.
    if (ratio > rectRatio) {
        float h = r.width / ratio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * ratio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    Rect uv = SpriteUV();
    // Only Simple and Filled honour the preserved aspect; the other types cover the whole rect.
    // Sliced without a border has nothing to cut and draws one quad.
    switch (type_) {
        case Type::Sliced:
            if (hasBorder()) {
                GenerateSliced(mesh, GetPixelAdjustedRect());
                return;
            }
            GenerateSimple(mesh, GetPixelAdjustedRect(), uv);
            return;
        case Type::Filled:
            GenerateFilled(mesh, DrawingRect(), uv);
            return;
        case Type::Tiled:
            GenerateSimple(mesh, GetPixelAdjustedRect(), uv);
            return;
        case Type::Simple:
            GenerateSimple(mesh, DrawingRect(), uv);
            return;
    }
}

void Image::GenerateSimple(VertexHelper& mesh, Rect r, Rect uv) const {
    mesh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, color(), {uv.x, uv.y}, {uv.xMax(), uv.yMax()});
}

void Image::GenerateSliced(VertexHelper& mesh, Rect r) const {
    const Sprite& s = *overrideSprite();
    // A larger multiplier makes the borders thinner: 24 pixels at 2 pixels per unit and a
    // multiplier of 2 come to 6 units.
    const float ppu = pixelsPerUnit() * ppuMultiplier_;
    Vector4 b = s.border();  // left, bottom, right, top in pixels
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    // Borders that do not fit shrink in proportion.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5. The middle column then
        // has no width and is skipped below.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect sr = s.rect();
    const float tw = s.texture() ? static_cast<float>(s.texture()->width()) : sr.width;
    const float th = s.texture() ? static_cast<float>(s.texture()->height()) : sr.height;
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Texture cuts use the full border in pixels even where the drawn border shrank, so corners
    // are squeezed, not cropped.
    const float us[4] = {sr.x / tw, (sr.x + b.x) / tw, (sr.xMax() - b.z) / tw, sr.xMax() / tw};
    const float vs[4] = {sr.y / th, (sr.y + b.y) / th, (sr.yMax() - b.w) / th, sr.yMax() / th};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1)
                continue;
            // A side without a border leaves a column or row of no size, which needs no quad.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0)
                continue;
            mesh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color(), {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

void Image::GenerateFilled(VertexHelper& mesh, Rect r, Rect uv) const {
    if (fillAmount_ <= 0.001f || r.width <= 0 || r.height <= 0)
        return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            if (fillOrigin_ == 1)
                part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1)
                part.y = r.yMax() - part.height;
        }
        // The texture is cut along with the rect, so the fill uncovers the picture instead of
        // squeezing it. A width of 200 filled to 0.25 from the right draws the last 50 units, with
        // u from 0.75 to 1 of the sprite.
        Vector2 a = MapUV(r, uv, part.position()), b = MapUV(r, uv, {part.xMax(), part.yMax()});
        mesh.AddRect({part.xMin(), part.yMin()}, {part.xMax(), part.yMax()}, color(), a, b);
        return;
    }
    // Radial fills: a fan around the centre (360), an edge's midpoint (180) or a corner (90).
    Vector2 centre;
    float total, clockwiseStart;
    // Wraps the origin into 0 to 3 because it indexes the tables below; -1 becomes 3.
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial360) {
        centre = r.center();
        total = 360;
        static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        clockwiseStart = kStart[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        total = 180;
        static const float kNormal[4] = {90, 0, -90, 180};  // bottom, left, top, right edge: inward normal
        const Vector2 mids[4] = {
            {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        centre = mids[o];
        // A clockwise half turn starts 90 degrees before the inward normal: from the bottom edge
        // it begins at 180 (left), passes 90 (up) and ends at 0 (right).
        clockwiseStart = kNormal[o] + 90;
    } else {
        total = 90;
        static const float kDiagonal[4] = {45, -45, -135, 135};  // bottom left, top left, top right, bottom right
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = corners[o];
        // A clockwise quarter turn starts 45 degrees before the diagonal: from the bottom left
        // corner it runs from 90 (up) to 0 (right).
        clockwiseStart = kDiagonal[o] + 45;
    }
    const float sweep = total * fillAmount_;
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    // A counterclockwise fill starts at the other end of the same arc: for the bottom left corner
    // at 0, rising to 90.
    const float start = fillClockwise_ ? clockwiseStart : clockwiseStart - total;
    // Swept distance of an angle from the start, in [0, 360).
    auto swept = [&](float angle) {
        // The direction makes distances grow along the fill. fmod keeps the sign, hence the added
        // turn: clockwise from -90, a corner at 135 gives -225, which becomes 135.
        float d = (angle - start) * direction;
        d = std::fmod(d, 360.0f);
        return d < 0 ? d + 360.0f : d;
    };
    std::vector<std::pair<float, Vector2>> rim;
    rim.push_back({0, RayExit(r, centre, start)});
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& c : corners) {
        Vector2 d = c - centre;
        // For a quarter fill one corner is the centre itself and has no angle.
        if (d.sqrMagnitude() < 1e-8f)
            continue;
        float s = swept(std::atan2(d.y, d.x) * kRad2Deg);
        // Corners at either end of the sweep are left out, because the exit points already stand
        // there and would give triangles of no area.
        if (s > 1e-3f && s < sweep - 1e-3f)
            rim.push_back({s, c});
    }
    rim.push_back({sweep, RayExit(r, centre, start + direction * sweep)});
    // Corners were tested in a fixed order, but the fan needs neighbours along the rim next to
    // each other.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Indices count from the vertices already in the mesh. A rim of n points gives n - 1
    // triangles: a full turn from the bottom has two end points and four corners, so five.
    const int base = mesh.currentVertCount();
    mesh.AddVert({centre.x, centre.y}, color(), MapUV(r, uv, centre));
    for (const auto& [s, p] : rim)
        mesh.AddVert({p.x, p.y}, color(), MapUV(r, uv, p));
    for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i)
        mesh.AddTriangle(base, base + 1 + i, base + 2 + i);
}

float Image::preferredWidth() const {
    const auto& s = overrideSprite();
    if (!s)
        return 0;
    // The centre may stretch or vanish, so only the borders ask for room.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const auto& s = overrideSprite();
    if (!s)
        return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    // The order of these checks matters: an image without a texture accepts the hit even with a
    // threshold above 1, which otherwise refuses every point.
    if (alphaThreshold_ <= 0)
        return true;
    const auto& s = overrideSprite();
    if (!s || !s->texture() || !rectTransform())
        return true;
    if (alphaThreshold_ > 1)
        return false;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), screenPoint, eventCamera, local);
    // Uses the rect the simple mesh is drawn in, so with a preserved aspect the point meets the
    // texel seen there.
    Rect r = DrawingRect();
    Vector2 uv = MapUV(r, SpriteUV(), local);
    Color c = s->texture()->GetPixelBilinear(uv.x, uv.y);
    return c.a >= alphaThreshold_;
}

}  // namespace engine
