// The hint that the language can be changed here, written in the device's own language.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HelpTextChangeLanguage : public engine::Component {
  public:
    engine::Ref<engine::GameObject> txtLanguages;  // the object whose text element shows the hint

    void Start() override;
};
