// PNG and JPEG decoding and encoding (libpng, libjpeg-turbo). Pixels are 8-bit RGBA, bottom row first.
// Bad bytes give an error text, never a crash. The picture's size is checked from its header before any pixel
// memory is taken, and a PNG whose file is too small to hold the pixels it declares is refused there too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // the file carried an alpha channel (JPEG never does)
    PixelBuffer pixels;     // width × height, row 0 is the image's bottom edge
};

// Bounds for decoding bytes from outside the program: the file's size, and the picture's size read from its header
// before any pixel is decoded.
struct ImageLimits {
    std::size_t maxBytes = SIZE_MAX;
    int maxWidth = 16384;
    int maxHeight = 16384;
    long long maxPixels = 16384LL * 16384LL;

    // What a texture takes: 16 megapixels (64 MiB of pixels), sides up to 8192.
    static ImageLimits ForTexture() { return {.maxWidth = 8192, .maxHeight = 8192, .maxPixels = 4096LL * 4096LL}; }
};

class ImageCodec {
  public:
    enum class Kind { Unknown, Png, Jpeg };
    // Recognises the file by its first bytes.
    static Kind Detect(std::span<const std::uint8_t> bytes);
    // Decodes a PNG or a JPEG; a file of another kind, a cut-off or a corrupt one gives an error.
    static Result<DecodedImage> Decode(std::span<const std::uint8_t> bytes);
    // As Decode, refusing (with the reason) bytes or a picture beyond `limits` before decoding its pixels.
    static Result<DecodedImage> Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
    static Result<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes);
    static Result<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes);
    static Result<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
    static Result<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
    // PNG with 8 bits a channel, RGBA (or RGB without alpha); the pixels round-trip exactly.
    static Result<std::vector<std::uint8_t>> EncodePng(int width, int height, const Color32* pixels,
                                                       bool withAlpha = true);
    // Baseline JPEG of the RGB channels at `quality` 1..100.
    static Result<std::vector<std::uint8_t>> EncodeJpeg(int width, int height, const Color32* pixels, int quality = 75);
};

}  // namespace engine
