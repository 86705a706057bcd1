// The slow-download popup "SlowInternetConnectionErrorPopup" of the first launch: wait for the language pack or
// continue in English, worded in the chosen language. Opened a second time without Wait, it gives up by itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class SlowInternetConnectionErrorPopup : public engine::Component {
  public:
    static constexpr float kAutoCloseDelay = 15.0f;  // seconds before the second offer gives up by itself

    bool isHideWaitBtn = false;  // set by the opener before the first frame
    engine::Ref<engine::Text> txt_Title;
    engine::Ref<engine::GameObject> btnWait;   // its child "Text" holds the caption
    engine::Ref<engine::GameObject> btnSkip;   // continue in English; its child "Text" holds the caption
    engine::Ref<engine::GameObject> btnClose;  // shown instead of Wait; continues in English too

    void OnWaitButtonClick(engine::GameObject* button);
    void OnSkipButtonClick(engine::GameObject* button);
    void onBackClick();
    void AutoCloseScreen();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
};
