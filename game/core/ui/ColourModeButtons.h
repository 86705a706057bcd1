// The five fill-mode buttons of a colour panel, as the screens that fly new colours and patterns into them see
// the panel. The colour-pages panel is one; it is `Current` while it is up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class ColourModeButtons : public engine::Component {
  public:
    static inline engine::Ref<ColourModeButtons> Current;

    engine::Ref<engine::GameObject> Btn_CrayonColorMode, Btn_WaterColorMode, Btn_GlitterColorMode, Btn_PatternColorMode,
        Btn_AutomatiColorMode;
};
}  // namespace game
