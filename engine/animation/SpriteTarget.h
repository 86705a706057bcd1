// Something that shows a sprite an animation clip can swap (images, sprite renderers). Sprites are named
// as the clip names them; the component looks the name up in its own sprite source.
#pragma once

#include <string>

namespace engine {

class SpriteTarget {
  public:
    virtual ~SpriteTarget() = default;
    virtual void SetAnimatedSprite(const std::string& spriteName) = 0;
};

}  // namespace engine
