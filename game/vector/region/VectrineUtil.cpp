// Hands the canvas's outline to the region map builder.
#include "game/vector/region/VectrineUtil.h"

#include "engine/core/Log.h"
#include "game/vector/region/TextureUtil.h"

namespace PinseloPro::Vectrine {

// Guards the region map build against a missing outline, then hands the work to
// TextureUtil::CreatePaintRegions and stores the result in the caller's pointer.
void VectrineUtil::CreatePaintRegion(const std::shared_ptr<engine::Texture2D>& outlineTexture,
                                     std::shared_ptr<engine::Texture2D>& regionTexture, int /*antialiasing*/,
                                     int regionMaxAlpha, engine::FilterMode /*filterMode*/, bool colorsByNumbers,
                                     const std::vector<JsonFileData>& seeds, std::vector<RegionData>& tapToFillRecords,
                                     bool IstapToFillMode, int* regionCount,
                                     std::shared_ptr<engine::Texture2D> storage) {
    if (!outlineTexture) {
        engine::Log::Error("Vectrine", "no outline texture to build the region map from");
        // Drops a map left from an earlier call, so the caller doesn't go on using it; regionCount
        // and tapToFillRecords keep their values on this path.
        regionTexture.reset();
        return;
    }
    // Tap-to-fill mode travels as the records pointer, null when off. storage is this function's
    // own copy, so it can be moved on.
    regionTexture =
        TextureUtil::CreatePaintRegions(*outlineTexture, regionMaxAlpha, colorsByNumbers, seeds,
                                        IstapToFillMode ? &tapToFillRecords : nullptr, regionCount, std::move(storage));
}

}  // namespace PinseloPro::Vectrine
