// The visibility rule of OSWiseSettingUpdate for objects whose images come as WebP data; no sprites change here.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class OSWiseSettingUpdateWebP : public engine::Component {
  public:
    engine::Ref<engine::GameObject> thisGameObject;
    bool isObjectDisable = false;
    bool isObjectDisableGoogle = false;
    bool isObjectDisableiOS = false;
    bool isObjectDisableAmazon = false;
    bool isObjectDisableWindowStore = false;
    bool isChangeSprite = false;  // kept for the other builds
    std::shared_ptr<engine::Sprite> spriteGoogle;
    std::shared_ptr<engine::Sprite> spriteIOS;
    std::shared_ptr<engine::Sprite> spriteWindowStore;
    std::shared_ptr<engine::Sprite> spriteAmazon;

    void OnEnable() override;
};
