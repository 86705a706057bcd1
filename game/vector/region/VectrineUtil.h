// The painting canvas's entry point to the region map.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

class CanvasController;

namespace PinseloPro::Vectrine {

class VectrineUtil {
  public:
    // Sets `regionTexture` to the region map of `outlineTexture` (TextureUtil::CreatePaintRegions), with open pixels
    // below `regionMaxAlpha`; tap-to-fill records go to the canvas's list when `IstapToFillMode`. `antialiasing`
    // and `filterMode` are not used. Without an outline the map is cleared and an error logged. `regionCount`
    // (when given) receives the number of regions filled.
    static void CreatePaintRegion(const std::shared_ptr<engine::Texture2D>& outlineTexture,
                                  std::shared_ptr<engine::Texture2D>& regionTexture, int antialiasing,
                                  int regionMaxAlpha, engine::FilterMode filterMode, CanvasController* MyCanvas,
                                  bool IstapToFillMode, int* regionCount = nullptr);
};

}  // namespace PinseloPro::Vectrine
