// The last picture a batch drew into its target, kept so that the next frame need not rasterize it again: a
// frame that draws exactly the same over exactly the same picture copies it back (a UI screen where nothing
// moved), and one where a few draws changed redraws only the areas they cover, old place and new (a button
// bouncing, a character walking in).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"

namespace engine {

class RenderTexture;

class QuadBatchReplay {
  public:
    // Everything a batch's draws depend on, as bytes: what all draws share (the target, the stencil planes),
    // then one part a draw. Equal records over an equal target draw equal pixels.
    struct Record {
        struct Part {
            std::size_t begin = 0, end = 0;  // its bytes
            float xMin = 0, xMax = 0;        // the columns its vertices span
            float yMin = 0, yMax = 0;        // the rows
        };
        std::vector<std::byte> shared;
        std::vector<std::byte> bytes;  // the parts'
        std::vector<Part> parts;
    };

    // Apart rectangles of the target to draw again; the kept result stands everywhere else.
    using Areas = std::vector<PixelRect>;
    // What the batch must do with `record` over the target's picture: nothing (the kept result was copied in),
    // draw everything (std::nullopt from `areas`, with `copied` false), or draw only `areas`, the kept result
    // having been copied in everywhere else.
    struct Plan {
        bool copied = false;
        std::optional<Areas> areas;
    };
    // `underneathShows` false: the record's draws paint over every pixel, so what the target holds does not
    // matter (and is not compared).
    Plan Prepare(const Record& record, RenderTexture& target, bool underneathShows);
    // False while a batch that changed nearly everywhere frame after frame (a scrolling or animated scene) is
    // drawn without being compared: keeping and comparing its pictures would only add to its cost. Each such
    // run of frames is twice as long as the last, until a comparison pays again.
    bool Worthwhile();
    // Keeps `record` with the target's samples, just drawn as Prepare planned (only `areas` of them, when the
    // plan was to redraw those: elsewhere the kept result was copied in).
    void Keep(Record record, RenderTexture& target, const std::optional<Areas>& areas);
    // After the batch marked the target written by a plan that copied the kept result in: it holds that result.
    void Replayed(const RenderTexture& target);
    // Nothing is kept (a batch that cannot be compared).
    void Forget();

    // Batches copied back whole instead of drawn, and those redrawn only in part.
    int replays() const { return replays_; }
    int partialRedraws() const { return partial_; }

  private:
    // Rectangles apart at most; more are joined, those growing least first.
    static constexpr std::size_t kMostAreas = 6;
    std::optional<Areas> ChangedAreas(const Record& record, int width, int height) const;
    void Missed();

    // Comparisons in a row that saved (almost) nothing, and the frames left to draw without comparing.
    static constexpr int kMissesBeforeResting = 3, kLongestRest = 16;
    int misses_ = 0, rest_ = 0, nextRest_ = 1;
    Record record_;
    // The picture the kept result was drawn over (none when it hid all of it), and the result.
    std::vector<Color32> underneath_, after_;
    bool underneathShowed_ = true;
    std::uint64_t keptSamples_ = 0;  // the target's samplesRevision() once the result was kept
    int width_ = 0, height_ = 0, samples_ = 0;
    bool kept_ = false;
    int replays_ = 0, partial_ = 0;
};

}  // namespace engine
