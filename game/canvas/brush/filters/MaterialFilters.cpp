/*
 * These brush nodes decide which material undrawn points carry and write textures, tiling and
 * offsets into it; two further nodes add a tap fill and branch on the canvas background's alpha.
 * SetMaterial puts one shared instance on the points, and the texture nodes then change whatever
 * material they find there, so they have an effect only after something has assigned one. Stroke
 * state reaches the nodes through BrushContext, and work tied to the start or end of a stroke
 * hangs on its first-point and last-point flags.
 */
#include "game/canvas/brush/filters/MaterialFilters.h"

#include <algorithm>
#include <cmath>

#include "game/canvas/brush/Brush.h"

namespace Pinselo::Tools::Filters::MaterialFilter {
namespace {

// A true result also proves that c.Canvas is set, which SetMaterial relies on; after a false one
// the canvas may still be null.
bool TapMode(const BrushContext& c) {
    return c.Canvas && c.Canvas->IsTapMode();
}

// Calls `action` once per distinct material among the undrawn points.
template <class Action>
void ForEachUndrawnMaterial(BrushContext& c, std::int32_t pointType, Action&& action) {
    // Only the previous material is compared, so points carrying A, A, B, A run the action three
    // times. The actions passed in here set fixed values, so a repeat changes nothing.
    const engine::Material* last = nullptr;
    c.ForEachUncopiedToCanvasPoint(pointType, [&](Point& p) {
        if (p.Material && p.Material.get() != last) {
            last = p.Material.get();
            action(*p.Material);
        }
    });
}

}  // namespace

bool RandomTileTexOffsetOnBegining::FilterBody(BrushContext& c) {
    if (TapMode(c) || !c.IsFirstPointInLine)
        return true;
    // The configured X and Y are the offset itself, and they replace whatever the field held.
    offset = {X, Y};
    ForEachUndrawnMaterial(c, PointType, [&](engine::Material& m) { m.SetTextureOffset("_TileTex", offset); });
    return true;
}

Status RandomTileTexOffsetOnBegining::Configure(const FilterSettings& s) {
    ReadPointType(s);
    offset = s.Vector("offset", {0, 0});
    X = s.Float("X", 0);
    Y = s.Float("Y", 0);
    return Status::Ok();
}

bool BindTileTexToLineConfig::FilterBody(BrushContext& c) {
    if (TapMode(c) || !c.LineConfig)
        return true;
    ForEachUndrawnMaterial(c, PointType, [&](engine::Material& m) { m.SetTexture("_TileTex", c.LineConfig->Texture); });
    return true;
}

bool SetMaterial::FilterBody(BrushContext& c) {
    // The fill point is appended before the loop at the end of this method, so that loop can give
    // it _material in the same pass.
    if (TapMode(c) && c.LineConfig && c.LineConfig->SelectedMode != "StickerMode" && c.IsLastPointInLine) {
        Point& fill = BrushContext::AppendPooled(c.Points);
        fill.Position = c.Canvas->position2();
        fill.Status = ReadyToApply;
        // The size comes from the settings, not from the canvas.
        fill.Size = NewSize;
        fill.Scale = 1;
        fill.PointColor.CopyFrom(c.LineConfig->Color);
    }
    // The copy is made once, at the first stroke that finds a Material, and then kept, so region
    // values written into it never reach the configured Material.
    if (c.IsFirstPointInLine && !_material && Material)
        _material = std::make_shared<engine::Material>(*Material);
    // The origin is written only at the first point and so holds for the whole stroke.
    if (_material && _material->HasProperty("_RegionTex") && c.IsFirstPointInLine && c.Canvas &&
        c.Canvas->RegionTexture) {
        _material->SetTexture("_RegionTex", c.Canvas->RegionTexture);
        _material->SetFloat("_OriginX", c.FirstPointUVPosition.x);
        _material->SetFloat("_OriginY", c.FirstPointUVPosition.y);
    }
    // The points share this one instance, so a later node that changes it through one point
    // changes it for all of them. While no copy exists yet, this empties the points' material.
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.Material = _material; });
    return true;
}

Status SetMaterial::Configure(const FilterSettings& s) {
    ReadPointType(s);
    auto material = s.Material("Material");
    // On failure the previous Material and NewSize stay, though the point type has already been
    // read.
    if (!material)
        return Status::Fail(material.error());
    Material = *material;
    NewSize = s.Vector("NewSize", {2048, 1536});
    return Status::Ok();
}

