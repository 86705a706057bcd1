// A graphic that masks and rect masks above it clip (images, raw images and text are maskable).
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class MaskableGraphic : public Graphic {
  public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool v) { maskable_ = v; }

  protected:
    void CopyMaskableTo(MaskableGraphic& to) const {
        CopyGraphicTo(to);
        to.maskable_ = maskable_;
    }

  private:
    bool maskable_ = true;
};

}  // namespace engine
