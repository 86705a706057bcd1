// The pointing-hand hint: an animation event presses its button with the slow bounce.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HandClickReviewAnimation : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ButtonClick;

    // Animation-event hook: the slow bounce on `ButtonClick` when it is set.
    void onEventTriggerCalled();

    HandClickReviewAnimation() {
        RegisterMessage("onEventTriggerCalled", [this] { onEventTriggerCalled(); });
    }
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

  private:
    // Stops the button's bounce and puts it back at scale 1.
    void Release();
};
