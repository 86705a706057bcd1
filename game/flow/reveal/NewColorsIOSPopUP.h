// The close button of a reveal popup: a bounce and the click, then, 0.65 s later, the popup's own screen closes
// (once, even when the popup is closing itself at the same time).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class RevealPopup;
}  // namespace game

class NewColorsIOSPopUP : public engine::Component {
  public:
    static constexpr float kCloseDelay = 0.3f + 0.35f;

    engine::Ref<game::RevealPopup> popup;  // the popup this button closes

    void Close(engine::GameObject* button);
};
