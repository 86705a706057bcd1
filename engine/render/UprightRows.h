// What the upright fixed-point bilinear kernel keeps over a draw's rows. An upright picture maps every target column
// to the same texel columns and weights on every row, and neighbouring target rows mostly read the same texel rows:
// so each target column's texel columns and weight are found once (eight columns a group, groups at multiples of
// eight target columns), each texel row is filtered across them once (the top and bottom blends of FilterFixed, in
// 16-bit channel lanes) and each target row only blends two filtered rows. Column u is the row's u at column 0 plus
// the column times u's step, so it does not depend on where a run starts.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/render/FixedBilinear.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextureSampler.h"

namespace engine::raster_detail {

#if COLOURING_PIXELS_AVX2

// Eight target columns' texels and weights.
struct alignas(32) ColumnGroup {
    __m256i first;               // side by side: offsets 0..7 from `start`; otherwise the left texel columns
    __m256i second;              // the right texel columns (unused side by side)
    __m256i weightLo, weightHi;  // each column's weight in its four channel lanes, in the order unpacking gives
    int start = 0;
    bool sideBySide = false;  // both texels of every column within start .. start + 8
    bool pairs = false;       // each right texel column just after its left one
};

// One texel row filtered across eight target columns: their channels in 1/128 units, in unpacking's order.
struct alignas(32) FilteredGroup {
    __m256i lo, hi;
};

// The column u of an upright run, and how it maps to texels: what the column groups depend on.
struct ColumnKey {
    float uRow = 0, du = 0, scale = 0, offset = 0;
    int width = 0;
    bool repeat = false;
    // Bit for bit (a NaN step is a key like any other).
    bool operator==(const ColumnKey& o) const {
        auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
        return bits(uRow) == bits(o.uRow) && bits(du) == bits(o.du) && bits(scale) == bits(o.scale) &&
               bits(offset) == bits(o.offset) && width == o.width && repeat == o.repeat;
    }
};

class UprightRows {
  public:
    // The column groups g0 .. g1 - 1 for `key` (found afresh when the key changes, then only those not found yet).
    [[gnu::target("avx2")]] const ColumnGroup* Columns(const ColumnKey& key, const TextureSampler& sampler, int g0,
                                                       int g1) {
        if (!(key == key_) || !haveColumns_) {
            key_ = key;
            haveColumns_ = true;
            columnsLo_ = columnsHi_ = 0;
            for (Slot& s : slots_)
                s.row = nullptr;
        }
        if (static_cast<int>(columns_.size()) < g1)
            columns_.resize(static_cast<std::size_t>(g1));
        int ranges[2][2];
        const int n = Missing(columnsLo_, columnsHi_, g0, g1, ranges);
        for (int r = 0; r < n; ++r)
            for (int g = ranges[r][0]; g < ranges[r][1]; ++g)
                MakeColumns(sampler, g, columns_[static_cast<std::size_t>(g)]);
        return columns_.data();
    }

    // Texel rows `a` and `b` filtered across the column groups g0 .. g1 - 1 (found by Columns just before).
    [[gnu::target("avx2")]] void Filtered(const Color32* a, const Color32* b, int g0, int g1, const FilteredGroup*& top,
                                          const FilteredGroup*& bottom) {
        Slot* holdsB = nullptr;
        for (Slot& s : slots_)
            if (s.row == b)
                holdsB = &s;
        Slot& sa = SlotFor(a, holdsB);
        Filter(sa, g0, g1);
        Slot& sb = SlotFor(b, &sa);
        Filter(sb, g0, g1);
        sa.used = sb.used = ++clock_;
        top = sa.groups.data();
        bottom = sb.groups.data();
    }

  private:
    struct Slot {
        const Color32* row = nullptr;
        int lo = 0, hi = 0;
        unsigned used = 0;
        std::vector<FilteredGroup> groups;
    };

    // The groups of g0 .. g1 outside the found range lo .. hi (up to two ranges, as from, to pairs), which then
    // takes them in. Returns how many ranges.
    static int Missing(int& lo, int& hi, int g0, int g1, int (&ranges)[2][2]) {
        int n = 0;
        if (lo >= hi) {
            ranges[n][0] = g0;
            ranges[n++][1] = g1;
            lo = g0;
            hi = g1;
            return n;
        }
        if (g0 < lo) {
            ranges[n][0] = g0;
            ranges[n++][1] = lo;
            lo = g0;
        }
        if (g1 > hi) {
            ranges[n][0] = hi;
            ranges[n++][1] = g1;
            hi = g1;
        }
        return n;
    }

    // The slot holding `row`, or the one least recently used (other than `keep`) emptied for it.
    Slot& SlotFor(const Color32* row, const Slot* keep) {
        for (Slot& s : slots_)
            if (s.row == row)
                return s;
        Slot* oldest = nullptr;
        for (Slot& s : slots_)
            if (&s != keep && (!oldest || s.used < oldest->used))
                oldest = &s;
        oldest->row = row;
        oldest->lo = oldest->hi = 0;
        return *oldest;
    }

