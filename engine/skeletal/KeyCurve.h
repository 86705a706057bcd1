// How a keyed value moves from one key to the next: straight, held until the next key, or along a
// cubic Bezier easing curve through (0, 0), (cx1, cy1), (cx2, cy2), (1, 1).
#pragma once

namespace engine {

class KeyCurve {
  public:
    enum class Kind { Linear, Stepped, Bezier };

    static KeyCurve Linear() { return KeyCurve(Kind::Linear); }
    static KeyCurve Stepped() { return KeyCurve(Kind::Stepped); }
    // The control points' x values are clamped to [0, 1] so that the curve is a function of time.
    static KeyCurve Bezier(float cx1, float cy1, float cx2, float cy2);

    Kind kind() const { return kind_; }
    // The eased fraction for `t`, the fraction of time between two keys (0 to 1).
    float Apply(float t) const;

  private:
    explicit KeyCurve(Kind kind) : kind_(kind) {}
    Kind kind_ = Kind::Linear;
    float cx1_ = 0, cy1_ = 0, cx2_ = 1, cy2_ = 1;
};

}  // namespace engine
