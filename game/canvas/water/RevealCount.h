// How much of a water picture is still unrevealed: the white pixels of the paint scaled down to 128 x 128.
#pragma once

#include "engine/render/RenderTexture.h"

namespace game::water {

inline constexpr int kTestSide = 128;

// White pixels (squared distance of the four channels from opaque white below 1e-10) among the 16 384 of the
// paint's 128 x 128 copy, each taken at the paint texel nearest the cell's centre.
int WhitePixelsAt128(const engine::RenderTexture& paint);

}  // namespace game::water
