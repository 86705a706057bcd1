// Presentation attributes of one element (colours, opacities, outline, fill rules, clip path): every value is
// unset until an attribute sets it; Gather combines a parent's values with a child's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <polyclipping/clipper.hpp>

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

class GraphicalAttributes {
  public:
    std::optional<float> opacity;
    std::optional<bool> useFill;
    std::optional<engine::Color> fillColor;
    std::optional<float> fillOpacity;
    std::optional<bool> useStroke;
    std::optional<float> strokeWidth;  // user units
    std::optional<engine::Color> strokeColor;
    std::optional<float> strokeOpacity;
    std::optional<float> strokeMiterLimit;
    std::optional<ClipperLib::PolyFillType> fillRule;  // pftNonZero or pftEvenOdd
    std::optional<std::string> clipPath;               // id of a clipPath element
    std::optional<ClipperLib::PolyFillType> clipRule;
    // Paint "currentColor": the fill or stroke takes `color` when drawn.
    std::optional<bool> fillCurrentColor;
    std::optional<bool> strokeCurrentColor;
    std::optional<engine::Color> color;                  // the "color" property
    std::optional<ClipperLib::JoinType> strokeLineJoin;  // jtMiter, jtRound, or jtSquare for bevel
    std::optional<ClipperLib::EndType> strokeLineCap;    // etOpenButt, etOpenRound or etOpenSquare
    std::optional<bool> visible;                         // "visibility": inherited, a child may show again
    std::optional<bool> displayed;                       // "display": none hides the element and everything in it

    // The values a fresh cascade starts from: opaque black fill, no stroke, width 1, miter limit 4, non-zero rules.
    static GraphicalAttributes CreateDefault();

    // Reads one presentation attribute (names compared exactly, values trimmed). False when the name is not one
    // of them. Raises ImportError "Failed to parse Presentation Attribute <name> with value <value>" on a value
    // that cannot be used; the caller skips it with a warning and the value stays as inherited.
    bool AddAttribute(std::string_view name, std::string_view value);

    // Combines `other` into this set: opacities multiply (an unset value here stays unset), a hidden display
    // stays hidden, every other value that `other` has set replaces this one.
    void Gather(const GraphicalAttributes& other);

  private:
    bool AddStyle(std::string_view value);
    bool AddPaint(std::string_view name, std::string_view value);
    [[noreturn]] static void Fail(std::string_view name, std::string_view value);
};

}  // namespace PinseloPro::Vectrine
