// A rectangle collider centred on the object's origin (plus offset), in the object's local units.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    // Covers the object's UI rectangle (size and offset from its rect); no change for a world object.
    void FitToRect();

    std::unique_ptr<Component> Clone() const override;

  protected:
    std::vector<std::vector<Vector2>> LocalPieces() const override;

  private:
    Vector2 size_{1, 1};
};

}  // namespace engine
