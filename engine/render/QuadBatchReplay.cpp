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

bool SameBytes(const std::vector<std::byte>& a, std::size_t aBegin, std::size_t aEnd, const std::vector<std::byte>& b,
               std::size_t bBegin, std::size_t bEnd) {
    return aEnd - aBegin == bEnd - bBegin && std::memcmp(a.data() + aBegin, b.data() + bBegin, aEnd - aBegin) == 0;
}
}  // namespace

std::optional<PixelRect> QuadBatchReplay::ChangedRows(const Record& record, int width, int height) const {
    float y0 = 0, y1 = 0;
    bool any = false;
    for (std::size_t i = 0; i < record.parts.size(); ++i) {
        const Record::Part& now = record.parts[i];
        const Record::Part& was = record_.parts[i];
        if (SameBytes(record.bytes, now.begin, now.end, record_.bytes, was.begin, was.end))
            continue;
        const float lo = std::min(now.yMin, was.yMin), hi = std::max(now.yMax, was.yMax);
        if (!std::isfinite(lo) || !std::isfinite(hi))
            return PixelRect{0, 0, width, height};
        y0 = any ? std::min(y0, lo) : lo;
        y1 = any ? std::max(y1, hi) : hi;
        any = true;
    }
    if (!any)
        return std::nullopt;
    // A row or two more than the vertices reach: samples of an edge's pixels lie within a pixel of it.
    // Draws off the target change rows of none of it.
    const int top = std::clamp(static_cast<int>(std::floor(std::clamp(y0, -1e6f, 1e6f))) - 2, 0, height);
    const int bottom = std::clamp(static_cast<int>(std::ceil(std::clamp(y1, -1e6f, 1e6f))) + 2, top, height);
    return PixelRect{0, top, width, bottom - top};
}

QuadBatchReplay::Plan QuadBatchReplay::Prepare(const Record& record, RenderTexture& target) {
    Color32* samples = target.sampleData();
    const std::size_t count = SampleCount(target);
    // The kept result holds only over the picture it was drawn on, at the same size.
    const bool usable = kept_ && target.width() == width_ && target.height() == height_ &&
                        target.antiAliasing() == samples_ && record.parts.size() == record_.parts.size() &&
                        record.shared == record_.shared && after_.size() == count && underneath_.size() == count &&
                        std::memcmp(samples, underneath_.data(), count * sizeof(Color32)) == 0;
    if (!usable) {
        if (kept_)
            Missed();
        kept_ = false;
        underneath_.assign(samples, samples + count);
        return {};
    }
    const std::optional<PixelRect> rows = ChangedRows(record, target.width(), target.height());
    if (!rows) {
        std::memcpy(samples, after_.data(), count * sizeof(Color32));
        misses_ = 0;
        nextRest_ = 1;
        ++replays_;
        return {true, std::nullopt};
    }
    // Outside the changed rows the kept result stands; inside them the target still holds the picture
    // underneath, which is the kept one.
    const std::size_t row = static_cast<std::size_t>(target.width()) * target.antiAliasing();
    const std::size_t head = row * static_cast<std::size_t>(rows->y), tail = row * rows->yMax();
    std::memcpy(samples, after_.data(), head * sizeof(Color32));
    std::memcpy(samples + tail, after_.data() + tail, (count - tail) * sizeof(Color32));
    // Redrawing three quarters of the rows or more saves less than keeping the pictures costs.
    if (rows->height * 4 >= target.height() * 3) {
        Missed();
    } else {
        misses_ = 0;
        nextRest_ = 1;
    }
    ++partial_;
    return {false, rows};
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

void QuadBatchReplay::Keep(Record record, RenderTexture& target, const std::optional<PixelRect>& rows) {
    const Color32* samples = target.sampleData();
    const std::size_t count = SampleCount(target);
    if (underneath_.size() != count) {
        Forget();
        return;
    }
    record_ = std::move(record);
    if (rows && kept_ && after_.size() == count) {
        const std::size_t row = static_cast<std::size_t>(target.width()) * target.antiAliasing();
        const std::size_t head = row * static_cast<std::size_t>(rows->y), tail = row * rows->yMax();
        std::memcpy(after_.data() + head, samples + head, (tail - head) * sizeof(Color32));
    } else {
        after_.assign(samples, samples + count);
    }
    width_ = target.width();
    height_ = target.height();
    samples_ = target.antiAliasing();
    kept_ = true;
}

void QuadBatchReplay::Forget() {
    kept_ = false;
    record_ = {};
    underneath_.clear();
}

}  // namespace engine
