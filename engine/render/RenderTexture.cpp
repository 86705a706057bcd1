/*
 * Keeps the picture in up to two buffers, the pixels that are read and, with more than one sample
 * a pixel, the samples that are drawn, and moves it between them as late as it can. sampleData
 * brings the samples up to date before drawing, SamplesWritten then asks for a resolve, and
 * PrepareForRead makes it at the next read. The flags and pending clears say which side is newer,
 * so a method that changes one side must leave them true for the other. With one sample a pixel,
 * drawing goes straight into the pixels.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The rounded mean of each pixel's N samples, for pixels [begin, end).
template <int N>
void Resolve(const Color32* in, Color32* out, std::size_t begin, std::size_t end) {
    // The shift divides by N, and adding N / 2 first rounds halves up: four samples that sum to 10
    // give (10 + 2) >> 2 = 3.
    constexpr int kShift = N == 8 ? 3 : N == 4 ? 2 : 1;
    in += begin * N;
#if COLOURING_PIXELS_SSE2
    // Channel sums in 16-bit lanes: the samples two at a time, then the two halves added.
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(N / 2);
    for (std::size_t p = begin; p < end; ++p, in += N) {
        __m128i sum = zero;
        if constexpr (N == 2) {
            // Two samples are 8 bytes, so 8 are loaded: a 16-byte load would run past the buffer
            // at the last pixel.
            sum = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in)), zero);
        } else {
            for (int s = 0; s < N; s += 4) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + s));
                // A 16-bit lane has room to spare: eight samples of 255 plus the rounding term
                // make 2044.
                sum = _mm_add_epi16(sum, _mm_add_epi16(_mm_unpacklo_epi8(v, zero), _mm_unpackhi_epi8(v, zero)));
            }
        }
        // After this the low four lanes hold the channel sums of the whole pixel. The upper four
        // keep leftovers, which the final 32-bit extract drops.
        sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, half), kShift);
        out[p] = pixel::FromBits(static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum))));
    }
#else
    for (std::size_t p = begin; p < end; ++p, in += N) {
        int r = 0, g = 0, b = 0, a = 0;
        for (int s = 0; s < N; ++s) {
            r += in[s].r;
            g += in[s].g;
            b += in[s].b;
            a += in[s].a;
        }
        auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + N / 2) >> kShift); };
        out[p] = Color32(mean(r), mean(g), mean(b), mean(a));
    }
#endif
}

// A size a render target may have: sides up to kMaxSide. Anything else is refused with a logged error and
// gives a target of no pixels, which draws nothing.
bool Allowed(int width, int height) {
    if (width >= 0 && height >= 0 && width <= RenderTexture::kMaxSide && height <= RenderTexture::kMaxSide)
        return true;
    Log::Error("RenderTexture", "refused a size of", width, "x", height, "pixels: a side may be 0 to",
               RenderTexture::kMaxSide, "pixels; it has none");
    return false;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    if (Allowed(width, height))
        ResizeStorage(width, height);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, int antiAliasing) {
    return Graphics::AcquireTemporary(width, height, depth, antiAliasing);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
    Graphics::ReleaseTemporary(target);
}

void RenderTexture::SetAntiAliasing(int samples) {
    // Rounds down, so 6 becomes 4, and 0 or a negative count becomes 1. The warning comes before
    // the early return below, so an odd request is logged even when it changes nothing.
    int valid = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
    if (valid != samples)
        Log::Warning("RenderTexture", "unsupported sample count", samples, "using", valid);
    if (valid == samples_)
        return;
    // Samples all of one colour stay so at the new count; otherwise each new sample takes its pixel's colour.
    const std::optional<Color32> uniform = samples_ == 1 ? pendingClear_ : pendingSampleClear_;
    // Must come before the count changes: the resolve reads the old buffer with the old number of
    // samples a pixel.
    if (!uniform)
        PrepareForRead();
    samples_ = valid;
    pendingSampleClear_ = samples_ > 1 ? uniform : std::nullopt;
    // If no clear is pending, the next draw copies the pixels into a new buffer of the new size.
    samplesFollowPixels_ = true;
    resolveNeeded_ = false;
    sampleBuffer_.reset();
    sampleBufferSize_ = 0;
    Touch();
}

void RenderTexture::Resize(int width, int height) {
    // A refused size still drops the old picture and goes on as 0 x 0, so no buffer is left at a
    // size that differs from the target's.
    if (!Allowed(width, height))
        width = height = 0;
    ResizeStorage(width, height);
    pixelsGiven_ = false;
    resolveNeeded_ = false;
    pendingClear_.reset();
    sampleBuffer_.reset();
    sampleBufferSize_ = 0;
    samplesFollowPixels_ = true;
    if (samples_ > 1)
        pendingSampleClear_ = Color32{};  // as the pixels are
}

void RenderTexture::Clear(Color32 color) {
    // In a run of clears the first alone records this, since later ones would name a cleared state
    // and not the samples in the buffer. If the samples were at revision 5, a clear moves to 6 and
    // dropping it to 7, and samplesRevision then answers 5.
    if (!pendingClear_)
        beforeClear_ = samplesRevision();
    Touch();
    pendingClear_ = color;
    if (samples_ > 1)
        pendingSampleClear_ = color;
    resolveNeeded_ = false;
}

void RenderTexture::DiscardPendingClear() {
    // Only a clear whose samples are not made yet can be dropped.
    if (!pendingClear_ || (samples_ > 1 && !pendingSampleClear_))
        return;
    pendingClear_.reset();
    if (samples_ > 1) {
        pendingSampleClear_.reset();
        // The samples as they were: those in the buffer (the pixels follow them), or the pixels themselves.
        const bool samplesMade = sampleBufferSize_ == sampleCount() && !samplesFollowPixels_;
        // Clear cancelled any resolve that was due, so samples found in the buffer ask for one
        // again; the pixels may be older than they are.
        samplesFollowPixels_ = !samplesMade;
        resolveNeeded_ = samplesMade;
    }
    Touch();
    // Taken after Touch, so that it matches revision() until the next change, which ends the match
    // by itself.
    discardedAt_ = revision();
}

void RenderTexture::EnsurePixels() const {
    if (!pixelsGiven_)
        return;
    pixelsGiven_ = false;
    // The remade buffer does not hold the picture; the resolve that ToTexture2D left due puts it
    // back.
    storage().resize(static_cast<size_t>(width()) * height());
}

PixelBuffer& RenderTexture::Pixels() const {
    EnsurePixels();
    return storage();
}

std::shared_ptr<Texture2D> RenderTexture::ToTexture2D() {
    auto texture = std::make_shared<Texture2D>(0, 0, TextureFormat::RGBA32);
    // The pixels can be given away just when the samples can rebuild them: a full-sized buffer, up
    // to date, with no clear waiting. With one sample a pixel they are the sole copy of the
    // picture.
    const bool samplesHoldPicture =
        samples_ > 1 && !pendingSampleClear_ && !samplesFollowPixels_ && sampleBufferSize_ == sampleCount();
    PrepareForRead();
    GiveStorage(*this, *texture, samplesHoldPicture);
    if (samplesHoldPicture) {
        pixelsGiven_ = true;
        resolveNeeded_ = true;  // the colour buffer is made again from the samples
    }
    return texture;
}

void RenderTexture::FillPendingClear() const {
    if (!pendingClear_)
        return;
    const Color32 color = *pendingClear_;
    pendingClear_.reset();
    PixelBuffer& pixels = Pixels();
    pixel::FillWords(pixels.data(), pixels.size(), color);
}

// Ends in one of three ways: the samples are filled with the pending clear, left alone because
// they are current, or copied from the pixels.
void RenderTexture::MakeSamples() {
    const size_t want = sampleCount();
    const bool fresh = sampleBufferSize_ != want;
    const bool zeroFill = pendingSampleClear_ && *pendingSampleClear_ == Color32{};
    if (fresh) {
        sampleBuffer_.reset();
        // A target of no pixels still asks for one entry, because an allocation of zero bytes may
        // return null and would be taken for a failure.
        void* block =
            zeroFill ? std::calloc(want ? want : 1, sizeof(Color32)) : std::malloc((want ? want : 1) * sizeof(Color32));
        if (!block)
            throw std::bad_alloc();
        sampleBuffer_.reset(static_cast<Color32*>(block));
        sampleBufferSize_ = want;
    }
    if (pendingSampleClear_) {
        // The fill is skipped just for a block that calloc has zeroed; a reused buffer still holds
        // the last picture.
        if (!(fresh && zeroFill))
            pixel::FillWords(sampleBuffer_.get(), want, *pendingSampleClear_);
        sampleBackground_ = *pendingSampleClear_;
        // Nothing is drawn on the new background yet. sampleData adds its rectangle afterwards.
        drawn_ = {};
        pendingSampleClear_.reset();
        samplesFollowPixels_ = false;
        return;
    }
    if (!fresh && !samplesFollowPixels_)
        return;
    // The pixels are the source of the copy, so a clear they still wait for has to be made first.
    FillPendingClear();
    Color32* out = sampleBuffer_.get();
    for (const Color32& p : Pixels())
        for (int s = 0; s < samples_; ++s)
            *out++ = p;
    samplesFollowPixels_ = false;
    // Copied pixels may be of any colour, so no background is known and the next resolve reads the
    // whole target.
    sampleBackground_.reset();
}

// Grows one bounding box instead of keeping a list. Boxes {0, 0, 10, 10} and {30, 0, 10, 10} join
// to {0, 0, 40, 10}; the gap is resolved too, which gives the background again. Clipping to the
// target keeps the fill lengths in PrepareForRead from going below zero.
void RenderTexture::MarkDrawn(const PixelRect& writes) {
    const PixelRect inside = writes.Intersect({0, 0, width(), height()});
    if (inside.empty())
        return;
    // An empty box is replaced, not joined, or its corner would stretch the result.
    if (drawn_.empty()) {
        drawn_ = inside;
        return;
    }
    const int x0 = std::min(drawn_.x, inside.x), y0 = std::min(drawn_.y, inside.y);
    const int x1 = std::max(drawn_.xMax(), inside.xMax()), y1 = std::max(drawn_.yMax(), inside.yMax());
    drawn_ = {x0, y0, x1 - x0, y1 - y0};
}

Color32* RenderTexture::sampleData() {
    return sampleData({0, 0, width(), height()});
}

Color32* RenderTexture::sampleData(const PixelRect& writes) {
    Touch();
    if (samples_ == 1) {
        FillPendingClear();
        return Pixels().data();
    }
    // MakeSamples goes first: a clear made there empties the drawn box and would lose this
    // rectangle.
    MakeSamples();
    MarkDrawn(writes);
    return sampleBuffer_.get();
}

void RenderTexture::PixelsChanged() {
    FillPendingClear();
    Touch();
    // The pixels are now the newer side. A resolve, or a sample clear still waiting, would put
    // older contents over them.
    resolveNeeded_ = false;
    pendingSampleClear_.reset();
    samplesFollowPixels_ = true;  // copied into the samples when drawing next needs them
}

void RenderTexture::PrepareForRead() const {
    EnsurePixels();
    // Samples still to be cleared hold nothing drawn: the pixels are the clear's colour.
    if (!resolveNeeded_ || pendingSampleClear_) {
        resolveNeeded_ = false;
        FillPendingClear();
        return;
    }
    resolveNeeded_ = false;
    pendingClear_.reset();  // the resolve writes every pixel
    auto& pixels = Pixels();
    Color32* out = pixels.data();
    const std::size_t w = static_cast<std::size_t>(width());
    // Around the drawn part every sample is the background, which is what those pixels resolve to.
    const PixelRect part = sampleBackground_ ? drawn_ : PixelRect{0, 0, width(), height()};
    // Fills the rows before the part, the left and right of each of its rows, then the rows after
    // it. On a target 100 wide with part {20, 10, 30, 5} that is 1000 pixels, then 20 and 50 on
    // each of 5 rows, then everything from row 15. With nothing drawn the part is empty at 0, 0
    // and the last fill covers the whole target.
    if (sampleBackground_) {
        const Color32 background = *sampleBackground_;
        pixel::FillWords(out, w * static_cast<std::size_t>(part.y), background);
        for (int y = part.y; y < part.yMax(); ++y) {
            pixel::FillWords(out + w * y, static_cast<std::size_t>(part.x), background);
            pixel::FillWords(out + w * y + part.xMax(), w - static_cast<std::size_t>(part.xMax()), background);
        }
        pixel::FillWords(out + w * part.yMax(), w * static_cast<std::size_t>(height() - part.yMax()), background);
    }
    if (part.empty())
        return;
    auto resolveRows = [&](int y0, int y1) {
        // Full-width rows lie end to end in memory, so they resolve as one range.
        if (part.width == width()) {
            ResolveRange(out, w * y0, w * y1);
            return;
        }
        for (int y = y0; y < y1; ++y)
            ResolveRange(out, w * y + part.x, w * y + part.xMax());
    };
    // Large parts resolve in bands of rows side by side.
    const int bands =
        Rasterizer::BandsForArea(static_cast<double>(part.width) * part.height * samples_ / 4, part.height);
    if (bands <= 1) {
        resolveRows(part.y, part.yMax());
        return;
    }
    RasterWorkers::Run(bands, [&](int band) {
        // Neighbouring bands share the same rounded boundary, so no row is missed or written
        // twice: 10 rows in 3 bands split at 3 and 6.
        resolveRows(part.y + part.height * band / bands, part.y + part.height * (band + 1) / bands);
    });
}

// `begin` and `end` count pixels; Resolve scales them to samples. The default case is 8, since
// SetAntiAliasing admits no other count and a resolve is never due with one sample.
void RenderTexture::ResolveRange(Color32* out, std::size_t begin, std::size_t end) const {
    const Color32* in = sampleBuffer_.get();
    switch (samples_) {
        case 2:
            return Resolve<2>(in, out, begin, end);
        case 4:
            return Resolve<4>(in, out, begin, end);
        default:
            return Resolve<8>(in, out, begin, end);
    }
}

}  // namespace engine
