// The close button of the room and garden download error popups ("NewCCInternetError", "NewCCSpaceError").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ZumpoGardenSpaaceInternetError : public engine::Component {
  public:
    void OnClose(engine::GameObject* button);
    // The back step of the screen stack, closing the popup.
    void onBackClick();
};
