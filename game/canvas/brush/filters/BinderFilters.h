// Nodes that bind point properties to the drawing configuration, the canvas or the point's velocity: paint
// colour with pen pressure and tilt, scale, size, hue offset and the canvas's background colour.
#pragma once

#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools::Filters::PropertyBinders {

enum class ChangeType { Red = 0, Green = 1, Blue = 2, Alpha = 3, Hue = 4, Saturation = 5, Value = 6 };

class BindColorToScale : public PointTypeFilter {
  public:
    ChangeType Change = ChangeType::Red;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class BindColorToDefaultCanvasColor : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

// Paint colour, pen pressure and tilt; the stroke size in the brush and blank-sheet modes.
class BindColorToLineConfig : public PointTypeFilter {
  public:
    float _pressure = 1, _tilt = 1, Tilt = 1;
    engine::Vector2 BrushCurrentSize{1, 1};
    bool FilterBody(BrushContext& c) override;
};

struct VelocityHueProp {
    float Hue = 0, Velocity = 0;
};
struct VelocityScaleProp {
    float Scale = 1, Velocity = 0;
};

class BindHueOffsetToVelocity : public PointTypeFilter {
  public:
    VelocityHueProp Min{0, 500}, Max{0.1f, 1000};
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class BindScaleToLineConfig : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

class BindScaleToVelocity : public PointTypeFilter {
  public:
    VelocityScaleProp Min{1, 500}, Max{0.1f, 10000};
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

// Size = the canvas's sticker size in both axes.
class BindSizeToSourceTexture : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

// The value for `velocity` between (minVelocity, minValue) and (maxVelocity, maxValue), held at the ends.
float ValueForVelocity(float velocity, float minVelocity, float minValue, float maxVelocity, float maxValue);

}  // namespace Pinselo::Tools::Filters::PropertyBinders
