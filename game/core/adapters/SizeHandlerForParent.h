// A resolution hook with no effect of its own, like sizeHandler: it listens to the resolution-changed event while
// enabled and reads the screen size again shortly after a resume or a regained focus.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class SizeHandlerForParent : public engine::Component {
  public:
    // The resolution hook; changes nothing.
    void ResolutionEvent(engine::Vector2 _temp);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  private:
    void ReadScreenSize();

    engine::Subscription resolution_;
    engine::Vector2 screenSize_;
};
