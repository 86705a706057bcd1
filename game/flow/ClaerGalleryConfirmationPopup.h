// The gallery-clear and delete confirmation "ConfirmationPopup": its answer to the back protocol.
#pragma once

#include "engine/core/Component.h"

class ClaerGalleryConfirmationPopup : public engine::Component {
  public:
    bool IsYesButtonCliked = false;

    // After Yes it leaves for the main menu by itself (false); otherwise the popup is simply closed (true).
    bool OnBackButton();
};
