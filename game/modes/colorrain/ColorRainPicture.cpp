/*
 * Keeps the colours being painted, the colours as loaded and the region map as equally sized
 * row-major arrays, all read with the same index. The picture has to be set before its region map,
 * and until both are there, painting, counting and random picks do nothing. A splat first gets a
 * mask of the connected region pixels inside its own box, then writes only where the mask, the
 * splat shape and the outline test all allow it. Each splat also moves the painted count, from
 * which the percentage and the completion test are worked out.
 */
#include "game/modes/colorrain/ColorRainPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace ShapeColor {

using engine::Color32;

engine::Status ColorRainPicture::SetPicture(int width, int height, std::vector<Color32> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height))
        return engine::Status::Fail("the picture's pixels do not match its size");
    // An old map of another size is dropped so that the shared index cannot run past it. A map of
    // the same size stays in use until SetRegionMap replaces it.
    if (HasRegionMap() && (width != width_ || height != height_))
        regions_.clear();
    width_ = width;
    height_ = height;
    colors_ = std::move(pixels);
    original_ = colors_;
    CountFillable();
    return engine::Status::Ok();
}

engine::Status ColorRainPicture::SetRegionMap(int width, int height, std::vector<Color32> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height))
        return engine::Status::Fail("the region map's pixels do not match its size");
    if (!HasPicture())
        return engine::Status::Fail("the region map came before its picture");
    if (width != width_ || height != height_)
        return engine::Status::Fail("the region map is " + std::to_string(width) + " x " + std::to_string(height) +
                                    ", the picture " + std::to_string(width_) + " x " + std::to_string(height_));
    regions_ = std::move(pixels);
    CountFillable();
    return engine::Status::Ok();
}

// Restarts the painted count along with the total, so setting either the picture or the map puts
// progress back to zero. Without a map the total stays 0 and Reached stays false.
void ColorRainPicture::CountFillable() {
    painted_ = 0;
    totalFillable_ = 0;
    if (!Ready())
        return;
    for (const Color32& c : regions_)
        totalFillable_ += IsFillable(c) ? 1 : 0;
}

// Distance here is the larger of |dx| and |dy|. Each pass scans the smaller squares again, but
// those pixels were already turned down, so a hit lies on the new ring. Ties go to the lowest row,
// then the leftmost pixel: offset (-1, -1) wins over (1, 0).
std::optional<PixelPoint> ColorRainPicture::TryFindNearbyFillablePixel(PixelPoint origin) const {
    for (int k = 1; k <= 4; ++k)
        for (int dy = -k; dy <= k; ++dy)
            for (int dx = -k; dx <= k; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                PixelPoint p{origin.x + dx, origin.y + dy};
                if (Inside(p) && !IsBlack(Pixel(p)))
                    return p;
            }
    return std::nullopt;
}

// The tapped pixel must lie inside the picture, since Pixel does no bounds check. With only black
// within 4 pixels the tap itself is returned.
PixelPoint ColorRainPicture::TapCentre(PixelPoint tapped) const {
    if (IsBlack(Pixel(tapped)))
        if (auto near = TryFindNearbyFillablePixel(tapped))
            return *near;
    return tapped;
}

std::vector<std::uint8_t> ColorRainPicture::BuildRegionMaskInBounds(PixelPoint start, Color32 regionColor, int minX,
                                                                    int maxX, int minY, int maxY) const {
    minX = std::max(minX, 0);
    minY = std::max(minY, 0);
    maxX = std::min(maxX, width_ - 1);
    maxY = std::min(maxY, height_ - 1);
    // An empty result means the box misses the picture. A mask of zeros means the start is outside
    // the box or not of the given colour.
    if (maxX < minX || maxY < minY)
        return {};
    const int boxWidth = maxX - minX + 1;
    std::vector<std::uint8_t> mask(size_t(boxWidth) * size_t(maxY - minY + 1), 0);
    auto inBox = [&](PixelPoint p) { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; };
    if (!inBox(start) || !Ready() || Region(start) != regionColor)
        return mask;
    // Span fill: the same 4-connected area a breadth-first search reaches, a row run at a time.
    auto same = [&](int x, int y) {
        const Color32 c = regions_[size_t(x) + size_t(width_) * size_t(y)];
        return c == regionColor;
    };
    auto seen = [&](int x, int y) -> std::uint8_t& {
        return mask[size_t(x - minX) + size_t(boxWidth) * size_t(y - minY)];
    };
    std::vector<PixelPoint> stack{start};
    while (!stack.empty()) {
        PixelPoint p = stack.back();
        stack.pop_back();
        // A seed may have been covered since it was pushed, by a run reached from another seed.
        if (seen(p.x, p.y))
            continue;
        int left = p.x, right = p.x;
        while (left > minX && !seen(left - 1, p.y) && same(left - 1, p.y))
            --left;
        while (right < maxX && !seen(right + 1, p.y) && same(right + 1, p.y))
            ++right;
        std::fill_n(&seen(left, p.y), right - left + 1, std::uint8_t(1));
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < minY || ny > maxY)
                continue;
            // One seed per open run is enough, as a popped seed widens both ways. With x = 4, 5
            // and 7 open and 6 closed, only 4 and 7 are pushed.
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool open = !seen(x, ny) && same(x, ny);
                if (open && !inRun)
                    stack.push_back({x, ny});
                inRun = open;
            }
        }
    }
    return mask;
}

