// Nodes that add, remove or re-mark points: spacing guards, list trims, first-point and status nodes, and the
// path alignment.
#pragma once

#include <map>

#include "engine/core/Math.h"
#include "game/canvas/brush/filters/Filter.h"

namespace engine {
class Camera;
}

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

// Pans and zooms the screen camera with the running strokes of its input: two lines (0 and 1) spreading apart
// zoom in by one world unit of orthographic size per screen pixel, and the world point first under the fingers
// is kept under them. Only the newest line of a screen camera's input runs it; any other stroke stops here. The
// gesture starts again whenever a line begins or ends, and the view eases back inside the canvas at the end.
class CameraControllFilter : public FilterWithNextNode {
  public:
    struct WSPosition {
        engine::Vector2 worldPosition{0, 0};
        engine::Vector2 screenPosition{0, 0};
    };

    float ScreenMagnitudeToCameraStepRatio = 0.5f;  // not read
    engine::Vector2 startCamSize{0, 0};             // (size x aspect, size) at the gesture's start
    engine::Camera* camera = nullptr;               // the screen camera of the current stroke
    engine::Vector2 currentScreenDiff{0, 0};
    engine::Vector2 originalScreenDiff{0, 0};
    engine::Vector2 screenMoveDiff{0, 0};
    std::map<int, WSPosition> startPositions;

    bool FilterBody(BrushContext& c) override;
};

}  // namespace Pinselo::Tools::Filters
