/*
 * Keeps both forms in step: a setter stores the changed channel first, then UpdateHsv or UpdateRgb
 * converts the whole triple and overwrites the other form.
 */
#include "game/canvas/brush/PointColor.h"

#include "game/canvas/utils/ColorUtil.h"

namespace Pinselo::Tools {

using Utils::ColorUtil;

void PointColor::UpdateHsv() {
    ColorUtil::RgbToHsv(_r, _g, _b, _h, _s, _v);
}
void PointColor::UpdateRgb() {
    ColorUtil::HsvToRgb(_h, _s, _v, _r, _g, _b);
}

void PointColor::SetR(float r) {
    if (r == _r)
        return;
    _r = r;
    UpdateHsv();
}
void PointColor::SetG(float g) {
    if (g == _g)
        return;
    _g = g;
    UpdateHsv();
}
void PointColor::SetB(float b) {
    if (b == _b)
        return;
    _b = b;
    UpdateHsv();
}
void PointColor::SetH(float h) {
    if (h == _h)
        return;
    _h = h;
    UpdateRgb();
}
void PointColor::SetS(float s) {
    if (s == _s)
        return;
    _s = s;
    UpdateRgb();
}
void PointColor::SetV(float v) {
    if (v == _v)
        return;
    _v = v;
    UpdateRgb();
}

void PointColor::SetColor(engine::Color c) {
    // Alpha belongs to neither form, so it is stored before the early return, which would
    // otherwise drop a change of alpha alone.
    _alpha = c.a;
    if (c.r == _r && c.g == _g && c.b == _b)
        return;
    _r = c.r;
    _g = c.g;
    _b = c.b;
    UpdateHsv();
}

}  // namespace Pinselo::Tools
