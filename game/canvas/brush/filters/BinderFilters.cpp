/*
 * Sets the colour, scale or size of brush points from their own scale or velocity, the line
 * configuration or the canvas. Each FilterBody goes over the uncopied points of its PointType and
 * returns true, even where a missing canvas makes it change nothing. BindColorToLineConfig also
 * writes outwards, to the configuration's alpha and the brush's BaseSize, so its effect reaches
 * beyond the points it visits.
 */
#include "game/canvas/brush/filters/BinderFilters.h"

#include <algorithm>

#include "game/canvas/brush/Brush.h"
#include "game/canvas/utils/MathUtil.h"

namespace Pinselo::Tools::Filters::PropertyBinders {

// Linear between the two velocities and held at the end values outside them: velocities 0 to 10
// with values 1 to 3 give 2 at velocity 5. With equal velocity bounds one of the early returns
// applies, so the division never meets a zero divisor.
float ValueForVelocity(float v, float minVelocity, float minValue, float maxVelocity, float maxValue) {
    if (v <= minVelocity)
        return minValue;
    if (v >= maxVelocity)
        return maxValue;
    return minValue + (maxValue - minValue) * (v - minVelocity) / (maxVelocity - minVelocity);
}

bool BindColorToScale::FilterBody(BrushContext& c) {
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) {
        PointColor& col = p.PointColor;
        // Red, green and blue make the point's colour recompute HSV, hue, saturation and value
        // recompute RGB, and alpha touches neither.
        switch (Change) {
            case ChangeType::Red:
                col.SetR(p.Scale);
                break;
            case ChangeType::Green:
                col.SetG(p.Scale);
                break;
            case ChangeType::Blue:
                col.SetB(p.Scale);
                break;
            case ChangeType::Alpha:
                col.SetAlpha(p.Scale);
                break;
            case ChangeType::Hue:
                col.SetH(p.Scale);
                break;
            case ChangeType::Saturation:
                col.SetS(p.Scale);
                break;
            case ChangeType::Value:
                col.SetV(p.Scale);
                break;
        }
    });
    return true;
}

Status BindColorToScale::Configure(const FilterSettings& s) {
    ReadPointType(s);
    const int change = s.Int("ChangeType", 0);
    // Checked before the cast, so Change holds one of the seven cases; on failure it keeps its
    // earlier value, though the point type has been read.
    if (change < 0 || change > 6)
        return Status::Fail("ChangeType must be 0..6");
    Change = static_cast<ChangeType>(change);
    return Status::Ok();
}

bool BindColorToDefaultCanvasColor::FilterBody(BrushContext& c) {
    if (!c.Canvas)
        return true;
    const engine::Color bg = c.Canvas->DefaultBGColor;
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.PointColor.SetColor(bg); });
    return true;
}

