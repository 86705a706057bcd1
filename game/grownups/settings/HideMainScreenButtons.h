// The popup "HideMainScreenButtons": switches that hide the main menu's shop, story and character-room buttons
// for the current child (a switch that is on hides its button).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class HideMainScreenButtons : public engine::Component {
  public:
    engine::Ref<engine::Toggle> IsMoreBtn, IsOurStorybtn, ISZumpoRoombtn;
    engine::Ref<engine::GameObject> IsOurStoryContainer, BtnZumpoRoom;
    bool isEnableToClick = false;

    void IsMoreApp(bool isOn);
    void IsOurStory(bool isOn);
    void IsZumpoRoom(bool isOn);
    void onCloseButtonClick(engine::GameObject* button);
    // Sets the switches from the current child's values without storing anything.
    void LoadToggles();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Store(const char* key, bool hide, bool gated);
    engine::Subscription childLoaded_;
};
