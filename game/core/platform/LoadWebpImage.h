// Holds an image given as a built-in bytes asset (WebP data on the stores that decode it). This platform decodes
// nothing: the component only keeps its asset and whether its enable step has been done.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class LoadWebpImage : public engine::Component {
  public:
    bool isCheckEnableEveryTime = false;  // repeat the step at every enable
    bool isCheckedEnable = false;         // the step has been done
    std::string AssignBytesFile;          // the built-in resource path of the bytes; empty: none

    // Forgets the done mark, takes `asset` when one is given and repeats the enable step. The sprite is not used
    // on this platform.
    void ResetImagesAfterSet(const std::string& asset, const std::shared_ptr<engine::Sprite>& sprite);

    void OnEnable() override;
};
