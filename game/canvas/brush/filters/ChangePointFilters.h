// Nodes that add, remove or re-mark points: spacing guards, list trims, first-point and status nodes, and the
// path alignment.
#pragma once

#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools::Filter::ChangePoint {

// Removes the last drawable point and stops when the last two input points are closer than the spacing.
class IgnorePositionsCloseThanSpacing : public FilterWithNextNode {
  public:
    SpacingProperty Spacing;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class RemoveAllTempPoints : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext& c) override;
};

class RemoveAppliedPointsExceptLast : public PointTypeFilter {
  public:
    bool FilterBody(BrushContext& c) override;
};

// Outside tap mode, drops a repeated last input position and stops.
class RemoveDuplicateLastInputPositions : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext& c) override;
};

}  // namespace Pinselo::Tools::Filter::ChangePoint

namespace Pinselo::Tools::Filters::ChangePoint {

class CloneLastBasePointToPoints : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext& c) override;
};

class DrawFirstPoint : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext& c) override;
};

class SetFixedAlpha : public PointTypeFilter {
  public:
    float Alpha = 0;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

enum PointState : std::int32_t { FirstPoint = 1, MiddlePoints = 2, LastPoint = 4 };

class SetLastBasePointStatus : public FilterWithNextNode {
  public:
    std::int32_t Status_ = ReadyToApply;
    std::int32_t State = FirstPoint | MiddlePoints | LastPoint;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

class SetLastPointReadyToApply : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext& c) override;
};

class SetReadyAllPointsExceptLast : public FilterWithNextNode {
  public:
    bool FilterBody(BrushContext& c) override;
};

}  // namespace Pinselo::Tools::Filters::ChangePoint

namespace Pinselo::Tools::Filters {

class AlignAlongPath : public PointTypeFilter {
  public:
    float AngleAdd = 0;
    bool FilterBody(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;
};

// Pans and zooms the screen camera with the stroke; the camera controller drives it, so here it passes the
// stroke on unchanged.
class CameraControllFilter : public FilterWithNextNode {
  public:
    float ScreenMagnitudeToCameraStepRatio = 0.5f;
    bool FilterBody(BrushContext&) override { return true; }
};

}  // namespace Pinselo::Tools::Filters
