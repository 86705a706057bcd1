// The data holder on each colour, pattern, glow-colour and number-pen button: the paint colour and, for a glow
// colour, the glow texture that strokes are drawn with.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

class ChangeColorOnClick : public engine::Component {
  public:
    engine::Color color{1, 1, 1, 1};
    std::shared_ptr<engine::Texture> texture;  // glow colours only
    engine::Ref<engine::GameObject> Particle;  // kept for the templates; the panel does not read it
};
