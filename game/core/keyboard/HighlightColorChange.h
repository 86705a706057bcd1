// Recolours the focus highlight (and its child "glow") for the settings panel, whose background needs other
// colours, and back to the defaults on every other screen.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class HighlightColorChange : public engine::Component {
  public:
    static inline engine::Ref<HighlightColorChange> Instance;

    engine::Color defaultColor = engine::Color::white();
    engine::Color defaultColor_Glow = engine::Color::white();
    engine::Color NewSettingScreen = engine::Color::white();

    // Handler of the screen stack's screen-changed event; only the screen name is read.
    void OnScreenStatusUpdatedEventFire(bool isStatus, const std::string& screenName);

    // Listens from its creation, so that the hidden highlight still follows the screens.
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::ListenerId listener_ = 0;
};
