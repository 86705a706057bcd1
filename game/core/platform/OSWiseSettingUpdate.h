// Per store platform visibility and sprite of an object. Only the settings of this platform's store (the Google
// entries) act; the others are kept for the other builds.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class OSWiseSettingUpdate : public engine::Component {
  public:
    engine::Ref<engine::GameObject> thisGameObject;
    bool isObjectDisable = false;  // apply the visibility rule
    bool isObjectDisableGoogle = false;
    bool isObjectDisableiOS = false;
    bool isObjectDisableAmazon = false;
    bool isObjectDisableHuawei = false;
    bool isObjectDisableWindowStore = false;
    bool isChangeSprite = false;  // apply the sprite rule
    std::shared_ptr<engine::Sprite> spriteGoogle;
    std::shared_ptr<engine::Sprite> spriteIOS;
    std::shared_ptr<engine::Sprite> spriteWindowStore;
    std::shared_ptr<engine::Sprite> spriteAmazon;
    std::shared_ptr<engine::Sprite> spriteHuawei;

    // The object is shown exactly when this store does not hide it.
    static void ApplyVisibility(engine::GameObject* target, bool isObjectDisable, bool hiddenOnThisStore);

    void OnEnable() override;
};
