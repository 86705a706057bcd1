// The hand-hint look of the other store platforms (sprite, place, turn, child image and size); this platform keeps
// the authored hand, so the first-frame step does nothing.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class UpdateHandForPlatforms : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> handSprite;
    engine::Vector3 handPosition;
    engine::Vector3 handRotation;
    engine::Ref<engine::GameObject> childImage;
    engine::Vector2 handSize;
    bool setNativeSize = false;

    void Start() override {}
};
