// A text element: a string laid out in its rect with a font and size, style, nine-way alignment, line
// spacing, wrapping and overflow, best fit between a minimum and a maximum size, rich-text tags and a
// colour. After a layout (ForceMeshUpdate, or any frame it was drawn in) it reports its rendered lines:
// the index of the first character of each line, which right-to-left wrapping cuts the text at.
// Right-to-left text must arrive shaped and in display order: it is laid out left to right as given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextGenerator.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class Font;

class Text : public MaskableGraphic, public ILayoutElement {
  public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& font() const { return settings_.font; }
    void SetFont(std::shared_ptr<Font> font) { settings_.font = std::move(font); }
    float fontSize() const { return settings_.fontSize; }
    void SetFontSize(float size) { settings_.fontSize = size > 0 ? size : 0; }
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle s) { settings_.fontStyle = s; }
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float s) { settings_.lineSpacing = s; }
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool v) { settings_.richText = v; }
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a) { settings_.alignment = a; }
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { settings_.horizontalOverflow = m; }
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { settings_.verticalOverflow = m; }
    bool resizeTextForBestFit() const { return settings_.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool v) { settings_.resizeTextForBestFit = v; }
    bool alignByGeometry() const { return settings_.alignByGeometry; }
    void SetAlignByGeometry(bool v) { settings_.alignByGeometry = v; }
    int resizeTextMinSize() const { return settings_.resizeTextMinSize; }
    void SetResizeTextMinSize(int s) { settings_.resizeTextMinSize = s; }
    int resizeTextMaxSize() const { return settings_.resizeTextMaxSize; }
    void SetResizeTextMaxSize(int s) { settings_.resizeTextMaxSize = s; }
    // Scripts written left to right run through HarfBuzz shaping (on by default).
    bool complexShaping() const { return settings_.complexShaping; }
    void SetComplexShaping(bool v) { settings_.complexShaping = v; }

    // Lays the text out now with the current rect and canvas scale.
    void ForceMeshUpdate();
    // The rendered lines of the last layout.
    const std::vector<TextLineInfo>& lines() const { return generator_.lines(); }
    int lineCount() const { return generator_.lineCount(); }
    // The size used by the last layout (the best-fit size when best fit is on).
    float fontSizeUsedForBestFit() const { return generator_.fontSizeUsed(); }
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    // The settings a layout of this element uses for a rectangle of the given size.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

    // Layout element: the width of the unwrapped text and the height wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    void PopulateSections(std::vector<MeshSection>& out) override;

  private:
    bool LayoutIsCurrent(const TextGenerationSettings& s) const;
    void Layout();

    std::string text_;
    TextGenerationSettings settings_;
    mutable TextGenerator generator_;
    mutable TextGenerator measure_;
    // What the last layout was made from.
    std::string laidText_;
    TextGenerationSettings laidSettings_;
    bool laidOut_ = false;
    std::uint64_t atlasGeneration_ = 0;
};

}  // namespace engine
