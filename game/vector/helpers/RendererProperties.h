// Sets the sorting layer and order of the renderer on its object whenever it is switched on; an order left at the
// largest int leaves the renderer's own order alone.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace PinseloPro::Vectrine {

class RendererProperties : public engine::Component {
  public:
    static constexpr int kUnset = std::numeric_limits<int>::max();

    engine::Ref<engine::Renderer> render;  // found on first use
    int layerId = kUnset;                  // sorting layer id
    int order = kUnset;                    // sorting order; kUnset: left alone

    void SetRenderLayer(int id);
    void SetRenderOrder(int value);
    // Applies the layer and (when set) the order to the renderer.
    void Save();
    // The renderer of this object; none when it has none.
    engine::Renderer* GetTargetRenderer();
    // Whether the id may be used as a sorting layer: always true.
    bool CheckLayerId(int id) const;

    void OnEnable() override;
};

}  // namespace PinseloPro::Vectrine
