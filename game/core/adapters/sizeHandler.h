// A resolution hook with no effect of its own: it listens to the resolution-changed event while enabled and reads
// the screen size again shortly after an enable, a resume or a regained focus. The character room calls its
// ResolutionEvent after its transitions.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class sizeHandler : public engine::Component {
  public:
    static inline engine::Ref<sizeHandler> Instance;  // the first one created keeps it

    // The resolution hook; changes nothing.
    void ResolutionEvent(engine::Vector2 _temp);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  private:
    void ReadScreenSize();

    engine::Subscription resolution_;
    engine::Vector2 screenSize_;
};