bool BindColorToLineConfig::FilterBody(BrushContext& c) {
    if (!c.Canvas || !c.LineConfig)
        return true;
    const BrushCanvas& canvas = *c.Canvas;
    LineConfig& config = *c.LineConfig;
    // Glow mode leaves the points' colours, the configuration and the brush size untouched.
    if (canvas.CurrentMode == "GlowMode")
        return true;
    const float size = canvas.BrushSize;
    engine::Vector2 strokeSize{size, size};
    if (!canvas.UsingPen) {
        _pressure = 1;
        _tilt = 1;
        Tilt = 1;
    } else {
        float pressure = 1, tilt = 1;
        // On a ChromeBook the pen's readings count only with chormeBookhasPen set; otherwise both
        // stay 1, which gives a _pressure of 0.185.
        if (canvas.currentPen && !(canvas.deviceIsChromeBook && !canvas.chormeBookhasPen)) {
            pressure = canvas.currentPen->pressure;
            tilt = canvas.currentPen->tilt.magnitude();
        }
        _pressure = std::clamp(pressure * 0.185f, 0.0045f, 1.0f);
        Tilt = tilt;
        // With size 40, a tilt of 0.5 gives 0.725 and a side of 29; a tilt of 0 gives 0.58, raised
        // to 20; from 0.7 up the result 40.6 is held at 40.
        const float t = tilt < 0.01f ? 0.0145f : std::min(tilt, 0.7f) * 1.45f;
        _tilt = std::clamp(t * size, 0.5f * size, size);
        // Pressure widens the water colour stroke: a side of 29 at _pressure 0.1 becomes 31.9.
        const float side = config.SelectedMode == "WaterColorMode" ? _tilt * (_pressure + 1) : _tilt;
        strokeSize = {side, side};
    }
    BrushCurrentSize = strokeSize;
    const std::string& mode = config.ModeType;
    if (mode == "FillColors" || mode == "BlankSheet") {
        // A pen pressure of 0.5 gives alpha 0.0925; from about 0.81 up _pressure reaches 0.15 and
        // the stroke turns opaque.
        config.Color.SetAlpha(_pressure < 0.15f ? _pressure : 1);
        if (config.Brush)
            config.Brush->BaseSize = BrushCurrentSize;
    } else if (mode == "WaterWow") {
        // The alphas set here all stay below 1, so this branch is taken again on the next run; a
        // configuration at alpha 1 is left alone.
        if (config.Color.Alpha() < 1) {
            if (config.Brush)
                config.Brush->BaseSize = {50, 50};
            config.Color.SetAlpha(!canvas.UsingPen ? 0.04f : _pressure < 0.15f ? _pressure / 5 : 0.99f);
        }
    }
    // Comes last, so that the points receive the alpha settled above.
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.PointColor.CopyFrom(config.Color); });
    return true;
}

bool BindHueOffsetToVelocity::FilterBody(BrushContext& c) {
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) {
        const float offset = ValueForVelocity(p.Velocity, Min.Velocity, Min.Hue, Max.Velocity, Max.Hue);
        // The offset is added to the hue the point already has, so another run over the same point
        // shifts it further.
        p.PointColor.SetH(Utils::MathUtil::LoopValue(p.PointColor.H() + offset, 0, 1));
    });
    return true;
}

Status BindHueOffsetToVelocity::Configure(const FilterSettings& s) {
    ReadPointType(s);
    // The vector's x is the hue and its y the velocity; the current values are the defaults.
    const engine::Vector2 min = s.Vector("Min", {Min.Hue, Min.Velocity});
    const engine::Vector2 max = s.Vector("Max", {Max.Hue, Max.Velocity});
    Min = {min.x, min.y};
    Max = {max.x, max.y};
    return Status::Ok();
}

bool BindScaleToLineConfig::FilterBody(BrushContext& c) {
    const float scale = c.LineConfig ? c.LineConfig->Scale : 1;
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.Scale = scale; });
    return true;
}

bool BindScaleToVelocity::FilterBody(BrushContext& c) {
    const float scale = c.LineConfig ? c.LineConfig->Scale : 1;
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) {
        // The configuration's scale multiplies the velocity's: 2 from velocity and 1.5 from the
        // configuration give 3.
        p.Scale = ValueForVelocity(p.Velocity, Min.Velocity, Min.Scale, Max.Velocity, Max.Scale) * scale;
    });
    return true;
}

Status BindScaleToVelocity::Configure(const FilterSettings& s) {
    ReadPointType(s);
    const engine::Vector2 min = s.Vector("Min", {Min.Scale, Min.Velocity});
    const engine::Vector2 max = s.Vector("Max", {Max.Scale, Max.Velocity});
    Min = {min.x, min.y};
    Max = {max.x, max.y};
    return Status::Ok();
}

bool BindSizeToSourceTexture::FilterBody(BrushContext& c) {
    if (!c.Canvas)
        return true;
    // Both sides come from the canvas's StickerSize, so the point is square; no texture is read.
    const float side = c.Canvas->StickerSize;
    c.ForEachUncopiedToCanvasPoint(PointType, [&](Point& p) { p.Size = {side, side}; });
    return true;
}

}  // namespace Pinselo::Tools::Filters::PropertyBinders
