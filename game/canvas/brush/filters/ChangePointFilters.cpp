/*
 * Edits a stroke's two lists, the input points in BasePoints and the drawable points in Points,
 * between the other nodes of a brush. Most of the work is done through a point's status:
 * temporary, ready to apply or already copied to the canvas. The two guards against close or
 * repeated input take the newest point back and return false, which ends the chain for that run;
 * the other nodes return true even when they find nothing to do.
 */
#include "game/canvas/brush/filters/ChangePointFilters.h"

#include <cmath>

namespace Pinselo::Tools::Filter::ChangePoint {

bool IgnorePositionsCloseThanSpacing::FilterBody(BrushContext& c) {
    if (c.IsDistanceBetweenLastTwoBasePointLessThan(Spacing.GetSpacingValue(c))) {
        c.RemoveLastNodePointAndReturnToPull();
        return false;
    }
    return true;
}

Status IgnorePositionsCloseThanSpacing::Configure(const FilterSettings& s) {
    auto spacing = SpacingProperty::Read(s.Find("Spacing"));
    if (!spacing)
        return Status::Fail(spacing.error());
    Spacing = *spacing;
    return Status::Ok();
}

bool RemoveAllTempPoints::FilterBody(BrushContext& c) {
    c.RemoveAllTempPoints();
    return true;
}

namespace {
// Drops copied points from the front until one is left before the first uncopied point: copied,
// copied, copied, ready becomes copied, ready. Testing the second point as well as the first is
// what spares that last copied one.
void TrimCopiedFront(PointList& list) {
    while (list.size() >= 2 && list.front().Has(CopiedToCanvas) && std::next(list.begin())->Has(CopiedToCanvas))
        BrushContext::ReleasePointNode(list, list.begin());
}
}  // namespace

bool RemoveAppliedPointsExceptLast::FilterBody(BrushContext& c) {
    if (PointType & InterpolatedPoint)
        TrimCopiedFront(c.Points);
    if (PointType & BasePoint)
        TrimCopiedFront(c.BasePoints);
    return true;
}

bool RemoveDuplicateLastInputPositions::FilterBody(BrushContext& c) {
    if (c.Canvas && c.Canvas->IsTapMode())
        return true;
    if (c.BasePoints.size() >= 2) {
        const engine::Vector2 d = c.BasePoints.back().Position - std::prev(c.BasePoints.end(), 2)->Position;
        // The squared distance is compared, so no root is needed: 1e-10 stands for points less
        // than 0.00001 apart.
        if (d.x * d.x + d.y * d.y < 1e-10f) {
            c.RemoveLastBaseNodePointAndReturnToPull();
            return false;
        }
    }
    return true;
}

}  // namespace Pinselo::Tools::Filter::ChangePoint

namespace Pinselo::Tools::Filters::ChangePoint {

bool CloneLastBasePointToPoints::FilterBody(BrushContext& c) {
    if (!c.BasePoints.empty())
        c.AppendLastBasePointNormalClone(c.Points);
    return true;
}

bool DrawFirstPoint::FilterBody(BrushContext& c) {
    if (c.BasePoints.empty())
        return true;
    Point& first = c.BasePoints.front();
    // A lone first point stays temporary and becomes ready once a second base point exists. One
    // already copied is left alone, as a new status would take its copied mark away.
    if (first.IsFirstBasePointFromInput() && !first.Has(CopiedToCanvas))
        first.Status = c.BasePoints.size() == 1 ? Temporary : ReadyToApply;
    return true;
}

bool SetFixedAlpha::FilterBody(BrushContext& c) {
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.PointColor.SetAlpha(Alpha); });
    return true;
}

Status SetFixedAlpha::Configure(const FilterSettings& s) {
    ReadPointType(s);
    Alpha = s.Float("Alpha", 0);
    return Status::Ok();
}

bool SetLastBasePointStatus::FilterBody(BrushContext& c) {
    if (c.BasePoints.empty())
        return true;
    const bool first = c.IsFirstPointInLine, last = c.IsLastPointInLine;
    // State is a bit mask. The only point of a line is both first and last, so either bit matches
    // it; a middle point is neither. With FirstPoint | LastPoint (5), middle points keep their
    // status.
    const bool matches =
        ((State & FirstPoint) && first) || ((State & LastPoint) && last) || ((State & MiddlePoints) && !first && !last);
    if (matches)
        c.BasePoints.back().Status = Status_;
    return true;
}

Status SetLastBasePointStatus::Configure(const FilterSettings& s) {
    Status_ = s.Int("PointStatus", ReadyToApply);
    State = s.Int("PointState", FirstPoint | MiddlePoints | LastPoint);
    return Status::Ok();
}

bool SetLastPointReadyToApply::FilterBody(BrushContext& c) {
    if (!(c.Canvas && c.Canvas->IsTapMode()) && !c.BasePoints.empty())
        c.BasePoints.back().Status = ReadyToApply;
    return true;
}

bool SetReadyAllPointsExceptLast::FilterBody(BrushContext& c) {
    // The walk goes from the newest point back to the first copied one, so it relies on copied
    // points standing together at the front of the list.
    for (auto it = c.Points.rbegin(); it != c.Points.rend() && !it->Has(CopiedToCanvas); ++it)
        it->Status = ReadyToApply;
    return true;
}

}  // namespace Pinselo::Tools::Filters::ChangePoint

namespace Pinselo::Tools::Filters {

bool AlignAlongPath::FilterBody(BrushContext& c) {
    // One list is aligned per run: when both bits are set, as by default, it is Points.
    PointList& list = (PointType & InterpolatedPoint) ? c.Points : c.BasePoints;
    if (list.size() < 2)
        return true;
    auto later = list.rbegin();
    for (auto it = std::next(later); it != list.rend(); ++it, ++later) {
        if (it->Has(CopiedToCanvas))
            break;
        const engine::Vector2 d = later->Position - it->Position;
        // Each point faces its successor, in degrees: a step of (0, 5) gives 90, plus AngleAdd.
        it->Rotation = std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f + AngleAdd;
    }
    // The newest point has no successor yet, so it borrows the angle of the one before it.
    list.back().Rotation = std::next(list.rbegin())->Rotation;
    return true;
}

Status AlignAlongPath::Configure(const FilterSettings& s) {
    ReadPointType(s);
    AngleAdd = s.Float("AngleAdd", 0);
    return Status::Ok();
}

}  // namespace Pinselo::Tools::Filters
