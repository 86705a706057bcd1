// Rectangles as four corners, or with rounded corners of quarter ellipses.
#include "game/vector/shapes/RectElement.h"

#include <algorithm>
#include <cmath>

#include "game/vector/shapes/PathElement.h"

namespace PinseloPro::Vectrine {

bool RectElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name == "x") {
        ReadLength("Failed to parse Rect attribute ", name, value, LengthAxis::X, x);
        return true;
    }
    if (name == "y") {
        ReadLength("Failed to parse Rect attribute ", name, value, LengthAxis::Y, y);
        return true;
    }
    if (name == "width") {
        ReadLength("Failed to parse Rect attribute ", name, value, LengthAxis::X, width, true);
        return true;
    }
    if (name == "height") {
        ReadLength("Failed to parse Rect attribute ", name, value, LengthAxis::Y, height, true);
        return true;
    }
    if (name == "rx") {
        // Read into a plain float first because rx is optional. Even a 0 counts as given, so rx 0
        // with ry 5 makes square corners instead of borrowing the 5.
        float radius = 0;
        ReadLength("Failed to parse Rect attribute ", name, value, LengthAxis::X, radius, true);
        rx = radius;
        return true;
    }
    if (name == "ry") {
        float radius = 0;
        ReadLength("Failed to parse Rect attribute ", name, value, LengthAxis::Y, radius, true);
        ry = radius;
        return true;
    }
    return false;
}

std::vector<GraphicalElement::ContourPath> RectElement::BuildShape(const ImportSettings& settings) {
    ContourPath contour;
    contour.closed = true;
    // One radius given stands for both; each is held to half the side.
    float cornerX = rx.value_or(ry.value_or(0)), cornerY = ry.value_or(rx.value_or(0));
    // With rx 8 alone on a 10 × 4 rectangle both radii start as 8 and end as 5 and 2, so
    // neighbouring corners can meet but not overlap.
    cornerX = std::min(cornerX, width / 2);
    cornerY = std::min(cornerY, height / 2);
    if (width <= 0 || height <= 0) {
        // The stored contours are emptied too, so the outline of an earlier build does not linger.
        contourPaths = {};
        return contourPaths;
    }
    if (cornerX <= 0 || cornerY <= 0) {
        contour.path = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    } else {
        // Corners clockwise from the top right, each a quarter ellipse about its centre.
        const engine::Vector2 centres[4] = {{x + width - cornerX, y + cornerY},
                                            {x + width - cornerX, y + height - cornerY},
                                            {x + cornerX, y + height - cornerY},
                                            {x + cornerX, y + cornerY}};
        constexpr float kHalfPi = 1.5707964f;
        for (int corner = 0; corner < 4; ++corner) {
            const engine::Vector2 c = centres[corner];
            // y grows downwards here, so growing angles run clockwise. Corner 0 turns from -90 to
            // 0 degrees, from the top edge to the right edge; corner 3 turns from 180 to 270, from
            // the left edge back to the top.
            const float from = -kHalfPi + corner * kHalfPi;
            const auto point = [=](float t) {
                const float a = from + kHalfPi * t;
                return engine::Vector2(c.x + cornerX * std::cos(a), c.y + cornerY * std::sin(a));
            };
            const engine::Vector2 start = point(0), end = point(1);
            contour.path.push_back(start);
            // The subdivision adds inner points only, so start must go in before it and end after
            // it to keep the outline in order. The straight sides need no points of their own:
            // each joins one corner's end to the next one's start.
            PathElement::DynamicallySubdivide(settings, point, 0, 0, 1, start, end, contour.path);
            contour.path.push_back(end);
        }
    }
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
