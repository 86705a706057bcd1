// Presentation attribute reading as SVG defines it: trimmed values, every CSS colour form, lengths with units.
#include "game/vector/attributes/GraphicalAttributes.h"

#include <algorithm>
#include <vector>

#include "game/vector/attributes/CssColor.h"
#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/attributes/SvgNumbers.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {
namespace {

// Reads one presentation attribute at a time into optional fields and merges whole sets of them.
// AddAttribute picks the branch by exact name, hands paints to AddPaint and "style" to AddStyle,
// and AddStyle sends each of its entries back through AddAttribute. A value that cannot be used
// ends in Fail, which throws ImportError; AddStyle catches it per entry, so one bad entry does not
// stop the rest. A field left unset means "not stated here", and Gather relies on that to decide
// which values of the other set take over.
std::optional<ClipperLib::PolyFillType> ParseFillRule(std::string_view value) {
    if (value == "nonzero")
        return ClipperLib::pftNonZero;
    if (value == "evenodd")
        return ClipperLib::pftEvenOdd;
    return std::nullopt;
}

}  // namespace

// Fills in every field except clipPath, which stays unset because there is no clip to start with.
// The opacities must be set here: Gather multiplies only into an opacity that already has a value,
// so a set started without them would ignore those of its children.
GraphicalAttributes GraphicalAttributes::CreateDefault() {
    GraphicalAttributes a;
    a.opacity = 1;
    a.useFill = true;
    a.fillColor = engine::Color(0, 0, 0, 1);
    a.fillOpacity = 1;
    a.useStroke = false;
    a.strokeWidth = 1;
    a.strokeColor = engine::Color(0, 0, 0, 1);
    a.strokeOpacity = 1;
    a.strokeMiterLimit = 4;
    a.fillRule = ClipperLib::pftNonZero;
    a.clipRule = ClipperLib::pftNonZero;
    a.fillCurrentColor = false;
    a.strokeCurrentColor = false;
    a.color = engine::Color(0, 0, 0, 1);
    a.strokeLineJoin = ClipperLib::jtMiter;
    a.strokeLineCap = ClipperLib::etOpenButt;
    a.visible = true;
    a.displayed = true;
    return a;
}

// Never returns, which is why callers dereference a parsed optional right after the check that
// calls this.
void GraphicalAttributes::Fail(std::string_view name, std::string_view value) {
    throw ImportError("Failed to parse Presentation Attribute " + std::string(name) + " with value " +
                      std::string(value));
}

// True means the name was recognised and its value stored or accepted as having no effect. False
// comes from an unknown name, from a dash array other than "none", or from a "style" with an entry
// that was not taken.
bool GraphicalAttributes::AddAttribute(std::string_view name, std::string_view rawValue) {
    const std::string_view value = SvgNumbers::Trim(rawValue);
    // Opacities: a number or a percentage, held inside 0..1 as CSS does.
    auto opacityValue = [&](std::optional<float>& field) {
        std::string_view text = value;
        // The sign has to come off before parsing, since ParseNumber refuses text with anything
        // left after the number.
        const bool percent = !text.empty() && text.back() == '%';
        if (percent)
            text.remove_suffix(1);
        auto parsed = SvgNumbers::ParseNumber(text);
        if (!parsed)
            Fail(name, value);
        // "50%" gives 0.5, "150%" gives 1.5 and is held at 1, and "-0.2" is held at 0. Out of
        // range values are therefore accepted, while text that is no number fails.
        field = std::clamp(percent ? *parsed / 100.0f : *parsed, 0.0f, 1.0f);
        return true;
    };
    if (name == "opacity")
        return opacityValue(opacity);
    if (name == "fill-opacity")
        return opacityValue(fillOpacity);
    if (name == "stroke-opacity")
        return opacityValue(strokeOpacity);
    if (name == "stroke-miterlimit") {
        auto parsed = SvgNumbers::ParseNumber(value);
        // The limit is a ratio of miter length to stroke width, which cannot be below 1; exactly 1
        // is accepted.
        if (!parsed || *parsed < 1)
            Fail(name, value);
        strokeMiterLimit = *parsed;
        return true;
    }
    if (name == "fill" || name == "stroke")
        return AddPaint(name, value);
    if (name == "color") {
        auto colour = CssColor::Parse(value);
        if (!colour)
            Fail(name, value);
        color = *colour;
        return true;
    }
    if (name == "stroke-width") {
        // No document is passed, so a percentage is taken of the 100 x 100 default: "5%" gives a
        // width of 5. Negative widths fail.
        auto width = SvgNumbers::ParseLength(value, LengthAxis::Other, nullptr);
        if (!width || *width < 0)
            Fail(name, value);
        strokeWidth = *width;  // 0 draws no outline
        return true;
    }
    if (name == "stroke-linejoin") {
        // "miter-clip" and "arcs" have no join type of their own here and are drawn as a plain
        // miter.
        if (value == "miter" || value == "miter-clip" || value == "arcs")
            strokeLineJoin = ClipperLib::jtMiter;
        else if (value == "round")
            strokeLineJoin = ClipperLib::jtRound;
        else if (value == "bevel")
            strokeLineJoin = ClipperLib::jtSquare;  // the polygon library's nearest join to a bevel
        else
            Fail(name, value);
        return true;
    }
    if (name == "stroke-linecap") {
        if (value == "butt")
            strokeLineCap = ClipperLib::etOpenButt;
        else if (value == "round")
            strokeLineCap = ClipperLib::etOpenRound;
        else if (value == "square")
            strokeLineCap = ClipperLib::etOpenSquare;
        else
            Fail(name, value);
        return true;
    }
    if (name == "visibility") {
        if (value == "visible")
            visible = true;
        else if (value == "hidden" || value == "collapse")
            visible = false;
        else
            Fail(name, value);
        return true;
    }
    // Any other dash array matches none of the later names and reaches the final false, which
    // tells the caller it was not applied.
    if ((name == "stroke-dasharray" && value == "none") || name == "stroke-dashoffset") {
        return true;  // solid outlines: nothing to change (dashes themselves are not drawn and stay reported)
    }
    if (name == "display") {
        // No value is refused: everything but "none" counts as displayed. A child's "inline" still
        // cannot undo a hidden parent, because Gather only ever carries false over.
        displayed = value != "none";
        return true;
    }
    if (name == "fill-rule" || name == "clip-rule") {
        auto rule = ParseFillRule(value);
        if (!rule)
            Fail(name, value);
        (name == "fill-rule" ? fillRule : clipRule) = rule;
        return true;
    }
    if (name == "clip-path") {
        if (value == "none") {
            // Stores a set but empty id instead of leaving the field unset, so that Gather
            // replaces an inherited clip path; an unset field would keep the parent's.
            clipPath = std::string();
            return true;
        }
        std::string id;
        if (!ImportUtilities::ParseIdFromURL(value, id))
            Fail(name, value);
        clipPath = id;
        return true;
    }
    if (name == "style")
        return AddStyle(value);
    return false;
}

