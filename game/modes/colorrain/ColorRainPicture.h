// The colour-rain picture as pixels: the picture being painted, its colours when loaded and its region map, with
// the tap's region search, the splat limited to one region and the painted-area count behind completion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace ShapeColor {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// A splat shape: its pixels row-major from the bottom row.
struct SplatShape {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;
};

// The box of pixels a splat changed (empty when none).
struct PixelBox {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool empty() const { return maxX < minX || maxY < minY; }
};

class ColorRainPicture {
  public:
    // Takes the picture's pixels (row-major from the bottom row); a copy is kept as the loaded colours.
    engine::Status SetPicture(int width, int height, std::vector<engine::Color32> pixels);
    // Takes the region map; a map whose size differs from the picture's is refused, since every lookup would land
    // on another region.
    engine::Status SetRegionMap(int width, int height, std::vector<engine::Color32> pixels);
    bool HasPicture() const { return width_ > 0 && height_ > 0 && colors_.size() == size_t(width_) * height_; }
    bool HasRegionMap() const { return !regions_.empty(); }
    bool Ready() const { return HasPicture() && HasRegionMap(); }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<engine::Color32>& colors() const { return colors_; }
    const std::vector<engine::Color32>& originalColors() const { return original_; }
    const std::vector<engine::Color32>& regionColors() const { return regions_; }
    bool Inside(PixelPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
    engine::Color32 Pixel(PixelPoint p) const { return colors_[Index(p)]; }
    engine::Color32 Region(PixelPoint p) const { return regions_[Index(p)]; }

    static bool IsBlack(engine::Color32 c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255; }
    static bool IsFillable(engine::Color32 region) { return region.a == 255 && !IsBlack(region); }

    // The nearest pixel within 4 of `origin` that is not opaque black, scanning squares of growing size.
    std::optional<PixelPoint> TryFindNearbyFillablePixel(PixelPoint origin) const;
    // The tap's centre: the tapped pixel, or the nearest non-outline pixel when the tap is on an outline.
    PixelPoint TapCentre(PixelPoint tapped) const;
    // The pixels of `regionColor` reachable from `start` within the box, as flags over the box (row-major).
    std::vector<std::uint8_t> BuildRegionMaskInBounds(PixelPoint start, engine::Color32 regionColor, int minX, int maxX,
                                                      int minY, int maxY) const;
    // Paints `shape` centred on `centre`, only over the region the centre lies in; gives the changed box.
    PixelBox ApplyShapeSplat(PixelPoint centre, engine::Color32 regionColor, engine::Color32 targetColor,
                             const SplatShape& shape);

    // Fillable pixels (map alpha 255, not black) and those of them painted since loading.
    int totalFillablePixels() const { return totalFillable_; }
    int paintedPixels() const { return painted_; }
    // The rounded painted percentage (halves to even), 0 without fillable pixels.
    int PaintedPercent() const;
    // Whether the painted share reaches the picture's threshold: 75 % for "10", 80 % for the others.
    bool Reached(const std::string& imageName) const;
    static int ThresholdFor(const std::string& imageName) { return imageName == "10" ? 75 : 80; }
    // For tests and tools: sets the painted count directly.
    void SetPaintedForTest(int painted) { painted_ = painted; }

    // A pixel for a new drop: an unpainted fillable one (up to 80 tries), else a fillable one (80 more).
    std::optional<PixelPoint> TryGetRandomUnfilledPixel() const;
    std::optional<PixelPoint> TryGetRandomFillablePixel() const;

  private:
    size_t Index(PixelPoint p) const { return size_t(p.x) + size_t(width_) * size_t(p.y); }
    void CountFillable();

    int width_ = 0;
    int height_ = 0;
    std::vector<engine::Color32> colors_;
    std::vector<engine::Color32> original_;
    std::vector<engine::Color32> regions_;
    int totalFillable_ = 0;
    int painted_ = 0;
};

}  // namespace ShapeColor
