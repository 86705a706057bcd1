// Path data reading and curve flattening. The token rules are the pictures' own: they keep "1E-5" apart (an
// error) while "1e-5" is one number, and Z continues the same sub-path.
#include "game/vector/shapes/PathElement.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/import/ImportSettings.h"
#include "game/vector/shapes/GeneralUtilities.h"

namespace PinseloPro::Vectrine {

engine::Vector2 PathElement::v;
engine::Vector2 PathElement::v_v1;

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr std::string_view kCommands = "MZLHVCSQTAmzlhvcsqta";

bool IsCommand(char c) {
    return kCommands.find(c) != std::string_view::npos;
}

// The numbers of one command part, read one by one as the segments need them.
class Numbers {
  public:
    Numbers(char command, std::vector<std::string> tokens) : command_(command), tokens_(std::move(tokens)) {}
    size_t size() const { return tokens_.size(); }
    float Float(size_t i) const {
        Check(i);
        float value = 0;
        if (!ImportUtilities::ParseFloat(tokens_[i], value)) {
            throw ImportError("Path data: \"" + tokens_[i] + "\" is not a number");
        }
        return value;
    }
    // An arc flag: an integer (optional sign), set when above zero.
    bool Flag(size_t i) const {
        Check(i);
        const std::string& t = tokens_[i];
        const char* first = t.data();
        if (*first == '+' && t.size() > 1 && t[1] != '-')
            ++first;
        long long value = 0;
        auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
        if (ec != std::errc() || ptr != t.data() + t.size() || value > 2147483647LL || value < -2147483648LL) {
            throw ImportError("Path data: arc flag \"" + t + "\" is not an integer");
        }
        return value > 0;
    }

  private:
    void Check(size_t i) const {
        if (i >= tokens_.size()) {
            throw ImportError(std::string("Path data: command ") + command_ + " is missing numbers");
        }
    }
    char command_;
    std::vector<std::string> tokens_;
};

std::vector<std::string> Tokenise(std::string_view arguments) {
    const std::string spaced =
        ImportUtilities::ReplaceAll(ImportUtilities::ReplaceAll(arguments, "-", ",-"), "e,-", "e-");
    std::vector<std::string> tokens;
    for (std::string_view token : ImportUtilities::SplitList(spaced)) {
        // "0.5.5" is two numbers: every further "." starts a new one.
        size_t dot = token.find('.');
        if (dot != std::string_view::npos)
            dot = token.find('.', dot + 1);
        while (dot != std::string_view::npos) {
            tokens.emplace_back(token.substr(0, dot));
            token.remove_prefix(dot);
            dot = token.find('.', 1);
        }
        tokens.emplace_back(token);
    }
    return tokens;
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

    // Cut before every command letter.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 1; i <= d.size(); ++i) {
        if (i == d.size() || IsCommand(d[i])) {
            parts.push_back(d.substr(start, i - start));
            start = i;
        }
    }

