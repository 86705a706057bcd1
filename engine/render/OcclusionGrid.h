// What later opaque rectangles hide of a target, in tiles: a batch walks its draws from the last to the first,
// asks each draw's box what of it may still show, then hides what the draw paints over completely. A draw
// nothing of which shows need not be drawn, and one that shows only in part can be clipped to that part; the
// picture is the same, since an opaque pixel drawn later replaces whatever was under it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"

namespace engine {

class OcclusionGrid {
  public:
    static constexpr int kTile = 16;  // pixels a side

    OcclusionGrid(int width, int height);

    // The bounding box of the tiles of `box` (pixels, inside the target) not hidden yet, clipped to `box`;
    // empty when every one is hidden.
    PixelRect Visible(const PixelRect& box) const;
    // Hides the tiles that lie wholly inside `rect` (pixel coordinates, any fraction) and inside `clip`.
    void Hide(const Rect& rect, const PixelRect& clip);
    // Every tile of the target hidden (nothing drawn before shows).
    bool AllHidden() const { return Visible({0, 0, width_, height_}).empty(); }

  private:
    int width_, height_, columns_, rows_;
    std::vector<std::uint8_t> hidden_;  // a byte a tile, rows of `columns_`
};

}  // namespace engine
