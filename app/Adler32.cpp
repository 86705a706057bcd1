/*
 * Keeps the two Adler-32 sums in plain 32-bit integers and reduces them modulo the base only once
 * per run, a run being short enough that neither can overflow. With SSE2 the whole 16-byte blocks
 * of a run are summed as vectors and the byte loop takes the remainder; without it the byte loop
 * takes the entire run.
 */
#include "app/Adler32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app {
namespace {

constexpr std::uint32_t kBase = 65521;
// The most bytes whose sums cannot overflow 32 bits before they are reduced (zlib's NMAX).
constexpr std::size_t kMaxRun = 5552;

void AddBytes(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        a += data[i];
        b += a;
    }
}

#if defined(__SSE2__)
std::uint32_t Sum32(__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

// `blocks` blocks of 16 bytes: over a block a gains the bytes' sum and b gains 16 × a before it plus each byte
// weighted by 16 down to 1.
void AddBlocks(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* data, std::size_t blocks) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i sums = zero, sumsBefore = zero, weighted = zero;
    for (std::size_t k = 0; k < blocks; ++k, data += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
        // Taken before this block's bytes join `sums`: a block's sum reaches b 16 times for each
        // block after it, not for its own.
        sumsBefore = _mm_add_epi32(sumsBefore, sums);
        sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
    }
    // b comes first because it needs a as it was before these blocks.
    b += a * static_cast<std::uint32_t>(16 * blocks) + 16 * Sum32(sumsBefore) + Sum32(weighted);
    a += Sum32(sums);
}
#endif

}  // namespace

std::uint32_t Adler32(std::uint32_t adler, const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
    while (size > 0) {
        std::size_t run = size < kMaxRun ? size : kMaxRun;
        size -= run;
#if defined(__SSE2__)
        // A full run of 5552 bytes is exactly 347 blocks, so only a shorter last run can leave
        // bytes, at most 15, to the loop.
        const std::size_t blocks = run / 16;
        AddBlocks(a, b, data, blocks);
        data += blocks * 16;
        run -= blocks * 16;
#endif
        AddBytes(a, b, data, run);
        data += run;
        a %= kBase;
        b %= kBase;
    }
    return (b << 16) | a;
}

}  // namespace app
