// The main-menu logo: after its entrance animation it becomes a button to the language choice through the
// grown-ups gate; the animation's last event closes the input gate briefly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class LogoAnimation : public engine::Component {
  public:
    static constexpr float kEntranceSeconds = 2.0f;  // the logo is not pressable while it enters

    engine::Ref<engine::Button> popLogo;

    void Start() override;
    void languageChangeButton(engine::GameObject* button);
};

// Receives the logo animation's end event "LogoAnimationOver".
class LogoAnimationCompleted : public engine::Component {
  public:
    void Awake() override;
    void LogoAnimationOver();
};
