// The resolution hook the character room calls after its transitions; it also reads the screen size 0.1 s after
// each enable.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/adapters/ResolutionHook.h"

class sizeHandler : public game::ResolutionHook {
  public:
    static inline engine::Ref<sizeHandler> Instance;  // the first one created keeps it

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
