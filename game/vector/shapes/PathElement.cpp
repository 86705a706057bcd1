// Path data reading (SVG's path grammar: implicit repeats, compact numbers and arc flags, reflections of the
// previous curve's control point) and curve flattening. Faulty data is drawn up to the fault.
#include "game/vector/shapes/PathElement.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/attributes/SvgNumbers.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/import/ImportSettings.h"
#include "game/vector/shapes/GeneralUtilities.h"

namespace PinseloPro::Vectrine {

// Turns SVG path data into flattened contours in two stages. ParseControlPoints reads the commands
// into sub-paths of PathComponent with absolute positions; BuildShape later walks them and adds
// points for curves and arcs through DynamicallySubdivide. Between commands the parser carries the
// pen, the sub-path's start and the last command letter. v and v_v1 are class-wide scratch values
// that each subdivision step overwrites, so flattening must not run on two threads at once.
engine::Vector2 PathElement::v;
engine::Vector2 PathElement::v_v1;

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr std::string_view kCommands = "MZLHVCSQTAmzlhvcsqta";

bool IsCommand(char c) {
    return kCommands.find(c) != std::string_view::npos;
}

engine::Vector2 Flat(engine::Vector3 p) {
    return {p.x, p.y};
}

}  // namespace

bool PathElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name != "d")
        return false;
    parsedWithoutErrors = false;
    ParseControlPoints(value);
    parsedWithoutErrors = true;
    return true;
}