    [[gnu::target("avx2")]] void Filter(Slot& s, int g0, int g1) {
        if (static_cast<int>(s.groups.size()) < g1)
            s.groups.resize(static_cast<std::size_t>(g1));
        const Color32* row = s.row;
        int ranges[2][2];
        const int n = Missing(s.lo, s.hi, g0, g1, ranges);
        for (int r = 0; r < n; ++r)
            for (int g = ranges[r][0]; g < ranges[r][1]; ++g)
                FilterGroup(row, columns_[static_cast<std::size_t>(g)], s.groups[static_cast<std::size_t>(g)]);
    }

    // FilterFixed's blend across a row (fixed::Lerp of the left and right texels) for eight columns.
    [[gnu::target("avx2"), gnu::always_inline]] static void FilterGroup(const Color32* row, const ColumnGroup& c,
                                                                        FilteredGroup& out) {
        __m256i left, right;
        if (c.sideBySide) {
            left = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + c.start)),
                                               c.first);
            right = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + c.start + 1)),
                                                c.first);
        } else if (c.pairs) {
            LoadPairs(row, c.first, left, right);
        } else {
            const int* words = reinterpret_cast<const int*>(row);
            left = _mm256_i32gather_epi32(words, c.first, 4);
            right = _mm256_i32gather_epi32(words, c.second, 4);
        }
        const __m256i zero = _mm256_setzero_si256();
        out.lo = Lerp(_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero), c.weightLo);
        out.hi = Lerp(_mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero), c.weightHi);
    }

    // fixed::Lerp on 16-bit channel lanes.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i Lerp(__m256i a, __m256i b, __m256i f) {
        const __m256i a7 = _mm256_slli_epi16(a, 7);
        return _mm256_add_epi16(a7, _mm256_mulhrs_epi16(_mm256_sub_epi16(_mm256_slli_epi16(b, 7), a7), f));
    }

    // Group g's columns as the one-pixel path finds them: u, its texel position, floor, weight and wrapped columns.
    [[gnu::target("avx2")]] void MakeColumns(const TextureSampler& sampler, int g, ColumnGroup& c) const {
        const __m256i x = _mm256_add_epi32(_mm256_set1_epi32(8 * g), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256 u =
            _mm256_add_ps(_mm256_set1_ps(key_.uRow), _mm256_mul_ps(_mm256_cvtepi32_ps(x), _mm256_set1_ps(key_.du)));
        const __m256 su = _mm256_sub_ps(
            _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(u, _mm256_set1_ps(key_.scale)), _mm256_set1_ps(key_.offset)),
                          _mm256_set1_ps(static_cast<float>(key_.width))),
            _mm256_set1_ps(0.5f));
        const __m256i xi = FloorLanes(su);
        const __m256i fx = WeightLanes(su, xi);
        const __m256i fx2 = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        c.weightLo = _mm256_unpacklo_epi32(fx2, fx2);
        c.weightHi = _mm256_unpackhi_epi32(fx2, fx2);
        const int w = key_.width;
        const __m256i zero = _mm256_setzero_si256();
        const __m256i outside =
            _mm256_or_si256(_mm256_cmpgt_epi32(zero, xi), _mm256_cmpgt_epi32(xi, _mm256_set1_epi32(w - 2)));
        const int x0 = _mm256_cvtsi256_si32(xi);
        if (_mm256_testz_si256(outside, outside)) {
            const __m256i idx = _mm256_sub_epi32(xi, _mm256_set1_epi32(x0));
            const __m256i apart =
                _mm256_or_si256(_mm256_cmpgt_epi32(zero, idx), _mm256_cmpgt_epi32(idx, _mm256_set1_epi32(7)));
            c.start = x0;
            c.sideBySide = x0 + 9 <= w && _mm256_testz_si256(apart, apart);
            c.pairs = !c.sideBySide;
            c.first = c.sideBySide ? idx : xi;
            c.second = _mm256_add_epi32(xi, _mm256_set1_epi32(1));
            return;
        }
        alignas(32) int columns[8], left[8], right[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(columns), xi);
        for (int k = 0; k < 8; ++k) {
            left[k] = sampler.WrapX(columns[k]);
            right[k] = sampler.WrapX(columns[k] + 1);
        }
        c.start = 0;
        c.sideBySide = c.pairs = false;
        c.first = _mm256_load_si256(reinterpret_cast<const __m256i*>(left));
        c.second = _mm256_load_si256(reinterpret_cast<const __m256i*>(right));
    }

    ColumnKey key_;
    bool haveColumns_ = false;
    int columnsLo_ = 0, columnsHi_ = 0;
    std::vector<ColumnGroup> columns_;
    Slot slots_[2];
    unsigned clock_ = 0;
};

#endif

}  // namespace engine::raster_detail
