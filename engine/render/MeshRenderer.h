// Draws a mesh (its own, else the one of the object's MeshFilter) with a material at the object's transform.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    std::shared_ptr<Mesh> mesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    bool GetDrawData(DrawData& out) override;

  private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
