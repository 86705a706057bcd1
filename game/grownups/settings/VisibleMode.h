// The popup "VisibleMode": one switch per mode button of the main menu, for the current child. A switch that is
// on shows its mode; the last mode that shows cannot be switched off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class VisibleMode : public engine::Component {
  public:
    engine::Ref<engine::GameObject> mainContainer;  // one toggle per mode, named like the mode button
    int totalGameModeOn = 9;
    int countGameModeOff = 0;
    bool isEnableToClick = false;
    std::vector<engine::Ref<engine::GameObject>> stylusIcon;

    void GamePlayModeVisible(engine::Toggle* toggle);
    void OnCloseButtonPressed(engine::GameObject* button);

    void Start() override;

  private:
    std::vector<engine::Toggle*> Toggles() const;
    // With one mode left showing, its switch cannot be turned off; otherwise every switch works.
    void ApplyLastModeLock();
};
