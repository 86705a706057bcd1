// One polygon with holes for triangulation: an outline, the holes inside it, the clean-up of repeated and
// collinear points, and a constrained Delaunay triangulation of the area between them. The only place that
// knows the triangulation library.
#pragma once

#include <vector>

#include "engine/core/Result.h"

namespace PinseloPro::Vectrine {

class TriangulationPolygon {
  public:
    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };
    // Three corners, counter-clockwise.
    struct Triangle {
        Point points[3];
    };

    explicit TriangulationPolygon(std::vector<Point> outline);

    const std::vector<Point>& points() const { return points_; }
    const std::vector<TriangulationPolygon>& holes() const { return holes_; }
    // A hole must lie inside the outline and outside the other holes (as a polygon tree's children do).
    void AddHole(TriangulationPolygon hole);

    // Drops every point equal to the one before it, the last one when it equals the first included.
    void RemoveRepeatedPoints();
    // Drops every point that lies on the straight line through its two neighbours (also where the outline
    // turns back on itself), until none is left.
    void Simplify();

    // The triangles covering the outline's inside minus the holes. Fails when the outline (or a hole) has fewer
    // than 3 points or the triangulation gives up; a failed polygon adds nothing.
    engine::Result<std::vector<Triangle>> Triangulate() const;

  private:
    std::vector<Point> points_;
    std::vector<TriangulationPolygon> holes_;
};

}  // namespace PinseloPro::Vectrine
