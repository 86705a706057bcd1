// Per-pixel arithmetic of the rasterizer: a colour held as four floats in one vector register, its rounding
// to bytes, and blending bytes into the target in integer steps. Every function gives exactly the result of
// the plain scalar formulas in RasterTypes.h (same float operations in the same order, lane by lane), so the
// fast kernels and the generic path draw the same pixels.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"
#include "engine/render/TextureSampler.h"

#if defined(__SSE2__) && !defined(COLOURING_SCALAR_PIXELS)
#include <emmintrin.h>
#define COLOURING_PIXELS_SSE2 1
#endif
// Wider kernels are compiled for AVX2 function by function and chosen while running, so the build stays for any
// x86-64 processor.
#if COLOURING_PIXELS_SSE2 && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define COLOURING_PIXELS_AVX2 1
#endif

namespace engine::pixel {

// A sample seen as one 32-bit word (the compiler is told that it aliases Color32).
typedef std::uint32_t Word __attribute__((may_alias));

// r, g, b, a in lanes 0..3 (GCC vector extension; every operation is IEEE single precision per lane).
using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline F4 Load(const Color& c) {
    return F4{c.r, c.g, c.b, c.a};
}
[[gnu::always_inline]] inline F4 Splat(float v) {
    return F4{v, v, v, v};
}

inline std::uint32_t Bits(Color32 c) {
    return std::bit_cast<std::uint32_t>(c);
}
inline Color32 FromBits(std::uint32_t u) {
    return std::bit_cast<Color32>(u);
}

// A texel as 0..1 floats: the same values as ToColor (the correctly rounded quotients b / 255).
[[gnu::always_inline]] inline F4 ToF4(Color32 c) {
#if COLOURING_PIXELS_SSE2
    const __m128i zero = _mm_setzero_si128();
    __m128i q = _mm_cvtsi32_si128(static_cast<int>(Bits(c)));
    q = _mm_unpacklo_epi16(_mm_unpacklo_epi8(q, zero), zero);
    return reinterpret_cast<F4>(_mm_div_ps(_mm_cvtepi32_ps(q), _mm_set1_ps(255.0f)));
#else
    const float* t = kByteToFloat.values;
    return F4{t[c.r], t[c.g], t[c.b], t[c.a]};
#endif
}

// TextureSampler::FloorToInt: clamped to ±1e9 (NaN to -1e9), then rounded down.
[[gnu::always_inline]] inline int FloorToInt(float f) {
#if COLOURING_PIXELS_SSE2
    // maxss gives its second operand when the first is NaN.
    const __m128 c = _mm_min_ss(_mm_max_ss(_mm_set_ss(f), _mm_set_ss(-1e9f)), _mm_set_ss(1e9f));
    const int i = _mm_cvttss_si32(c);
    return i - (static_cast<float>(i) > _mm_cvtss_f32(c) ? 1 : 0);
#else
    return TextureSampler::FloorToInt(f);
#endif
}

// Clamped to 0..1, scaled to 0..255 and rounded, as raster_detail::ToByte does channel by channel.
[[gnu::always_inline]] inline Color32 ToBytes(F4 v) {
#if COLOURING_PIXELS_SSE2
    // max(NaN, 0) is 0 here where the scalar clamp keeps NaN, but both round to byte 0.
    __m128 c = _mm_min_ps(_mm_max_ps(reinterpret_cast<__m128>(v), _mm_setzero_ps()), _mm_set1_ps(1.0f));
    c = _mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f));
    __m128i q = _mm_cvttps_epi32(c);  // 0..255 in each lane
    q = _mm_packs_epi32(q, q);
    q = _mm_packus_epi16(q, q);
    return FromBits(static_cast<std::uint32_t>(_mm_cvtsi128_si32(q)));
#else
    const F4 zero = Splat(0.0f), one = Splat(1.0f);
    v = v < zero ? zero : (v > one ? one : v);
    v = v * Splat(255.0f) + Splat(0.5f);
    return Color32(static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
                   static_cast<std::uint8_t>(v[3]));
