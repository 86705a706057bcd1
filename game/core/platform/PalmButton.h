// The palm-rejection strength control of the pen platforms; inert here.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PalmButton : public engine::Component {
  public:
    engine::Ref<engine::Text> ValueText;

    void PalmValueUpdate(float value);
};
