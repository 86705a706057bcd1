// Keeps the mode buttons in the band between the entries along the top edge and those along the bottom edge:
// the container is scaled down (never up) until the shown buttons fit the band and the safe area's width, and
// moved so that they sit in the middle of the band, whatever the number of buttons and the shape of the screen.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class ModeBlockFit : public engine::Component {
  public:
    engine::Ref<engine::GameObject> buttons;             // the grid whose shown children are measured
    std::vector<engine::Ref<engine::GameObject>> above;  // entries along the top edge of the parent
    std::vector<engine::Ref<engine::GameObject>> below;  // entries along the bottom edge of the parent
    float gap = 12;                                      // kept clear around the buttons, canvas units
    float minimumScale = 0.3f;

    void LateUpdate() override;
};
}  // namespace game
