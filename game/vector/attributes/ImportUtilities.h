// Helpers of the vector import: colours, url(#id) references, numbers and coordinate lists, point conversions
// between the polygon, triangulation and scene units, and clearing an object's children.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/core/Math.h"
#include "game/vector/polygons/TriangulationPolygon.h"

namespace engine {
class GameObject;
}

namespace PinseloPro::Vectrine {

class ImportUtilities {
  public:
    // White space of coordinate lists, used with "," as the separators.
    static constexpr std::string_view wps = " \t\r\n";

    // A CSS colour text as a colour with its own alpha (CssColor::Parse); nothing when it is no colour.
    static std::optional<engine::Color> HexToColor(std::string_view text);
    // The id inside "url(#id)": from after the first "url(#" to before the last ")". False when either is
    // missing or the id would be empty.
    static bool ParseIdFromURL(std::string_view text, std::string& id);
    // One number as SVG writes it (".5", "+1", "1E-5"), whatever the process locale.
    static bool ParseFloat(std::string_view text, float& value);
    // Splits at wps and ",", dropping empty parts.
    static std::vector<std::string_view> SplitList(std::string_view text);
    // Replaces every occurrence of `from` by `to`.
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

    // A point in user units as polygon units: times 8192, cut toward zero.
    static ClipperLib::IntPoint ConvertToScaledClipperPoint(engine::Vector2 point);
    // A point in polygon units back in user units (divided by 8192, double precision).
    static TriangulationPolygon::Point ConvertToTriangulationPoint(const ClipperLib::IntPoint& point);

    // Polygon points as 3D vectors (z 0): divided by 8192 with `useScaling`, else as they are.
    static engine::Vector3 ConvertToVector3(ClipperLib::cInt X, ClipperLib::cInt Y, bool useScaling);
    static std::vector<engine::Vector3> ConvertToVector3List(const ClipperLib::Path& points, bool useScaling);
    // Triangulation points (already in user units) as 3D vectors by their x and y.
    static engine::Vector3 ConvertToVector3(const TriangulationPolygon::Point& point);
    static std::vector<engine::Vector3> ConvertToVector3List(const std::vector<TriangulationPolygon::Point>& points);

    // Destroys every child object of `parent` (at the end of the frame). `destroyAssets` is not read: meshes and
    // textures are shared values that go with their last user.
    static void DestroyChildren(engine::GameObject& parent, bool destroyAssets);
};

}  // namespace PinseloPro::Vectrine