PixelBox ColorRainPicture::ApplyShapeSplat(PixelPoint centre, Color32 regionColor, Color32 targetColor,
                                           const SplatShape& shape) {
    PixelBox changed;
    if (!Ready() || shape.width <= 0 || shape.height <= 0 ||
        shape.pixels.size() != size_t(shape.width) * size_t(shape.height))
        return changed;
    // The unclamped corner is kept because the shape lookup counts from it. For a shape 150 wide
    // centred at x = 10, left is -65 and minX is 0, so the first column read from the shape is 65.
    const int left = centre.x - shape.width / 2;
    const int bottom = centre.y - shape.height / 2;
    const int minX = std::max(left, 0), minY = std::max(bottom, 0);
    const int maxX = std::min(left + shape.width - 1, width_ - 1);
    const int maxY = std::min(bottom + shape.height - 1, height_ - 1);
    std::vector<std::uint8_t> mask = BuildRegionMaskInBounds(centre, regionColor, minX, maxX, minY, maxY);
    if (mask.empty())
        return changed;
    const int boxWidth = maxX - minX + 1;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            if (!mask[size_t(x - minX) + size_t(boxWidth) * size_t(y - minY)])
                continue;
            const Color32 splat = shape.pixels[size_t(x - left) + size_t(shape.width) * size_t(y - bottom)];
            // 2 / 255 is about 0.008 and 3 / 255 about 0.012, so 3 is the lowest alpha that
            // paints.
            if (splat.a <= 2)  // alpha above 0.01
                continue;
            const size_t i = Index({x, y});
            if (IsBlack(colors_[i]))
                continue;
            const Color32 region = regions_[i];
            // The map's alpha scales the paint and becomes its alpha, while the target's own alpha
            // is ignored. A target red of 200 over map alpha 128 gives 100.
            const float a = region.a / 255.0f;
            const Color32 painted(std::uint8_t(targetColor.r * a), std::uint8_t(targetColor.g * a),
                                  std::uint8_t(targetColor.b * a), std::uint8_t(a * 255.0f));
            // Only fillable pixels count: outline fringe reached by a tap deep in an outline is not fillable area.
            if (colors_[i] == original_[i] && IsFillable(region) && painted != original_[i])
                ++painted_;
            colors_[i] = painted;
            if (changed.empty()) {
                changed = {x, y, x, y};
            } else {
                changed.minX = std::min(changed.minX, x);
                changed.maxX = std::max(changed.maxX, x);
                changed.minY = std::min(changed.minY, y);
                changed.maxY = std::max(changed.maxY, y);
            }
        }
    return changed;
}

int ColorRainPicture::PaintedPercent() const {
    if (totalFillable_ <= 0)
        return 0;
    // The cap keeps the result at 100 or below even when the count was set past the total by
    // SetPaintedForTest.
    const int painted = std::min(painted_, totalFillable_);
    const float percent = float(painted) / float(totalFillable_) * 100.0f;
    return int(std::nearbyint(percent));  // the default rounding mode rounds halves to even
}

// Tests the rounded figure, so 796 of 1000 pixels, 79.6 %, counts as 80 and reaches a threshold of
// 80.
bool ColorRainPicture::Reached(const std::string& imageName) const {
    return totalFillable_ > 0 && PaintedPercent() >= ThresholdFor(imageName);
}

// An empty result means that 80 random tries missed, not that no unpainted pixel is left, so
// callers need a fallback.
std::optional<PixelPoint> ColorRainPicture::TryGetRandomUnfilledPixel() const {
    if (!Ready())
        return std::nullopt;
    for (int attempt = 0; attempt < 80; ++attempt) {
        PixelPoint p{engine::Random::Range(0, width_), engine::Random::Range(0, height_)};
        const size_t i = Index(p);
        const Color32 loaded = original_[i];
        if (regions_[i].a == 255 && !IsBlack(loaded) && loaded.a != 0 && colors_[i] == loaded)
            return p;
    }
    return std::nullopt;
}

std::optional<PixelPoint> ColorRainPicture::TryGetRandomFillablePixel() const {
    if (!Ready())
        return std::nullopt;
    for (int attempt = 0; attempt < 80; ++attempt) {
        PixelPoint p{engine::Random::Range(0, width_), engine::Random::Range(0, height_)};
        if (IsFillable(regions_[Index(p)]))
            return p;
    }
    return std::nullopt;
}

}  // namespace ShapeColor
