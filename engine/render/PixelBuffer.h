// The colour buffer of a texture or a decoded image: usually screen-sized, so it lives in large blocks.
#pragma once

#include <vector>

#include "engine/render/FreshPages.h"
#include "engine/render/RasterTypes.h"

namespace engine {

using PixelBuffer = std::vector<Color32, LargeBlockAllocator<Color32>>;

}  // namespace engine
