// One picture's element tree: the root group, the index of elements by id, and the guard of the drawing walk
// (vertex cap, reference cycles, nesting depth and the number of elements drawn).
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "game/vector/import/ImportSettings.h"

namespace PinseloPro::Vectrine {

class GroupElement;
class SVGElement;

class SVGDocument {
  public:
    // More vertices than this make no mesh: the meshes take 32-bit indices, so this only stops hostile input.
    static constexpr size_t maxVertexCount = 4'000'000;
    // Elements open at once in the drawing walk (groups and use references together).
    static constexpr size_t maxWalkDepth = 1024;
    // Elements drawn in one walk; use references to groups of use references multiply quickly.
    static constexpr long long maxElementVisits = 1 << 20;
    // Outline points one shape, and all shapes of a drawing together, may bring to the polygon union: its work
    // grows much faster than the points (a self-intersecting outline), so the bound is checked before it runs.
    static constexpr size_t maxPathPoints = 4096;
    static constexpr size_t maxPicturePoints = 65534;

    std::unique_ptr<GroupElement> rootElement;
    std::optional<ImportSettings> importSettings;  // set when the document is triangulated
    std::unordered_map<std::string, SVGElement*> elementsById;
    // The root viewport in user units (percentages of lengths refer to it).
    engine::Vector2 viewportSize{890, 592};
    // The picture's own size in pixels (its width and height, or its viewBox's), as renderers show it.
    engine::Vector2 pixelSize{890, 592};
    // Checked at every element the drawing walk enters: once a stop is requested the walk ends with
    // ImportCancelled.
    std::stop_token stopToken;
    // Where each drawn shape's triangles end in the index list of the last Triangulate (one entry per shape that
    // drew something, in drawing order), so a caller can tell the shapes apart.
    std::vector<size_t> shapeTriangleEnds;

    SVGDocument();
    ~SVGDocument();
    SVGDocument(const SVGDocument&) = delete;
    SVGDocument& operator=(const SVGDocument&) = delete;

    // Indexes `element` by its id. Refuses an absent or empty id, an element of another document and an id that
    // is already indexed (the first element with an id keeps it).
    bool AddElementToIdIndex(SVGElement& element);
    SVGElement* GetElementById(std::string_view id) const;

    // Walks the whole tree from a fresh default cascade, appending every triangle. Raises ImportError when the
    // tree refers back into itself or draws too many elements (see WalkScope).
    bool Triangulate(const ImportSettings& settings, std::vector<engine::Vector3>& vertices,
                     std::vector<int>& triangles, std::vector<engine::Color>& colours);

    // Id of the root's first child, or the root's own id (none) when the root has no children.
    std::optional<std::string> GetRootID() const;

    static bool VertexCapPassed(size_t vertexCount) { return vertexCount > maxVertexCount; }

    // Marks an element as open in the drawing walk for its lifetime. Entering an element that is already open is
    // a reference cycle (a use of itself or of a group around it, or a clip path whose content leads back to it)
    // and raises ImportError; so do more than maxWalkDepth open elements and more than maxElementVisits entries.
    // A requested stop raises ImportCancelled.
    class WalkScope {
      public:
        explicit WalkScope(const SVGElement& element);
        ~WalkScope();
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

      private:
        SVGDocument* document_;
    };

    // True while `element` is open in the walk.
    bool IsBeingWalked(const SVGElement& element) const;

    // Counts one shape's outline points before its polygon union; raises ImportError when the shape or the drawing
    // passes its bound.
    void CountOutlinePoints(const SVGElement& element, size_t points);

  private:
    std::vector<const SVGElement*> walk_;
    long long visits_ = 0;
    size_t outlinePoints_ = 0;
};

}  // namespace PinseloPro::Vectrine