bool PathElement::ParseControlPoints(std::string_view d) {
    std::vector<SubPath> parsed;
    SubPath current;
    engine::Vector3 pen(0, 0, 0);
    engine::Vector3 subPathStart(0, 0, 0);
    SvgNumberScanner scanner(d);
    std::string error;
    char command = 0;

    auto finishSubPath = [&] {
        if (!current.path.empty())
            parsed.push_back(std::move(current));
        // Also clears the closed flag, so the next sub-path begins open.
        current = SubPath();
    };
    auto add = [&](const PathComponent& component) {
        if (current.closed) {
            // A segment after Z starts a new sub-path at the closed one's start.
            finishSubPath();
            // After "M0 0 H10 Z L5 5" the second sub-path holds (0, 0) and (5, 5).
            current.path.push_back(PathComponent::Point(subPathStart));
        }
        current.path.push_back(component);
        pen = component.pos;
    };
    auto previousIs = [&](SegmentType type) {
        return !current.path.empty() && current.path.back().segmentType == type;
    };

    size_t i = 0;
    while (error.empty()) {
        // The next command letter, or the repeat of the last one when a number follows.
        while (i < d.size() && (d[i] == ' ' || d[i] == '\t' || d[i] == '\r' || d[i] == '\n' || d[i] == ','))
            ++i;
        if (i >= d.size())
            break;
        bool repeat = false;
        if (IsCommand(d[i])) {
            command = d[i++];
        } else if (command != 0 && command != 'Z' && command != 'z' && SvgNumbers::NumberExtent(d.substr(i)) > 0) {
            // i stays on the number, which the scanner has to read as the first value. Z takes no
            // values, so a number after it is an error and not a repeat.
            repeat = true;
        } else {
            error = std::string("unexpected \"") + d[i] + "\"";
            break;
        }
        // "M0 0 10 0 10 10" is one move and two lines. The stored command itself changes, so later
        // repeats are lines too, and m turns into l to stay relative.
        if (repeat && command == 'M')
            command = 'L';  // further pairs after a move are lines
        if (repeat && command == 'm')
            command = 'l';
        const bool absolute = std::isupper(static_cast<unsigned char>(command));
        scanner = SvgNumberScanner(d.substr(i));
        const size_t base = i;
        float values[7] = {};
        // Fills values from index 0 at every call, so a second read within one command overwrites
        // the first. On failure it sets error, which ends the loop after the switch.
        auto read = [&](int count) {
            for (int k = 0; k < count; ++k) {
                auto value = scanner.Number();
                if (!value) {
                    error = std::string("command ") + command + " is missing numbers";
                    return false;
                }
                values[k] = *value;
            }
            return true;
        };
        // Fixed for one set of values, so all points of a relative curve are measured from its
        // start: with the pen at (10, 10), "c0 5 5 10 10 10" has its first control at (10, 15) and
        // ends at (20, 20).
        const float ox = absolute ? 0.0f : pen.x, oy = absolute ? 0.0f : pen.y;
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                if (!read(2))
                    break;
                // Must come before add, which would otherwise append the move to the old sub-path.
                finishSubPath();
                subPathStart = {values[0] + ox, values[1] + oy, 0};
                add(PathComponent::Point(subPathStart));
                break;
            case 'Z':
                if (current.path.empty()) {
                    error = "Z before any segment";
                    break;
                }
                // A second Z in a row changes nothing. The first adds the start as an explicit
                // last point and puts the pen there, so "M10 10 h5 z m1 1" moves to (11, 11).
                if (!current.closed) {
                    current.path.push_back(PathComponent::Point(current.path.front().pos));
                    current.closed = true;
                    subPathStart = current.path.front().pos;
                    pen = subPathStart;
                }
                break;
            case 'L':
                if (read(2))
                    add(PathComponent::LineTo(values[0] + ox, values[1] + oy));
                break;
            case 'H':
                if (read(1))
                    add(PathComponent::LineTo(values[0] + ox, pen.y));
                break;
            case 'V':
                if (read(1))
                    add(PathComponent::LineTo(pen.x, values[0] + oy));
                break;
            case 'C':
                if (read(6)) {
                    add(PathComponent::Cubic({values[4] + ox, values[5] + oy, 0}, {values[0] + ox, values[1] + oy, 0},
                                             {values[2] + ox, values[3] + oy, 0}));
                }
                break;
            case 'S':
                if (read(4)) {
                    // The reflection of the previous cubic's second control point, else the pen.
                    const engine::Vector3 c1 = previousIs(SegmentType::cubic) && !current.closed
                                                   ? current.path.back().GetMirroredCurveEndControlPoint()
                                                   : pen;
                    add(PathComponent::Cubic({values[2] + ox, values[3] + oy, 0}, c1,
                                             {values[0] + ox, values[1] + oy, 0}));
                }
                break;
            case 'Q':
                if (read(4))
                    add(PathComponent::Quadratic({values[2] + ox, values[3] + oy, 0},
                                                 {values[0] + ox, values[1] + oy, 0}));
                break;
            case 'T':
                if (read(2)) {
                    // The reflection of the previous quadratic's control point, else the pen.
                    const engine::Vector3 control = previousIs(SegmentType::quadratic) && !current.closed
                                                        ? current.path.back().GetMirroredCurveStartControlPoint()
                                                        : pen;
                    // After a quadratic with control (5, 5) and end (10, 0), "T20 0" gets the
                    // control (15, -5). It is stored like a given one, so a further T reflects it
                    // in turn.
                    add(PathComponent::Quadratic({values[0] + ox, values[1] + oy, 0}, control));
                }
                break;
            case 'A': {
                if (!read(3))
                    break;
                // Copied out because the next read reuses values. The flags need their own reader:
                // in "a5 5 0 0110 0" they are 0 and 1, and 10 begins the end point.
                const float rx = std::fabs(values[0]), ry = std::fabs(values[1]), degrees = values[2];
                const auto large = scanner.Flag();
                const auto sweep = large ? scanner.Flag() : std::nullopt;
                if (!large || !sweep) {
                    error = "an arc flag is not 0 or 1";
                    break;
                }
                if (!read(2))
                    break;
                const engine::Vector3 end{values[0] + ox, values[1] + oy, 0};
                // AppendArc divides by both radii, so neither may be 0 there.
                if (rx == 0 || ry == 0) {
                    add(PathComponent::Point(end));  // zero radii: a straight line
                    break;
                }
                const float rotation = std::fmod(degrees, 360.0f) / 360.0f * kTwoPi;
                add(PathComponent::Arc(end, {rx, ry}, rotation, *large, *sweep));
                break;
            }
            default:
                break;
        }
        // The scanner counts from the start of its substring; base turns that into a position in
        // d.
        i = base + scanner.position();
    }
    // Keeps the sub-path in progress, whether the data ended or a fault stopped the loop. The
    // faulty command itself has added no segment.
    finishSubPath();
    subPaths = std::move(parsed);
    if (!error.empty())
        warnings.push_back("path data: " + error + "; drawn up to there");
    return error.empty();
}