#endif
}

inline Color32 ToBytes(const Color& c) {
    return ToBytes(Load(c));
}

#if COLOURING_PIXELS_SSE2
// ToBytes of four colours, packed side by side as four samples.
[[gnu::always_inline]] inline __m128i ToBytes4(const F4 v[4]) {
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), s255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    __m128i q[4];
    for (int k = 0; k < 4; ++k) {
        __m128 c = _mm_min_ps(_mm_max_ps(reinterpret_cast<__m128>(v[k]), zero), one);
        q[k] = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, s255), half));
    }
    return _mm_packus_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3]));
}

// Alpha-blends four source samples (bytes, side by side) into four target samples: AlphaSource::Over for
// each, which also gives Blend's results for clear (the target stays) and opaque (the source) samples.
[[gnu::always_inline]] inline void BlendAlpha4(Color32* px, __m128i src) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i rgbMask = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i round = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
    auto blend = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i rgb255 = _mm_or_si128(_mm_and_si128(s, rgbMask), alpha255);
        __m128i x =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(rgb255, a), round), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i lo = blend(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(lo, hi));
}
#endif

#if COLOURING_PIXELS_AVX2
inline bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// One half of BlendAlpha8: the samples of `s` over those of `d`, four 16-bit channels each.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendAlphaWords(__m256i s, __m256i d) {
    const __m256i rgbMask = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i alpha255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i round = _mm256_set1_epi16(128), full = _mm256_set1_epi16(255);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i rgb255 = _mm256_or_si256(_mm256_and_si256(s, rgbMask), alpha255);
    const __m256i x = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(rgb255, a), round),
                                       _mm256_mullo_epi16(d, _mm256_sub_epi16(full, a)));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// BlendAlpha4 on eight samples (each half of the register is blended as BlendAlpha4 blends four). Eight clear
// samples leave the pixels as they are and eight opaque ones replace them, which is what the blend gives them
// too, so both skip it (large parts of most sprites are one or the other).
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendAlpha8(Color32* px, __m256i src) {
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i alpha = _mm256_and_si256(src, alphaBits);
    if (_mm256_testz_si256(alpha, alpha))
        return;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBits)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), src);
        return;
    }
    const __m256i zero = _mm256_setzero_si256();
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px));
    const __m256i lo = BlendAlphaWords(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(dst, zero));
    const __m256i hi = BlendAlphaWords(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(dst, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), _mm256_packus_epi16(lo, hi));
}

// BlendAlpha8 on eight samples given as their bytes in 16-bit lanes, the halves unpacking bytes gives (low: pixels
// 0, 1, 4, 5; high: 2, 3, 6, 7): they are blended without being packed and unpacked again.
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendAlpha8Words(Color32* px, __m256i lo, __m256i hi) {
    const __m256i alphaWords = _mm256_set1_epi64x(0x00FF000000000000LL);
    const __m256i any = _mm256_and_si256(_mm256_or_si256(lo, hi), alphaWords);
    if (_mm256_testz_si256(any, any))
        return;
    const __m256i both = _mm256_and_si256(_mm256_and_si256(lo, hi), alphaWords);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi64(both, alphaWords)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), _mm256_packus_epi16(lo, hi));
        return;
    }
    const __m256i zero = _mm256_setzero_si256();
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px));
    const __m256i blendedLo = BlendAlphaWords(lo, _mm256_unpacklo_epi8(dst, zero));
    const __m256i blendedHi = BlendAlphaWords(hi, _mm256_unpackhi_epi8(dst, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), _mm256_packus_epi16(blendedLo, blendedHi));
}
#endif

