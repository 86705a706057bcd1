// Draws any texture (a render target, a downloaded picture) over its rect, through a UV rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/MaskableGraphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
  public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // A texture given directly replaces art set by path.
    void SetTexture(std::shared_ptr<Texture> texture) {
        texture_ = std::move(texture);
        art_.clear();
    }
    // Art by path: the SVG rendered at the pixel size the rect covers on screen (its rect × the canvas scale
    // factor), again whenever that size changes. Bad art draws nothing (the art service logs why).
    void SetArt(std::string path);
    const std::string& art() const { return art_; }
    // x, y, width, height in texture coordinates; (0, 0, 1, 1) shows the whole texture.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    std::shared_ptr<Texture> mainTexture() const override { return texture_; }
    void SetNativeSize() override;
    void PopulateSections(std::vector<MeshSection>& out) override;
    std::unique_ptr<Component> Clone() const override;

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
    std::string art_;
    int artWidthPx_ = 0, artHeightPx_ = 0;
};

}  // namespace engine
