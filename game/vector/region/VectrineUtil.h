// The painting canvas's entry point to the region map.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "game/vector/region/JsonFileData.h"
#include "game/vector/region/RegionData.h"

namespace PinseloPro::Vectrine {

class VectrineUtil {
  public:
    // Sets `regionTexture` to the region map of `outlineTexture` (TextureUtil::CreatePaintRegions), with open pixels
    // below `regionMaxAlpha`: colour by numbers fills from the canvas's `seeds`, every other mode scans, adding
    // tap-to-fill records to the canvas's `tapToFillRecords` when `IstapToFillMode`. `antialiasing` and
    // `filterMode` are not used. Without an outline the map is cleared and an error logged. `regionCount` (when
    // given) receives the number of regions filled. `storage` (when given) is the texture to make the map in.
    static void CreatePaintRegion(const std::shared_ptr<engine::Texture2D>& outlineTexture,
                                  std::shared_ptr<engine::Texture2D>& regionTexture, int antialiasing,
                                  int regionMaxAlpha, engine::FilterMode filterMode, bool colorsByNumbers,
                                  const std::vector<JsonFileData>& seeds, std::vector<RegionData>& tapToFillRecords,
                                  bool IstapToFillMode, int* regionCount = nullptr,
                                  std::shared_ptr<engine::Texture2D> storage = nullptr);
};

}  // namespace PinseloPro::Vectrine
