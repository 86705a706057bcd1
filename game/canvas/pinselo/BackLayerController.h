// The canvas's back layer ("BackLayer"): a plane of the picture's size showing the paint render texture, into which
// the canvas camera draws the brush swatches. Always drawn blended (an opaque paint shows exactly as it would
// replaced).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

class CanvasController;

namespace engine {
class MeshRenderer;
}

class BackLayerController : public engine::Component {
  public:
    std::shared_ptr<engine::RenderTexture> RenderTexture;  // the paint, at the canvas's RenderTextureSize
    engine::Ref<CanvasController> canvas;

    // Makes the plane, its material and the paint texture for `owner`'s size and background (logs "Init callled").
    void Init(CanvasController& owner);
    // Refits the plane and the paint to the canvas's present size; a new size starts an empty paint.
    void Resize();

  private:
    void Build();
    engine::Ref<engine::MeshRenderer> renderer_;
};
