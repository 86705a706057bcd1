// Base of the components that draw something in the scene (mesh renderers, sprite renderers). Cameras draw
// every enabled renderer whose object's layer is in their culling mask, ordered by sorting layer, then order
// in layer, then distance (far first), then the order in which they were enabled.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
class Mesh;

class Renderer : public Component {
  public:
    // What a renderer hands to a camera for one frame; the pointers stay valid until the camera has drawn.
    struct DrawData {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        Matrix4x4 objectToWorld;
        // Further meshes drawn right after the first, in order, through the same matrix (parts of one renderer
        // that blend differently).
        std::vector<std::pair<const Mesh*, const Material*>> more;
    };

    std::shared_ptr<Material> material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Fills `out` for this frame; false when there is nothing to draw.
    virtual bool GetDrawData(DrawData& out) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Material> material_;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    bool registered_ = false;
};

}  // namespace engine
