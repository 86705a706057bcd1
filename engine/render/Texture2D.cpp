/*
 * Reads, writes, loads and encodes the pixels of a CPU texture held as one RGBA buffer, bottom row
 * first. Whatever the format, the buffer has four channels: the format decides only the raw byte
 * layout and whether alpha is pinned to 255, which each writer keeps up for RGB24. Writers get the
 * buffer through mutablePixelData or storage, or resize it, and each of these gives the texture a
 * new revision, so checks that can refuse a write come first. Single-pixel and bilinear reads go
 * through TextureSampler and so wrap or clamp, while block access and writes stay within the
 * bounds.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureSampler.h"

namespace engine {
namespace {

Color32 Quantize(Color c) {
    return Color32::From(c);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : Texture(width, height), format_(format) {
    (void)mipChain;
    (void)linear;
    // The base constructor has already filled the buffer without knowing the format, so RGB24 gets
    // its opaque alpha here.
    if (format_ == TextureFormat::RGB24)
        Fill({0, 0, 0, 255});
}

// The size check is needed because the sampler reads an empty texture as opaque white. Otherwise
// the wrap mode settles outside coordinates: at width 4, x = -1 reads column 3 when repeating and
// column 0 when clamping.
Color32 Texture2D::GetPixel32(int x, int y) const {
    if (width() == 0 || height() == 0)
        return {};
    return TextureSampler::For(this).Texel(x, y);
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y).ToColor();
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    TextureSampler s = TextureSampler::For(this);
    // Set on this local sampler only, so the texture's own filter mode and revision stay as they
    // are. Texel centres lie at half steps: at width 2, u = 0.5 gives 0.5 * 2 - 0.5 = 0.5, an even
    // blend of columns 0 and 1.
    s.bilinear = true;
    return s.Sample({u, v});
}

std::vector<Color> Texture2D::GetPixels() const {
    const auto& data = pixelData();
    std::vector<Color> out(data.size());
    for (size_t i = 0; i < data.size(); ++i)
        out[i] = data[i].ToColor();
    return out;
}

// The result is packed by blockWidth, lowest row first. In a texture 4 wide, a block at (1, 2)
// starts at index 2 * 4 + 1 = 9.
Result<std::vector<Color>> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() || y + blockHeight > height())
        return Status::Fail("block outside the texture");
    const auto& data = pixelData();
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col)
            out.push_back(data[static_cast<size_t>(y + row) * width() + x + col].ToColor());
    return out;
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    // Unlike reads, writes don't wrap. Returning before mutablePixelData also keeps the revision,
    // so an ignored write doesn't count as a change.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    mutablePixelData()[static_cast<size_t>(y) * width() + x] = Fit(color);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    SetPixel32(x, y, Quantize(color));
}

Status Texture2D::SetPixels(std::span<const Color> colors) {
    return SetPixels(0, 0, width(), height(), colors);
}

Status Texture2D::SetPixels32(std::span<const Color32> colors) {
    return SetPixels32(0, 0, width(), height(), colors);
}

Status Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() || y + blockHeight > height())
        return Status::Fail("block outside the texture");
    // Surplus colours are allowed and ignored. Both checks come before mutablePixelData, so a
    // failed call changes neither pixels nor revision.
    if (colors.size() < static_cast<size_t>(blockWidth) * blockHeight)
        return Status::Fail("too few colours");
    // Taken once for the whole block, which costs one new revision where a loop over SetPixel
    // would cost one per pixel.
    auto& data = mutablePixelData();
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col)
            data[static_cast<size_t>(y + row) * width() + x + col] =
                Fit(Quantize(colors[static_cast<size_t>(row) * blockWidth + col]));
    return Status::Ok();
}

Status Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() || y + blockHeight > height())
        return Status::Fail("block outside the texture");
    if (colors.size() < static_cast<size_t>(blockWidth) * blockHeight)
        return Status::Fail("too few colours");
    auto& data = mutablePixelData();
    // Row by row as whole copies: a full-size read-back is one copy of the buffer, not a loop over its pixels.
    for (int row = 0; row < blockHeight; ++row) {
        const Color32* from = colors.data() + static_cast<size_t>(row) * blockWidth;
        Color32* to = data.data() + static_cast<size_t>(y + row) * width() + x;
        std::copy_n(from, blockWidth, to);
        // The row copy brings the source's alpha along, so RGB24 has to put 255 back.
        if (format_ == TextureFormat::RGB24)
            for (int col = 0; col < blockWidth; ++col)
                to[col].a = 255;
    }
    return Status::Ok();
}

void Texture2D::Fill(Color32 color) {
    auto& data = mutablePixelData();
    std::fill(data.begin(), data.end(), Fit(color));
}

void Texture2D::Reinitialize(int width, int height) {
    Reinitialize(width, height, format_);
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    // Set before resizing, since the fill colour is chosen from the new format.
    format_ = format;
    ResizeStorage(width, height, format_ == TextureFormat::RGB24 ? Color32{0, 0, 0, 255} : Color32{});
}

Status Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    // Decoding into a separate result first is what leaves the texture untouched when the bytes
    // are bad.
    auto decoded = ImageCodec::Decode(bytes, ImageLimits::ForTexture());
    if (!decoded)
        return Status::Fail(decoded.error());
    // Must precede the alpha loop below, which would otherwise wipe out the alpha just decoded.
    if (decoded->hasAlpha && format_ == TextureFormat::RGB24)
        format_ = TextureFormat::RGBA32;
    // Sets the new width and height; the buffer it fills is then replaced by the decoded one.
    ResizeStorage(decoded->width, decoded->height);
    storage() = std::move(decoded->pixels);
    if (format_ == TextureFormat::RGB24)
        for (auto& p : storage())
            p.a = 255;
    return Status::Ok();
}

Result<std::vector<std::uint8_t>> Texture2D::EncodeToPNG() const {
    return ImageCodec::EncodePng(width(), height(), pixelData().data(), format_ != TextureFormat::RGB24);
}

Result<std::vector<std::uint8_t>> Texture2D::EncodeToJPG(int quality) const {
    return ImageCodec::EncodeJpeg(width(), height(), pixelData().data(), quality);
}

std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
    const auto& data = pixelData();
    std::vector<std::uint8_t> out;
    // Must match the bytes written per pixel in the switch: a 2 × 2 texture gives 12 bytes as
    // RGB24 and 16 otherwise.
    size_t channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    out.reserve(data.size() * channels);
    for (const Color32& p : data) {
        switch (format_) {
            case TextureFormat::RGBA32:
                out.insert(out.end(), {p.r, p.g, p.b, p.a});
                break;
            case TextureFormat::ARGB32:
                out.insert(out.end(), {p.a, p.r, p.g, p.b});
                break;
            case TextureFormat::RGB24:
                out.insert(out.end(), {p.r, p.g, p.b});
                break;
        }
    }
    return out;
}

Status Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes) {
    size_t channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    size_t count = static_cast<size_t>(width()) * height();
    // The size must match exactly, with no surplus allowed, because the bytes carry no dimensions
    // of their own.
    if (bytes.size() != count * channels)
        return Status::Fail("raw data size does not match the texture");
    auto& data = mutablePixelData();
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t* b = bytes.data() + i * channels;
        switch (format_) {
            case TextureFormat::RGBA32:
                data[i] = {b[0], b[1], b[2], b[3]};
                break;
            case TextureFormat::ARGB32:
                // Alpha comes first in the bytes: 255, 10, 20, 30 becomes r 10, g 20, b 30, a 255.
                data[i] = {b[1], b[2], b[3], b[0]};
                break;
            case TextureFormat::RGB24:
                data[i] = {b[0], b[1], b[2], 255};
                break;
        }
    }
    return Status::Ok();
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    RenderTexture* active = Graphics::activeTarget();
    if (!active) {
        Log::Warning("ReadPixels", "no active render target");
        return;
    }
    // The casts drop fractions towards zero, so 2.9 becomes 2.
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    if (sx < 0 || sy < 0 || sx + w > active->width() || sy + h > active->height() || destX < 0 || destY < 0 ||
        destX + w > width() || destY + h > height())
        Log::Warning("ReadPixels", "rectangle outside the target or the texture; the outside part is skipped");
    // The part inside both images, copied a row at a time.
    const int left = std::max({0, -sx, -destX});
    // These bounds are offsets within the source rectangle, so one range serves both images. With
    // sx = -2, w = 10, destX = 0, a target 100 wide and a texture 8 wide, left is 2 and right is
    // min(10, 102, 8) = 8: six columns go from target column 0 to texture column 2.
    const int right = std::min({w, active->width() - sx, width() - destX});
    const int bottom = std::max({0, -sy, -destY});
    const int top = std::min({h, active->height() - sy, height() - destY});
    // Also catches an empty or negative source size, and leaves the revision alone when nothing is
    // copied.
    if (left >= right || bottom >= top)
        return;
    // Going through pixelData lets a multisampled target resolve before its pixels are read.
    const auto& src = active->pixelData();
    auto& dst = mutablePixelData();
    const size_t count = static_cast<size_t>(right - left);
    for (int row = bottom; row < top; ++row) {
        const Color32* from = src.data() + static_cast<size_t>(sy + row) * active->width() + (sx + left);
        Color32* to = dst.data() + static_cast<size_t>(destY + row) * width() + (destX + left);
        if (format_ == TextureFormat::RGB24)
            std::transform(from, from + count, to, [this](Color32 c) { return Fit(c); });
        else
            std::copy(from, from + count, to);
    }
}

}  // namespace engine
