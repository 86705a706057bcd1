// Something in the picture tree that adds its triangles to the mesh lists when the mesh is built.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

class CascadeContext;
struct ImportSettings;

class Triangulatable {
  public:
    virtual ~Triangulatable() = default;
    // Appends triangles: three vertices (x, y, z) and three colours per triangle, indices into `vertices`.
    // `cascade` is what the parent hands down. False when this element could not be drawn.
    virtual bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                             std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                             std::vector<engine::Color>& colours) = 0;
};

}  // namespace PinseloPro::Vectrine
