// Text helpers of the vector import: colours, url(#id) references, numbers and coordinate lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/core/Math.h"
#include "game/vector/polygons/TriangulationPolygon.h"

namespace PinseloPro::Vectrine {

class ImportUtilities {
  public:
    // White space of coordinate lists, used with "," as the separators.
    static constexpr std::string_view wps = " \t\r\n";

    // An SVG colour text as a colour: "#" signs dropped (when it starts with one), the 16 basic names, "none",
    // three or six or eight hexadecimal digits (R G B [A]). A text of another length gives (0, 0, 0, 0).
    // Returns nothing when a digit pair of a valid length is not hexadecimal ("orange").
    static std::optional<engine::Color> HexToColor(std::string_view text);
    // The id inside "url(#id)": from after the first "url(#" to before the last ")". False when either is
    // missing or the id would be empty.
    static bool ParseIdFromURL(std::string_view text, std::string& id);
    // One number in the en-US format, whatever the process locale.
    static bool ParseFloat(std::string_view text, float& value);
    // Splits at wps and ",", dropping empty parts.
    static std::vector<std::string_view> SplitList(std::string_view text);
    // Replaces every occurrence of `from` by `to`.
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

    // A point in user units as polygon units: times 8192, cut toward zero.
    static ClipperLib::IntPoint ConvertToScaledClipperPoint(engine::Vector2 point);
    // A point in polygon units back in user units (divided by 8192, double precision).
    static TriangulationPolygon::Point ConvertToTriangulationPoint(const ClipperLib::IntPoint& point);
};

}  // namespace PinseloPro::Vectrine
