// Colours, url references and list splitting.
#include "game/vector/attributes/ImportUtilities.h"
#include "engine/core/Strings.h"

#include <array>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/vector/attributes/CssColor.h"
#include "game/vector/attributes/SvgNumbers.h"
#include "game/vector/import/GlobalSettings.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {

// Turns attribute text into colours, ids, numbers and lists, and converts points between user
// units and the integer units of the polygon library. The text helpers lean on CssColor and
// SvgNumbers for the actual grammar. Points go out through ConvertToScaledClipperPoint, which
// multiplies by clipperCoordinateScale, and come back through conversions that divide by the same
// constant, so both directions must keep using it. The class holds no state.
std::optional<engine::Color> ImportUtilities::HexToColor(std::string_view text) {
    return CssColor::Parse(text);
}

// `id` is written only on success. For "url(#a)" the text between index 5 and the bracket at 6 is
// taken, giving "a".
bool ImportUtilities::ParseIdFromURL(std::string_view text, std::string& id) {
    const size_t open = text.find("url(#");
    const size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos)
        return false;
    const size_t start = open + 5;
    // Covers "url(#)", where both positions are 5, and a bracket that stands before the reference;
    // without it the length below would wrap around.
    if (close <= start)
        return false;
    std::string_view inside = SvgNumbers::Trim(text.substr(start, close - start));
    // Quotes inside the brackets are dropped, so 'a' becomes a. The size check keeps size - 2 from
    // wrapping on a lone quote, and an empty pair of quotes is refused by the next test.
    if (inside.size() >= 2 && (inside.front() == '\'' || inside.front() == '"'))
        inside = inside.substr(1, inside.size() - 2);
    if (inside.empty())
        return false;
    id.assign(inside);
    return true;
}

// Leaves `value` untouched when it returns false, so a caller can preset a default.
bool ImportUtilities::ParseFloat(std::string_view text, float& value) {
    auto parsed = SvgNumbers::ParseNumber(text);
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

// The parts are views into `text` and are valid only as long as the characters behind it.
std::vector<std::string_view> ImportUtilities::SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the last character so that the final part is closed like the others; the
    // size test comes first and guards the read of text[i]. In "1, 2" the comma closes "1", the
    // blank closes nothing because i equals start, and the end closes "2".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',' || wps.find(text[i]) != std::string_view::npos) {
            if (i > start)
                parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string ImportUtilities::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t at = text.find(from, start);
        // An empty `from` would be found at every position without moving forward and loop
        // forever, so the text is returned unchanged.
        if (at == std::string_view::npos || from.empty()) {
            out.append(text.substr(start));
            return out;
        }
        out.append(text.substr(start, at - start));
        out.append(to);
        // Continues behind the match in the source, never in the inserted text, so replacing "a"
        // by "aa" ends and doubles each "a" once.
        start = at + from.size();
    }
}

ClipperLib::IntPoint ImportUtilities::ConvertToScaledClipperPoint(engine::Vector2 point) {
    constexpr double scale = MatrixUtils::clipperCoordinateScale;
    // Values with no 64-bit form give the lowest value, which the polygon steps then refuse as out of range.
    const auto cut = [](double value) {
        constexpr double limit = 9223372036854775808.0;
        // Written as a negated range test so that NaN, which fails both comparisons, is caught
        // too. The limit is 2^63, one more than the largest 64-bit value, and casting anything
        // outside the range would be undefined.
        if (!(value > -limit && value < limit))
            return std::numeric_limits<ClipperLib::cInt>::min();
        return static_cast<ClipperLib::cInt>(value);
    };
    return {cut(static_cast<double>(point.x) * scale), cut(static_cast<double>(point.y) * scale)};
}

TriangulationPolygon::Point ImportUtilities::ConvertToTriangulationPoint(const ClipperLib::IntPoint& point) {
    constexpr double scale = MatrixUtils::clipperCoordinateScale;
    return {static_cast<double>(point.X) / scale, static_cast<double>(point.Y) / scale};
}

// An X of 12288 gives 1.5 with scaling and 12288 without.
engine::Vector3 ImportUtilities::ConvertToVector3(ClipperLib::cInt X, ClipperLib::cInt Y, bool useScaling) {
    if (!useScaling)
        return {static_cast<float>(X), static_cast<float>(Y), 0};
    constexpr double scale = MatrixUtils::clipperCoordinateScale;
    return {static_cast<float>(static_cast<double>(X) / scale), static_cast<float>(static_cast<double>(Y) / scale), 0};
}

// Keeps the number and order of the points, so indices into the path also fit the result.
std::vector<engine::Vector3> ImportUtilities::ConvertToVector3List(const ClipperLib::Path& points, bool useScaling) {
    std::vector<engine::Vector3> out;
    out.reserve(points.size());
    for (const ClipperLib::IntPoint& point : points)
        out.push_back(ConvertToVector3(point.X, point.Y, useScaling));
    return out;
}

engine::Vector3 ImportUtilities::ConvertToVector3(const TriangulationPolygon::Point& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), 0};
}

std::vector<engine::Vector3> ImportUtilities::ConvertToVector3List(
    const std::vector<TriangulationPolygon::Point>& points) {
    std::vector<engine::Vector3> out;
    out.reserve(points.size());
    for (const TriangulationPolygon::Point& point : points)
        out.push_back(ConvertToVector3(point));
    return out;
}

void ImportUtilities::DestroyChildren(engine::GameObject& parent, bool) {
    for (engine::Transform* child : parent.transform().children())
        engine::Destroy(&child->gameObject());
}

}  // namespace PinseloPro::Vectrine
