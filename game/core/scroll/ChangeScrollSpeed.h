// Sets the scroll sensitivity of the scroll view on its object to 30 on its first frame (wheels and trackpads move
// lists at a useful pace).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

class ChangeScrollSpeed : public engine::Component {
  public:
    static constexpr float kScrollSensitivity = 30;

    engine::Ref<engine::ScrollRect> scrollRect;

    void Start() override;
};
