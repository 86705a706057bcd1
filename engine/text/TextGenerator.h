// Lays text out in a rectangle: rich-text parsing, font fallback, HarfBuzz shaping, line breaking, best
// fit, alignment, and the resulting glyph quads (in the rectangle's local space, y up) and rendered lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextGenerationSettings.h"

namespace engine {

class FontFace;

// One rendered line: it starts at the character `startCharIdx` (a code-point index in the element's text,
// tags included; `startByte` is the same place in UTF-8 bytes) and ends where the next line starts.
struct TextLineInfo {
    int startCharIdx = 0;
    int startByte = 0;
    float topY = 0;    // top edge, in the rectangle's space
    float height = 0;  // line height (before line spacing)
    float width = 0;   // ink advance without trailing spaces
};

// One glyph (or underline) to draw: a quad in local space and its place in an atlas page.
struct TextGlyphQuad {
    Vector2 min, max;
    Vector2 uvMin, uvMax;
    int page = 0;
    Color color;
    int charIndex = 0;  // code-point index in the text
};

class TextGenerator {
  public:
    // Lays `text` out; the results below stay until the next call.
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<TextGlyphQuad>& quads() const { return quads_; }
    const std::vector<TextLineInfo>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int characterCount() const { return characterCount_; }  // visible characters, tags excluded
    float fontSizeUsed() const { return fontSizeUsed_; }    // the best-fit size, else the font size
    float textHeight() const { return textHeight_; }
    float textWidth() const { return textWidth_; }  // widest line

    // Width of the text laid out without wrapping, and height when wrapped at the rectangle's width.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

  private:
    struct ShapedGlyph {
        FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        float advance = 0, offsetX = 0, offsetY = 0;  // em units
    };
    struct Cluster {
        int firstChar = 0, charCount = 1;
        std::vector<ShapedGlyph> glyphs;
        float advanceEm = 0;
        bool space = false, newline = false, breakBefore = false;
    };
    struct Line {
        int firstCluster = 0, endCluster = 0;  // clusters [first, end)
        float width = 0, ascent = 0, descent = 0, height = 0;
    };

    void Prepare(std::string_view text, const TextGenerationSettings& settings);
    void Shape(const TextGenerationSettings& settings);
    float CharSize(int charIndex, float baseSize) const;
    std::vector<Line> BreakLines(float baseSize, float maxWidth, bool wrap) const;
    float TotalHeight(const std::vector<Line>& lines, float lineSpacing) const;
    void Emit(const std::vector<Line>& lines, float baseSize, const TextGenerationSettings& settings);
    // Moves the quads from `firstQuad` on (one line's) so that their ink, not their advances, meets the alignment.
    void AlignLineByInk(size_t firstQuad, int column, const Rect& r);

    // Cached between calls with the same text and shaping inputs.
    std::string preparedText_;
    bool preparedRich_ = false, preparedShaping_ = false, preparedBold_ = false, preparedItalic_ = false;
    const Font* preparedFont_ = nullptr;
    bool prepared_ = false;
    std::vector<StyledChar> chars_;
    std::vector<Cluster> clusters_;
    float baseSizeOfTags_ = 14;  // the element size that <size> values are relative to under best fit
    FontFace* metricsFace_ = nullptr;

    std::vector<TextGlyphQuad> quads_;
    std::vector<TextLineInfo> lines_;
    int characterCount_ = 0;
    float fontSizeUsed_ = 0, textHeight_ = 0, textWidth_ = 0;
};

}  // namespace engine
