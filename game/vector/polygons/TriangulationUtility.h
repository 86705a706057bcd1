// The polygon steps of the mesh build, on integer polygon units (user units x 8192): fills as unions, outlines
// as offsets, clipping by a stencil, and the triangulation of polygon trees into the shared mesh lists.
// Every step works on its own locals; the import's one-build-at-a-time rule still holds for the callers.
#pragma once

#include <optional>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/core/Math.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/polygons/TriangulationPolygon.h"

namespace PinseloPro::Vectrine {

class TriangulationUtility {
  public:
    // Largest distance (polygon units) at which an offset arc may leave the true arc.
    static constexpr double arcTolerance = 0.25;
    // Points of a contour closer than this (polygon units) to a neighbour, or to the line through both
    // neighbours, are dropped before triangulation.
    static constexpr double cleanDistance = 1.415;

    // The union of every contour with more than 2 points (open ones taken as closed) under `fillRule`.
    // An empty tree when there is none. False when the clipper fails.
    static bool ClipFill(const std::vector<GraphicalElement::ContourPath>& contours, ClipperLib::PolyFillType fillRule,
                         ClipperLib::PolyTree& tree);
    // The outline areas: open contours (and closed ones of 2 points) widened with `cap` ends into
    // `openStrokeTree`; the even-odd union of the closed contours of 3 or more points ringed half inside and half
    // outside into `closedStrokeTree`. Corners take `join` (miters held to `miterLimit`); `strokeWidth` in user
    // units.
    static bool ClipStroke(const std::vector<GraphicalElement::ContourPath>& contours,
                           ClipperLib::PolyFillType fillRule, float strokeWidth, float miterLimit,
                           ClipperLib::PolyTree& openStrokeTree, ClipperLib::PolyTree& closedStrokeTree,
                           ClipperLib::JoinType join = ClipperLib::jtMiter,
                           ClipperLib::EndType cap = ClipperLib::etOpenButt);
    // The part of `subject` inside `stencil` (non-zero rules) into `result`.
    static bool ClipStencil(const ClipperLib::PolyTree& subject, const ClipperLib::PolyTree& stencil,
                            ClipperLib::PolyTree& result);

    // Appends the triangles of every top-level contour of `tree` (with its holes, and the contours inside those
    // holes) in `colour`. False when the tree is empty or an outer contour cleans to fewer than 3 points; the
    // triangles appended before stay.
    static bool TriangulatePolyTree(const ClipperLib::PolyTree& tree, engine::Color colour,
                                    std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                                    std::vector<engine::Color>& colours);
    static bool RecurseAndTriangulatePolyTree(const ClipperLib::PolyNode& node, engine::Color colour,
                                              std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                                              std::vector<engine::Color>& colours);
    // The path in user units with repeated and collinear points removed; none below 3 points.
    static std::optional<TriangulationPolygon> ConvertIntPointsToPolygon(const ClipperLib::Path& path);
    // Three new vertices (x, -y, 0) and colours per triangle, in order, and their indices: the y axis is flipped
    // so that it points up, and no vertex is shared.
    static void AppendToMeshData(const std::vector<TriangulationPolygon::Triangle>& triangulated, engine::Color colour,
                                 std::vector<engine::Vector3>& vertices, std::vector<int>& indices,
                                 std::vector<engine::Color>& colours);

    // Whether the tree holds any contour.
    static bool HasNodes(const ClipperLib::PolyTree& tree) { return tree.Total() > 0; }
};

}  // namespace PinseloPro::Vectrine