// Handles "fill" and "stroke" with the same steps by binding references to the matching pair of
// fields. Each failure is raised before a field is written, so a bad paint leaves the earlier one
// whole.
bool GraphicalAttributes::AddPaint(std::string_view name, std::string_view value) {
    const bool fill = name == "fill";
    std::optional<bool>& use = fill ? useFill : useStroke;
    std::optional<bool>& current = fill ? fillCurrentColor : strokeCurrentColor;
    std::string_view paint = value;
    if (paint.substr(0, 4) == "url(") {
        // A paint server the document did not resolve: its fallback colour, else nothing (as SVG renderers do).
        const size_t close = paint.find(')');
        if (close == std::string_view::npos)
            Fail(name, value);
        // "url(#a) red" goes on as "red", and "url(#a)" alone goes on as "none". The fallback then
        // passes through the same checks as a directly written paint.
        paint = SvgNumbers::Trim(paint.substr(close + 1));
        if (paint.empty())
            paint = "none";
    }
    if (paint == "none") {
        use = false;
        return true;
    }
    if (CssColor::IsCurrentColor(paint)) {
        use = true;
        // Only the flag is stored, not a colour, because `color` may still change through a later
        // attribute or through Gather.
        current = true;
        return true;
    }
    auto colour = CssColor::Parse(paint);
    if (!colour)
        Fail(name, value);
    (fill ? fillColor : strokeColor) = *colour;
    use = true;
    // Must be set to false and not left unset: otherwise a parent's "currentColor" would survive
    // Gather and win over this explicit colour.
    current = false;
    return true;
}

bool GraphicalAttributes::AddStyle(std::string_view value) {
    // "name: value" entries separated by ";", trimmed; an entry that cannot be used is skipped and the others
    // still apply.
    bool allTaken = true;
    size_t start = 0;
    // The end position itself is allowed, so an empty text or one ending in ";" takes one more
    // round with an empty part, which is skipped without counting as a failure. After the last
    // entry start becomes size + 1 and the loop ends.
    while (start <= value.size()) {
        size_t end = value.find(';', start);
        if (end == std::string_view::npos)
            end = value.size();
        const std::string_view part = SvgNumbers::Trim(value.substr(start, end - start));
        start = end + 1;
        if (part.empty())
            continue;
        // Splits at the first colon only, so further colons stay in the value.
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos) {
            allTaken = false;
            continue;
        }
        const std::string_view entryName = SvgNumbers::Trim(part.substr(0, colon));
        const std::string_view entryValue = SvgNumbers::Trim(part.substr(colon + 1));
        try {
            if (!AddAttribute(entryName, entryValue))
                allTaken = false;
        } catch (const ImportError&) {
            allTaken = false;
        }
    }
    // False says that at least one entry was not used; the others have been applied all the same.
    return allTaken;
}

// Called on the parent's set with the child's as `other`, since the values in `other` win. The
// order matters for everything but the opacities.
void GraphicalAttributes::Gather(const GraphicalAttributes& other) {
    // A parent at 0.5 and a child at 0.5 give 0.25. An opacity the child leaves unset counts as 1.
    auto multiply = [](std::optional<float>& mine, const std::optional<float>& theirs) {
        if (theirs && mine)
            mine = *mine * *theirs;
    };
    auto replace = [](auto& mine, const auto& theirs) {
        if (theirs)
            mine = theirs;
    };
    multiply(opacity, other.opacity);
    multiply(fillOpacity, other.fillOpacity);
    multiply(strokeOpacity, other.strokeOpacity);
    replace(useFill, other.useFill);
    replace(fillColor, other.fillColor);
    replace(strokeWidth, other.strokeWidth);
    replace(useStroke, other.useStroke);
    replace(strokeColor, other.strokeColor);
    replace(strokeMiterLimit, other.strokeMiterLimit);
    replace(fillRule, other.fillRule);
    replace(clipRule, other.clipRule);
    replace(clipPath, other.clipPath);
    replace(fillCurrentColor, other.fillCurrentColor);
    replace(strokeCurrentColor, other.strokeCurrentColor);
    replace(color, other.color);
    replace(strokeLineJoin, other.strokeLineJoin);
    replace(strokeLineCap, other.strokeLineCap);
    replace(visible, other.visible);
    // An unset optional does not equal false, so only an explicit "none" gets through here.
    if (other.displayed == false)
        displayed = false;
}

}  // namespace PinseloPro::Vectrine
