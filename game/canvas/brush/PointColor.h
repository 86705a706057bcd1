// The colour of a brush point or of the drawing configuration, kept in RGB and HSV at once: setting a channel
// of one form recomputes the other; a setter given the current value does nothing.
#pragma once

#include "engine/core/Math.h"

namespace Pinselo::Tools {

class PointColor {
  public:
    static PointColor White() { return {}; }
    void SetSelfWhite() { *this = PointColor{}; }
    void CopyFrom(const PointColor& other) { *this = other; }

    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }
    float R() const { return _r; }
    float G() const { return _g; }
    float B() const { return _b; }
    float H() const { return _h; }
    float S() const { return _s; }
    float V() const { return _v; }
    void SetR(float r);
    void SetG(float g);
    void SetB(float b);
    void SetH(float h);
    void SetS(float s);
    void SetV(float v);

    // (r, g, b, alpha) as one colour.
    engine::Color Color() const { return {_r, _g, _b, _alpha}; }
    void SetColor(engine::Color c);

  private:
    float _alpha = 1, _r = 1, _g = 1, _b = 1, _h = 0, _s = 0, _v = 1;

    void UpdateHsv();
    void UpdateRgb();
};

}  // namespace Pinselo::Tools
