// Bilinear filtering of a flat colour × texel in 16-bit fixed point: channels held as byte × 128, the two
// weights in 1/32768 steps, each blend one rounded high multiply (as SSSE3's mulhrs rounds it). One pixel at a
// time for any processor, eight at a time with AVX2; both take the same steps, so they give the same bytes.
// Within a unit of the float filter: the weights are finer than a byte can show and the three roundings of the
// blends are 1/256 of a unit each.
#pragma once

#include <cstdint>

#include "engine/render/PixelMath.h"

namespace engine::raster_detail {

namespace fixed {

// A weight in 0..1 as 0..32767, truncated (NaN and anything out of range kept within, as the eight-lane
// kernels' min and max keep it).
[[gnu::always_inline]] inline int Weight(float f) {
    const float s = f * 32768.0f;
    return static_cast<int>(s > 0.0f ? (s < 32767.0f ? s : 32767.0f) : 0.0f);
}
// (a × b) / 32768 rounded half up, as mulhrs finds it.
[[gnu::always_inline]] inline int MulHrs(int a, int b) {
    return (((a * b) >> 14) + 1) >> 1;
}
// Bytes a and b blended by weight f, in units of 1/128.
[[gnu::always_inline]] inline int Lerp(int a, int b, int f) {
    return a * 128 + MulHrs((b - a) * 128, f);
}

}  // namespace fixed

// A flat colour ready for the fixed-point filter: each channel in 1/32768 steps (1 as 32767), or none at all where
// the colour is white. Only colours within 0..1 can be held (`usable`); others keep the float filter.
struct FixedColour {
    std::int16_t q[4] = {32767, 32767, 32767, 32767};
    bool white = true;
    bool usable = true;
    std::uint32_t rgbBytes = 0;  // the colour's own rgb as bytes (alpha only: texel rgb counts as 1)

    FixedColour() = default;
    FixedColour(const pixel::F4& c, bool alphaOnly) {
        rgbBytes = pixel::Bits(pixel::ToBytes(c)) & 0x00FFFFFFu;
        for (int k = alphaOnly ? 3 : 0; k < 4; ++k) {
            // Written so that NaN fails too.
            if (!(c[k] >= 0.0f && c[k] <= 1.0f))
                usable = false;
        }
        for (int k = 0; k < 4; ++k) {
            const float v = c[k] >= 0.0f ? (c[k] <= 1.0f ? c[k] : 1.0f) : 0.0f;
            const int scaled = static_cast<int>(v * 32768.0f + 0.5f);
            q[k] = static_cast<std::int16_t>(scaled < 32767 ? scaled : 32767);
        }
        white = alphaOnly ? c[3] == 1.0f : c[0] == 1.0f && c[1] == 1.0f && c[2] == 1.0f && c[3] == 1.0f;
    }
};

// The filtered pixel of texels t00, t10 (one row, left and right) and t01, t11 (the next row) at weights fx, fy
// (0..32767), times the colour. Alpha only: the texels' alpha alone, the colour's rgb kept.
template <bool AlphaOnly>
[[gnu::always_inline]] inline Color32 FilterFixed(std::uint32_t t00, std::uint32_t t10, std::uint32_t t01,
                                                  std::uint32_t t11, int fx, int fy, const FixedColour& colour) {
    std::uint32_t out = 0;
    for (int c = AlphaOnly ? 3 : 0; c < 4; ++c) {
        const int shift = 8 * c;
        auto at = [shift](std::uint32_t t) { return static_cast<int>((t >> shift) & 0xFFu); };
        const int top = fixed::Lerp(at(t00), at(t10), fx);
        const int bottom = fixed::Lerp(at(t01), at(t11), fx);
        int v = top + fixed::MulHrs(bottom - top, fy);
        if (!colour.white)
            v = fixed::MulHrs(v, colour.q[c]);
        out |= static_cast<std::uint32_t>((v + 64) >> 7) << shift;
    }
    if constexpr (AlphaOnly)
        out |= colour.rgbBytes;
    return pixel::FromBits(out);
}

#if COLOURING_PIXELS_AVX2
// FilterFixed on eight pixels at once: texels as 32-bit lanes, weights fx, fy as 0..32767 in 32-bit lanes.
struct FixedLanes {
    __m256i colour;  // the channels' multipliers, four 16-bit lanes a pixel
    bool white;
    __m256i rgbWords;  // the colour's rgb bytes in 16-bit lanes (alpha only)

