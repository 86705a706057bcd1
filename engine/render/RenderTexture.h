// A render target of any size with optional multisampling (1, 2, 4 or 8 samples a pixel). Drawing writes the
// samples; reading (sampling it as a texture, read-back, copies) resolves them into the colour buffer first.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D;

enum class RenderTextureFormat { ARGB32, Default };

class RenderTexture : public Texture {
  public:
    // The largest side a target may have; a larger (or negative) size is refused with a logged error and
    // leaves a target of no pixels.
    static constexpr int kMaxSide = 8192;
    // `depth` is accepted for callers written for a GPU engine; this renderer keeps no depth buffer.
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override = default;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 0) {
        return std::make_shared<RenderTexture>(width, height, depth);
    }

    // A pooled target for use within one frame; contents are undefined. Give it back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0, int antiAliasing = 1);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    // Samples a pixel: 1, 2, 4 or 8 (other values are rounded down to one of these, with a logged warning).
    int antiAliasing() const { return samples_; }
    // Changing the count keeps the current picture (every sample of a pixel gets the resolved colour).
    void SetAntiAliasing(int samples);
    // New size; contents become (0, 0, 0, 0).
    void Resize(int width, int height);
    // Every sample becomes `color`. The fill waits until the pixels are next used, so that a clear followed by
    // another, or by drawing that covers every pixel, costs nothing.
    void Clear(Color32 color);
    // Drops a clear not made yet: the caller is about to paint over every sample, so the old contents may stay.
    void DiscardPendingClear();
    // Names the samples as they are now: revision() unless the last change was a clear dropped unmade, which
    // leaves them as they were before it (a batch that kept them then finds them still in place).
    std::uint64_t samplesRevision() const { return revision() == discardedAt_ ? beforeClear_ : revision(); }
    // The picture as a texture of its own (RGBA32, this target's size). A multisampled target whose samples hold
    // the picture hands its resolved colour buffer over instead of copying it, and resolves again when next read.
    std::shared_ptr<Texture2D> ToTexture2D();
    // Kept for callers written for a GPU engine: contents stay as they are.
    void DiscardContents() {}
    bool Create() { return true; }
    void Release() {}

    // --- for the rasterizer ----------------------------------------------------------------------
    // The sample buffer: width × height × antiAliasing entries, the samples of one pixel side by side. The caller
    // may write any sample; one that writes only the samples of the pixels in `writes` says so, and a read then
    // resolves only the part drawn since the samples were last cleared (the rest is the clear's colour).
    Color32* sampleData();
    Color32* sampleData(const PixelRect& writes);
    // Marks the samples as written, so the next read resolves them.
    void SamplesWritten() {
        resolveNeeded_ = samples_ > 1;
        Touch();
    }
    // After a direct write into the colour buffer: copies each pixel into all of its samples.
    void PixelsChanged() override;

  protected:
    void PrepareForRead() const override;

  private:
    struct FreeBlock {
        void operator()(Color32* block) const { std::free(block); }
    };
    int depth_;
    RenderTextureFormat format_;
    int samples_ = 1;
    size_t sampleCount() const { return static_cast<size_t>(width()) * height() * samples_; }
    // The colour buffer, made again at full size if it was handed over.
    PixelBuffer& Pixels() const;
    void EnsurePixels() const;
    mutable bool pixelsGiven_ = false;  // the colour buffer went to a texture (ToTexture2D)
    // Makes a pending clear of the colour buffer.
    void FillPendingClear() const;
    // Makes the sample buffer hold the samples (samples_ > 1), allocating it on first use.
    void MakeSamples();

    // The colour buffer waits for a resolve of the samples, or for a clear (a resolve overwrites it).
    mutable bool resolveNeeded_ = false;
    mutable std::optional<Color32> pendingClear_;
    // Each side of a clear is made only when it is used: drawing needs the samples, reading the pixels, and a
    // multisampled draw followed by a read never needs the cleared pixels at all.
    std::optional<Color32> pendingSampleClear_;
    // The sample buffer is out of date and each sample equals its pixel: set where the pixels were written or the
    // sample count changed, so that the copy is made only if drawing follows.
    bool samplesFollowPixels_ = true;
    std::uint64_t beforeClear_ = 0, discardedAt_ = 0;  // see samplesRevision
    // Used when samples_ > 1: width × height × samples_ entries once made. A block zeroed by the allocator
    // costs nothing until touched, so a transparent clear of a new buffer writes nothing.
    std::unique_ptr<Color32[], FreeBlock> sampleBuffer_;
    size_t sampleBufferSize_ = 0;
    // Every sample of a pixel outside `drawn_` is `sampleBackground_` (when known): a picture drawn on part of a
    // cleared target resolves without reading, or first touching, the samples around it.
    std::optional<Color32> sampleBackground_;
    PixelRect drawn_;
    void MarkDrawn(const PixelRect& writes);
    // Resolves the samples of pixels [begin, end) of the colour buffer.
    void ResolveRange(Color32* out, std::size_t begin, std::size_t end) const;
};

}  // namespace engine
