// The colour-rain pictures as textures: a picture's SVG text rendered at its own size, a region map decoded from
// PNG bytes, a region map made from a rendered picture (for the picture tool), and the bundle loads that always
// call back, with no texture on failure.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Bundle;
}

namespace ShapeColor {

// The picture at its own size (its width and height, else its viewBox), point-filtered with clamped edges.
engine::Result<std::shared_ptr<engine::Texture2D>> PopulateSprite(std::string_view svgText);
// A region map from PNG bytes, as 32-bit RGBA with point filtering.
engine::Result<std::shared_ptr<engine::Texture2D>> DecodeRegionMap(std::string_view pngBytes);
// Each area of the rendered picture in its own opaque colour, ink (opaque and dark) opaque black, pixels the
// picture does not cover fully transparent.
std::shared_ptr<engine::Texture2D> MakeRegionMap(const engine::Texture2D& picture, int* regionCount = nullptr);

class LoadImage {
  public:
    using OnComplete = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    // "<name>.svg.txt" of the colour-rain bundle rendered; `bundle` is null when it is not loaded.
    static void LoadImageFromBundle(const engine::Bundle* bundle, const std::string& imageName,
                                    const OnComplete& onComplete);
    // "<name>.bytes" of the colour-rain bundle decoded.
    static void LoadPNGFromBundle(const engine::Bundle* bundle, const std::string& imageName,
                                  const OnComplete& onComplete);
};

}  // namespace ShapeColor
