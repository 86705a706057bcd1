// The picture chooser "SelectPicturePopup": the mode it was opened for and its answer to the back protocol.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SelectPicturePopup : public engine::Component {
  public:
    std::string ModeType;        // the mode button that opened the chooser ("TapToFill", ...)
    bool IsCloseCalled = false;  // the chooser's close is under way

    // True (the stack closes the chooser) over the main menu or once closing; over the gameplay screen it leaves
    // for the main menu behind the rainbow itself and answers false.
    bool OnBackButton();
};
