// Destroys its object `Delay` seconds after the object's first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DeleteObject : public engine::Component {
  public:
    float Delay = 0;  // seconds of game time

    void Start() override;

  private:
    engine::Routine DestroyLater();
};