    [[gnu::target("avx2")]] explicit FixedLanes(const FixedColour& c)
        : colour(_mm256_set1_epi64x(
              static_cast<long long>(static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.q[0])) |
                                     static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.q[1])) << 16 |
                                     static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.q[2])) << 32 |
                                     static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.q[3])) << 48))),
          white(c.white),
          rgbWords(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(c.rgbBytes)), _mm256_setzero_si256())) {}

    // The eight pixels' bytes in 16-bit lanes, in the halves unpacking bytes gives (see pixel::BlendAlpha8Words).
    template <bool AlphaOnly>
    [[gnu::target("avx2"), gnu::always_inline]] void Filter(__m256i t00, __m256i t10, __m256i t01, __m256i t11,
                                                            __m256i fx, __m256i fy, __m256i& lo, __m256i& hi) const {
        // Each pixel's weight in all four of its 16-bit channel lanes, in the order unpacking its bytes gives.
        const __m256i fx2 = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        const __m256i fy2 = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
        lo = Half(_mm256_unpacklo_epi8(t00, zero()), _mm256_unpacklo_epi8(t10, zero()),
                  _mm256_unpacklo_epi8(t01, zero()), _mm256_unpacklo_epi8(t11, zero()), _mm256_unpacklo_epi32(fx2, fx2),
                  _mm256_unpacklo_epi32(fy2, fy2));
        hi = Half(_mm256_unpackhi_epi8(t00, zero()), _mm256_unpackhi_epi8(t10, zero()),
                  _mm256_unpackhi_epi8(t01, zero()), _mm256_unpackhi_epi8(t11, zero()), _mm256_unpackhi_epi32(fx2, fx2),
                  _mm256_unpackhi_epi32(fy2, fy2));
        if constexpr (AlphaOnly) {
            lo = KeepAlpha(lo);
            hi = KeepAlpha(hi);
        }
    }

    // The second blend of FilterFixed and the colour, on the first blends of two texel rows (channels in 1/128 units,
    // in 16-bit lanes) at weight fy (0..32767 in every lane): the pixels' bytes, still in 16-bit lanes.
    template <bool AlphaOnly>
    [[gnu::target("avx2"), gnu::always_inline]] __m256i Blend(__m256i top, __m256i bottom, __m256i fy) const {
        const __m256i v = Bytes(_mm256_add_epi16(top, _mm256_mulhrs_epi16(_mm256_sub_epi16(bottom, top), fy)));
        if constexpr (AlphaOnly)
            return KeepAlpha(v);
        return v;
    }

  private:
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i zero() { return _mm256_setzero_si256(); }
    // Fixed::Lerp on 16-bit channel lanes.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i Lerp(__m256i a, __m256i b, __m256i f) {
        const __m256i a7 = _mm256_slli_epi16(a, 7);
        return _mm256_add_epi16(a7, _mm256_mulhrs_epi16(_mm256_sub_epi16(_mm256_slli_epi16(b, 7), a7), f));
    }
    [[gnu::target("avx2"), gnu::always_inline]] __m256i Half(__m256i t00, __m256i t10, __m256i t01, __m256i t11,
                                                             __m256i fx, __m256i fy) const {
        const __m256i top = Lerp(t00, t10, fx);
        const __m256i bottom = Lerp(t01, t11, fx);
        return Bytes(_mm256_add_epi16(top, _mm256_mulhrs_epi16(_mm256_sub_epi16(bottom, top), fy)));
    }
    // A filtered value times the colour, rounded to a byte.
    [[gnu::target("avx2"), gnu::always_inline]] __m256i Bytes(__m256i v) const {
        if (!white)
            v = _mm256_mulhrs_epi16(v, colour);
        return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(64)), 7);
    }
    // Alpha only: the colour's own rgb beside the filtered alpha.
    [[gnu::target("avx2"), gnu::always_inline]] __m256i KeepAlpha(__m256i v) const {
        return _mm256_or_si256(_mm256_and_si256(v, _mm256_set1_epi64x(0x00FF000000000000LL)), rgbWords);
    }
};

