// "path": reads the d attribute into sub-paths of lines, cubic and quadratic curves and elliptical arcs, and
// flattens them into contour paths by recursive subdivision at parameter midpoints.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/vector/document/GraphicalElement.h"
#include "game/vector/shapes/SubPath.h"

namespace PinseloPro::Vectrine {

class PathElement : public GraphicalElement {
  public:
    // A curve as a function of its parameter t (0 to 1).
    using MakePathPointDelegate = std::function<engine::Vector2(float t)>;

    std::vector<SubPath> subPaths;
    bool parsedWithoutErrors = true;

    // Takes "d" only (always reported as taken once read).
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;

    // Reads path data into subPaths, replacing them, by SVG's path grammar: a command letter may repeat
    // implicitly (pairs after a move are lines), numbers follow SVG's number syntax ("10-5", "0.5.5", ".5",
    // "1E-5"), arc flags are single "0" or "1" characters, S and T reflect the previous cubic's or quadratic's
    // control point (else the pen), and a segment after Z starts a new sub-path at the closed one's start.
    // At a fault the data read before it is kept, a warning is added to `warnings` and the result is false.
    bool ParseControlPoints(std::string_view d);

    // One contour per sub-path; curves are flattened with DynamicallySubdivide.
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;

    // Appends the inner points of the curve section t1..t2 (v1 = point(t1), v2 = point(t2)) to `path`: the section
    // is split at its midpoint at depth 0, and deeper while the midpoint lies farther than
    // settings.minSubdivisionDistanceDelta from the chord and depth <= settings.maxSubdivisonDepth. The ends are
    // the caller's to add. Uses class-wide working values (see SharedStateLock).
    static void DynamicallySubdivide(const ImportSettings& settings, const MakePathPointDelegate& pointMaker, int depth,
                                     float t1, float t2, engine::Vector2 v1, engine::Vector2 v2,
                                     std::vector<engine::Vector2>& path);

  private:
    // Class-wide working values of the subdivision: the curve point and its offset from the section's start.
    static engine::Vector2 v;
    static engine::Vector2 v_v1;

    static void AppendArc(const ImportSettings& settings, const PathComponent& previous, const PathComponent& arc,
                          std::vector<engine::Vector2>& path);
};

}  // namespace PinseloPro::Vectrine
