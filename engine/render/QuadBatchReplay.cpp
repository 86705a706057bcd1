#include "engine/render/QuadBatchReplay.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
std::size_t SampleCount(const RenderTexture& target) {
    return static_cast<std::size_t>(target.width()) * target.height() * target.antiAliasing();
}

// The same draws, to the byte and to their vertices' reach.
bool SameDraws(const QuadBatchReplay::Record& a, const QuadBatchReplay::Record& b) {
    using Part = QuadBatchReplay::Record::Part;
    return a.shared == b.shared && a.bytes == b.bytes &&
           std::equal(a.parts.begin(), a.parts.end(), b.parts.begin(), b.parts.end(), [](const Part& p, const Part& q) {
               return p.begin == q.begin && p.end == q.end && p.xMin == q.xMin && p.xMax == q.xMax &&
                      p.yMin == q.yMin && p.yMax == q.yMax;
           });
}

bool SameBytes(const std::vector<std::byte>& a, std::size_t aBegin, std::size_t aEnd, const std::vector<std::byte>& b,
               std::size_t bBegin, std::size_t bEnd) {
    // An empty range compares equal without touching the (possibly null) data of an empty vector.
    return aEnd - aBegin == bEnd - bBegin &&
           (aEnd == aBegin || std::memcmp(a.data() + aBegin, b.data() + bBegin, aEnd - aBegin) == 0);
}

// `area` joined to `areas`, which stay apart: overlapping ones become their bounding box, and past `most` the
// two whose box grows least over them.
void Join(QuadBatchReplay::Areas& areas, PixelRect area, std::size_t most) {
    const auto box = [](const PixelRect& a, const PixelRect& b) {
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return PixelRect{x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
    };
    const auto size = [](const PixelRect& a) { return static_cast<long long>(a.width) * a.height; };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i)
            if (!areas[i].Intersect(area).empty()) {
                area = box(area, areas[i]);
                areas.erase(areas.begin() + static_cast<long>(i));
                joined = true;
                break;
            }
    }
    areas.push_back(area);
    if (areas.size() <= most)
        return;
    std::size_t bestA = 0, bestB = 1;
    long long bestGrowth = -1;
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            const long long growth = size(box(areas[a], areas[b])) - size(areas[a]) - size(areas[b]);
            if (bestGrowth < 0 || growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    const PixelRect both = box(areas[bestA], areas[bestB]);
    areas.erase(areas.begin() + static_cast<long>(bestB));
    areas.erase(areas.begin() + static_cast<long>(bestA));
    Join(areas, both, most);
}

// Calls `copy(first, count)` for the runs of samples of a `width` × `height` target (`perPixel` samples a
// pixel) that lie outside every one of `areas` (apart, inside the target).
template <typename Copy>
void ForEachRunOutside(const QuadBatchReplay::Areas& areas, int width, int height, int perPixel, Copy copy) {
    const std::size_t row = static_cast<std::size_t>(width) * perPixel;
    std::vector<PixelRect> crossing;
    for (int y = 0; y < height;) {
        // The rows from y on that the same areas cross.
        int next = height;
        crossing.clear();
        for (const PixelRect& a : areas) {
            if (a.y <= y && y < a.yMax()) {
                crossing.push_back(a);
                next = std::min(next, a.yMax());
            } else if (a.y > y) {
                next = std::min(next, a.y);
            }
        }
        if (crossing.empty()) {
            copy(row * static_cast<std::size_t>(y), row * static_cast<std::size_t>(next - y));
        } else {
            std::sort(crossing.begin(), crossing.end(),
                      [](const PixelRect& a, const PixelRect& b) { return a.x < b.x; });
            for (int r = y; r < next; ++r) {
                int x = 0;
                for (const PixelRect& a : crossing) {
                    if (a.x > x)
                        copy(row * static_cast<std::size_t>(r) + static_cast<std::size_t>(x) * perPixel,
                             static_cast<std::size_t>(a.x - x) * perPixel);
                    x = std::max(x, a.xMax());
                }
                if (x < width)
                    copy(row * static_cast<std::size_t>(r) + static_cast<std::size_t>(x) * perPixel,
                         static_cast<std::size_t>(width - x) * perPixel);
            }
        }
        y = next;
    }
}

// Calls `copy(first, count)` for the runs of samples inside `areas`, a row of one area at a time.
template <typename Copy>
void ForEachRunInside(const QuadBatchReplay::Areas& areas, int width, int perPixel, Copy copy) {
    const std::size_t row = static_cast<std::size_t>(width) * perPixel;
    for (const PixelRect& a : areas)
        for (int r = a.y; r < a.yMax(); ++r)
            copy(row * static_cast<std::size_t>(r) + static_cast<std::size_t>(a.x) * perPixel,
                 static_cast<std::size_t>(a.width) * perPixel);
}
}  // namespace

