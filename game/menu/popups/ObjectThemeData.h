// A seasonal theme switch: shows or hides its object by the active theme when the object is switched on.
#pragma once

#include "engine/core/Component.h"

class ObjectThemeData : public engine::Component {
  public:
    bool Regular_isActive = true;
    bool OtherTheme_isActive = false;
    bool EasterTheme_isActive = false;
    bool WinterTheme_isActive = false;

    void OnEnable() override;
};
