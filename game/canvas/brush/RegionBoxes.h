// The bounding boxes of a region map's areas (an area is every texel of one colour), worked out once for each
// revision of the map, so that a fill can cover its area's box instead of the whole paint.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Pinselo::Tools {

// Texels [x0, x1) × [y0, y1), rows counted from the map's bottom edge as the texture stores them.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const TexelBox&) const = default;
};

class RegionBoxes {
  public:
    // The box of the area holding the texel under canvas UV `uv` of `map`; none outside the map.
    std::optional<TexelBox> AreaAt(const engine::Texture& map, engine::Vector2 uv);

  private:
    void Rebuild(const engine::Texture& map);

    std::uint64_t revision_ = 0;  // the map revision the boxes are of; 0: none yet
    std::unordered_map<std::uint32_t, TexelBox> boxes_;
};

}  // namespace Pinselo::Tools
