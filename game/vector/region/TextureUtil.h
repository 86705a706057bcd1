// The region map: a copy of the outline texture in which every open area (connected pixels whose alpha is below
// the threshold) is flood-filled with one opaque colour of its own, from a table of 380 that repeats from the
// 381st region; in colour by numbers each seeded area takes its record's colour instead. Regions are found
// column by column from the bottom-left corner and filled span by span over a bit mask of the open pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "game/vector/region/JsonFileData.h"
#include "game/vector/region/PointsRegion.h"
#include "game/vector/region/RegionData.h"

namespace PinseloPro::Vectrine {

class TextureUtil {
  public:
    static constexpr int colorCount = 380;

    // The region colour table: "#RRGGBB" texts, entry k for the (k + 1)-th region of a scan.
    static const std::vector<std::string>& ColorsList();
    // An entry parsed as HTML hex with alpha 255; (0, 0, 0, 255) for a text that is not "#" and six hex digits.
    static engine::Color32 GetNewColor1(std::string_view ColorString);

    // The map of `sourceTexture`: colour by numbers (`colorsByNumbers`) fills from the `seeds`, every other mode
    // scans, `tapToFillRecords` (when given) gaining one record per region found. `regionCount` (when given)
    // receives the number of regions found, or of seeds that filled an area. 32-bit ARGB, point sampling, the
    // source's size: made in `storage` when that is a 32-bit ARGB texture of the source's size (one made
    // beforehand, its memory already in place), in a new texture otherwise.
    static std::shared_ptr<engine::Texture2D> CreatePaintRegions(const engine::Texture2D& sourceTexture,
                                                                 int regionMaxAlpha, bool colorsByNumbers,
                                                                 const std::vector<JsonFileData>& seeds,
                                                                 std::vector<RegionData>* tapToFillRecords,
                                                                 int* regionCount = nullptr,
                                                                 std::shared_ptr<engine::Texture2D> storage = nullptr);

    // The tap-to-fill record whose region colour is `colour` (the first one: past 380 regions colours repeat);
    // none when no record has it.
    static const RegionData* FindRegionData(const std::vector<RegionData>& records, engine::Color32 colour);

    // --- the fill, on one pixel list (row by row from the bottom, pixel (x, y) at y * width + x) ---------------
    // A builder for `regionMaxAlpha` (kept within 1..255 so that every fill ends).
    explicit TextureUtil(int regionMaxAlpha);

    // Pixels with alpha below the threshold are open.
    bool IsOpen(int x, int y) const { return sourceColors_[static_cast<size_t>(y) * width_ + x].a < _regionMaxAlpha; }
    // Fills the open area around (pointX, pointY) with `useColor` (alpha forced to 255). A seed pixel that is not
    // open paints nothing itself, but the open area just below it is filled. The seed must lie in the texture.
    // Returns the number of pixels painted. The open-pixel mask made at the first fill of a pixel list serves the
    // later fills of the same list, so between fills its pixels change only through them.
    size_t FloodFillLineGetRegion(int pointX, int pointY, std::span<engine::Color32> sourceColors, int textureWidth,
                                  int textureHeight, engine::Color32 useColor);
    // Widen the span over the open pixels of its row, to the left and to the right.
    void ScanLeftPixelsForBound(PointsRegion& pointsRegion) const;
    void ScanRightPixelsForBound(int workspaceWidth, PointsRegion& pointsRegion) const;
    // Queues the open runs of row baseY + direction between the two columns, left to right.
    void ScanUpBelowPixelsRegion(int xLeft, int xRight, int baseY, int maxY, int direction);
    // True when the span's first pixel is no longer open.
    bool IsPointsRegionVisited(const PointsRegion& pointsRegion) const {
        return !IsOpen(pointsRegion.xLeft, pointsRegion.y);
    }

    int k = 0;  // the next table entry

  private:
    // The open pixels as bits, row by row (bit x % 64 of word y * wordsPerRow_ + x / 64; bits past the last column
    // are 0), built from `sourceColors_` and kept in step with the fills, so spans are found 64 pixels a word.
    void BuildOpenMask();
    bool Open(int x, int y) const {
        return (openMask_[static_cast<size_t>(y) * wordsPerRow_ + static_cast<size_t>(x) / 64] >> (x % 64)) & 1u;
    }
    const std::uint64_t* MaskRow(int y) const { return openMask_.data() + static_cast<size_t>(y) * wordsPerRow_; }
    // The first open column of row `y` in from..last, or -1; the first closed one in from..last, or last + 1.
    int NextOpen(int y, int from, int last) const;
    int NextClosed(int y, int from, int last) const;
    // Marks columns xLeft..xRight of row `y` filled.
    void CloseSpan(int y, int xLeft, int xRight);

    int _regionMaxAlpha;
    engine::Color32 _useColor;
    std::span<engine::Color32> sourceColors_;
    int width_ = 0;
    int height_ = 0;
    // First in, first out: spans are taken at `queueHead_` and the list is reused by every fill of a build.
    std::vector<PointsRegion> queue;
    size_t queueHead_ = 0;
    std::vector<std::uint64_t> openMask_;
    size_t wordsPerRow_ = 0;
    const engine::Color32* maskedPixels_ = nullptr;  // the pixels the mask was built from
};

}  // namespace PinseloPro::Vectrine
