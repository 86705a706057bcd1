// The canvas's outline layer ("Outline"): a plane of the picture's size showing the outline texture, blended over
// the paint.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class CanvasController;

namespace engine {
class MeshRenderer;
}

class OutlineLayerController : public engine::Component {
  public:
    engine::Ref<CanvasController> canvas;
    std::shared_ptr<engine::Material> material;  // unlit, transparent; its main texture is the outline

    void Init(CanvasController& owner);
    // Refits the plane to the canvas's size and shows its present outline texture.
    void Resize();

  private:
    engine::Ref<engine::MeshRenderer> renderer_;
};
