// Segment constructors and the mirrored control points of the smooth curve commands.
#include "game/vector/shapes/PathComponent.h"

namespace PinseloPro::Vectrine {

// Builds the segments that PathElement's parser stores, and computes the reflected control points
// it needs for S and T. The use flags tell whether a control point was given; the positions are
// filled in either way, so they alone don't show it.
PathComponent PathComponent::Point(engine::Vector3 point) {
    PathComponent c;
    c.pos = point;
    c.startCurvePos = point;
    c.endCurvePos = point;
    return c;
}

PathComponent PathComponent::Cubic(engine::Vector3 end, engine::Vector3 firstControl, engine::Vector3 secondControl) {
    PathComponent c;
    c.segmentType = SegmentType::cubic;
    c.pos = end;
    c.startCurvePos = firstControl;
    c.endCurvePos = secondControl;
    c.useStartCurvePos = true;
    c.useEndCurvePos = true;
    return c;
}

PathComponent PathComponent::Quadratic(engine::Vector3 end, engine::Vector3 control) {
    PathComponent c;
    c.segmentType = SegmentType::quadratic;
    c.pos = end;
    c.startCurvePos = control;
    c.endCurvePos = end;
    c.useStartCurvePos = true;
    return c;
}

PathComponent PathComponent::Arc(engine::Vector3 end, engine::Vector2 radii, float rotation, bool large, bool sweep) {
    // Starting from Point leaves both control points on the end and their flags off.
    PathComponent c = Point(end);
    c.segmentType = SegmentType::arc;
    c.arcRadius = radii;
    c.arcRotation = rotation;
    c.arcLarge = large;
    c.arcSweep = sweep;
    return c;
}

engine::Vector3 PathComponent::GetMirroredCurveEndControlPoint() const {
    // With pos (10, 0) and endCurvePos (8, 3) the mirror is (12, -3), so the next curve leaves pos
    // in the direction this one arrived.
    return useEndCurvePos ? pos - (endCurvePos - pos) : pos;
}

engine::Vector3 PathComponent::GetMirroredCurveStartControlPoint() const {
    return useStartCurvePos ? pos - (startCurvePos - pos) : pos;
}

void PathComponent::MirrorStartPointToEndpoint() {
    // useStartCurvePos is not consulted: on a plain point the first control is pos itself, and so
    // is its mirror.
    endCurvePos = pos - (startCurvePos - pos);
    useEndCurvePos = true;
}

}  // namespace PinseloPro::Vectrine