bool SyncTextureRatioWithCanvas::FilterBody(BrushContext& c) {
    if (TapMode(c) || !c.Canvas)
        return true;
    const char* property = TextureNameInShader == TextureName::Main ? "_MainTex" : "_TileTex";
    const bool waterWow = c.LineConfig && c.LineConfig->ModeType == "WaterWow";
    // Pattern mode is tested first, so a WaterWow line in pattern mode gets 4 by 3, not 1 by 1.
    const engine::Vector2 scale = c.IspatternMode ? engine::Vector2{4, 3}
                                  : waterWow      ? engine::Vector2{1, 1}
                                                  : engine::Vector2{6, 6};
    ForEachUndrawnMaterial(c, PointType, [&](engine::Material& m) {
        // A material with no texture in that slot keeps its scale.
        if (m.GetTexture(property))
            m.SetTextureScale(property, scale);
    });
    return true;
}

Status SyncTextureRatioWithCanvas::Configure(const FilterSettings& s) {
    ReadPointType(s);
    const int name = s.Int("TextureNameInShader", 0);
    // The range is checked before the cast because FilterBody treats every value other than Main
    // as Tile.
    if (name != 0 && name != 1)
        return Status::Fail("TextureNameInShader must be 0 (Main) or 1 (Tile)");
    TextureNameInShader = static_cast<TextureName>(name);
    return Status::Ok();
}

bool BindMainTexToLineConfig::FilterBody(BrushContext& c) {
    // Without a paint texture the material keeps its own tip: a missing texture would paint a solid square.
    if (!c.LineConfig || !c.LineConfig->Texture)
        return true;
    // There is no tap-mode test here, so taps get the paint texture too.
    ForEachUndrawnMaterial(c, PointType, [&](engine::Material& m) { m.SetTexture("_MainTex", c.LineConfig->Texture); });
    return true;
}

}  // namespace Pinselo::Tools::Filters::MaterialFilter

namespace Pinselo::Tools::Filters {

bool FloodFillFilter::FilterBody(BrushContext& c) {
    // Base points go back to the pool on each pass, not just on the one that ends the stroke.
    while (!c.BasePoints.empty())
        c.RemoveFirstBaseNodePointAndReturnToPull();
    if (!c.IsLastPointInLine || !c.Canvas)
        return false;
    // A tap ends its line where it began it, both as the last point: an opaque, untextured fill already in the paint
    // would only be drawn again over itself, to the same pixels.
    const bool solid = c.LineConfig && !c.LineConfig->Texture && c.LineConfig->Color.Alpha() >= 1;
    if (solid && std::any_of(c.Points.begin(), c.Points.end(), [](const Point& p) { return p.Has(CopiedToCanvas); }))
        return false;
    Point& fill = BrushContext::AppendPooled(c.Points);
    const BrushCanvas& canvas = *c.Canvas;
    fill.Position = canvas.position2();
    fill.Status = ReadyToApply;
    fill.Size = {canvas.Width, canvas.Height};
    fill.Scale = 1;
    // Without a region map, or when no area is found at the origin, the full-canvas quad set above
    // stands.
    if (canvas.RegionTexture)
        if (const std::optional<TexelBox> area = areas_.AreaAt(*canvas.RegionTexture, c.FirstPointUVPosition)) {
            // The box in canvas units (the map may be of another size than the paint), widened by a pixel so
            // that rounding never drops an edge pixel, and kept on the canvas the whole quad covered.
            const float sx = canvas.Width / static_cast<float>(canvas.RegionTexture->width());
            // For a canvas 2048 wide and a map 1024 wide, sx is 2, so a box from x0 = 100 to x1 =
            // 150 gives left 199 and right 301.
            const float sy = canvas.Height / static_cast<float>(canvas.RegionTexture->height());
            const float left = std::max(0.0f, std::floor(static_cast<float>(area->x0) * sx) - 1);
            const float right = std::min(canvas.Width, std::ceil(static_cast<float>(area->x1) * sx) + 1);
            const float bottom = std::max(0.0f, std::floor(static_cast<float>(area->y0) * sy) - 1);
            const float top = std::min(canvas.Height, std::ceil(static_cast<float>(area->y1) * sy) + 1);
            // Position is a centre, so the shift is the box's middle minus the canvas's middle:
            // (199 + 301 - 2048) / 2 = -774, with a width of 102.
            fill.Position += engine::Vector2{(left + right - canvas.Width) / 2, (bottom + top - canvas.Height) / 2};
            fill.Size = {right - left, top - bottom};
        }
    if (c.LineConfig)
        fill.PointColor.CopyFrom(c.LineConfig->Color);
    return true;
}

bool IsDefaultColorOpaque::Apply(BrushContext& c) {
    // A missing canvas takes the No branch, and a branch that is not linked yields false.
    IFilter* next = c.Canvas && c.Canvas->DefaultBGColor.a == 1 ? Yes : No;
    return next ? next->Apply(c) : false;
}

}  // namespace Pinselo::Tools::Filters
