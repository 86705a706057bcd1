// Base of the components that draw something in the scene (mesh renderers, sprite renderers). Cameras draw
// every enabled renderer whose object's layer is in their culling mask, ordered by sorting layer, then order
// in layer, then distance (far first), then the order in which they were enabled. After each frame a renderer
// knows whether any camera drew it inside its view; a change raises onBecameVisible / onBecameInvisible and
// calls the VisibilityListener components of its object.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteMaskInteraction.h"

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
        SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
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

    // True when some camera drew it inside its view in the last frame.
    bool isVisible() const { return visible_; }
    Event<Renderer&> onBecameVisible;
    Event<Renderer&> onBecameInvisible;
    // Set by the frame compositor after each frame; a change is announced.
    void SetVisible(bool visible);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Material> material_;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    bool registered_ = false;
    bool visible_ = false;
};

}  // namespace engine
