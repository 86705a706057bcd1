/*
 * Marks the enable step done once an asset is set, unless it repeats every time; a reset clears
 * the mark.
 */
#include "game/core/platform/LoadWebpImage.h"

void LoadWebpImage::OnEnable() {
    if (isCheckedEnable || AssignBytesFile.empty())
        return;
    if (!isCheckEnableEveryTime)
        isCheckedEnable = true;
}

void LoadWebpImage::ResetImagesAfterSet(const std::string& asset, const std::shared_ptr<engine::Sprite>&) {
    isCheckedEnable = false;
    if (!asset.empty())
        AssignBytesFile = asset;
    OnEnable();
}