    for (std::string_view part : parts) {
        if (part.empty() || !IsCommand(part[0]))
            continue;  // text before the first command
        const char c = part[0];
        const bool absolute = std::isupper(static_cast<unsigned char>(c));
        const Numbers numbers(c, Tokenise(part.substr(1)));
        // Relative coordinates add the pen as it stands at the start of each segment.
        auto X = [&](size_t i) { return numbers.Float(i) + (absolute ? 0.0f : pen.x); };
        auto Y = [&](size_t i) { return numbers.Float(i) + (absolute ? 0.0f : pen.y); };
        auto add = [&](const PathComponent& component) {
            current.path.push_back(component);
            pen = component.pos;
        };
        // Q and T set the previous component's second control point to their first two numbers as written.
        auto touchPrevious = [&](size_t i) {
            if (current.path.empty())
                return;
            current.path.back().endCurvePos = engine::Vector3(numbers.Float(i), numbers.Float(i + 1), 0);
        };

        switch (std::toupper(static_cast<unsigned char>(c))) {
            case 'M':
                for (size_t i = 0; i < numbers.size(); i += 2) {
                    if (i == 0 && !current.path.empty()) {
                        parsed.push_back(std::move(current));
                        current = SubPath();
                    }
                    const float x = X(i);
                    const float y = Y(i + 1);
                    add(PathComponent::LineTo(x, y));
                }
                break;
            case 'Z': {
                if (current.path.empty())
                    throw ImportError("Path data: Z before any segment");
                current.closed = true;
                add(PathComponent::Point(current.path.front().pos));
                break;
            }
            case 'L':
                for (size_t i = 0; i < numbers.size(); i += 2) {
                    const float x = X(i);
                    const float y = Y(i + 1);
                    add(PathComponent::LineTo(x, y));
                }
                break;
            case 'H':
                for (size_t i = 0; i < numbers.size(); ++i)
                    add(PathComponent::LineTo(X(i), pen.y));
                break;
            case 'V':
                for (size_t i = 0; i < numbers.size(); ++i)
                    add(PathComponent::LineTo(pen.x, Y(i)));
                break;
            case 'C':
                for (size_t i = 0; i < numbers.size(); i += 6) {
                    const engine::Vector3 c1(X(i), Y(i + 1), 0);
                    const engine::Vector3 c2(X(i + 2), Y(i + 3), 0);
                    const engine::Vector3 end(X(i + 4), Y(i + 5), 0);
                    add(PathComponent::Cubic(end, c1, c2));
                }
                break;
            case 'S':
                for (size_t i = 0; i < numbers.size(); i += 4) {
                    const engine::Vector3 c1 =
                        current.path.empty() ? pen : current.path.back().GetMirroredCurveEndControlPoint();
                    const engine::Vector3 c2(X(i), Y(i + 1), 0);
                    const engine::Vector3 end(X(i + 2), Y(i + 3), 0);
                    add(PathComponent::Cubic(end, c1, c2));
                }
                break;
            case 'Q':
                for (size_t i = 0; i < numbers.size(); i += 4) {
                    const engine::Vector3 control(X(i), Y(i + 1), 0);
                    const engine::Vector3 end(X(i + 2), Y(i + 3), 0);
                    touchPrevious(i);
                    add(PathComponent::Quadratic(end, control));
                }
                break;
            case 'T':
                for (size_t i = 0; i < numbers.size(); i += 2) {
                    const engine::Vector3 end(X(i), Y(i + 1), 0);
                    const engine::Vector3 control =
                        current.path.empty() ? end : current.path.back().GetMirroredCurveStartControlPoint();
                    touchPrevious(i);
                    add(PathComponent::Quadratic(end, control));
                }
                break;
            case 'A':
                for (size_t i = 0; i < numbers.size(); i += 7) {
                    float rx = numbers.Float(i);
                    float ry = numbers.Float(i + 1);
                    if (rx == 0 || std::isnan(rx) || ry == 0 || std::isnan(ry)) {
                        // Zero radii: a straight line; rotation and flags are not read.
                        const float x = X(i + 5);
                        const float y = Y(i + 6);
                        add(PathComponent::LineTo(x, y));
                        continue;
                    }
                    rx = std::fabs(rx);
                    ry = std::fabs(ry);
                    const float rotation = std::fmod(numbers.Float(i + 2), 360.0f) / 360.0f * kTwoPi;
                    const bool large = numbers.Flag(i + 3);
                    const bool sweep = numbers.Flag(i + 4);
                    const float x = X(i + 5);
                    const float y = Y(i + 6);
                    add(PathComponent::Arc({x, y, 0}, {rx, ry}, rotation, large, sweep));
                }
                break;
            default:
                break;
        }
    }
    if (!current.path.empty())
        parsed.push_back(std::move(current));
    subPaths = std::move(parsed);
    return true;
}

std::vector<GraphicalElement::ContourPath> PathElement::BuildShape(const ImportSettings& settings) {
    std::vector<ContourPath> contours;
    for (const SubPath& subPath : subPaths) {
        ContourPath contour;
        contour.closed = subPath.closed;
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
                case SegmentType::arc:
                    if (!(component.pos == previous.pos))
                        AppendArc(settings, previous, component, contour.path);
                    break;
                case SegmentType::line:
                    break;
            }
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

    const float dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
    const float x1prim = cosRho * dx + sinRho * dy;
    const float y1prim = cosRho * dy - sinRho * dx;
    const float x1prim2 = x1prim * x1prim, y1prim2 = y1prim * y1prim;

    const float lambda = x1prim2 / (rx * rx) + y1prim2 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const float rx2 = rx * rx, ry2 = ry * ry;
    const float s = std::sqrt(std::fabs((rx2 * ry2 - rx2 * y1prim2 - ry2 * x1prim2) / (rx2 * y1prim2 + ry2 * x1prim2)));
    float cxprim = s * rx * y1prim / ry;
    float cyprim = -s * ry * x1prim / rx;
    if (arc.arcLarge == arc.arcSweep) {
        cxprim = -cxprim;
        cyprim = -cyprim;
    }
    const float cx = cosRho * cxprim - sinRho * cyprim + (x1 + x2) / 2;
    const float cy = sinRho * cxprim + cosRho * cyprim + (y1 + y2) / 2;

    const engine::Vector2 startVector((x1prim - cxprim) / rx, (y1prim - cyprim) / ry);
    const engine::Vector2 endVector((-x1prim - cxprim) / rx, (-y1prim - cyprim) / ry);
    const float theta1 = GeneralUtilities::AngleBetweenVectors({1, 0}, startVector);
    float dtheta = std::fmod(GeneralUtilities::AngleBetweenVectors(startVector, endVector), kTwoPi);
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
    v = m;
    v_v1 = v - v1;
    // Distance of the midpoint from the chord; a distance that cannot be computed counts as flat.
    const float distance = std::fabs(std::sin(GeneralUtilities::AngleBetweenVectors(v_v1, v2 - v1))) * v_v1.magnitude();
    const bool split =
        depth == 0 || (distance > settings.minSubdivisionDistanceDelta && depth <= settings.maxSubdivisonDepth);
    if (!split)
        return;
    DynamicallySubdivide(settings, pointMaker, depth + 1, t1, t, v1, m, path);
    path.push_back(m);
    DynamicallySubdivide(settings, pointMaker, depth + 1, t, t2, m, v2, path);
}

}  // namespace PinseloPro::Vectrine
