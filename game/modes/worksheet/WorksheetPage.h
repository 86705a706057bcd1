// One colour page in memory: its parts (each an overlay with its code colour), the hit map that names the part
// under a texel, the painted parts, the outline over them and the fill record. Texels are 890 x 592, rows from the
// bottom edge.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"
#include "game/modes/worksheet/FillType.h"
#include "game/modes/worksheet/WorksheetRecord.h"
#include "game/modes/worksheet/WorksheetShapes.h"

namespace game {
// A pattern grid: element [x][y] is texel (x, y) of the texture, rows from the bottom, made opaque as fills
// paint it.
struct PatternGrid {
    int width = 0, height = 0;
    std::vector<engine::Color32> opaque;  // y * width + x
    engine::Color32 At(int x, int y) const { return opaque[static_cast<size_t>(y) * width + x]; }
    // The grid of a texture's texel array (bottom row first); empty when the array is smaller than the size.
    static PatternGrid GetColor2DimArray(const std::vector<engine::Color>& oneDimArray, int width, int height);
    static PatternGrid GetColor2DimArray(std::vector<engine::Color32> oneDimArray, int width, int height);
};
}  // namespace game

// One fillable part.
struct ApplyOverlay {
    std::string name;               // "part_<i>"
    engine::Color myOriginalColor;  // the part's code colour
    engine::Color defaultColor{1, 1, 1, 1};
    engine::PixelRect bounds;  // the texels the part may own
    bool isFilled = false;

    // Same colour: the summed squared channel differences are below 1e-10.
    bool Matches(engine::Color colour) const;
};

namespace game {
class WorksheetPage {
  public:
    static constexpr int kWidth = 890;
    static constexpr int kHeight = 592;
    // Patterns repeat every this many texels from a part's lower-left corner (smaller ones by their own size).
    static constexpr int kPatternTile = 144;

    // Makes one white part per shape of the colour-coded picture; the last shape drawn owns a texel.
    void BuildParts(const std::vector<WorksheetShape>& shapes);
    // The ink drawn over the parts.
    void SetOutline(const std::vector<WorksheetShape>& shapes);

    // The code colour under a texel (clamped to the frame); transparent where no part lies.
    engine::Color HitColour(int x, int y) const;
    // Fills every part whose code colour matches `tapped`; returns how many were filled. Records each in the
    // fill record. A textured fill without a grid paints nothing.
    int OnFillColorEvent(engine::Color tapped, FillType type, const PatternGrid* pattern, engine::Color newColour,
                         const std::string& textureName);
    // Paints one part as its record entry says (the restore); false when the entry cannot be replayed.
    bool Replay(size_t part, const PartsInfo& entry, const PatternGrid* pattern);

    // Works out the runs of texels each part's fill writes (done by the first fill otherwise), so that opening
    // the page pays for it rather than the first tap.
    void PrepareFills();

    // Every part filled; a page without parts is never complete.
    bool IsLevelCompleted() const;
    int totalCount() const { return static_cast<int>(overlayList.size()); }
    const std::vector<ApplyOverlay>& overlays() const { return overlayList; }
    // The page as shown: the painted parts on white, the outline over them (bottom row first). Kept up to date
    // by each fill, so that a fill redraws only the texels it paints.
    const std::vector<engine::Color32>& Shown() const;
    // The painted colour of a texel (white where no part lies).
    engine::Color32 PaintAt(int x, int y) const { return paint_[Index(x, y)]; }

    SaveWorksheetInfo objSaveWorksheetInfo;

  private:
    // A run of one row's texels owned by one part, all under ink or all clear of it.
    struct Span {
        std::uint32_t at;  // Index of the first texel
        std::uint16_t length;
        bool inked;
    };

    static size_t Index(int x, int y) { return static_cast<size_t>(y) * kWidth + x; }
    void Paint(size_t part, FillType type, const PatternGrid* pattern, engine::Color colour);
    void SaveCurrentPartData(const ApplyOverlay& part, FillType type, engine::Color newColour,
                             const std::string& patternName);

    std::vector<ApplyOverlay> overlayList;
    std::vector<std::int16_t> owners_;
    std::vector<engine::Color32> paint_;
    std::vector<engine::Color32> outline_;
    mutable std::vector<engine::Color32> shown_;
    mutable bool shownStale_ = true;        // the parts or the outline changed since shown_ was composed
    std::vector<std::vector<Span>> spans_;  // by part; empty until a fill needs them
};
}  // namespace game
