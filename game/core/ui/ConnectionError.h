// The close button of a connection-error popup: the usual press (gate, click, bounce) and, half a second later, the
// screen stack's back step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ConnectionError : public engine::Component {
  public:
    // Ignored while the input gate is closed.
    void onCloseButtonPressed(engine::GameObject* button);
    // Runs the back protocol, whatever the input gate says.
    void Close();

    void Awake() override;
};
