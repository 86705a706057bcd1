// The folder tag of a gallery card: which folder ("ArtGallery" or "colorpages") its picture was read from.
#pragma once

#include <string>

#include "engine/core/Component.h"

class ArtGalleryDirName : public engine::Component {
  public:
    std::string DirName;
};
