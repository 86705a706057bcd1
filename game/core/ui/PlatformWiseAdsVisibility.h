// Shows its object on its first frame (the object is hidden on store platforms without ads).
#pragma once

#include "engine/core/Component.h"

class PlatformWiseAdsVisibility : public engine::Component {
  public:
    void Start() override;
};