std::optional<QuadBatchReplay::Areas> QuadBatchReplay::ChangedAreas(const Record& record, int width, int height,
                                                                    std::vector<bool>& changed) const {
    Areas areas;
    bool any = false;
    changed.assign(record.parts.size(), false);
    for (std::size_t i = 0; i < record.parts.size(); ++i) {
        const Record::Part& now = record.parts[i];
        const Record::Part& was = record_.parts[i];
        if (SameBytes(record.bytes, now.begin, now.end, record_.bytes, was.begin, was.end))
            continue;
        any = true;
        changed[i] = true;
        const float x0 = std::min(now.xMin, was.xMin), x1 = std::max(now.xMax, was.xMax);
        const float y0 = std::min(now.yMin, was.yMin), y1 = std::max(now.yMax, was.yMax);
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
            return Areas{PixelRect{0, 0, width, height}};
        // A pixel or two more than the vertices reach: samples of an edge's pixels lie within a pixel of it.
        // Draws off the target change none of it.
        const auto low = [](float v, int most) {
            return std::clamp(static_cast<int>(std::floor(std::clamp(v, -1e6f, 1e6f))) - 2, 0, most);
        };
        const auto high = [](float v, int least, int most) {
            return std::clamp(static_cast<int>(std::ceil(std::clamp(v, -1e6f, 1e6f))) + 2, least, most);
        };
        const int left = low(x0, width), bottom = low(y0, height);
        const PixelRect area{left, bottom, high(x1, left, width) - left, high(y1, bottom, height) - bottom};
        if (!area.empty())
            Join(areas, area, kMostAreas);
    }
    if (!any)
        return std::nullopt;
    return areas;
}

std::size_t QuadBatchReplay::UsableBelow(const std::vector<bool>& changed, const Layers& layers) {
    if (belowEnd_ == 0 || belowEnd_ > changed.size())
        return 0;
    // A still draw's picture holds while every draw under the end that changed stays hidden by the others there,
    // now as when last drawn: it adds nothing to that picture either way. With none changed, what hides what
    // there is as it was.
    if (std::find(changed.begin(), changed.begin() + static_cast<long>(belowEnd_), true) !=
        changed.begin() + static_cast<long>(belowEnd_)) {
        std::vector<bool> hidden = layers.hiddenBelow(belowEnd_);
        for (std::size_t i = 0; i < belowEnd_; ++i)
            if (changed[i] && !(hidden[i] && belowHidden_[i])) {
                // Kept only to be lost again soon: wait longer before the next whole frame that keeps it.
                belowPatience_ = belowServed_ < kBelowPaysAfter ? std::min(belowPatience_ * 2, kMostBelowPatience) : 1;
                ForgetBelow();
                return 0;
            }
        belowHidden_ = std::move(hidden);
    }
    ++belowServed_;
    return belowEnd_;
}

std::size_t QuadBatchReplay::BelowToKeep(const std::vector<bool>& changed, const Layers& layers) {
    // The first changed draw that shows; the ones under it that changed must be hidden there by the others.
    std::size_t first = 0;
    while (first < changed.size() && !(changed[first] && layers.shows(first)))
        ++first;
    const std::size_t candidate = first < changed.size() ? first : 0;
    // Only changes that start at the same draw frame after frame are worth a whole frame's drawing.
    belowRepeats_ = candidate > 0 && candidate == belowCandidate_ ? belowRepeats_ + 1 : 1;
    belowCandidate_ = candidate;
    if (candidate == 0 || belowRepeats_ <= belowPatience_)
        return 0;
    std::vector<bool> hidden = layers.hiddenBelow(candidate);
    for (std::size_t i = 0; i < candidate; ++i)
        if (changed[i] && !hidden[i])
            return 0;
    belowHidden_ = std::move(hidden);
    return candidate;
}

void QuadBatchReplay::KeepBelow(RenderTexture& target, std::size_t end) {
    const Color32* samples = target.sampleData();
    below_.assign(samples, samples + SampleCount(target));
    belowEnd_ = end;
    belowServed_ = 0;
}

void QuadBatchReplay::ForgetBelow() {
    belowEnd_ = 0;
    below_.clear();
    belowHidden_.clear();
}

