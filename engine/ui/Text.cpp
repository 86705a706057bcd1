/*
 * Lays a string out into glyph quads when something the layout depends on has changed, and sorts
 * the quads into one mesh section per atlas page. Text's own setters just store values; Layout
 * finds changes by comparing with the copies kept from the last layout. Drawing and
 * ForceMeshUpdate both go through Layout, which fills generator_. Preferred sizes use a second
 * generator, so asking for them leaves the laid-out lines and quads alone.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {
bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.alignment == b.alignment &&
           a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
           a.resizeTextForBestFit == b.resizeTextForBestFit && a.resizeTextMinSize == b.resizeTextMinSize &&
           a.resizeTextMaxSize == b.resizeTextMaxSize && a.rect == b.rect && a.color == b.color &&
           a.pixelsPerUnit == b.pixelsPerUnit && a.complexShaping == b.complexShaping;
}
}  // namespace

Text::Text() {
    settings_.font = Font::Default();
    settings_.fontSize = 14;
    settings_.color = {0.196f, 0.196f, 0.196f, 1};
    // GetGenerationSettings takes the colour from the graphic, so the default has to be set there
    // as well.
    SetColor(settings_.color);
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s = settings_;
    Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    // Puts the pivot at the origin: extents of 200 by 100 with a centred pivot give x -100 and y
    // -50.
    s.rect = {-pivot.x * extents.x, -pivot.y * extents.y, extents.x, extents.y};
    s.color = color();
    // Glyphs are rasterised at the density they are shown at (the canvas scale and any local scale).
    float scale = std::fabs(transform().lossyScale().x);
    s.pixelsPerUnit = scale > 1e-4f ? scale : 1.0f;
    return s;
}

bool Text::LayoutIsCurrent(const TextGenerationSettings& s) const {
    return laidOut_ && laidText_ == text_ && SameSettings(s, laidSettings_);
}

void Text::Layout() {
    Rect r = GetPixelAdjustedRect();
    TextGenerationSettings s = GetGenerationSettings(r.size());
    s.rect = r;
    // Quads hold atlas pages and UVs, so a new atlas generation forces a layout even when text and
    // settings are unchanged.
    if (LayoutIsCurrent(s) && GlyphAtlas::Instance().generation() == atlasGeneration_)
        return;
    generator_.Populate(text_, s);
    laidText_ = text_;
    laidSettings_ = s;
    laidOut_ = true;
    atlasGeneration_ = GlyphAtlas::Instance().generation();
}

void Text::ForceMeshUpdate() {
    Layout();
}

float Text::preferredWidth() const {
    TextGenerationSettings s = GetGenerationSettings({0, 0});
    // The rect has no width here, so wrapping and best fit are both switched off to get the
    // natural width.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.resizeTextForBestFit = false;
    return measure_.GetPreferredWidth(text_, s);
}

float Text::preferredHeight() const {
    Rect r = GetPixelAdjustedRect();
    TextGenerationSettings s = GetGenerationSettings({r.width, 0});
    s.rect = {r.x, r.y, r.width, r.height};
    s.resizeTextForBestFit = false;
    return measure_.GetPreferredHeight(text_, s);
}

void Text::PopulateSections(std::vector<MeshSection>& out) {
    Layout();
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const size_t first = out.size();
    std::vector<int> sectionOfPage;
    for (const TextGlyphQuad& q : generator_.quads()) {
        if (q.page < 0 || q.page >= atlas.pageCount())
            continue;
        // Maps a page to its index in out, -1 while it has none. With out empty, quads on pages 2,
        // 0, 2 go to sections 0, 1, 0.
        if (q.page >= static_cast<int>(sectionOfPage.size()))
            sectionOfPage.resize(q.page + 1, -1);
        if (sectionOfPage[q.page] < 0) {
            sectionOfPage[q.page] = static_cast<int>(out.size());
            MeshSection section;
            section.texture = atlas.page(q.page);
            out.push_back(std::move(section));
        }
        out[sectionOfPage[q.page]].mesh.AddRect(q.min, q.max, q.color, q.uvMin, q.uvMax);
    }
    // Starts at first so that sections the caller already had in out don't get this text's
    // effects.
    for (size_t i = first; i < out.size(); ++i)
        ApplyMeshEffects(out[i].mesh);
}

}  // namespace engine
