// The SVG transform matrices (3 x 3, for column points (x, y, 1)) and the product of a matrix with a point in
// polygon units (user units x 8192).
#pragma once

#include <polyclipping/clipper.hpp>

#include "game/vector/matrix/Matrix.h"

namespace PinseloPro::Vectrine {

class MatrixUtils {
  public:
    // Polygon units per user unit.
    static constexpr double clipperCoordinateScale = 8192.0;

    static Matrix Transform(double a, double b, double c, double d, double e, double f);  // [a c e; b d f; 0 0 1]
    static Matrix Translate(double x, double y);
    static Matrix Rotate(double angle);  // radians
    static Matrix Scale(double x, double y);
    static Matrix SkewX(double angle);  // radians
    static Matrix SkewY(double angle);  // radians

    // M x (X / 8192, Y / 8192, 1), scaled back by 8192 and cut toward zero. A result that is not finite or lies
    // outside the 64-bit range gives the lowest 64-bit value, as the hardware conversion does.
    static ClipperLib::IntPoint MultiplyScaledClipperPoint(const Matrix& matrix, ClipperLib::cInt X,
                                                           ClipperLib::cInt Y);
    // M x (x, y, 1) in user units, first two results.
    static void MultiplyPoint(const Matrix& matrix, double& x, double& y);
};

}  // namespace PinseloPro::Vectrine
