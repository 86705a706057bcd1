// Base of every image the renderer can sample: CPU textures and render targets. Pixels are 8-bit RGBA,
// stored bottom row first (row 0 is the image's bottom edge), as the engines this one mirrors keep them.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RasterTypes.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };  // trilinear samples as bilinear (no mip levels)
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
  public:
    Texture() = default;
    Texture(int width, int height) { ResizeStorage(width, height); }
    virtual ~Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    // Changes whenever what sampling the texture sees may have changed (pixels, size, filtering, wrapping);
    // never repeats, not even across textures, so a texture and its revision name one picture.
    std::uint64_t revision() const { return revision_.value; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) {
        if (mode != filterMode_)
            Touch();
        filterMode_ = mode;
    }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) {
        if (mode != wrapMode_)
            Touch();
        wrapMode_ = mode;
    }

    // The colour buffer, ready to read (a multisampled target resolves first). width × height entries.
    const PixelBuffer& pixelData() const {
        PrepareForRead();
        return pixels_;
    }
    // Writable colour buffer; callers that change it must call PixelsChanged() afterwards.
    PixelBuffer& mutablePixelData() {
        PrepareForRead();
        Touch();
        return pixels_;
    }
    // Tells the texture that its colour buffer was written directly.
    virtual void PixelsChanged() { Touch(); }

    // What the texels' alpha says, so that drawing can skip what a clear texture would not change and what an
    // opaque one hides. Worked out only for a revision that lasts from one call to the next: a texture that
    // changes every frame is never scanned (nothing is known of it).
    struct AlphaSummary {
        enum class Coverage : std::uint8_t { Mixed, Opaque, Clear };
        Coverage coverage = Coverage::Mixed;
        PixelRect opaque;  // texels (rows from the bottom) all of alpha 255; empty when none is known
    };
    AlphaSummary alphaSummary() const;

  protected:
    // A render target resolves its samples here.
    virtual void PrepareForRead() const {}
    void ResizeStorage(int width, int height, Color32 fill = {});
    PixelBuffer& storage() const {
        Touch();
        return pixels_;
    }
    // Gives `to` the size and colour buffer of `from`. Moving leaves `from` with no buffer (its size unchanged),
    // for a caller that makes it again before it is next read.
    static void GiveStorage(Texture& from, Texture& to, bool move) {
        to.Touch();
        to.width_ = from.width_;
        to.height_ = from.height_;
        if (!move) {
            to.pixels_ = from.pixels_;
            return;
        }
        to.pixels_ = std::move(from.pixels_);
        from.pixels_.clear();
    }
    // A new revision (every write access counts as a change).
    void Touch() const { revision_ = Revision{}; }

  private:
    // A fresh value on construction, on copy and on every change.
    struct Revision {
        static std::uint64_t Next() {
            static std::atomic<std::uint64_t> counter{0};
            return ++counter;
        }
        std::uint64_t value = Next();
        Revision() = default;
        Revision(const Revision&) : value(Next()) {}
        Revision& operator=(const Revision&) {
            value = Next();
            return *this;
        }
    };
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    // The summary of one revision (a copy starts afresh; several threads may ask).
    struct SummaryCache {
        std::mutex mutex;
        std::uint64_t seen = 0;     // the revision asked about last
        std::uint64_t scanned = 0;  // the revision `summary` is of
        AlphaSummary summary;
        SummaryCache() = default;
        SummaryCache(const SummaryCache&) {}
        SummaryCache& operator=(const SummaryCache&) { return *this; }
    };
    mutable PixelBuffer pixels_;
    mutable Revision revision_;
    mutable SummaryCache alpha_;
};

}  // namespace engine
