// Renderers: each drawable point becomes a quad from the mesh pool, queued with Graphics::DrawMesh for this
// frame. Temporary points go on the canvas's temporary layer (on screen only), points ready to apply on its
// brush layer, which only the canvas camera draws (into the paint); those then count as copied.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools::Filters {

// The renderer of the painting modes.
class RenderSwatchWithPointMaterial : public FilterWithNextNode {
  public:
    std::shared_ptr<engine::Material> NormalMaterial;
    std::shared_ptr<engine::Material> RegionMaterial;
    engine::Ref<engine::Camera> tempCamera;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

// The older renderer, choosing its region material itself.
class RenderSwatch : public FilterWithNextNode {
  public:
    std::shared_ptr<engine::Material> NormalMaterial;
    std::shared_ptr<engine::Material> RegionMaterial;
    std::shared_ptr<engine::Material> Region1;
    std::shared_ptr<engine::Material> test;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

// Records temporary quads into its command buffer instead of drawing them; marks ready points copied.
class RenderSwatchCB : public FilterWithNextNode {
  public:
    struct Recorded {
        std::shared_ptr<engine::Mesh> mesh;
        engine::Matrix4x4 matrix;
        std::shared_ptr<engine::Material> material;
    };
    std::vector<Recorded> tempCB;  // this run's temporary quads
    bool FilterBody(BrushContext& c) override;
};

// Where a point's quad is drawn: at its position plus offset, in front of the canvas by BrushOffset, rotated
// about the view axis.
engine::Matrix4x4 SwatchMatrix(const BrushContext& c, const Point& p);

}  // namespace Pinselo::Tools::Filters
