// One stroke in progress (one finger or mouse line): its input points and the drawable points its brush made,
// both in lists whose nodes come from one pool shared by every stroke, so a warmed-up stroke allocates
// nothing per point. Main thread only.
#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/canvas/brush/BrushCanvas.h"
#include "game/canvas/brush/LineConfig.h"
#include "game/canvas/brush/Point.h"
#include "game/canvas/brush/StrokeSource.h"

namespace Pinselo::Tools {

class Brush;
using PointList = std::list<Point>;

class BrushContext {
  public:
    BrushContext(BrushCanvas* canvas, std::shared_ptr<Tools::LineConfig> lineConfig, StrokeSource* source);
    ~BrushContext();
    BrushContext(const BrushContext&) = delete;
    BrushContext& operator=(const BrushContext&) = delete;

    BrushCanvas* Canvas;
    std::shared_ptr<Tools::LineConfig> LineConfig;
    PointList Points;      // drawable points, oldest first
    PointList BasePoints;  // input points, oldest first
    std::shared_ptr<engine::Material> Material;
    StrokeSource* SourceInputHandler;
    engine::Vector2 FirstPointPixelPosition{0, 0};
    engine::Vector2 FirstPointUVPosition{0, 0};
    engine::Vector2 ClippingMaskOffset{0, 0};
    bool IsFirstPointInLine = false;
    bool IsLastPointInLine = false;
    bool IspatternMode = false;
    float pointTime = 0;
    float previousPointTime = 0;
    float timeDiff = 0;
    engine::Vector2 previouPointPosition{0, 0};
    int pointId = 0;
    bool firstPointSetup = true;

    Tools::Brush* Brush() const;

    // Both lists back into the pool; numbering and the stroke clock start again.
    void ResetBrushContext();
    // Appends one input point at `position` (world units).
    void AddPoint(engine::Vector2 position);
    // Runs the brush on this context.
    void ApplyFilters(bool isLastPoint);
    bool IsFinalAcrossAllTouches() const;

    // --- the pool ----------------------------------------------------------------------------------
    // Appends a reset point from the pool (or a new white one) to `list` and returns it.
    static Point& AppendPooled(PointList& list);
    // Appends a full copy of `source` that is no input point.
    static Point& AppendNormalClone(PointList& list, const Point& source);
    // Resets the point at `node` and moves its node from `list` into the pool.
    static void ReleasePointNode(PointList& list, PointList::iterator node);
    static size_t PoolSize();
    // Empties the pool (tests that count allocations).
    static void ClearPool();

    Point& AppendFirstBasePointNormalClone(PointList& list) { return AppendNormalClone(list, BasePoints.front()); }
    Point& AppendLastBasePointNormalClone(PointList& list) { return AppendNormalClone(list, BasePoints.back()); }
    bool IsDistanceBetweenLastTwoBasePointLessThan(float distance) const;
    void RemoveLastNodePointAndReturnToPull();
    void RemoveLastBaseNodePointAndReturnToPull();
    void RemoveFirstNodePointAndReturnToPull();
    void RemoveFirstBaseNodePointAndReturnToPull();
    void RemoveAllAppliedToCanvasPointsExceptLast();
    void RemoveAllTempPoints();
    void RemoveAllBasePointsExceptLast(size_t count);
    // Calls `action` on the points not yet drawn, newest first, of the lists `pointTypes` names (drawable
    // points first), stopping in each list at the first drawn point.
    template <class Action>
    void ForEachUncopiedToCanvasPoint(std::int32_t pointTypes, Action&& action) {
        if (pointTypes & InterpolatedPoint)
            WalkUndrawn(Points, action);
        if (pointTypes & BasePoint)
            WalkUndrawn(BasePoints, action);
    }

  private:
    template <class Action>
    static void WalkUndrawn(PointList& list, Action& action) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->Status & ~NotCopiedToCanvas)
                return;
            action(*it);
        }
    }
};

}  // namespace Pinselo::Tools
