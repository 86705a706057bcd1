// A CPU texture with pixel access: get and set single pixels and blocks, bilinear reads, PNG/JPEG load
// and encode, and read-back from the active render target. Row 0 is the bottom edge.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Texture.h"

namespace engine {

// Channel layout of the raw data (GetRawTextureData); pixels are always read and written as RGBA.
enum class TextureFormat { RGBA32, ARGB32, RGB24 };

class Texture2D : public Texture {
  public:
    // A texture of the given size, every pixel (0, 0, 0, 0) (RGB24: opaque black). Mip levels are not kept.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
              bool linear = false);
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32) {
        return std::make_shared<Texture2D>(width, height, format);
    }

    TextureFormat format() const { return format_; }

    // Pixel reads: coordinates outside the texture follow the wrap mode.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Bilinear read at normalised coordinates, whatever the filter mode.
    Color GetPixelBilinear(float u, float v) const;
    // All pixels, bottom row first.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const { return {pixelData().begin(), pixelData().end()}; }
    // A block; fails (empty) when it does not lie inside the texture.
    Result<std::vector<Color>> GetPixels(int x, int y, int blockWidth, int blockHeight) const;

    // Pixel writes; outside the texture they are ignored. RGB24 keeps alpha at 1.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    Status SetPixels(std::span<const Color> colors);
    Status SetPixels32(std::span<const Color32> colors);
    // A block of blockWidth × blockHeight colours at (x, y); fails, changing nothing, when it does not fit.
    Status SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    Status SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);
    // Fills every pixel.
    void Fill(Color32 color);

    // The texture lives on the CPU: uploading is a no-op kept for callers written for a GPU engine.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false) {
        (void)updateMipmaps;
        (void)makeNoLongerReadable;
    }
    // New size (and format); contents become (0, 0, 0, 0).
    void Reinitialize(int width, int height);
    void Reinitialize(int width, int height, TextureFormat format);

    // Decodes PNG or JPEG bytes into this texture (new size from the file). Bad bytes give an error and leave
    // the texture as it was. A PNG with alpha turns an RGB24 texture into RGBA32.
    Status LoadImage(std::span<const std::uint8_t> bytes);
    Result<std::vector<std::uint8_t>> EncodeToPNG() const;
    Result<std::vector<std::uint8_t>> EncodeToJPG(int quality = 75) const;

    // Raw bytes in the texture's channel layout, bottom row first.
    std::vector<std::uint8_t> GetRawTextureData() const;
    Status LoadRawTextureData(std::span<const std::uint8_t> bytes);

    // Copies `source` (pixels of the active render target, see Graphics) into this texture at (destX, destY).
    // Parts outside either image are skipped with a logged warning.
    void ReadPixels(Rect source, int destX, int destY);

  private:
    Color32 Fit(Color32 c) const {
        if (format_ == TextureFormat::RGB24)
            c.a = 255;
        return c;
    }

    TextureFormat format_;
};

}  // namespace engine
