/*
 * These nodes change undrawn points in place with random offsets, scales, angles and colours, and
 * one node drives the clipping-mask offset instead. Some replace a point's value and others build
 * on it, so their order in a chain matters. A point that is still undrawn on a later pass is
 * randomized again.
 */
#include "game/canvas/brush/filters/RandomizerFilters.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Pinselo::Tools::Filters::Randomizers {
namespace {

constexpr float kTwoPi = 6.28318530717959f;

float Random01() {
    return engine::Random::value();
}

// A point of the unit disc, spread evenly: the radius factor is the sum of two draws folded back over 1.
engine::Vector2 InsideUnitDisc() {
    const float angle = kTwoPi * Random01();
    // A single draw as radius would crowd points near the centre. The folded sum makes larger
    // radii proportionally more likely, matching the growing circumference: 0.9 + 0.5 = 1.4
    // becomes 0.6.
    float u = Random01() + Random01();
    if (u > 1)
        u = 2 - u;
    return {u * std::cos(angle), u * std::sin(angle)};
}

// Without a line configuration the factor is 1, which leaves the callers' products unchanged.
float LineScale(const BrushContext& c) {
    return c.LineConfig ? c.LineConfig->Scale : 1;
}

}  // namespace

bool MoveToRandomOffset::FilterBody(BrushContext& c) {
    const float radius = Radius * (MultiplyToBrushSize ? LineScale(c) : 1);
    // The shift is added to the present offset, so a second pass over the same point moves it
    // further.
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.Offset += InsideUnitDisc() * radius; });
    return true;
}

Status MoveToRandomOffset::Configure(const FilterSettings& s) {
    ReadPointType(s);
    Radius = s.Float("Radius", 50);
    MultiplyToBrushSize = s.Bool("MultiplyToBrushSize", false);
    return Status::Ok();
}

bool JitterPosition::FilterBody(BrushContext& c) {
    // The offset is assigned, so a MoveToRandomOffset that ran earlier is lost; it has to come
    // after this node to count.
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.Offset = InsideUnitDisc() * Offset; });
    return true;
}

Status JitterPosition::Configure(const FilterSettings& s) {
    ReadPointType(s);
    Offset = s.Float("Offset", 5);
    return Status::Ok();
}

bool JitterScale::FilterBody(BrushContext& c) {
    // Multiplying keeps the scale set by earlier nodes, but it also compounds on each pass over a
    // point: 0.5 twice leaves a quarter.
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.Scale *= engine::Random::Range(ScaleMin, ScaleMax); });
    return true;
}

Status JitterScale::Configure(const FilterSettings& s) {
    ReadPointType(s);
    ScaleMax = s.Float("ScaleMax", 1);
    ScaleMin = s.Float("ScaleMin", 0.1f);
    return Status::Ok();
}

bool RandomClippingMaskOnBegining::FilterBody(BrushContext& c) {
    // The first-point flag alone is not enough: the front base point must also be the first from
    // input, or the mask keeps drifting from its old offset.
    const bool firstOfStroke =
        c.IsFirstPointInLine && !c.BasePoints.empty() && c.BasePoints.front().IsFirstBasePointFromInput();
    if (firstOfStroke)
        baseVector = {100 * Random01(), 100 * Random01()};
    else
        baseVector.y += engine::Time::deltaTime() * 0.01f;
    c.ClippingMaskOffset = baseVector;
    return true;
}

bool RandomColor::FilterBody(BrushContext& c) {
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) {
        // Three separate draws give independent channels; alpha is fixed at 1, whatever the point
        // had before.
        const float r = Random01(), g = Random01(), b = Random01();
        p.PointColor.SetColor({r, g, b, 1});
    });
    return true;
}

bool RandomHue::FilterBody(BrushContext& c) {
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.PointColor.SetH(Random01()); });
    return true;
}

bool RandomRotation::FilterBody(BrushContext& c) {
    c.ForEachUncopiedToCanvasPoint(PointType,
                                   [&](Point& p) { p.Rotation = engine::Random::Range(MinAngle, MaxAngle); });
    return true;
}

Status RandomRotation::Configure(const FilterSettings& s) {
    ReadPointType(s);
    MinAngle = s.Float("MinAngle", 0);
    MaxAngle = s.Float("MaxAngle", 360);
    return Status::Ok();
}

bool RandomScale::FilterBody(BrushContext& c) {
    const float scale = LineScale(c);
    // This assignment discards an earlier scale, so JitterScale must run after it for both to
    // count. A draw of 0.5 on a line of scale 2 gives 1.
    c.ForEachUncopiedToCanvasPoint(PointType,
                                   [&](Point& p) { p.Scale = engine::Random::Range(ScaleMin, ScaleMax) * scale; });
    return true;
}

Status RandomScale::Configure(const FilterSettings& s) {
    ReadPointType(s);
    ScaleMax = s.Float("ScaleMax", 1);
    ScaleMin = s.Float("ScaleMin", 0.1f);
    return Status::Ok();
}

}  // namespace Pinselo::Tools::Filters::Randomizers