// FloorToInt lane by lane, as the other kernels find it.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i FloorLanes(__m256 v) {
    const __m256 clamped = _mm256_min_ps(_mm256_max_ps(v, _mm256_set1_ps(-1e9f)), _mm256_set1_ps(1e9f));
    const __m256i i = _mm256_cvttps_epi32(clamped);
    return _mm256_add_epi32(i, _mm256_castps_si256(_mm256_cmp_ps(_mm256_cvtepi32_ps(i), clamped, _CMP_GT_OQ)));
}
// fixed::Weight of v's fraction above its floor lane by lane.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i WeightLanes(__m256 v, __m256i floor) {
    const __m256 s = _mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(floor)), _mm256_set1_ps(32768.0f));
    // max_ps gives its second operand for a NaN, as Weight's comparisons do.
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(s, _mm256_setzero_ps()), _mm256_set1_ps(32767.0f)));
}

// Texels first, first + 1, second and second + 1 of `row`.
[[gnu::target("avx2"), gnu::always_inline]] inline __m128i PairsOf(const Color32* row, int first, int second) {
    const __m128d low = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first)));
    return _mm_castpd_si128(_mm_loadh_pd(low, reinterpret_cast<const double*>(row + second)));
}

// Texels `at` and `at` + 1 of `row` for eight indices, as eight left and eight right texels (see LoadPairs below).
[[gnu::target("avx2"), gnu::always_inline]] inline void LoadPairs(const Color32* row, __m256i at, __m256i& left,
                                                                  __m256i& right) {
    alignas(32) int i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), at);
    const __m128 p01 = _mm_castsi128_ps(PairsOf(row, i[0], i[1])), p45 = _mm_castsi128_ps(PairsOf(row, i[4], i[5]));
    const __m128 p23 = _mm_castsi128_ps(PairsOf(row, i[2], i[3])), p67 = _mm_castsi128_ps(PairsOf(row, i[6], i[7]));
    const __m256 lo = _mm256_insertf128_ps(_mm256_castps128_ps256(p01), p45, 1);
    const __m256 hi = _mm256_insertf128_ps(_mm256_castps128_ps256(p23), p67, 1);
    left = _mm256_castps_si256(_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)));
    right = _mm256_castps_si256(_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1)));
}

// Texels `at` and `at` + 1 for eight indices from row `a` and from row `b`, as eight left and eight right texels of
// each: pair by pair with plain 64-bit loads, which are quicker than gathers of pairs, each index read once for both
// rows. Pixels 0, 1, 4, 5 go in one register and 2, 3, 6, 7 in another: one shuffle then puts them in order.
[[gnu::target("avx2"), gnu::always_inline]] inline void LoadPairs(const Color32* a, const Color32* b, __m256i at,
                                                                  __m256i& leftA, __m256i& rightA, __m256i& leftB,
                                                                  __m256i& rightB) {
    alignas(32) int i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), at);
    const __m128 a01 = _mm_castsi128_ps(PairsOf(a, i[0], i[1])), a45 = _mm_castsi128_ps(PairsOf(a, i[4], i[5]));
    const __m128 a23 = _mm_castsi128_ps(PairsOf(a, i[2], i[3])), a67 = _mm_castsi128_ps(PairsOf(a, i[6], i[7]));
    const __m128 b01 = _mm_castsi128_ps(PairsOf(b, i[0], i[1])), b45 = _mm_castsi128_ps(PairsOf(b, i[4], i[5]));
    const __m128 b23 = _mm_castsi128_ps(PairsOf(b, i[2], i[3])), b67 = _mm_castsi128_ps(PairsOf(b, i[6], i[7]));
    const __m256 loA = _mm256_insertf128_ps(_mm256_castps128_ps256(a01), a45, 1);
    const __m256 hiA = _mm256_insertf128_ps(_mm256_castps128_ps256(a23), a67, 1);
    const __m256 loB = _mm256_insertf128_ps(_mm256_castps128_ps256(b01), b45, 1);
    const __m256 hiB = _mm256_insertf128_ps(_mm256_castps128_ps256(b23), b67, 1);
    leftA = _mm256_castps_si256(_mm256_shuffle_ps(loA, hiA, _MM_SHUFFLE(2, 0, 2, 0)));
    rightA = _mm256_castps_si256(_mm256_shuffle_ps(loA, hiA, _MM_SHUFFLE(3, 1, 3, 1)));
    leftB = _mm256_castps_si256(_mm256_shuffle_ps(loB, hiB, _MM_SHUFFLE(2, 0, 2, 0)));
    rightB = _mm256_castps_si256(_mm256_shuffle_ps(loB, hiB, _MM_SHUFFLE(3, 1, 3, 1)));
}
#endif

}  // namespace engine::raster_detail
