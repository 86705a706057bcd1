// Ellipse outlines from two subdivided halves.
#include "game/vector/shapes/EllipseElement.h"

#include <cmath>

#include "game/vector/shapes/PathElement.h"

namespace PinseloPro::Vectrine {

// Flattens an ellipse by subdividing its two halves into one shared point list, which is then
// swapped out to the caller. AddShapeAttribute fills the centre and radii, BuildShape wraps the
// outline as a closed contour, and CircleElement uses the same point maker. As the list is
// class-wide, two calls must not overlap.
std::vector<engine::Vector2> EllipseElement::path;

namespace {
constexpr float kTwoPi = 6.2831855f;
}  // namespace

bool EllipseElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name == "cx") {
        ReadLength("Failed to parse Ellipse attribute ", name, value, LengthAxis::X, cx);
        return true;
    }
    if (name == "cy") {
        ReadLength("Failed to parse Ellipse attribute ", name, value, LengthAxis::Y, cy);
        return true;
    }
    if (name == "rx") {
        ReadLength("Failed to parse Ellipse attribute ", name, value, LengthAxis::X, rx, true);
        return true;
    }
    if (name == "ry") {
        ReadLength("Failed to parse Ellipse attribute ", name, value, LengthAxis::Y, ry, true);
        return true;
    }
    return false;
}

std::vector<GraphicalElement::ContourPath> EllipseElement::BuildShape(const ImportSettings& settings) {
    ContourPath contour;
    contour.closed = true;
    contour.path = MakeEllipsoidContourPoints(settings, cx, cy, rx, ry, 0);
    contourPaths = {contour};
    return contourPaths;
}

std::vector<engine::Vector2> EllipseElement::MakeEllipsoidContourPoints(const ImportSettings& settings, float cx,
                                                                        float cy, float rx, float ry, float angle) {
    path.clear();
    const auto point = [=](float t) {
        return engine::Vector2(cx + rx * std::sin(kTwoPi * t + angle), cy + ry * std::cos(kTwoPi * t + angle));
    };
    // With angle 0, a is (cx, cy + ry) and b is (cx, cy - ry). A full turn starts and ends at the
    // same point and would leave no chord to measure flatness against, hence the two halves.
    const engine::Vector2 a = point(0);
    const engine::Vector2 b = point(0.5f);
    PathElement::DynamicallySubdivide(settings, point, 0, 0, 0.5f, a, b, path);
    path.push_back(b);
    PathElement::DynamicallySubdivide(settings, point, 0, 0.5f, 1, b, a, path);
    // a ends the ring instead of opening it, so it is added once.
    path.push_back(a);
    std::vector<engine::Vector2> outline;
    outline.swap(path);
    return outline;
}

}  // namespace PinseloPro::Vectrine
