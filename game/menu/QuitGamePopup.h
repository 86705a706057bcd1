// The quit confirmation "QuitConfirmPopup", opened by the screen stack when the back key is pressed on the main
// menu: Yes ends the game, No closes the popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class QuitGamePopup : public engine::Component {
  public:
    static constexpr float kQuitDelay = 0.3f;  // plus the central delayed call's 0.35 s

    engine::Ref<engine::GameObject> txt_Header;  // the popup's heading

    void Start() override;
    void onYesButtonClick(engine::GameObject* button);
    void onNoButtonClick(engine::GameObject* button);
};