std::vector<GraphicalElement::ContourPath> PathElement::BuildShape(const ImportSettings& settings) {
    std::vector<ContourPath> contours;
    for (const SubPath& subPath : subPaths) {
        ContourPath contour;
        contour.closed = subPath.closed;
        // Starts at 1 because a segment needs the point before it. A sub-path that is only a move
        // therefore yields a contour with no points.
        for (size_t i = 1; i < subPath.path.size(); ++i) {
            const PathComponent& previous = subPath.path[i - 1];
            const PathComponent& component = subPath.path[i];
            if (contour.path.empty())
                contour.path.push_back(Flat(previous.pos));
            switch (component.segmentType) {
                case SegmentType::cubic: {
                    const engine::Vector2 p0 = Flat(previous.pos);
                    const engine::Vector2 p1 =
                        Flat(component.useStartCurvePos ? component.startCurvePos : component.pos);
                    const engine::Vector2 p2 = Flat(component.useEndCurvePos ? component.endCurvePos : component.pos);
                    const engine::Vector2 p3 = Flat(component.pos);
                    const auto point = [=](float t) {
                        const float u = 1 - t;
                        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
                    };
                    DynamicallySubdivide(settings, point, 0, 0, 1, p0, p3, contour.path);
                    break;
                }
                case SegmentType::quadratic: {
                    const engine::Vector2 p0 = Flat(previous.pos);
                    const engine::Vector2 p1 = Flat(component.startCurvePos);
                    const engine::Vector2 p2 = Flat(component.pos);
                    const auto point = [=](float t) {
                        const float u = 1 - t;
                        return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
                    };
                    DynamicallySubdivide(settings, point, 0, 0, 1, p0, p2, contour.path);
                    break;
                }
                // Equal ends would give AppendArc a zero chord and a division by zero, so only the
                // end point is added.
                case SegmentType::arc:
                    if (!(component.pos == previous.pos))
                        AppendArc(settings, previous, component, contour.path);
                    break;
                case SegmentType::line:
                    break;
            }
            // Subdivision appends interior points only, so each segment adds its own end here and
            // the next one continues from it without a repeat.
            contour.path.push_back(Flat(component.pos));
        }
        contours.push_back(std::move(contour));
    }
    contourPaths = contours;
    return contours;
}

