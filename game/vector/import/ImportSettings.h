// Settings of one picture import: mesh scale and pivot, and the curve flattening limits.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

struct ImportSettings {
    std::string svgFile;  // not read by the import: the caller passes the SVG text itself
    bool splitMeshesByLayers = false;
    bool _splitCollidersByLayers = true;
    float scale = 0.01f;  // applied to every vertex after the pivot shift
    // Deepest recursion level at which a curve section may still be split.
    int maxSubdivisonDepth = 8;
    // A curve section is split further only when its midpoint lies farther than this from its chord (user units).
    float minSubdivisionDistanceDelta = 0.3333333f;
    // Point of the drawing's bounding box moved to the origin: x from the left edge, y from the top edge.
    engine::Vector2 pivot{0.5f, 0.5f};

    bool SplitCollidersByLayers() const { return splitMeshesByLayers && _splitCollidersByLayers; }
};

}  // namespace PinseloPro::Vectrine