// x / 255 rounded to nearest, exact for x in 0..65535.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A source colour prepared for alpha blending: its channels times its alpha (alpha × 255 in the alpha
// channel), so that each blend is rgb = (src * a + dst * k) / 255 and alpha = a + dst.a * k / 255 with
// k = 255 - a (a + x / 255 rounds as (255 a + x) / 255: a is whole). Four 16-bit lanes of a vector register,
// or two lanes of a 32-bit word each.
struct AlphaSource {
#if COLOURING_PIXELS_SSE2
    __m128i premultiplied, k;
    explicit AlphaSource(Color32 s) {
        const __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Bits(s))), _mm_setzero_si128());
        const __m128i a = _mm_shufflelo_epi16(c, 0xFF);
        const __m128i rgb255 = _mm_or_si128(_mm_and_si128(c, _mm_set_epi16(0, 0, 0, 0, 0, -1, -1, -1)),
                                            _mm_set_epi16(0, 0, 0, 0, 255, 0, 0, 0));
        // The rounding's + 128 is folded in (products stay below 65025, sums below 2^16).
        premultiplied = _mm_add_epi16(_mm_mullo_epi16(rgb255, a), _mm_set1_epi16(128));
        k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    }
    [[gnu::always_inline]] std::uint32_t Over(std::uint32_t d) const {
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), _mm_setzero_si128());
        __m128i x = _mm_add_epi16(premultiplied, _mm_mullo_epi16(dst, k));
        x = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(x, x)));
    }
