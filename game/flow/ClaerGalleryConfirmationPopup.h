// The gallery-clear and delete confirmation "ConfirmationPopup": its answer to the back protocol.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class ClaerGalleryConfirmationPopup : public engine::Component {
  public:
    bool IsYesButtonCliked = false;
    engine::Ref<engine::GameObject> Obj;  // the caller; its name selects what Yes does
    engine::Ref<engine::Text> txt_header;
    engine::Ref<engine::Text> txt_desc;

    // After Yes it leaves for the main menu by itself (false); otherwise the popup is simply closed (true).
    bool OnBackButton();
};
