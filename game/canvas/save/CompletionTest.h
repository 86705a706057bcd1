// The pixel counts behind a saved picture: how much white is left where the outline lets paint in (a tap or brush
// picture is finished at 700 or fewer), and how much of an own drawing differs from its empty sheet (more than 2000
// pixels is a drawing worth keeping). Compares are exact on 8-bit channels; counting stops one past the limit.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace game::picturesave {

inline constexpr int kMaxWhiteLeft = 700;  // finished at or below
inline constexpr int kMinDrawn = 2000;     // an own drawing is kept above

// White pixels of `paint` whose outline pixel (same index) has alpha below `maxOutlineAlpha`: the lines keep the
// others, and no brush paints them. Without an outline (empty span) every pixel counts. Stops at `stopAt`.
int CountOpenWhite(std::span<const engine::Color32> paint, std::span<const engine::Color32> outline,
                   int maxOutlineAlpha, int stopAt);
// Pixels of `paint` other than `sheet`, stopping at `stopAt`.
int CountDiffering(std::span<const engine::Color32> paint, engine::Color32 sheet, int stopAt);

// Finished: at most kMaxWhiteLeft open white pixels.
bool IsPictureFinished(std::span<const engine::Color32> paint, std::span<const engine::Color32> outline,
                       int maxOutlineAlpha);
// Worth keeping: more than kMinDrawn pixels off the sheet.
bool IsDrawingKept(std::span<const engine::Color32> paint, engine::Color32 sheet);

}  // namespace game::picturesave
