// Presentation attribute reading, kept exactly as the pictures were drawn against: no trimming inside style
// lists, colours of unknown length as black, stroke widths only in plain numbers or "px".
#include "game/vector/attributes/GraphicalAttributes.h"

#include <vector>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {
namespace {

std::optional<ClipperLib::PolyFillType> ParseFillRule(std::string_view value) {
    if (value == "nonzero")
        return ClipperLib::pftNonZero;
    if (value == "evenodd")
        return ClipperLib::pftEvenOdd;
    return std::nullopt;
}

}  // namespace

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
    return a;
}

void GraphicalAttributes::Fail(std::string_view name, std::string_view value) {
    throw ImportError("Failed to parse Presentation Attribute " + std::string(name) + " with value " +
                      std::string(value));
}

bool GraphicalAttributes::AddAttribute(std::string_view name, std::string_view value) {
    auto number = [&](std::optional<float>& field) {
        float parsed = 0;
        if (!ImportUtilities::ParseFloat(value, parsed))
            Fail(name, value);
        field = parsed;  // no range check: -1 is taken as it is
        return true;
    };
    if (name == "opacity")
        return number(opacity);
    if (name == "fill-opacity")
        return number(fillOpacity);
    if (name == "stroke-opacity")
        return number(strokeOpacity);
    if (name == "stroke-miterlimit")
        return number(strokeMiterLimit);
    if (name == "fill" || name == "stroke") {
        const bool fill = name == "fill";
        if (value == "none") {
            (fill ? useFill : useStroke) = false;
            return true;
        }
        auto colour = ImportUtilities::HexToColor(value);
        if (!colour)
            Fail(name, value);
        (fill ? fillColor : strokeColor) = *colour;
        (fill ? useFill : useStroke) = true;
        return true;
    }
    if (name == "stroke-width") {
        std::string_view text = value;
        if (text.size() > 2 && text.substr(text.size() - 2) == "px")
            text.remove_suffix(2);
        float width = 0;
        if (!ImportUtilities::ParseFloat(text, width))
            Fail(name, value);
        if (width > 0)
            strokeWidth = width;  // zero or below is taken but leaves the inherited width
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

bool GraphicalAttributes::AddStyle(std::string_view value) {
    // Entries are handed on untrimmed: "fill: #fff" gives the value " #fff", which is no colour.
    bool allTaken = true;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find(';', start);
        if (end == std::string_view::npos)
            end = value.size();
        const std::string_view part = value.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos)
            Fail("style", value);
        const size_t second = part.find(':', colon + 1);
        const std::string_view entryName = part.substr(0, colon);
        const std::string_view entryValue =
            part.substr(colon + 1, second == std::string_view::npos ? std::string_view::npos : second - colon - 1);
        if (!AddAttribute(entryName, entryValue))
            allTaken = false;
    }
    return allTaken;
}

void GraphicalAttributes::Gather(const GraphicalAttributes& other) {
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
}

}  // namespace PinseloPro::Vectrine
