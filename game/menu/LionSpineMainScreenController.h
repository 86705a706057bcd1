// The main-menu lion; here, what the central controller tells it when a mode starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LionSpineMainScreenController : public engine::Component {
  public:
    static inline engine::Ref<LionSpineMainScreenController> Instance;

    bool isPressedAnyMode = false;

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
    // Wakes the lion on the main menu (its wake sequence comes with the lion's intros).
    void MainLionWakeAnimation() { awake_ = true; }
    bool isAwake() const { return awake_; }
    // Stops the clip the lion is playing.
    void StopAnimation() { playing_ = false; }
    bool playing() const { return playing_; }

  private:
    bool playing_ = true;
    bool awake_ = false;
};
