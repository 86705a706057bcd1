// The quit confirmation "QuitConfirmPopup", opened by the screen stack when the back key is pressed on the main menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class QuitGamePopup : public engine::Component {
  public:
    engine::Ref<engine::GameObject> txt_Header;  // the popup's heading
};
