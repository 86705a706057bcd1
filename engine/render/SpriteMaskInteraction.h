// How a sprite renderer meets the sprite masks whose range holds it.
#pragma once

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine
