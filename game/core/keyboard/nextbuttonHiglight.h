// The Next button of the level-complete screen in keyboard mode: it takes the focus when the screen's help shows,
// again on any arrow key or press, and gives the highlight up when it is pressed or the app pauses.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

class nextbuttonHiglight : public engine::Component, public engine::ISubmitHandler {
  public:
    // In keyboard mode with "LevelComplete" on top: toolkit navigation on, this button selected and highlighted.
    void SelectthisObject();

    void OnSubmit(engine::BaseEventData& eventData) override;
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};
