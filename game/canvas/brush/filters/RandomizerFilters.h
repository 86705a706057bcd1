// Nodes that scatter points: offsets, scale, rotation, colour and the clipping-mask offset, drawn from the
// engine's random source.
#pragma once

#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools::Filters::Randomizers {

// Builds on the offset a point already has, so several of these nodes in one chain add up.
class MoveToRandomOffset : public PointTypeFilter {
  public:
    float Radius = 50;
    // When set, Radius is multiplied by the line's scale: 50 at scale 1.5 reaches 75.
    bool MultiplyToBrushSize = false;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

// Offset = a point spread evenly over the disc of radius Offset.
class JitterPosition : public PointTypeFilter {
  public:
    float Offset = 5;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

// Works relative to the point's current scale, whereas RandomScale replaces it.
class JitterScale : public PointTypeFilter {
  public:
    float ScaleMax = 1, ScaleMin = 0.1f;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class RandomClippingMaskOnBegining : public FilterWithNextNode {
  public:
    // Kept between passes, because the mask offset drifts on in y from its last value until a new
    // stroke draws another.
    engine::Vector2 baseVector{0, 0};
    bool FilterBody(BrushContext& c) override;
};

class RandomColor : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

class RandomHue : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

class RandomRotation : public PointTypeFilter {
  public:
    // Angles in degrees that replace the point's rotation; the defaults span a full turn.
    float MinAngle = 0, MaxAngle = 360;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class RandomScale : public PointTypeFilter {
  public:
    // Bounds before the line's scale is applied: at scale 2 the defaults give 0.2 to 2.
    float ScaleMax = 1, ScaleMin = 0.1f;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

}  // namespace Pinselo::Tools::Filters::Randomizers
