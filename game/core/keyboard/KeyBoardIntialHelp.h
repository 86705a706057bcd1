// The keyboard-help overlay "KeyBoardIntialHelp": it shows which keys drive the app, closes on any key or press
// (through the back protocol) and, once closed, lets the first-launch language flow go on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InputController;

class KeyBoardIntialHelp : public engine::Component {
  public:
    static constexpr const char* kScreenName = "KeyBoardIntialHelp";

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool backKeyWasInert_ = false;
    engine::Ref<InputController> gate_;
};
