// Clipper does the exact integer work; the triangulation polygon does the triangles.
#include "game/vector/polygons/TriangulationUtility.h"

#include <exception>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {
namespace {

// Turns integer contours into coloured triangles in two stages. The Clip functions combine
// contours in polygon units and write poly trees, and ClipStencil can cut one tree by another.
// TriangulatePolyTree then walks a tree, builds one TriangulationPolygon per outer contour with
// its direct holes, and appends the triangles to the caller's vertex, index and colour lists. For
// the Clip functions empty input is a success with an empty tree, while TriangulatePolyTree
// returns false for an empty tree.
constexpr double kScale = MatrixUtils::clipperCoordinateScale;

// Clipper refuses coordinates beyond its range by throwing; to the build that is a failed step.
template <class F>
bool Clipping(F&& step) {
    try {
        return step();
    } catch (const std::exception&) {
        return false;
    }
}

// True when some contour was taken (Clipper drops contours that enclose nothing).
bool AddAllContours(ClipperLib::Clipper& clipper, const ClipperLib::PolyTree& tree, ClipperLib::PolyType type) {
    bool added = false;
    // GetNext visits the whole tree, holes and islands included. Clipper winds holes opposite to
    // outer contours, so under the non-zero rule of ClipStencil a place in a hole counts 1 - 1 = 0
    // and stays empty.
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext())
        added = clipper.AddPath(node->Contour, type, true) || added;
    return added;
}

bool AddAllPaths(ClipperLib::Clipper& clipper, const ClipperLib::Paths& paths, ClipperLib::PolyType type) {
    bool added = false;
    // AddPath stands left of the || so that it runs for every path; the other way round, the first
    // success would skip the rest.
    for (const ClipperLib::Path& path : paths)
        added = clipper.AddPath(path, type, true) || added;
    return added;
}

}  // namespace

bool TriangulationUtility::ClipFill(const std::vector<GraphicalElement::ContourPath>& contours,
                                    ClipperLib::PolyFillType fillRule, ClipperLib::PolyTree& tree) {
    // Cleared before any early return, so a failed or empty fill does not keep the shapes of an
    // earlier call.
    tree.Clear();
    return Clipping([&] {
        ClipperLib::Clipper clipper(ClipperLib::ioStrictlySimple);
        bool added = false;
        for (const auto& contour : contours) {
            if (contour.clipperPath.size() > 2)
                added = clipper.AddPath(contour.clipperPath, ClipperLib::ptSubject, true) || added;
        }
        if (!added)
            return true;  // nothing that encloses an area: an empty fill (Clipper would call it a failure)
        return clipper.Execute(ClipperLib::ctUnion, tree, fillRule, fillRule);
    });
}

