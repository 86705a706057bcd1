// The our-mission share popup: a row of share buttons; outside the settings a press goes through the grown-ups
// gate, which then shares the app.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class OurMissionShareShowScript : public engine::Component {
  public:
    std::string NativeShareAppName;
    bool isCalledFromSettingScreen = false;
    engine::Ref<engine::GameObject> sharePanel;

    void Start() override;
    void onShareButtonClick(engine::GameObject* button);
    void onNativeButtonPress();
    void SetValueFromSettingScreen();
    void onButtonCloseClick();
};
