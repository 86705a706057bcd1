// Interpolators: they turn the sparse input points of a stroke into drawable points at an even spacing,
// continuing from the last point already drawn. The spline draws a Catmull-Rom curve through the last four
// input points; the part after the second-to-last input point stays temporary until the next point arrives.
#pragma once

#include <memory>

#include "game/canvas/brush/filters/ChangePointFilters.h"
#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools::Filters::Interpolators {

class LinearInterpolator : public FilterWithNextNode {
  public:
    SpacingProperty Spacing;
    bool FilterBody(BrushContext& c) override;
    void FilterFinalizer(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;

    // Points every `spacing` along the polyline from `start` to the end of its list, the first at `spacing`
    // from `reference`, each the next at `spacing` from the one before. Copies of the segment's end point with
    // the fields moved along the segment; they go into a shared scratch list that the call empties first.
    static PointList& GetInterpolatedPoints(const Point& reference, PointList::const_iterator start,
                                            PointList::const_iterator end, float spacing);
};

class SplineInterpolator : public FilterWithNextNode {
  public:
    SpacingProperty Spacing;
    bool FilterBody(BrushContext& c) override;
    void FilterFinalizer(BrushContext& c) override;
    Status Configure(const FilterSettings& s) override;

  private:
    std::unique_ptr<LinearInterpolator> linear_;
    std::unique_ptr<Filter::ChangePoint::IgnorePositionsCloseThanSpacing> ignoreClose_;

    static void AddInterpolatedPoint(BrushContext& c, float t, const Point& p0, const Point& p1, const Point& p2,
                                     const Point& p3, std::int32_t status);
    static void AddCurve(BrushContext& c, const Point& x, const Point& y, const Point& p0, const Point& p1,
                         const Point& p2, const Point& p3, std::int32_t status);
    static void ApplyLinearInterpolation(BrushContext& c, float spacing);
};

}  // namespace Pinselo::Tools::Filters::Interpolators
