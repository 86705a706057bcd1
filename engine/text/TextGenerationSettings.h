// What a text layout needs besides the text: the font and size, style, alignment in a rectangle, wrapping
// and overflow, best fit, line spacing, colour and the pixel density glyphs are rasterised at.
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Font;

// Nine-way alignment of text in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;  // null: the default font
    float fontSize = 14;         // units of the element's space
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;  // multiple of the font's line height
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Lines are placed by the extent of their glyphs' ink instead of their advances, so that a run whose glyphs
    // overhang or fall short of their advance (shaped Arabic digits, say) still sits flush with its edge or centre.
    bool alignByGeometry = false;
    bool resizeTextForBestFit = false;  // largest whole size in [min, max] at which the text fits
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Rect rect{0, 0, 100, 100};  // the layout rectangle in the element's local space
    Color color = Color::white();
    float pixelsPerUnit = 1;  // window pixels per unit: glyphs are rasterised at this density
    // Runs of scripts written left to right go through HarfBuzz shaping (ligatures, marks, Indic reordering).
    // Right-to-left text is always taken as already shaped and in display order, and is never reordered.
    bool complexShaping = true;
};

}  // namespace engine
