// A collider made of one or more closed outlines in the object's local units. Outlines may be concave
// (they are split into convex pieces) and wound either way; they must not cross themselves.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D();

    int pathCount() const { return static_cast<int>(paths_.size()); }
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    void SetPathCount(int count);
    // The first outline.
    const std::vector<Vector2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

    std::unique_ptr<Component> Clone() const override;

  protected:
    std::vector<std::vector<Vector2>> LocalPieces() const override;

  private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
