/*
 * Turns PNG and JPEG bytes into RGBA pixels and back. Decode checks the file size, picks a decoder
 * from the leading bytes, and that decoder reads the header, checks the declared size and only
 * then allocates and decodes. The overloads without limits pass kNoLimits to the ones that do the
 * work. Pixels are held bottom row first, so both directions have the library flip the rows:
 * libpng through a negative stride, TurboJPEG through a flag. Failures come back as a Status with
 * the library's message or a local one.
 */
#include "engine/render/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

// The default limits leave the byte count unbounded but still cap a picture at 16384 a side.
const ImageLimits kNoLimits;

// The sides are tested before the product, which is taken in 64 bits and so cannot overflow once
// they pass. With ForTexture, 8192 x 2048 is exactly the 16,777,216 pixels allowed, while 8192 x
// 8192 passes on its sides and fails on its area.
bool Fits(long long width, long long height, const ImageLimits& limits) {
    return width > 0 && height > 0 && width <= limits.maxWidth && height <= limits.maxHeight &&
           width * height <= limits.maxPixels;
}

// Deflate never packs more than about 1032 bytes into one, and a PNG row is at least a filter byte and one bit a
// pixel: a file smaller than that bound cannot hold the picture its header declares.
bool PngCanHold(std::size_t fileBytes, long long width, long long height) {
    // For example, a 100-byte file can yield at most 100 * 1032 + 4096 = 107,296 bytes here. A
    // 1000 x 1000 picture needs at least 1000 * (1 + 125) = 126,000, so it is refused.
    constexpr long long kDeflateRatio = 1032;
    const long long leastRawBytes = height * (1 + (width + 7) / 8);
    return static_cast<long long>(fileBytes) * kDeflateRatio + 4096 >= leastRawBytes;
}

// Owns a TurboJPEG handle so that each return path destroys it. Copying is deleted because two
// owners would destroy the same handle twice.
struct TjHandle {
    tjhandle handle;
    explicit TjHandle(tjhandle h) : handle(h) {}
    ~TjHandle() {
        if (handle)
            tjDestroy(handle);
    }
    TjHandle(const TjHandle&) = delete;
    TjHandle& operator=(const TjHandle&) = delete;
};

}  // namespace

ImageCodec::Kind ImageCodec::Detect(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The length is tested first, so input shorter than a signature is never read past its end and
    // comes out as Unknown.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0)
        return Kind::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return Kind::Jpeg;
    return Kind::Unknown;
}

Result<DecodedImage> ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    return Decode(bytes, kNoLimits);
}

Result<DecodedImage> ImageCodec::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    // Tested before the bytes are looked at. The decoders called below test the picture's size
    // instead.
    if (bytes.size() > limits.maxBytes)
        return Status::Fail("image file of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                            std::to_string(limits.maxBytes));
    switch (Detect(bytes)) {
        case Kind::Png:
            return DecodePng(bytes, limits);
        case Kind::Jpeg:
            return DecodeJpeg(bytes, limits);
        default:
            return Status::Fail(bytes.empty() ? "no image data" : "not a PNG or JPEG image");
    }
}

Result<DecodedImage> ImageCodec::DecodePng(std::span<const std::uint8_t> bytes) {
    return DecodePng(bytes, kNoLimits);
}

Result<DecodedImage> ImageCodec::DecodeJpeg(std::span<const std::uint8_t> bytes) {
    return DecodeJpeg(bytes, kNoLimits);
}

Result<DecodedImage> ImageCodec::DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    png_image image;
    // libpng expects the structure zeroed apart from the version before a read begins; it keeps
    // its own state behind a pointer in it.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // Copied into a string of its own before the image is released.
        std::string why = image.message;
        png_image_free(&image);
        return Status::Fail("bad PNG: " + why);
    }
    // Only the header has been read so far. From here until the final read, each early return has
    // to free the state libpng holds.
    if (!PngCanHold(bytes.size(), image.width, image.height)) {
        png_image_free(&image);
        return Status::Fail("PNG of " + std::to_string(bytes.size()) + " bytes cannot hold the " +
                            std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels it declares");
    }
    if (!Fits(image.width, image.height, limits)) {
        png_image_free(&image);
        return Status::Fail("PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                            " is over the size limit");
    }
    DecodedImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // Has to be read before the format is overwritten below: up to then it describes the file,
    // afterwards the RGBA output asked for, which has alpha whatever the file had.
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    image.format = PNG_FORMAT_RGBA;
    // A negative row stride writes the first file row last: bottom row first, as we store it.
    png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // libpng releases its state itself when this call ends, so the success path has no free. No
    // background colour is needed because the output keeps its alpha.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), stride, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        return Status::Fail("bad PNG: " + why);
    }
    return out;
}

