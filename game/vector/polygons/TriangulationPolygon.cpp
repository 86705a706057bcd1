// Constrained Delaunay triangulation through CGAL: every ring is a constraint, and the faces are marked by how
// many rings lie between them and the outside (odd counts are inside the polygon).
#include "game/vector/polygons/TriangulationPolygon.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>

#include <cmath>
#include <deque>
#include <exception>
#include <string>

namespace PinseloPro::Vectrine {
namespace {

// Turns an outline and its holes into triangles. Triangulate inserts the rings as constrained
// edges, floods the faces from the infinite one inward, storing in each FaceInfo how many borders
// were crossed, and copies out the odd ones. Level -1 means not visited, and inside() is false for
// it because -1 % 2 is -1 in C++. RemoveRepeatedPoints and Simplify change the points of this
// polygon but not of its holes, and Triangulate does not call them.
struct FaceInfo {
    int nestingLevel = -1;
    bool inside() const { return nestingLevel % 2 == 1; }
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_2<Kernel>;
using FaceBaseWithInfo = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceBaseWithInfo>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Exact predicates: constraints that cross or touch are split where they meet instead of failing.
using CDT = CGAL::Constrained_Delaunay_triangulation_2<Kernel, DataStructure, CGAL::Exact_predicates_tag>;
using FaceHandle = CDT::Face_handle;

// Floods the faces reachable from `start` without crossing a constraint with `level`; the constrained edges met
// on the way are the borders of the next level.
void MarkDomain(CDT& cdt, FaceHandle start, int level, std::deque<CDT::Edge>& borders) {
    if (start->info().nestingLevel != -1)
        return;
    std::deque<FaceHandle> queue{start};
    while (!queue.empty()) {
        FaceHandle face = queue.front();
        queue.pop_front();
        // Two neighbours can queue the same face before it is marked, so it is checked again when
        // taken out.
        if (face->info().nestingLevel != -1)
            continue;
        face->info().nestingLevel = level;
        for (int i = 0; i < 3; ++i) {
            const CDT::Edge edge(face, i);
            FaceHandle neighbour = face->neighbor(i);
            if (neighbour->info().nestingLevel != -1)
                continue;
            // The edge is stored as seen from this face, so MarkDomains can read the near side's
            // level from edge.first and find the face behind it.
            if (cdt.is_constrained(edge))
                borders.push_back(edge);
            else
                queue.push_back(neighbour);
        }
    }
}

// Borders are taken first in, first out, so lower levels are finished before higher ones. For a
// square with a square hole the outside gets 0, the area between the rings 1 and the hole 2.
void MarkDomains(CDT& cdt) {
    std::deque<CDT::Edge> borders;
    MarkDomain(cdt, cdt.infinite_face(), 0, borders);
    while (!borders.empty()) {
        const CDT::Edge edge = borders.front();
        borders.pop_front();
        FaceHandle neighbour = edge.first->neighbor(edge.second);
        if (neighbour->info().nestingLevel == -1)
            MarkDomain(cdt, neighbour, edge.first->info().nestingLevel + 1, borders);
    }
}

bool Collinear(const TriangulationPolygon::Point& a, const TriangulationPolygon::Point& b,
               const TriangulationPolygon::Point& c) {
    const double abx = b.x - a.x, aby = b.y - a.y, bcx = c.x - b.x, bcy = c.y - b.y;
    const double cross = abx * bcy - aby * bcx;
    // Relative to the edge lengths, so the test does not depend on the picture's scale.
    const double scale = std::hypot(abx, aby) * std::hypot(bcx, bcy);
    // The cross product divided by both lengths is the sine of the turn at b. A zero-length edge
    // makes both sides 0 and counts as collinear, as does a full turn back such as (0,0), (2,0),
    // (1,0).
    return std::abs(cross) <= 1e-12 * scale;
}

void InsertRing(CDT& cdt, const std::vector<TriangulationPolygon::Point>& ring) {
    std::vector<CDT::Vertex_handle> handles;
    handles.reserve(ring.size());
    FaceHandle hint;
    for (const auto& p : ring) {
        // The search starts at a face of the vertex inserted before, which is usually close by. A
        // point that is already present gives back its existing vertex, so equal neighbours share
        // a handle and get no edge below.
        CDT::Vertex_handle vertex = cdt.insert(Kernel::Point_2(p.x, p.y), hint);
        hint = vertex->face();
        handles.push_back(vertex);
    }
    for (size_t i = 0; i < handles.size(); ++i) {
        const CDT::Vertex_handle from = handles[i];
        const CDT::Vertex_handle to = handles[(i + 1) % handles.size()];
        if (from != to)
            cdt.insert_constraint(from, to);
    }
}

}  // namespace

TriangulationPolygon::TriangulationPolygon(std::vector<Point> outline) : points_(std::move(outline)) {}

void TriangulationPolygon::AddHole(TriangulationPolygon hole) {
    holes_.push_back(std::move(hole));
}

void TriangulationPolygon::RemoveRepeatedPoints() {
    std::vector<Point> kept;
    kept.reserve(points_.size());
    for (const Point& p : points_) {
        if (kept.empty() || !(kept.back() == p))
            kept.push_back(p);
    }
    // A A B B A is A B A after the loop and A B after this; the size check keeps one point when
    // all are equal.
    while (kept.size() > 1 && kept.back() == kept.front())
        kept.pop_back();
    points_ = std::move(kept);
}

void TriangulationPolygon::Simplify() {
    // Removing one point can make its neighbours collinear, so repeat until a pass removes nothing.
    bool removed = true;
    while (removed && points_.size() >= 3) {
        removed = false;
        std::vector<Point> kept;
        kept.reserve(points_.size());
        const size_t n = points_.size();
        for (size_t i = 0; i < n; ++i) {
            // The previous point is the last survivor of this pass, so a whole straight run goes
            // at once: (0,0), (1,0), (2,0), (3,0), (3,3) loses both middle points.
            const Point& previous = kept.empty() ? points_[(i + n - 1) % n] : kept.back();
            const Point& next = points_[(i + 1) % n];
            if (Collinear(previous, points_[i], next))
                removed = true;
            else
                kept.push_back(points_[i]);
        }
        points_ = std::move(kept);
    }
}

engine::Result<std::vector<TriangulationPolygon::Triangle>> TriangulationPolygon::Triangulate() const {
    if (points_.size() < 3)
        return engine::Status::Fail("an outline needs at least 3 points");
    for (const TriangulationPolygon& hole : holes_) {
        if (hole.points_.size() < 3)
            return engine::Status::Fail("a hole needs at least 3 points");
    }
    try {
        CDT cdt;
        InsertRing(cdt, points_);
        for (const TriangulationPolygon& hole : holes_)
            InsertRing(cdt, hole.points_);
        // All rings have to be in before this step, because inserting creates new faces that have
        // no level yet.
        MarkDomains(cdt);
        std::vector<Triangle> triangles;
        triangles.reserve(cdt.number_of_faces());
        for (FaceHandle face : cdt.finite_face_handles()) {
            if (!face->info().inside())
                continue;
            Triangle triangle;
            for (int i = 0; i < 3; ++i) {
                const Kernel::Point_2& p = face->vertex(i)->point();
                triangle.points[i] = {p.x(), p.y()};
            }
            triangles.push_back(triangle);
        }
        return triangles;
    } catch (const std::exception& e) {
        return engine::Status::Fail(std::string("triangulation failed: ") + e.what());
    }
}

}  // namespace PinseloPro::Vectrine