// Open contours are widened as lines with the given cap. Closed ones are merged, offset outward
// and inward by half the width, and their stroke is the ring between the two results.
bool TriangulationUtility::ClipStroke(const std::vector<GraphicalElement::ContourPath>& contours,
                                      ClipperLib::PolyFillType fillRule, float strokeWidth, float miterLimit,
                                      ClipperLib::PolyTree& openStrokeTree, ClipperLib::PolyTree& closedStrokeTree,
                                      ClipperLib::JoinType join, ClipperLib::EndType cap) {
    openStrokeTree.Clear();
    closedStrokeTree.Clear();
    return Clipping([&] {
        ClipperLib::ClipperOffset openOffset(miterLimit, arcTolerance);
        ClipperLib::Clipper closedUnion(ClipperLib::ioStrictlySimple);
        bool anyOpen = false, anyClosed = false;
        for (const auto& contour : contours) {
            const size_t count = contour.clipperPath.size();
            // A closed contour of two points encloses nothing, so it goes to the open branch as a
            // line; with fewer than two points a contour is skipped.
            if (contour.closed && count > 2) {
                anyClosed = closedUnion.AddPath(contour.clipperPath, ClipperLib::ptSubject, true) || anyClosed;
            } else if (count >= 2) {
                openOffset.AddPath(contour.clipperPath, join, cap);
                anyOpen = true;
            }
        }
        // A width of 2 user units gives 0.5 x 2 x 8192 = 8192 polygon units on each side of the
        // path.
        const double halfWidth = 0.5 * static_cast<double>(strokeWidth) * kScale;
        if (anyOpen)
            openOffset.Execute(openStrokeTree, halfWidth);
        if (anyClosed) {
            // Overlapping closed contours of one element share one outline: their even-odd union's boundary.
            ClipperLib::Paths merged;
            if (!closedUnion.Execute(ClipperLib::ctUnion, merged, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
                return false;
            ClipperLib::ClipperOffset ringOffset(miterLimit, arcTolerance);
            ringOffset.AddPaths(merged, join, ClipperLib::etClosedPolygon);
            ClipperLib::Paths inner, outer;
            // A negative distance shrinks. When the stroke is too wide for the shape, inner comes
            // out empty, nothing is subtracted and the whole outer area is filled.
            ringOffset.Execute(inner, -halfWidth);
            ringOffset.Execute(outer, halfWidth);
            ClipperLib::Clipper ring(ClipperLib::ioStrictlySimple);
            const bool anyOuter = AddAllPaths(ring, outer, ClipperLib::ptSubject);
            AddAllPaths(ring, inner, ClipperLib::ptClip);
            if (anyOuter && !ring.Execute(ClipperLib::ctDifference, closedStrokeTree, fillRule, fillRule))
                return false;
        }
        return true;
    });
}

bool TriangulationUtility::ClipStencil(const ClipperLib::PolyTree& subject, const ClipperLib::PolyTree& stencil,
                                       ClipperLib::PolyTree& result) {
    result.Clear();
    return Clipping([&] {
        ClipperLib::Clipper clipper(ClipperLib::ioStrictlySimple);
        const bool anySubject = AddAllContours(clipper, subject, ClipperLib::ptSubject);
        const bool anyStencil = AddAllContours(clipper, stencil, ClipperLib::ptClip);
        if (!anySubject || !anyStencil)
            return true;  // nothing, or nothing to keep: an empty result
        return clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    });
}

bool TriangulationUtility::TriangulatePolyTree(const ClipperLib::PolyTree& tree, engine::Color colour,
                                               std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                                               std::vector<engine::Color>& colours) {
    if (tree.ChildCount() == 0)
        return false;
    for (const ClipperLib::PolyNode* node : tree.Childs) {
        // The walk stops at the first top-level contour that is too small after cleaning;
        // triangles appended before it stay in the lists.
        if (!RecurseAndTriangulatePolyTree(*node, colour, vertices, triangles, colours))
            return false;
    }
    return true;
}

// Tree levels alternate between outer contours and holes. An outer contour is triangulated
// together with its holes; holes with children wait in later, and the call on such a hole only
// passes on to those children.
bool TriangulationUtility::RecurseAndTriangulatePolyTree(const ClipperLib::PolyNode& node, engine::Color colour,
                                                         std::vector<engine::Vector3>& vertices,
                                                         std::vector<int>& triangles,
                                                         std::vector<engine::Color>& colours) {
    std::vector<const ClipperLib::PolyNode*> later;
    if (node.IsHole()) {
        // The outer contours inside a hole are polygons of their own.
        later.assign(node.Childs.begin(), node.Childs.end());
    } else {
        ClipperLib::Path cleaned;
        // Cleaning drops points that are very close together or nearly in line and can leave an
        // empty path, for which the conversion returns nullopt.
        ClipperLib::CleanPolygon(node.Contour, cleaned, cleanDistance);
        std::optional<TriangulationPolygon> polygon = ConvertIntPointsToPolygon(cleaned);
        if (!polygon)
            return false;
        for (const ClipperLib::PolyNode* hole : node.Childs) {
            ClipperLib::CleanPolygon(hole->Contour, cleaned, cleanDistance);
            std::optional<TriangulationPolygon> holePolygon = ConvertIntPointsToPolygon(cleaned);
            if (!holePolygon)
                continue;  // too small to matter: the hole and everything inside it are left out
            polygon->AddHole(std::move(*holePolygon));
            if (hole->ChildCount() > 0)
                later.push_back(hole);
        }
        // A polygon the triangulation gives up on stays without triangles; the rest of the picture still draws.
        auto triangulated = polygon->Triangulate();
        if (triangulated.ok() && !triangulated->empty())
            AppendToMeshData(*triangulated, colour, vertices, triangles, colours);
    }
    // Results of nested contours are not passed up: one that is too small loses only its own
    // triangles and those of what it contains.
    for (const ClipperLib::PolyNode* next : later)
        RecurseAndTriangulatePolyTree(*next, colour, vertices, triangles, colours);
    return true;
}

std::optional<TriangulationPolygon> TriangulationUtility::ConvertIntPointsToPolygon(const ClipperLib::Path& path) {
    if (path.size() < 3)
        return std::nullopt;
    std::vector<TriangulationPolygon::Point> points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        points.push_back(ImportUtilities::ConvertToTriangulationPoint(p));
    TriangulationPolygon polygon(std::move(points));
    polygon.RemoveRepeatedPoints();
    polygon.Simplify();
    return polygon;
}

void TriangulationUtility::AppendToMeshData(const std::vector<TriangulationPolygon::Triangle>& triangulated,
                                            engine::Color colour, std::vector<engine::Vector3>& vertices,
                                            std::vector<int>& indices, std::vector<engine::Color>& colours) {
    // No reserve here: an exact reserve per shape would copy the growing lists for every shape.
    const int offset = static_cast<int>(vertices.size());
    for (size_t i = 0; i < triangulated.size(); ++i) {
        for (const TriangulationPolygon::Point& p : triangulated[i].points) {
            // Negating y flips the vertical axis, which also turns counter-clockwise corners
            // clockwise. Triangles share no vertices, and each vertex gets its own colour entry,
            // so both lists grow in step.
            vertices.emplace_back(static_cast<float>(p.x), static_cast<float>(-p.y), 0.0f);
            colours.push_back(colour);
        }
        // With 6 vertices present before the call, the second triangle (i = 1) starts at 6 + 3 = 9
        // and uses 9, 10 and 11.
        const int first = offset + static_cast<int>(i) * 3;
        indices.push_back(first);
        indices.push_back(first + 1);
        indices.push_back(first + 2);
    }
}

}  // namespace PinseloPro::Vectrine