Result<DecodedImage> ImageCodec::DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    TjHandle tj(tjInitDecompress());
    if (!tj.handle)
        return Status::Fail("JPEG decoder unavailable");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    auto size = static_cast<unsigned long>(bytes.size());
    // Reads the header alone, giving the size to check before the pixel buffer is allocated.
    if (tjDecompressHeader3(tj.handle, data, size, &width, &height, &subsampling, &colorspace) != 0)
        return Status::Fail(std::string("bad JPEG: ") + tjGetErrorStr2(tj.handle));
    if (!Fits(width, height, limits))
        return Status::Fail("JPEG of " + std::to_string(width) + " x " + std::to_string(height) +
                            " is over the size limit");
    DecodedImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    // The pitch of 0 means tightly packed rows of width * 4 bytes, which matches the buffer. JPEG
    // has no alpha, so TurboJPEG fills that channel with 255.
    int rc = tjDecompress2(tj.handle, data, size, reinterpret_cast<unsigned char*>(out.pixels.data()), width, 0, height,
                           TJPF_RGBA, TJFLAG_BOTTOMUP);
    // A warning (e.g. a few bytes missing at the end) still gives a usable picture; an error does not.
    if (rc != 0 && tjGetErrorCode(tj.handle) == TJERR_FATAL)
        return Status::Fail(std::string("bad JPEG: ") + tjGetErrorStr2(tj.handle));
    return out;
}

Result<std::vector<std::uint8_t>> ImageCodec::EncodePng(int width, int height, const Color32* pixels, bool withAlpha) {
    if (width <= 0 || height <= 0 || !pixels)
        return Status::Fail("cannot encode an empty image");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Favours speed over file size; the pixels stored are the same.
    image.flags = PNG_IMAGE_FLAG_FAST;
    const void* source = pixels;
    std::vector<std::uint8_t> rgbData;
    // Alpha is dropped by packing three bytes a pixel: the red of pixel 2 lands at byte 6. The
    // packed copy is declared outside this block because the write below still reads from it.
    if (!withAlpha) {
        image.format = PNG_FORMAT_RGB;
        rgbData.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
            rgbData[i * 3] = pixels[i].r;
            rgbData[i * 3 + 1] = pixels[i].g;
            rgbData[i * 3 + 2] = pixels[i].b;
        }
        source = rgbData.data();
    }
    // Computed after the format is settled, since it depends on the channel count: a row 100
    // pixels wide is 400 long as RGBA and 300 as RGB. The sign makes libpng start from the last
    // stored row, the picture's top.
    png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // One pass into a buffer of the largest size the image can take, instead of a pass to measure and another.
    std::vector<std::uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(image));
    // Goes in as the buffer's capacity and comes back as the bytes written, to which the vector is
    // then cut.
    png_alloc_size_t size = out.size();
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, stride, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        return Status::Fail("PNG encoding failed: " + why);
    }
    out.resize(size);
    return out;
}

Result<std::vector<std::uint8_t>> ImageCodec::EncodeJpeg(int width, int height, const Color32* pixels, int quality) {
    if (width <= 0 || height <= 0 || !pixels)
        return Status::Fail("cannot encode an empty image");
    TjHandle tj(tjInitCompress());
    if (!tj.handle)
        return Status::Fail("JPEG encoder unavailable");
    // A null buffer with size 0 tells TurboJPEG to allocate the output itself, so it must be
    // released with tjFree.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Out-of-range quality is clamped, not refused: 0 becomes 1 and 250 becomes 100.
    int q = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    int rc = tjCompress2(tj.handle, reinterpret_cast<const unsigned char*>(pixels), width, 0, height, TJPF_RGBA, &jpeg,
                         &size, TJSAMP_420, q, TJFLAG_BOTTOMUP);
    // Takes ownership before the result is tested, so a buffer allocated by a failed call is freed
    // too.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(jpeg, [](unsigned char* p) { tjFree(p); });
    if (rc != 0)
        return Status::Fail(std::string("JPEG encoding failed: ") + tjGetErrorStr2(tj.handle));
    // Copied out, because the TurboJPEG buffer is freed on return.
    return std::vector<std::uint8_t>(jpeg, jpeg + size);
}

}  // namespace engine
