/*
 * Fills Points with evenly spaced drawable points made from the newest base points. The linear
 * node walks the last input segment directly; the spline node first lays a dense curve into Points
 * and then replaces it with points spaced along that curve. Both use GetInterpolatedPoints, whose
 * result lives in one shared list and must be spliced out before the next call empties it. The
 * finalizers run after the later nodes and keep just the points from which the next run continues.
 */
#include "game/canvas/brush/filters/InterpolatorFilters.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/canvas/brush/Brush.h"

namespace Pinselo::Tools::Filters::Interpolators {
namespace {

// Sums of float steps land a hair past 1 where the exact sum is 1; the segment's end still counts.
constexpr float kEndSlack = 1e-5f;

// One list serves all interpolators, so two calls must not overlap, from different threads or
// otherwise.
PointList& Scratch() {
    static PointList scratch;
    return scratch;
}

void ClearScratch() {
    PointList& scratch = Scratch();
    while (!scratch.empty())
        BrushContext::ReleasePointNode(scratch, scratch.begin());
}

// The first place on A -> B at distance d from C, as a fraction of the segment, and the fraction per spacing.
bool GetFirstPointAndStep(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float d, float& t, float& step) {
    const engine::Vector2 ab = b - a;
    const float length = ab.magnitude();
    if (length <= 0)
        return false;
    const engine::Vector2 e = ab * (1 / length);
    const engine::Vector2 ac = c - a;
    // u is how far along the segment C projects, and v how far C lies to the side of it. The
    // circle of radius d around C crosses the line at u - w and u + w. For A = (0, 0), B = (10,
    // 0), C = (-3, 0) and d = 5, u = -3 and w = 5, so the crossings are -8 and 2; 2 is taken,
    // giving t = 0.2 and step = 0.5.
    const float u = engine::Vector2::Dot(ac, e);
    const float v = ac.x * e.y - ac.y * e.x;
    // The circle does not reach the line. Returning here also keeps the root below from a negative
    // argument.
    if (std::fabs(v) > d)
        return false;
    const float w = std::sqrt(d * d - v * v);
    const float nearer = u - w, farther = u + w;
    float taken;
    if (nearer >= 0 && nearer <= length)
        taken = nearer;
    else if (farther >= 0 && farther <= length)
        taken = farther;
    else
        return false;
    t = taken / length;
    step = d / length;
    return true;
}

}  // namespace

PointList& LinearInterpolator::GetInterpolatedPoints(const Point& reference, PointList::const_iterator start,
                                                     PointList::const_iterator end, float spacing) {
    ClearScratch();
    PointList& out = Scratch();
    engine::Vector2 c = reference.Position;
    // The scratch list is already empty here, so these cases return no points. A spacing of zero
    // would give a step of zero and a loop without end; the negated test also catches NaN.
    if (start == end || !(spacing > 0))
        return out;
    for (auto a = start, b = std::next(start); b != end; ++a, ++b) {
        float t = 0, step = 0;
        // A segment too short to hold the next point is skipped with c unchanged, so the distance
        // carries over the corner. With spacing 5 and points at 0, 3 and 6 on a line, the first
        // segment gives nothing and the second a point at 5.
        if (!GetFirstPointAndStep(a->Position, b->Position, c, spacing, t, step) || t > 1)
            continue;
        for (; t <= 1 + kEndSlack; t += step) {
            Point& p = BrushContext::AppendNormalClone(out, *b);
            // The clamp puts a point let in by the slack exactly on the segment's end.
            LerpPointFields(p, *a, *b, std::min(t, 1.0f));
            c = p.Position;
        }
    }
    return out;
}

bool LinearInterpolator::FilterBody(BrushContext& c) {
    const float spacing = Spacing.GetSpacingValue(c);
    if (spacing <= 0 || c.BasePoints.empty())
        return false;
    // The first point is drawn as it is; it then serves as the reference from which later spacing
    // is measured.
    if (c.IsFirstPointInLine) {
        c.AppendFirstBasePointNormalClone(c.Points).Status = ReadyToApply;
        return true;
    }
    if (c.Points.empty())
        return false;
    auto start = c.BasePoints.size() >= 2 ? std::prev(c.BasePoints.cend(), 2) : c.BasePoints.cbegin();
    // The front of Points is the last point already drawn, left there by the finalizer. The splice
    // below moves the nodes without copying them and leaves the scratch list empty.
    PointList& made = GetInterpolatedPoints(c.Points.front(), start, c.BasePoints.cend(), spacing);
    c.Points.splice(c.Points.end(), made);
    return true;
}

void LinearInterpolator::FilterFinalizer(BrushContext& c) {
    // One base point stays as the start of the next segment, and the last copied point as the next
    // reference for spacing.
    c.RemoveAllBasePointsExceptLast(1);
    c.RemoveAllAppliedToCanvasPointsExceptLast();
    c.RemoveAllTempPoints();
}

Status LinearInterpolator::Configure(const FilterSettings& s) {
    auto spacing = SpacingProperty::Read(s.Find("Spacing"));
    if (!spacing)
        return Status::Fail(spacing.error());
    Spacing = *spacing;
    return Status::Ok();
}

Status SplineInterpolator::Configure(const FilterSettings& s) {
    auto spacing = SpacingProperty::Read(s.Find("Spacing"));
    if (!spacing)
        return Status::Fail(spacing.error());
    Spacing = *spacing;
    return Status::Ok();
}

void SplineInterpolator::AddInterpolatedPoint(BrushContext& c, float t, const Point& p0, const Point& p1,
                                              const Point& p2, const Point& p3, std::int32_t status) {
    const float t2 = t * t, t3 = t2 * t;
    // Catmull-Rom weights, which add up to 1. At t = 0 they are (0, 1, 0, 0) and at t = 1 (0, 0,
    // 1, 0), so the curve runs from p1 to p2, with p0 and p3 only bending it. At t = 0.5 they are
    // (-0.0625, 0.5625, 0.5625, -0.0625).
    const float w0 = (-t3 + 2 * t2 - t) / 2, w1 = (3 * t3 - 5 * t2 + 2) / 2, w2 = (-3 * t3 + 4 * t2 + t) / 2,
                w3 = (t3 - t2) / 2;
    Point& p = BrushContext::AppendPooled(c.Points);
    p.Position = p0.Position * w0 + p1.Position * w1 + p2.Position * w2 + p3.Position * w3;
    p.Size = p0.Size * w0 + p1.Size * w1 + p2.Size * w2 + p3.Size * w3;
    p.Offset = p0.Offset * w0 + p1.Offset * w1 + p2.Offset * w2 + p3.Offset * w3;
    p.Velocity = p0.Velocity * w0 + p1.Velocity * w1 + p2.Velocity * w2 + p3.Velocity * w3;
    p.Rotation = p0.Rotation * w0 + p1.Rotation * w1 + p2.Rotation * w2 + p3.Rotation * w3;
    p.Scale = p0.Scale * w0 + p1.Scale * w1 + p2.Scale * w2 + p3.Scale * w3;
    p.Time = p0.Time * w0 + p1.Time * w1 + p2.Time * w2 + p3.Time * w3;
    p.Material = p0.Material;
    p.Status = status;
}

void SplineInterpolator::AddCurve(BrushContext& c, const Point& x, const Point& y, const Point& p0, const Point& p1,
                                  const Point& p2, const Point& p3, std::int32_t status) {
    const float length = engine::Vector2::Distance(x.Position, y.Position);
    if (length <= 0)
        return;
    // About three samples per unit of straight distance: a length of 2 gives steps of 1/6. At a
    // length of 1/3 or less nothing fits between the ends. The ends themselves are not added here;
    // the caller clones them.
    const float s = 1 / (3 * length);
    if (s >= 1)
        return;
    for (float t = s; t < 1; t += s)
        AddInterpolatedPoint(c, t, p0, p1, p2, p3, status);
}

void SplineInterpolator::ApplyLinearInterpolation(BrushContext& c, float spacing) {
    if (c.Points.size() < 2) {
        engine::Log::Warning("Brush", "not enough points for linear interpolation");
        return;
    }
    const Point& f = c.Points.front();
    // A copied front is only the reference for spacing and not part of the new curve. An uncopied
    // front is the curve's own start.
    auto start = f.Has(CopiedToCanvas) ? std::next(c.Points.cbegin()) : c.Points.cbegin();
    PointList& made = LinearInterpolator::GetInterpolatedPoints(f, start, c.Points.cend(), spacing);
    // The spaced points must be made before this loop, since their source is the dense curve it
    // releases. The front stays, and the new points follow it.
    while (c.Points.size() > 1)
        BrushContext::ReleasePointNode(c.Points, std::prev(c.Points.end()));
    c.Points.splice(c.Points.end(), made);
}

bool SplineInterpolator::FilterBody(BrushContext& c) {
    Brush* brush = c.Brush();
    // A tap with a brush other than an eraser passes on without interpolation.
    if (c.Canvas && c.Canvas->IsTapMode() && !(brush && brush->IsEraser()))
        return true;
    // The helpers copy Spacing on the first run, so Configure must come before it.
    if (!linear_) {
        linear_ = std::make_unique<LinearInterpolator>();
        linear_->Spacing = Spacing;
        ignoreClose_ = std::make_unique<Filter::ChangePoint::IgnorePositionsCloseThanSpacing>();
        ignoreClose_->Spacing = Spacing;
    }
    if (!ignoreClose_->FilterBody(c))
        return false;

    const size_t n = std::min<size_t>(4, c.BasePoints.size());
    if (n == 0) {
        engine::Log::Warning("Brush", "No input base points here");
        return false;
    }
    auto last = std::prev(c.BasePoints.end());
    Point& P4 = *last;
    Point* P3 = n >= 2 ? &*std::prev(last, 1) : nullptr;
    Point* P2 = n >= 3 ? &*std::prev(last, 2) : nullptr;
    Point* P1 = n >= 4 ? &*std::prev(last, 3) : nullptr;
    // The next input point will change the bend of the newest segment, so that segment is final
    // only when the line ends.
    const std::int32_t tail = c.IsLastPointInLine ? ReadyToApply : Temporary;
    P4.Status = tail;
    if (P3)
        P3->Status = ReadyToApply;

    auto clone = [&](const Point& p, std::int32_t status) {
        BrushContext::AppendNormalClone(c.Points, p).Status = status;
    };
    if (n == 1) {
        clone(P4, tail);
    } else if (n == 2) {
        clone(*P3, tail);
        // Missing neighbours are replaced by the segment's own ends: P3 acts as its predecessor
        // and P4 as its successor.
        AddCurve(c, *P3, P4, *P3, *P3, P4, P4, tail);
        clone(P4, tail);
    } else {
        // With P4 known, the segment from P2 to P3 has its final shape and can be applied. With
        // three points there is no P1, so P2 stands in for it.
        clone(*P2, ReadyToApply);
        if (n == 3)
            AddCurve(c, *P2, *P3, *P2, *P2, *P3, P4, ReadyToApply);
        else
            AddCurve(c, *P2, *P3, *P1, *P2, *P3, P4, ReadyToApply);
        clone(*P3, ReadyToApply);
        AddCurve(c, *P3, P4, *P2, *P3, P4, P4, tail);
        clone(P4, tail);
    }
    // A single base point yields one clone, which has no path to space along.
    if (n >= 2)
        ApplyLinearInterpolation(c, Spacing.GetSpacingValue(c));
    return true;
}

void SplineInterpolator::FilterFinalizer(BrushContext& c) {
    c.RemoveAllAppliedToCanvasPointsExceptLast();
    // Three base points stay, so the next input completes the four that a full curve segment
    // needs.
    c.RemoveAllBasePointsExceptLast(3);
    c.RemoveAllTempPoints();
}

}  // namespace Pinselo::Tools::Filters::Interpolators
