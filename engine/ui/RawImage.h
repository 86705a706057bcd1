// Draws any texture (a render target, a downloaded picture) over its rect, through a UV rectangle.
#pragma once

#include <memory>

#include "engine/ui/MaskableGraphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
  public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // x, y, width, height in texture coordinates; (0, 0, 1, 1) shows the whole texture.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    std::shared_ptr<Texture> mainTexture() const override { return texture_; }
    void SetNativeSize() override;

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
