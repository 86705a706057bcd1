/*
 * Keeps the input and drawable points of one stroke and starts the brush's filter graph on them.
 * AddPoint appends to BasePoints, then ApplyFilters hands the whole context to the start node,
 * whose nodes read and change both lists. List nodes move between the strokes and one shared pool
 * by splicing, so a point is recycled and not freed. The pool has no lock, which ties all strokes
 * to one thread.
 */
#include "game/canvas/brush/BrushContext.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/canvas/brush/Brush.h"
#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools {
namespace {

// Free point nodes shared by every stroke; they never go back to the heap while the program runs.
PointList& PointPool() {
    static PointList pool;
    return pool;
}

// Points are reset on their way into the pool, so AppendPooled can hand a pooled node out as it
// is. The splice relinks the nodes without copying or allocating and leaves `list` empty.
void ReleaseAll(PointList& list) {
    for (Point& p : list)
        p.Reset();
    PointPool().splice(PointPool().end(), list);
}

}  // namespace

BrushContext::BrushContext(BrushCanvas* canvas, std::shared_ptr<Tools::LineConfig> lineConfig, StrokeSource* source)
    : Canvas(canvas), LineConfig(std::move(lineConfig)), SourceInputHandler(source) {}

BrushContext::~BrushContext() {
    ReleaseAll(Points);
    ReleaseAll(BasePoints);
}

Tools::Brush* BrushContext::Brush() const {
    return LineConfig ? LineConfig->Brush.get() : nullptr;
}

void BrushContext::ResetBrushContext() {
    ReleaseAll(Points);
    ReleaseAll(BasePoints);
    pointId = 0;
    pointTime = engine::Time::realtimeSinceStartup();
    firstPointSetup = true;
}

// Positions are kept in world units, while the first point is also stored relative to the canvas
// centre and as a 0..1 picture coordinate. With the canvas at x = 100 and a width of 890, x = 100
// gives 0.5 and x = 545 gives 1.
void BrushContext::AddPoint(engine::Vector2 position) {
    if (firstPointSetup) {
        firstPointSetup = false;
        const engine::Vector2 canvas = Canvas ? Canvas->position2() : engine::Vector2{0, 0};
        const float w = Canvas ? Canvas->Width : 1, h = Canvas ? Canvas->Height : 1;
        FirstPointPixelPosition = position - canvas;
        FirstPointUVPosition = {(position.x - canvas.x) / w + 0.5f, (position.y - canvas.y) / h + 0.5f};
        IsFirstPointInLine = true;
    } else {
        IsFirstPointInLine = false;
    }
    Point& p = AppendPooled(BasePoints);
    p.basePointId = pointId++;
    p.IsBasePoint = true;
    p.Position = position;
    p.Scale = 1;
    if (Tools::Brush* brush = Brush())
        p.Size = brush->BaseSize;
    // Counted from the last ResetBrushContext, not from program start.
    p.Time = engine::Time::realtimeSinceStartup() - pointTime;
    p.Velocity = 1;
    previouPointPosition = position;
    previousPointTime = p.Time;
}

void BrushContext::ApplyFilters(bool isLastPoint) {
    // Set before the graph runs, so that nodes can tell the closing run from the others.
    IsLastPointInLine = isLastPoint;
    Tools::Brush* brush = Brush();
    if (!brush || !brush->StartFilter) {
        engine::Log::Warning("Brush", "no brush to apply");
        return;
    }
    brush->StartFilter->Apply(*this);
}

bool BrushContext::IsFinalAcrossAllTouches() const {
    return SourceInputHandler && SourceInputHandler->IsHighestLine(*this);
}

Point& BrushContext::AppendPooled(PointList& list) {
    PointList& pool = PointPool();
    if (pool.empty()) {
        list.emplace_back();
    } else {
        list.splice(list.end(), pool, pool.begin());
    }
    return list.back();
}

// `source` may be a point of `list` itself, since appending to a std::list moves no existing
// element.
Point& BrushContext::AppendNormalClone(PointList& list, const Point& source) {
    Point& p = AppendPooled(list);
    p.CopyFrom(source);
    p.IsBasePoint = false;
    return p;
}

// After this call the node belongs to the pool and the next append may reuse it, so no reference
// to the point may be kept.
void BrushContext::ReleasePointNode(PointList& list, PointList::iterator node) {
    node->Reset();
    PointPool().splice(PointPool().end(), list, node);
}

size_t BrushContext::PoolSize() {
    return PointPool().size();
}
void BrushContext::ClearPool() {
    PointPool().clear();
}

// Measures input points only, but also wants two drawable points; with fewer in either list the
// answer is false, whatever the distance.
bool BrushContext::IsDistanceBetweenLastTwoBasePointLessThan(float distance) const {
    if (Points.size() < 2 || BasePoints.size() < 2)
        return false;
    auto last = BasePoints.rbegin();
    auto before = std::next(last);
    return engine::Vector2::Distance(last->Position, before->Position) < distance;
}

void BrushContext::RemoveLastNodePointAndReturnToPull() {
    if (Points.empty()) {
        engine::Log::Warning("Brush", "points list is empty");
        return;
    }
    ReleasePointNode(Points, std::prev(Points.end()));
}

void BrushContext::RemoveLastBaseNodePointAndReturnToPull() {
    if (BasePoints.empty()) {
        engine::Log::Warning("Brush", "points list is empty");
        return;
    }
    ReleasePointNode(BasePoints, std::prev(BasePoints.end()));
}

void BrushContext::RemoveFirstNodePointAndReturnToPull() {
    if (!Points.empty())
        ReleasePointNode(Points, Points.begin());
}

void BrushContext::RemoveFirstBaseNodePointAndReturnToPull() {
    if (!BasePoints.empty())
        ReleasePointNode(BasePoints, BasePoints.begin());
}

// Looks at the two oldest points and drops the first only if both are drawn, so the last of a
// leading drawn run stays. Drawn, drawn, drawn, waiting becomes drawn, waiting.
void BrushContext::RemoveAllAppliedToCanvasPointsExceptLast() {
    while (Points.size() >= 2 && Points.front().Has(CopiedToCanvas) && std::next(Points.begin())->Has(CopiedToCanvas))
        RemoveFirstNodePointAndReturnToPull();
}

// Works from the newest end and stops at the first point that is not temporary; a temporary point
// behind that one stays.
void BrushContext::RemoveAllTempPoints() {
    while (!Points.empty() && Points.back().Has(Temporary))
        RemoveLastNodePointAndReturnToPull();
}

// Drops the oldest first: with 5 input points and a count of 2, three go. A count of 0 empties the
// list.
void BrushContext::RemoveAllBasePointsExceptLast(size_t count) {
    while (BasePoints.size() > count)
        RemoveFirstBaseNodePointAndReturnToPull();
}

}  // namespace Pinselo::Tools
