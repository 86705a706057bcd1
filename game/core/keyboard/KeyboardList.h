// Filling a screen's navigator: the screen names its controls and which of them take the first focus; the
// highlight goes on the control itself.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"

namespace game::keyboardlist {

// Lists the selectable of `control` once, and among the first-focus candidates when `isDefault`. A control
// without a selectable, or no navigator, is skipped.
void Add(ExplicitKeyboardNavigation* navigator, engine::GameObject* control, bool isDefault);

// A small card's controls as one column, top to bottom: Up and Left (Shift+Tab) go to the one above, Down and
// Right (Tab) to the one below, round at both ends, hidden ones skipped. `defaults` take the first focus in
// order of preference (the first active one wins). Adds the navigator to `screen` when missing and marks its
// list loaded, so the focus comes shortly after the screen starts; when the screen closes, the one below takes
// its focus back.
ExplicitKeyboardNavigation& Column(engine::GameObject& screen, const std::vector<engine::GameObject*>& controls,
                                   const std::vector<engine::GameObject*>& defaults);

}  // namespace game::keyboardlist
