/*
 * Answers two questions about a painted picture by comparing pixels one by one, and keeps no state
 * between calls. Both tests rest on a capped count, so the scan ends as soon as the answer is
 * settled.
 */
#include "game/canvas/save/CompletionTest.h"

namespace game::picturesave {
namespace {

bool Same(engine::Color32 a, engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

constexpr engine::Color32 kWhite{255, 255, 255, 255};

}  // namespace

int CountOpenWhite(std::span<const engine::Color32> paint, std::span<const engine::Color32> outline,
                   int maxOutlineAlpha, int stopAt) {
    // An outline of any other length than the paint is ignored, so outline[i] stays in range.
    const bool masked = outline.size() == paint.size();
    int count = 0;
    for (size_t i = 0; i < paint.size() && count < stopAt; ++i) {
        if (masked && outline[i].a >= maxOutlineAlpha)
            continue;
        if (Same(paint[i], kWhite))
            ++count;
    }
    return count;
}

int CountDiffering(std::span<const engine::Color32> paint, engine::Color32 sheet, int stopAt) {
    int count = 0;
    for (size_t i = 0; i < paint.size() && count < stopAt; ++i)
        if (!Same(paint[i], sheet))
            ++count;
    return count;
}

bool IsPictureFinished(std::span<const engine::Color32> paint, std::span<const engine::Color32> outline,
                       int maxOutlineAlpha) {
    // A count capped at 701 settles it: 700 passes, 701 fails, and empty paint counts 0 and
    // passes.
    return CountOpenWhite(paint, outline, maxOutlineAlpha, kMaxWhiteLeft + 1) <= kMaxWhiteLeft;
}

bool IsDrawingKept(std::span<const engine::Color32> paint, engine::Color32 sheet) {
    return CountDiffering(paint, sheet, kMinDrawn + 1) > kMinDrawn;
}

}  // namespace game::picturesave
