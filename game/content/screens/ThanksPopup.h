// The thank-you popup "ThanksPopup" after translation feedback reached the service; it closes itself after 3 s.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ThanksPopup : public engine::Component {
  public:
    static constexpr float kAutoCloseDelay = 3.0f;

    void OnCloseBtnClick(engine::GameObject* button);
    // Closes the popup through the back protocol while the input gate is open.
    void CloseInvoke();

    void Awake() override;
    void OnEnable() override;
};
