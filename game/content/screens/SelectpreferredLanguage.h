// The screen "SelectpreferredLanguage": the device's language or English, as two buttons. The device language
// opens the download popup and queues its pack; English switches to the English pack and ends the language flow.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class SelectpreferredLanguage : public engine::Component {
  public:
    engine::Ref<engine::GameObject> btnOtherLanguage;  // its child "Text" names the device language
    engine::Ref<engine::GameObject> btnEnglishLanguage;
    engine::Ref<engine::Text> txt_Title;
    std::string DeviceLanguage;

    void onOtherLanguageClick(engine::GameObject* button);
    void onEnglishLanguageClick(engine::GameObject* button);
    void SetLanguageNameAndAssetName();

    void Start() override;
    void OnDisable() override;
};
