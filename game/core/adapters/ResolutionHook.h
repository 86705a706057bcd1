// A resolution hook with no effect of its own: it listens to the resolution-changed event while enabled and reads
// the screen size again 0.3 s after a resume or a regained focus. Other code calls its ResolutionEvent after
// transitions.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace game {

class ResolutionHook : public engine::Component {
  public:
    // The resolution hook; changes nothing.
    void ResolutionEvent(engine::Vector2 _temp);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  protected:
    static constexpr const char* kReadScreen = "ReadScreenSize";

  private:
    void ReadScreenSize();

    engine::Subscription resolution_;
    engine::Vector2 screenSize_;
};

}  // namespace game
