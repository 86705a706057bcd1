// A component that changes the mesh of the graphic on its object after the graphic has built it
// (outline, shadow).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class BaseMeshEffect : public Component {
  public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace engine
