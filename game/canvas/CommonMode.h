// The tool panel of the painting modes; here, its single instance, which the rainbow transition's input rule and
// the canvas ask about (none while no panel exists).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CommonMode : public engine::Component {
  public:
    static inline engine::Ref<CommonMode> Instance;

    bool eraserButtonActive = false;  // the eraser is the chosen tool

    void Awake() override { Instance = this; }
    bool IsEraserButtonActive() const { return eraserButtonActive; }
};