QuadBatchReplay::Plan QuadBatchReplay::Prepare(const Record& record, RenderTexture& target, const Layers& layers) {
    const bool underneathShows = kept_ && SameDraws(record, record_) ? keptUnderneathShows_ : layers.underneathShows();
    preparedUnderneathShows_ = underneathShows;
    // Opaque draws over every pixel: whatever the target held (a clear not yet made) needs no writing.
    if (!underneathShows)
        target.DiscardPendingClear();
    // Nothing has written the target since the result was kept (its clear was dropped): it holds the result.
    const bool holdsResult = kept_ && target.samplesRevision() == keptSamples_;
    Color32* samples = target.sampleData();
    const std::size_t count = SampleCount(target);
    // The kept result holds only over the picture it was drawn on, at the same size; when the draws hide all of
    // that picture (the same draws outside the changed areas, and inside them all drawn again), over any.
    const auto sameUnderneath = [&] {
        if (!underneathShows && !underneathShowed_)
            return true;
        return underneathShowed_ && underneath_.size() == count &&
               (count == 0 || std::memcmp(samples, underneath_.data(), count * sizeof(Color32)) == 0);
    };
    const bool usable = kept_ && target.width() == width_ && target.height() == height_ &&
                        target.antiAliasing() == samples_ && record.parts.size() == record_.parts.size() &&
                        record.shared == record_.shared && after_.size() == count && sameUnderneath();
    if (!usable) {
        if (kept_)
            Missed();
        kept_ = false;
        ForgetBelow();
        underneathShowed_ = underneathShows;
        if (underneathShows)
            underneath_.assign(samples, samples + count);
        else
            underneath_.clear();
        return {};
    }
    std::vector<bool> changed;
    std::optional<Areas> areas = ChangedAreas(record, target.width(), target.height(), changed);
    if (!areas) {
        if (!holdsResult)
            std::memcpy(samples, after_.data(), count * sizeof(Color32));
        misses_ = 0;
        nextRest_ = 1;
        ++replays_;
        return {true, std::nullopt};
    }
    std::size_t fromDraw = UsableBelow(changed, layers);
    if (fromDraw > 0 && below_.size() != count) {
        ForgetBelow();
        fromDraw = 0;
    }
    if (fromDraw == 0) {
        if (const std::size_t keep = BelowToKeep(changed, layers); keep > 0) {
            // Drawn whole this once, over the picture underneath the target still holds.
            Plan plan;
            plan.keepBelow = keep;
            return plan;
        }
    }
    // Outside the changed areas the kept result stands; inside them the target still holds the picture
    // underneath, which is the kept one, or they start from the still draws' picture.
    if (!holdsResult)
        ForEachRunOutside(*areas, target.width(), target.height(), target.antiAliasing(),
                          [&](std::size_t first, std::size_t n) {
                              std::memcpy(samples + first, after_.data() + first, n * sizeof(Color32));
                          });
    if (fromDraw > 0) {
        ForEachRunInside(*areas, target.width(), target.antiAliasing(), [&](std::size_t first, std::size_t n) {
            std::memcpy(samples + first, below_.data() + first, n * sizeof(Color32));
        });
        ++fromBelow_;
    }
    // Redrawing three quarters of the target or more saves less than keeping the pictures costs.
    long long redrawn = 0;
    for (const PixelRect& a : *areas)
        redrawn += static_cast<long long>(a.width) * a.height;
    if (redrawn * 4 >= static_cast<long long>(target.width()) * target.height() * 3) {
        Missed();
    } else {
        misses_ = 0;
        nextRest_ = 1;
    }
    ++partial_;
    Plan plan;
    plan.areas = std::move(areas);
    plan.fromDraw = fromDraw;
    return plan;
}

void QuadBatchReplay::Missed() {
    if (++misses_ < kMissesBeforeResting)
        return;
    rest_ = nextRest_;
    nextRest_ = std::min(nextRest_ * 2, kLongestRest);
}

bool QuadBatchReplay::Worthwhile() {
    if (rest_ == 0)
        return true;
    --rest_;
    return false;
}

void QuadBatchReplay::Keep(Record record, RenderTexture& target, const std::optional<Areas>& areas) {
    const Color32* samples = target.sampleData();
    const std::size_t count = SampleCount(target);
    if (underneathShowed_ && underneath_.size() != count) {
        Forget();
        return;
    }
    record_ = std::move(record);
    keptUnderneathShows_ = preparedUnderneathShows_;
    if (areas && kept_ && after_.size() == count) {
        ForEachRunInside(*areas, target.width(), target.antiAliasing(), [&](std::size_t first, std::size_t n) {
            std::memcpy(after_.data() + first, samples + first, n * sizeof(Color32));
        });
    } else {
        after_.assign(samples, samples + count);
    }
    width_ = target.width();
    height_ = target.height();
    samples_ = target.antiAliasing();
    kept_ = true;
    keptSamples_ = target.samplesRevision();
}

void QuadBatchReplay::Replayed(const RenderTexture& target) {
    keptSamples_ = target.samplesRevision();
}

void QuadBatchReplay::Forget() {
    ForgetBelow();
    belowCandidate_ = 0;
    kept_ = false;
    record_ = {};
    underneath_.clear();
    underneathShowed_ = true;
}

}  // namespace engine
