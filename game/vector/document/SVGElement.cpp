// The depth-first walk: later elements append later triangles and so cover earlier ones.
#include "game/vector/document/SVGElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/SVGDocument.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/RasterWorkers.h"
#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/matrix/MatrixUtils.h"
#include "game/vector/polygons/TriangulationUtility.h"

namespace PinseloPro::Vectrine {

bool SVGElement::Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                             std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                             std::vector<engine::Color>& colours) {
    SVGDocument::WalkScope scope(*this);
    CascadeContext combined = cascade.GatherElement(*this);
    if (!combined.graphicalAttributes.displayed.value_or(true))
        return true;  // display="none": nothing inside is drawn
    combined.BuildClipStencil();
    if (const auto* group = dynamic_cast<const GroupElement*>(this); group && group->viewportClip)
        ClipToViewport(combined, *group->viewportClip);
    return TriangulateChildren(combined, settings, vertices, triangles, colours);
}

void SVGElement::ClipToViewport(CascadeContext& combined, const engine::Rect& viewport) {
    GraphicalElement::ContourPath rectangle;
    rectangle.closed = true;
    const Matrix& transform = combined.transformAttributes.combinedTransform();
    for (const auto& [x, y] :
         {std::pair{viewport.xMin(), viewport.yMin()}, std::pair{viewport.xMax(), viewport.yMin()},
          std::pair{viewport.xMax(), viewport.yMax()}, std::pair{viewport.xMin(), viewport.yMax()}}) {
        double px = x, py = y;
        MatrixUtils::MultiplyPoint(transform, px, py);
        rectangle.clipperPath.push_back(
            ImportUtilities::ConvertToScaledClipperPoint({static_cast<float>(px), static_cast<float>(py)}));
    }
    auto area = std::make_shared<ClipperLib::PolyTree>();
    if (!TriangulationUtility::ClipFill({rectangle}, ClipperLib::pftNonZero, *area))
        return;  // a viewport the polygon steps cannot take: nothing is cut
    if (combined.clipStencil) {
        auto both = std::make_shared<ClipperLib::PolyTree>();
        if (!TriangulationUtility::ClipStencil(*area, *combined.clipStencil, *both))
            return;
        area = std::move(both);
    }
    combined.clipStencil = std::move(area);
}

namespace {

// Runs of plain shapes at least this long have their polygon steps done side by side, this many at a time.
constexpr size_t kShapesSideBySide = 2;
constexpr size_t kShapesPerRun = 64;

GraphicalElement* PlainShape(const std::unique_ptr<SVGElement>& element) {
    return dynamic_cast<GraphicalElement*>(element.get());
}

// Draws `shapes` as one after another would: prepared in picture order (the walk's checks, the outlines), their
// polygon steps spread over threads, joined in picture order. A step's exception is raised where drawing them one
// by one would have raised it. False once the mesh is too big to keep.
bool DrawShapesSideBySide(const std::vector<GraphicalElement*>& shapes, const CascadeContext& combined,
                          const ImportSettings& settings, std::vector<engine::Vector3>& vertices,
                          std::vector<int>& triangles, std::vector<engine::Color>& colours) {
    std::vector<GraphicalElement::ShapeMesh> meshes(shapes.size());
    std::vector<char> prepared(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        prepared[i] = shapes[i]->PrepareDrawing(combined, settings, meshes[i]);

    std::vector<std::exception_ptr> failures(shapes.size());
    std::atomic<size_t> next{0};
    auto draw = [&] {
        for (size_t i; (i = next++) < shapes.size();) {
            if (!prepared[i])
                continue;
            try {
                shapes[i]->DrawPrepared(meshes[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    // On the raster threads when they may be used and are free (a small picture built in place); on threads of its
    // own otherwise, so that a frame's drawing never holds up the build.
    const int threads = std::clamp(engine::RasterWorkers::threadCount(), 1, 4);
    if (!engine::RasterWorkers::TryRun(threads, [&](int) { draw(); })) {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(draw);
        draw();
    }  // the helpers have ended here

    for (size_t i = 0; i < shapes.size(); ++i) {
        if (i > 0 && SVGDocument::VertexCapPassed(vertices.size()))
            return false;
        if (failures[i])
            std::rethrow_exception(failures[i]);
        shapes[i]->AppendDrawing(meshes[i], vertices, triangles, colours);
    }
    return true;
}

}  // namespace

bool SVGElement::TriangulateChildren(const CascadeContext& combined, const ImportSettings& settings,
                                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                                     std::vector<engine::Color>& colours) {
    std::vector<GraphicalElement*> run;
    for (size_t i = 0; i < children.size();) {
        // Repeated use references multiply the work; nothing more is needed once the mesh is too big to keep.
        if (SVGDocument::VertexCapPassed(vertices.size()))
            return false;
        run.clear();
        for (size_t j = i; j < children.size() && run.size() < kShapesPerRun && PlainShape(children[j]); ++j)
            run.push_back(PlainShape(children[j]));
        if (run.size() >= kShapesSideBySide && engine::RasterWorkers::threadCount() > 1) {
            if (!DrawShapesSideBySide(run, combined, settings, vertices, triangles, colours))
                return false;
            i += run.size();
            continue;
        }
        children[i]->Triangulate(combined, settings, vertices, triangles, colours);
        ++i;
    }
    return !SVGDocument::VertexCapPassed(vertices.size());
}

bool SVGElement::AddAttribute(std::string_view name, std::string_view value) {
    if (name != "id")
        return false;
    id = std::string(value);
    if (!ownerDocument || !ownerDocument->AddElementToIdIndex(*this)) {
        throw ImportError("Failed to parse Core attribute " + std::string(name) + " with value " + std::string(value));
    }
    return true;
}

SVGElement& SVGElement::AddChild(std::unique_ptr<SVGElement> child) {
    child->ownerDocument = ownerDocument;
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

bool SVGElement::Contains(const SVGElement& other) const {
    for (const SVGElement* e = &other; e; e = e->parent) {
        if (e == this)
            return true;
    }
    return false;
}

}  // namespace PinseloPro::Vectrine
