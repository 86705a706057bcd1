// Nodes that give points their material and set its textures: the region-limited material with the tap fill,
// the paint and tile textures, their scale and offset, the tap-fill node and the opaque-sheet condition.
#pragma once

#include <memory>

#include "game/canvas/brush/RegionBoxes.h"
#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools::Filters::MaterialFilter {

enum class TextureName { Main = 0, Tile = 1 };

class RandomTileTexOffsetOnBegining : public PointTypeFilter {
  public:
    engine::Vector2 offset{0, 0};
    float X = 0, Y = 0;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class BindTileTexToLineConfig : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

class BindTileTexToStartImage : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext&) override { return true; }
};

// Gives undrawn points the node's own copy of Material, with the region map and stroke origin set on the
// stroke's first point; in tap mode the stroke's end adds the one fill point that the region shader clips to
// the tapped region.
class SetMaterial : public PointTypeFilter {
  public:
    std::shared_ptr<engine::Material> Material;
    engine::Vector2 NewSize{2048, 1536};
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;

  private:
    std::shared_ptr<engine::Material> _material;
};

class SyncTextureRatioWithCanvas : public PointTypeFilter {
  public:
    TextureName TextureNameInShader = TextureName::Main;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class BindMainTexToLineConfig : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

}  // namespace Pinselo::Tools::Filters::MaterialFilter

namespace Pinselo::Tools::Filters {

// Tap fill: drops the input points and, when the stroke ends, adds one point covering the area under the stroke
// origin (the box of its region, a pixel to spare on each side) or, without a region map, the whole canvas. The
// region shader fills only the origin's area, so a smaller quad changes no pixel and costs as much as the area.
class FloodFillFilter : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext& c) override;

  private:
    RegionBoxes areas_;
};

// Runs Yes when the canvas's background colour is exactly opaque, else No.
class IsDefaultColorOpaque : public IFilter {
  public:
    IFilter* Yes = nullptr;
    IFilter* No = nullptr;
    bool Apply(BrushContext& c) override;
    std::vector<std::pair<std::string_view, IFilter**>> Links() override { return {{"yes", &Yes}, {"no", &No}}; }
};

}  // namespace Pinselo::Tools::Filters
