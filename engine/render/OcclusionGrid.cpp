/*
 * Marks 16-pixel tiles of a target as covered and narrows a box to the tiles that still show. Hide
 * sets the tile bytes and Visible reads them, so an answer depends on the Hide calls made before
 * it. A partly covered tile stays unhidden, and no method clears a tile again.
 */
#include "engine/render/OcclusionGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

OcclusionGrid::OcclusionGrid(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      columns_((width_ + kTile - 1) / kTile),
      rows_((height_ + kTile - 1) / kTile),
      hidden_(static_cast<std::size_t>(columns_) * rows_, 0) {}

PixelRect OcclusionGrid::Visible(const PixelRect& box) const {
    const PixelRect inside = box.Intersect({0, 0, width_, height_});
    if (inside.empty())
        return {};
    const int c0 = inside.x / kTile, c1 = (inside.xMax() - 1) / kTile;
    const int r0 = inside.y / kTile, r1 = (inside.yMax() - 1) / kTile;
    int left = columns_, right = -1, bottom = rows_, top = -1;
    for (int r = r0; r <= r1; ++r) {
        const std::uint8_t* row = hidden_.data() + static_cast<std::size_t>(r) * columns_;
        int first = c0;
        while (first <= c1 && row[first])
            ++first;
        if (first > c1)
            continue;
        int last = c1;
        // No bounds check is needed, since row[first] is 0 and stops the scan there at the latest.
        while (row[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        bottom = std::min(bottom, r);
        top = r;
    }
    if (top < 0)
        return {};
    const PixelRect tiles{left * kTile, bottom * kTile, (right - left + 1) * kTile, (top - bottom + 1) * kTile};
    return tiles.Intersect(inside);
}

void OcclusionGrid::Hide(const Rect& rect, const PixelRect& clip) {
    // The part of the rectangle inside the clip, in whole pixels covered (a NaN edge covers nothing).
    const double x0 = std::max<double>(std::ceil(rect.x), std::max(clip.x, 0));
    const double y0 = std::max<double>(std::ceil(rect.y), std::max(clip.y, 0));
    const double x1 = std::min<double>(std::floor(rect.xMax()), std::min(clip.xMax(), width_));
    const double y1 = std::min<double>(std::floor(rect.yMax()), std::min(clip.yMax(), height_));
    // Negated so that a NaN bound also returns here, before the casts to int.
    if (!(x1 > x0 && y1 > y0))
        return;
    const int px0 = static_cast<int>(x0), py0 = static_cast<int>(y0);
    const int px1 = static_cast<int>(x1), py1 = static_cast<int>(y1);
    // Tiles wholly inside; the last column and row may be cut short by the target's edge.
    const int c0 = (px0 + kTile - 1) / kTile, r0 = (py0 + kTile - 1) / kTile;
    // A width of 100 gives 7 columns, the last 4 pixels wide; for a right edge at 100 plain
    // division gives 6 and would leave that column showing.
    const int c1 = px1 == width_ ? columns_ : px1 / kTile;
    const int r1 = py1 == height_ ? rows_ : py1 / kTile;
    // A span from 17 to 31 gives c0 = 2 and c1 = 1, hence the count held at 0.
    for (int r = r0; r < r1; ++r)
        std::fill_n(hidden_.begin() + static_cast<std::ptrdiff_t>(r) * columns_ + c0, std::max(0, c1 - c0), 1);
}

}  // namespace engine
