// The common press bounce and delayed call of the main scene. Unlike the central controller's, its delayed call
// belongs to the pressed control: when the control closes first, the call is dropped.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class CommonAnimationController : public engine::Component {
  public:
    static inline engine::Ref<CommonAnimationController> Instance;

    engine::Vector3 Vector3One{1, 1, 1};
    engine::Vector3 Vector3Zero{0, 0, 0};

    // The bounce after `SetDelay` game seconds; with `useObjectScale` around the control's own width scale, so a
    // control drawn at another scale returns to it.
    void Object_Scale_Animation(engine::GameObject* control, float SetDelay, bool useObjectScale);
    // Calls `callback(true)` `SetDelay` + 0.35 s from now, unless `control` is switched off or destroyed first.
    void Popup_Open_Delay(engine::GameObject* control, float SetDelay, std::function<void(bool)> callback);

    void Awake() override;
    // Sets up the tweening library with its default settings.
    void Start() override;
};
