// Builds each transform from a 3 x 3 identity and sets the entries of its SVG definition.
#include "game/vector/matrix/MatrixUtils.h"

#include <cmath>
#include <limits>

namespace PinseloPro::Vectrine {
namespace {

// Fills in SVG transforms and applies them to points. Each builder starts from the identity and
// overwrites only the entries it needs, so the bottom row stays 0 0 1. The two point functions put
// the point in a 3 x 1 column whose last entry is 1, which is what makes the translation column
// count; the integer one ends in CutTowardZero.
ClipperLib::cInt CutTowardZero(double value) {
    // 2^63 is exactly representable; anything at or beyond it (or NaN) has no int64 value.
    constexpr double limit = 9223372036854775808.0;
    // The negated form matters: comparisons with NaN are false, so NaN lands here too and never
    // reaches the cast, which would be undefined for it.
    if (!(value > -limit && value < limit))
        return std::numeric_limits<ClipperLib::cInt>::min();
    return static_cast<ClipperLib::cInt>(value);
}

}  // namespace

Matrix MatrixUtils::Transform(double a, double b, double c, double d, double e, double f) {
    Matrix m = Matrix::IdentityMatrix(3, 3);
    m(0, 0) = a;
    m(1, 0) = b;
    m(0, 1) = c;
    m(1, 1) = d;
    m(0, 2) = e;
    m(1, 2) = f;
    return m;
}

Matrix MatrixUtils::Translate(double x, double y) {
    Matrix m = Matrix::IdentityMatrix(3, 3);
    m(0, 2) = x;
    m(1, 2) = y;
    return m;
}

Matrix MatrixUtils::Rotate(double angle) {
    Matrix m = Matrix::IdentityMatrix(3, 3);
    m(0, 0) = std::cos(angle);
    // A quarter turn has cosine 0 and sine 1, so (1, 0) goes to (0, 1).
    m(0, 1) = -std::sin(angle);
    m(1, 0) = std::sin(angle);
    m(1, 1) = std::cos(angle);
    return m;
}

Matrix MatrixUtils::Scale(double x, double y) {
    Matrix m = Matrix::IdentityMatrix(3, 3);
    m(0, 0) = x;
    m(1, 1) = y;
    return m;
}

Matrix MatrixUtils::SkewX(double angle) {
    Matrix m = Matrix::IdentityMatrix(3, 3);
    m(0, 1) = std::tan(angle);
    return m;
}

Matrix MatrixUtils::SkewY(double angle) {
    Matrix m = Matrix::IdentityMatrix(3, 3);
    m(1, 0) = std::tan(angle);
    return m;
}

ClipperLib::IntPoint MatrixUtils::MultiplyScaledClipperPoint(const Matrix& matrix, ClipperLib::cInt X,
                                                             ClipperLib::cInt Y) {
    Matrix point(3, 1);
    // The translation entries are in user units, so the point must be too: X = 8192 under
    // Translate(2, 0) becomes 1, moves to 3 and returns as 24576.
    point[0] = static_cast<double>(X) / clipperCoordinateScale;
    point[1] = static_cast<double>(Y) / clipperCoordinateScale;
    point[2] = 1;
    const Matrix result = matrix * point;
    return {CutTowardZero(result[0] * clipperCoordinateScale), CutTowardZero(result[1] * clipperCoordinateScale)};
}

void MatrixUtils::MultiplyPoint(const Matrix& matrix, double& x, double& y) {
    Matrix point(3, 1);
    point[0] = x;
    point[1] = y;
    point[2] = 1;
    const Matrix result = matrix * point;
    x = result[0];
    y = result[1];
}

}  // namespace PinseloPro::Vectrine