#else
    std::uint32_t rb = 0, ga = 0, k = 0;
    explicit AlphaSource(Color32 s) {
        const std::uint32_t a = s.a;
        rb = (s.r * a) | ((s.b * a) << 16);
        ga = (s.g * a) | ((255 * a) << 16);
        k = 255 - a;
    }
    [[gnu::always_inline]] std::uint32_t Over(std::uint32_t d) const {
        std::uint32_t x = rb + (d & 0x00FF00FFu) * k + 0x00800080u;
        std::uint32_t y = ga + ((d >> 8) & 0x00FF00FFu) * k + 0x00800080u;
        x = ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        y = ((y + ((y >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        return x | (y << 8);
    }
#endif
};

// dst + src * a / 255 per colour channel and dst.a + a, each clamped at 255.
inline std::uint32_t AddOver(std::uint32_t d, Color32 s) {
    const std::uint32_t a = s.a;
    auto add = [](std::uint32_t dst, std::uint32_t v) { return dst + v > 255 ? 255u : dst + v; };
    const Color32 dc = FromBits(d);
    return Bits(Color32(
        static_cast<std::uint8_t>(add(dc.r, Div255(s.r * a))), static_cast<std::uint8_t>(add(dc.g, Div255(s.g * a))),
        static_cast<std::uint8_t>(add(dc.b, Div255(s.b * a))), static_cast<std::uint8_t>(add(dc.a, a))));
}

// Multiply (dst × (src·a + 1 − a)) and screen (dst + src·a·(1 − dst)) per colour channel; alpha as alpha blending.
template <BlendMode B>
inline std::uint32_t TintOver(std::uint32_t d, Color32 s) {
    const std::uint32_t a = s.a;
    const Color32 dc = FromBits(d);
    auto channel = [a](std::uint32_t dst, std::uint32_t src) -> std::uint8_t {
        if constexpr (B == BlendMode::Multiply)
            return static_cast<std::uint8_t>(Div255(dst * (255 - Div255(a * (255 - src)))));
        else
            return static_cast<std::uint8_t>(dst + Div255(Div255(src * a) * (255 - dst)));
    };
    return Bits(Color32(channel(dc.r, s.r), channel(dc.g, s.g), channel(dc.b, s.b),
                        static_cast<std::uint8_t>(a + Div255(dc.a * (255 - a)))));
}

// Additive, multiply or screen: the modes whose result always depends on the destination.
template <BlendMode B>
[[gnu::always_inline]] inline std::uint32_t CombineOver(std::uint32_t d, Color32 s) {
    if constexpr (B == BlendMode::Additive)
        return AddOver(d, s);
    else
        return TintOver<B>(d, s);
}

// Writes `count` samples of one colour (with wide stores: the compiler leaves this loop as it is).
inline void FillWords(Color32* px, std::size_t count, Color32 s) {
    Word* out = reinterpret_cast<Word*>(px);
    const std::uint32_t v = Bits(s);
    std::size_t i = 0;
#if COLOURING_PIXELS_SSE2
    const __m128i wide = _mm_set1_epi32(static_cast<int>(v));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), wide);
#endif
    for (; i < count; ++i)
        out[i] = v;
}

// Blends one source colour (already in bytes) into one sample, as the blend mode says.
template <BlendMode B>
[[gnu::always_inline]] inline void Blend(Color32& d, Color32 s) {
    if constexpr (B == BlendMode::Replace) {
        d = s;
    } else if constexpr (B == BlendMode::Alpha) {
        if (s.a == 0)
            return;
        if (s.a == 255) {
            d = s;
            return;
        }
        d = FromBits(AlphaSource(s).Over(Bits(d)));
    } else {
        if (s.a == 0)
            return;
        d = FromBits(CombineOver<B>(Bits(d), s));
    }
}

// Blends one source colour into the samples of a pixel that `mask` names (every sample: ~0u).
template <BlendMode B, int N>
[[gnu::always_inline]] inline void BlendSamples(Color32* px, Color32 s, std::uint32_t mask) {
    Word* w = reinterpret_cast<Word*>(px);
    if (B == BlendMode::Replace || (B == BlendMode::Alpha && s.a == 255)) {
        for (int i = 0; i < N; ++i)
            if (mask & (1u << i))
                w[i] = Bits(s);
        return;
    }
    if (s.a == 0)
        return;
    if constexpr (B == BlendMode::Alpha) {
        const AlphaSource src(s);
        for (int i = 0; i < N; ++i)
            if (mask & (1u << i))
                w[i] = src.Over(w[i]);
    } else {
        for (int i = 0; i < N; ++i)
            if (mask & (1u << i))
                w[i] = CombineOver<B>(w[i], s);
    }
}

// Blends into a fully covered pixel of N samples. Opaque and clear sources need no reading; samples that are
// all alike (the usual case away from edges) are blended once and copied.
template <BlendMode B, int N>
[[gnu::always_inline]] inline void BlendPixel(Color32* px, Color32 s) {
    if constexpr (N == 1) {
        Blend<B>(*px, s);
    } else {
        Word* w = reinterpret_cast<Word*>(px);
        if (B == BlendMode::Replace || (B == BlendMode::Alpha && s.a == 255)) {
            for (int i = 0; i < N; ++i)
                w[i] = Bits(s);
            return;
        }
        if (s.a == 0)
            return;
        bool same = true;
        for (int i = 1; i < N; ++i)
            same &= w[i] == w[0];
        if (same) {
            Blend<B>(px[0], s);
            for (int i = 1; i < N; ++i)
                w[i] = w[0];
        } else {
            BlendSamples<B, N>(px, s, ~0u);
        }
    }
}

// Blends into the samples of a pixel that `mask` names.
template <BlendMode B, int N>
[[gnu::always_inline]] inline void BlendMasked(Color32* px, Color32 s, std::uint32_t mask) {
    BlendSamples<B, N>(px, s, mask);
}

// One colour over `count` samples in a row (a flat, untextured run). The blend is a function of the
// destination alone, so runs of equal destinations (a cleared background) reuse the last result.
template <BlendMode B>
inline void BlendConstant(Color32* px, std::size_t count, Color32 s) {
    if (B != BlendMode::Replace && s.a == 0)
        return;
    if (B == BlendMode::Replace || (B == BlendMode::Alpha && s.a == 255)) {
        FillWords(px, count, s);
        return;
    }
    Word* out = reinterpret_cast<Word*>(px);
    std::uint32_t lastIn = ~Bits(px[0]), lastOut = 0;
    if constexpr (B == BlendMode::Alpha) {
        const AlphaSource src(s);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t d = out[i];
            if (d != lastIn) {
                lastIn = d;
                lastOut = src.Over(d);
            }
            out[i] = lastOut;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t d = out[i];
            if (d != lastIn) {
                lastIn = d;
                lastOut = CombineOver<B>(d, s);
            }
            out[i] = lastOut;
        }
    }
}

}  // namespace engine::pixel
