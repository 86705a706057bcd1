// Texel rows of one draw as floats (b / 255, as pixel::ToF4 gives them), channel by channel, for the bilinear
// kernel that reads eight pixels' texels at once. A few rows are kept: neighbouring target rows read the same
// texel rows, and each row is converted only over the columns the draw has needed so far.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelMath.h"

namespace engine::raster_detail {

#if COLOURING_PIXELS_AVX2
using pixel::HasAvx2;
#endif

class FloatTexelRows {
  public:
    // One texel row as floats: channel c of column x at values[c * stride + x], valid for columns lo..hi-1.
    struct Row {
        const Color32* texels = nullptr;
        int lo = 0, hi = 0;
        std::uint64_t used = 0;
        std::vector<float> values;
    };
    // Room after the last column: eight-wide reads from a column near the end stay inside each channel's row.
    static constexpr int kPadding = 16;

    // The kept row for `texels` (a row of `width` texels), or a free or the least recently used one that is not
    // `keep` made over to it.
    Row& For(const Color32* texels, int width, const Row* keep) {
        if (width != width_) {
            for (Row& r : rows_)
                r = Row{};
            width_ = width;
        }
        ++clock_;
        Row* pick = nullptr;
        for (Row& r : rows_) {
            if (r.texels == texels) {
                r.used = clock_;
                return r;
            }
            if (&r != keep && (!pick || r.used < pick->used))
                pick = &r;
        }
        pick->texels = texels;
        pick->lo = pick->hi = 0;
        pick->used = clock_;
        if (pick->values.empty())
            pick->values.assign(static_cast<std::size_t>(stride()) * 4, 0.0f);
        return *pick;
    }
    int stride() const { return width_ + kPadding; }

#if COLOURING_PIXELS_AVX2
    // Makes columns lo..hi-1 of `row` valid (0 <= lo < hi <= width).
    [[gnu::target("avx2")]] void Cover(Row& row, int lo, int hi) const {
        if (lo >= row.lo && hi <= row.hi)
            return;
        if (row.lo == row.hi) {
            Convert(row, lo, hi);
            row.lo = lo;
            row.hi = hi;
            return;
        }
        if (lo < row.lo) {
            Convert(row, lo, row.lo);
            row.lo = lo;
        }
        if (hi > row.hi) {
            Convert(row, row.hi, hi);
            row.hi = hi;
        }
    }

  private:
    [[gnu::target("avx2")]] void Convert(Row& row, int lo, int hi) const {
        float* out = row.values.data();
        const std::size_t s = static_cast<std::size_t>(stride());
        const __m256i byte = _mm256_set1_epi32(0xFF);
        int x = lo;
        for (; x + 8 <= hi; x += 8) {
            const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.texels + x));
            for (int c = 0; c < 4; ++c) {
                const __m256i v = _mm256_and_si256(_mm256_srli_epi32(t, 8 * c), byte);
                _mm256_storeu_ps(out + c * s + x, pixel::ByteLanesToUnit(v));
            }
        }
        for (; x < hi; ++x) {
            const Color32 t = row.texels[x];
            const std::uint8_t channel[4] = {t.r, t.g, t.b, t.a};
            for (int c = 0; c < 4; ++c)
                out[c * s + x] = static_cast<float>(channel[c]) / 255.0f;
        }
    }
#endif

  private:
    Row rows_[3];
    int width_ = -1;
    std::uint64_t clock_ = 0;
};

}  // namespace engine::raster_detail
