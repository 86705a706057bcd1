// A component that plays something on its object (a sound, an effect). Each time it is switched on it starts
// playing when its play-on-awake setting asks for it; switched off, it stops.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class PlayingComponent : public Component {
  public:
    void OnEnable() override {
        Attach();
        if (PlaysOnAwake())
            PlayOnAwake();
    }
    void OnDisable() override {
        StopOnDisable();
        Detach();
    }

  protected:
    // The play-on-awake setting, and something to play.
    virtual bool PlaysOnAwake() const = 0;
    virtual void PlayOnAwake() = 0;
    virtual void StopOnDisable() = 0;
    // Joins and leaves whatever steps the component each frame, around playing.
    virtual void Attach() {}
    virtual void Detach() {}
};

}  // namespace engine
