// The tool panel of the painting modes; here, its single instance, which the rainbow transition's input rule asks
// about (none while no panel exists).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CommonMode : public engine::Component {
  public:
    static inline engine::Ref<CommonMode> Instance;

    void Awake() override { Instance = this; }
};
