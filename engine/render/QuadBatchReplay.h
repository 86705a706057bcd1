// The last picture a batch drew into its target, kept so that the next frame need not rasterize it again: a
// frame that draws exactly the same over exactly the same picture copies it back (a UI screen where nothing
// moved), and one where a few draws changed redraws only the areas they cover, old place and new (a button
// bouncing, a character walking in). When the draws that change keep coming after the same still ones (a room
// and its furniture under characters that never stop moving), the picture of those still draws is kept too,
// and a changed area starts from it instead of drawing them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
        // With `areas`: the picture of the draws before this one was copied into them, so only the draws from
        // here on are drawn there.
        std::size_t fromDraw = 0;
        // Without `areas`, above 0: the draws before this one are drawn first, hidden only by each other, and
        // their picture is handed to KeepBelow before the rest are drawn.
        std::size_t keepBelow = 0;
    };
    // Which draws show, each answer a walk over the draws, so asked only when needed: `underneathShows()`
    // whether the target's picture shows anywhere once all are drawn; `shows(i)` whether draw i shows then;
    // `hiddenBelow(end)` whether each draw before `end` is hidden wholly by the draws before `end`.
    struct Layers {
        std::function<bool()> underneathShows;
        std::function<bool(std::size_t draw)> shows;
        std::function<std::vector<bool>(std::size_t end)> hiddenBelow;
    };
    // When the record's draws paint over every pixel, what the target holds does not matter: its pending clear
    // is dropped and it is not compared. Draws equal to the kept ones are known to do so or not without asking.
    Plan Prepare(const Record& record, RenderTexture& target, const Layers& layers);
    // Keeps the target's samples as the picture of the draws before `end`, just drawn as Plan::keepBelow asked.
    void KeepBelow(RenderTexture& target, std::size_t end);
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
    // Partial redraws that started from the kept picture of the still draws.
    int redrawsFromBelow() const { return fromBelow_; }

  private:
    // Rectangles apart at most; more are joined, those growing least first.
    static constexpr std::size_t kMostAreas = 6;
    std::optional<Areas> ChangedAreas(const Record& record, int width, int height, std::vector<bool>& changed) const;
    // The draw before which the kept picture of the still draws can stand this frame (0: none), forgetting it
    // when a draw under it changed where it shows; or the still draws whose picture to keep (Plan::keepBelow).
    std::size_t UsableBelow(const std::vector<bool>& changed, const Layers& layers);
    std::size_t BelowToKeep(const std::vector<bool>& changed, const Layers& layers);
    void ForgetBelow();
    void Missed();

    // Comparisons in a row that saved (almost) nothing, and the frames left to draw without comparing.
    static constexpr int kMissesBeforeResting = 3, kLongestRest = 16;
    int misses_ = 0, rest_ = 0, nextRest_ = 1;
    Record record_;
    // The picture the kept result was drawn over (none when it hid all of it), and the result.
    std::vector<Color32> underneath_, after_;
    bool underneathShowed_ = true;
    // Whether the picture underneath shows through the kept record's draws, and through those being prepared.
    bool keptUnderneathShows_ = true, preparedUnderneathShows_ = true;
    std::uint64_t keptSamples_ = 0;  // the target's samplesRevision() once the result was kept
    int width_ = 0, height_ = 0, samples_ = 0;
    bool kept_ = false;
    int replays_ = 0, partial_ = 0, fromBelow_ = 0;
    // The picture of the draws before `belowEnd_` (none when 0), which of them their own later ones hide, and
    // the draw the last frame's changes started at (the still draws are kept once it holds two frames).
    std::size_t belowEnd_ = 0, belowCandidate_ = 0;
    // Frames the candidate has held, how many it must hold before it is kept, and the frames the kept picture
    // served; one lost within kBelowPaysAfter frames doubles the patience, up to kMostBelowPatience.
    static constexpr int kBelowPaysAfter = 8, kMostBelowPatience = 64;
    int belowRepeats_ = 0, belowPatience_ = 1, belowServed_ = 0;
    std::vector<Color32> below_;
    std::vector<bool> belowHidden_;
};

}  // namespace engine
