// One segment of a path's sub-path: the kind of segment that ends at `pos`, with its control points or arc values.
#pragma once

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

enum class SegmentType { line = 0, cubic = 1, quadratic = 2, arc = 3 };

struct PathComponent {
    SegmentType segmentType = SegmentType::line;
    engine::Vector3 pos;            // end point (z always 0)
    engine::Vector3 startCurvePos;  // first control point (cubic), the control point (quadratic)
    engine::Vector3 endCurvePos;    // second control point (cubic)
    bool useStartCurvePos = false;
    bool useEndCurvePos = false;
    engine::Vector2 arcRadius;
    float arcRotation = 0;  // x-axis rotation in radians
    bool arcLarge = false;
    bool arcSweep = false;

    // A point: a line end with both control points on it, unused.
    static PathComponent Point(engine::Vector3 point);
    static PathComponent LineTo(float x, float y) { return Point({x, y, 0}); }
    static PathComponent Cubic(engine::Vector3 end, engine::Vector3 firstControl, engine::Vector3 secondControl);
    // The second control point is set to the end and not used.
    static PathComponent Quadratic(engine::Vector3 end, engine::Vector3 control);
    static PathComponent Arc(engine::Vector3 end, engine::Vector2 radii, float rotation, bool large, bool sweep);

    // pos - (endCurvePos - pos) when the second control point is used, else pos.
    engine::Vector3 GetMirroredCurveEndControlPoint() const;
    // pos - (startCurvePos - pos) when the first control point is used, else pos.
    engine::Vector3 GetMirroredCurveStartControlPoint() const;
    // Sets the second control point to the mirror of the first about pos, and uses it.
    void MirrorStartPointToEndpoint();
};

}  // namespace PinseloPro::Vectrine
