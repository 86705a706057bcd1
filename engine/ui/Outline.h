// Draws the graphic's mesh four more times behind it, offset diagonally by the effect distance in the
// effect colour: an outline around text and shapes.
#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Outline : public BaseMeshEffect {
  public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { effectColor_ = c; }
    // Offset in local units (x right, y up).
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
    // The copies' alpha is multiplied by each vertex's alpha.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

    void ModifyMesh(VertexHelper& mesh) override;

  private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