// The centre parametrisation of an SVG elliptical arc (SVG 1.1, appendix F.6.5).
void PathElement::AppendArc(const ImportSettings& settings, const PathComponent& previous, const PathComponent& arc,
                            std::vector<engine::Vector2>& path) {
    const float x1 = previous.pos.x, y1 = previous.pos.y;
    const float x2 = arc.pos.x, y2 = arc.pos.y;
    const float rho = arc.arcRotation;
    const float cosRho = std::cos(rho), sinRho = std::sin(rho);
    float rx = arc.arcRadius.x, ry = arc.arcRadius.y;

    // Half the chord, then turned into the ellipse's own axes so that the centre can be found as
    // if there were no rotation.
    const float dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
    const float x1prim = cosRho * dx + sinRho * dy;
    const float y1prim = cosRho * dy - sinRho * dx;
    const float x1prim2 = x1prim * x1prim, y1prim2 = y1prim * y1prim;

    // Above 1 the radii are too small to span the chord. For radii 5, no rotation and ends 20
    // apart along x, lambda is 4, so both radii double to 10 and the centre falls on the chord's
    // middle.
    const float lambda = x1prim2 / (rx * rx) + y1prim2 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const float rx2 = rx * rx, ry2 = ry * ry;
    // With enlarged radii the numerator is 0 up to rounding and may come out slightly negative;
    // fabs keeps the root from being NaN.
    const float s = std::sqrt(std::fabs((rx2 * ry2 - rx2 * y1prim2 - ry2 * x1prim2) / (rx2 * y1prim2 + ry2 * x1prim2)));
    float cxprim = s * rx * y1prim / ry;
    float cyprim = -s * ry * x1prim / rx;
    // Two centres fit these radii and ends; the flags pick one.
    if (arc.arcLarge == arc.arcSweep) {
        cxprim = -cxprim;
        cyprim = -cyprim;
    }
    const float cx = cosRho * cxprim - sinRho * cyprim + (x1 + x2) / 2;
    const float cy = sinRho * cxprim + cosRho * cyprim + (y1 + y2) / 2;

    // Both ends as seen from the centre, scaled to the unit circle, since theta in point is an
    // angle on that circle.
    const engine::Vector2 startVector((x1prim - cxprim) / rx, (y1prim - cyprim) / ry);
    const engine::Vector2 endVector((-x1prim - cxprim) / rx, (-y1prim - cyprim) / ry);
    const float theta1 = GeneralUtilities::AngleBetweenVectors({1, 0}, startVector);
    float dtheta = std::fmod(GeneralUtilities::AngleBetweenVectors(startVector, endVector), kTwoPi);
    // From (0, 0) to (10, 0) with radii 5 the raw angle is -pi. With sweep it becomes pi and the
    // arc passes (5, -5); without sweep it stays -pi and the arc passes (5, 5).
    if (arc.arcSweep && dtheta < 0)
        dtheta += kTwoPi;
    if (!arc.arcSweep && dtheta > 0)
        dtheta -= kTwoPi;

    const auto point = [=](float t) {
        const float theta = theta1 + dtheta * t;
        return engine::Vector2(cx + cosRho * rx * std::cos(theta) - std::sin(theta) * ry * sinRho,
                               cy + sinRho * rx * std::cos(theta) + std::sin(theta) * ry * cosRho);
    };
    DynamicallySubdivide(settings, point, 0, 0, 1, Flat(previous.pos), Flat(arc.pos), path);
}

void PathElement::DynamicallySubdivide(const ImportSettings& settings, const MakePathPointDelegate& pointMaker,
                                       int depth, float t1, float t2, engine::Vector2 v1, engine::Vector2 v2,
                                       std::vector<engine::Vector2>& path) {
    const float t = (t1 + t2) / 2;
    const engine::Vector2 m = pointMaker(t);
    // The recursive calls overwrite v and v_v1, so the midpoint that is still needed after them is
    // kept in the local m.
    v = m;
    v_v1 = v - v1;
    // Distance of the midpoint from the chord; a distance that cannot be computed counts as flat.
    const float distance = std::fabs(std::sin(GeneralUtilities::AngleBetweenVectors(v_v1, v2 - v1))) * v_v1.magnitude();
    // Depth 0 splits in any case, since the middle of an S-shaped curve can lie on the chord. For
    // a chord from (0, 0) to (4, 0) and the midpoint (2, 1) the distance is 1. A depth limit of 2
    // lets depths 0, 1 and 2 split, adding at most 1 + 2 + 4 = 7 points.
    const bool split =
        depth == 0 || (distance > settings.minSubdivisionDistanceDelta && depth <= settings.maxSubdivisonDepth);
    if (!split)
        return;
    // First half, midpoint, second half: this order keeps the points in rising t. v1 and v2 are
    // not added, so the caller has to supply the ends.
    DynamicallySubdivide(settings, pointMaker, depth + 1, t1, t, v1, m, path);
    path.push_back(m);
    DynamicallySubdivide(settings, pointMaker, depth + 1, t, t2, m, v2, path);
}

}  // namespace PinseloPro::Vectrine
