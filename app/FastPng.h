// PNG files of the picture tool, encoded for speed: rows unfiltered, deflated by RowDeflate in bands of rows side
// by side (each band its own deflate data, joined into the one zlib stream as parallel gzip tools join theirs).
// The pixels are exactly the texture's; only the file is larger than a slow encoder's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Texture2D.h"

namespace app {

// The texture as a PNG file, its top row first (textures keep their bottom row first), RGB for an RGB24 texture
// and RGBA otherwise. `bands` > 1 deflates that many bands of rows side by side on the raster threads.
engine::Result<std::vector<std::uint8_t>> EncodePngFast(const engine::Texture2D& texture, int bands);

}  // namespace app
