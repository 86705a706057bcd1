// The page buttons of the settings panel's shop-and-apps content: shares the strip among the buttons offered (the
// shop only where it is sold) and lights the one of the page shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class ParentContentTabs : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> buttons;  // named "tab_" + the page's tab name
    engine::Ref<engine::GameObject> shopButton;

    void OnEnable() override;
    void LateUpdate() override;
};
}  // namespace game
