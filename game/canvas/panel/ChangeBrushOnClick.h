// The data holder on each tool button of the tool panel: the brush the tool selects and, in the blank-sheet mode,
// the touch particle that follows the finger.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/canvas/brush/Brush.h"

class ChangeBrushOnClick : public engine::Component {
  public:
    std::shared_ptr<Pinselo::Tools::Brush> Brush;
    engine::Ref<engine::GameObject> Particle;  // template of the tool's touch particle; none for most tools
};
