// An interface graphic that draws an imported mesh inside its rectangle, with the mesh's vertex colours tinted by
// the graphic's colour. With the complex hit check a pointer hits it only inside one of the mesh's triangles.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/MaskableGraphic.h"

namespace PinseloPro::Vectrine {

class VectrineImage : public engine::MaskableGraphic {
  public:
    std::shared_ptr<const engine::Mesh> graphicMesh;
    bool preserveAspectRatio = false;  // keep the mesh's proportions, centred in the rectangle
    bool useComplexHitCheck = false;

    // The mesh's vertices placed in the rectangle (local units), in vertex order; empty without a mesh.
    std::vector<engine::Vector2> PlacedVertices() const;
    // True when the local point lies in one of the placed mesh's triangles.
    bool HitsTriangle(engine::Vector2 localPoint) const;

    bool Raycast(engine::Vector2 screenPoint, engine::Camera* eventCamera) const override;

  protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
};

}  // namespace PinseloPro::Vectrine
