// The colouring screen's close panel: its single instance, the switch of its next button that pixel art turns
// off while its own screen is open (pixel art has its own Next), and its static event, raised with false while
// the panel slides in (painting input off) and true once it has gone (input on again).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GamePlayClose : public engine::Component {
  public:
    static inline engine::Ref<GamePlayClose> Instance;
    static inline engine::Event<bool> closingActive;

    engine::Ref<engine::GameObject> nextButton;  // the panel's next button

    // Shows (true) or hides (false) the next button; nothing without one.
    void CloseButtonStatusFromPixel(bool status);

    void Awake() override;
    void OnDestroy() override;
};
