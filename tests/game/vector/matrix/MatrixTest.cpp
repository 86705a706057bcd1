/*
 * Checks matrix arithmetic, LU decomposition, text conversion and the transforms applied to
 * clipper points. Expected matrices are written out row by row and compared element by element
 * within a tolerance, or one way of computing a result is checked against another, such as the
 * fast product against the plain one. Failing operations are run as deferred actions, and the
 * exact exception text is compared. Random input comes from fixed seeds, so a failure can be
 * repeated.
 */
#include "game/vector/matrix/Matrix.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "game/vector/matrix/MException.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {
namespace {

// Fills row by row: Of(2, 2, {1, 2, 3, 4}) has 1 2 in its first row. The caller must pass no more
// than rows times cols values, as the index is not checked here.
Matrix Of(int rows, int cols, std::initializer_list<double> values) {
    Matrix m(rows, cols);
    int i = 0;
    for (double v : values)
        m.mat[i++] = v;
    return m;
}

// Sizes are asserted first so that the loop can index both arrays. A failed assertion leaves only
// this helper, and the calling test continues.
void ExpectNear(const Matrix& a, const Matrix& b, double tolerance = 1e-9) {
    ASSERT_EQ(a.rows, b.rows);
    ASSERT_EQ(a.cols, b.cols);
    for (size_t i = 0; i < a.mat.size(); ++i)
        EXPECT_NEAR(a.mat[i], b.mat[i], tolerance) << "at " << i;
}

struct ErrorCase {
    const char* name;
    // Wrapped in a function so that the operation runs inside the try block, not while the table
    // is being built.
    std::function<void()> action;
    const char* message;
};

TEST(Matrix, RaisesTheErrorOfEachOperation) {
    const ErrorCase cases[] = {
        {"product of 2x3 by 2x2", [] { Matrix(2, 3) * Matrix(2, 2); }, "Wrong dimension of matrix!"},
        {"plain product of 2x3 by 2x2", [] { Matrix::StupidMultiply(Matrix(2, 3), Matrix(2, 2)); },
         "Wrong dimensions of matrix!"},
        {"singular",
         [] {
             // With only zeros in the first column no row can supply a pivot.
             Of(2, 2, {0, 0, 0, 0}).MakeLU();
         },
         "The matrix is singular!"},
        {"not square", [] { Matrix(2, 3).MakeLU(); }, "The matrix is not square!"},
        {"solve with wrong vector", [] { Matrix::IdentityMatrix(2, 2).SolveWith(Matrix(3, 1)); },
         "Wrong number of results in solution vector!"},
        {"sum of different sizes", [] { Matrix(2, 2) + Matrix(2, 3); }, "Matrices must have the same dimensions!"},
        {"parse of a word", [] { Matrix::Parse("1 x\r\n3 4"); }, "Wrong input format!"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action();
            // Reached only when the action returns without throwing. ADD_FAILURE does not throw,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const MException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Matrix, IdentityTimesTranslateIsTheTranslate) {
    ExpectNear(Matrix::IdentityMatrix(3, 3) * MatrixUtils::Translate(2, 3), MatrixUtils::Translate(2, 3));
    ExpectNear(MatrixUtils::Translate(2, 3), Of(3, 3, {1, 0, 2, 0, 1, 3, 0, 0, 1}));
}

TEST(Matrix, StrassenProductEqualsThePlainProduct) {
    std::mt19937 random(7);
    // The sizes cover a square product, one with three unequal dimensions, and one with a very
    // thin inner dimension of 3.
    for (auto [n, m, k] : {std::tuple{40, 40, 40}, std::tuple{33, 50, 37}, std::tuple{64, 3, 70}}) {
        const Matrix a = Matrix::RandomMatrix(n, m, 10, random);
        const Matrix b = Matrix::RandomMatrix(m, k, 10, random);
        ExpectNear(a * b, Matrix::StupidMultiply(a, b), 1e-6);
    }
}

TEST(Matrix, DecompositionSolvesAndInverts) {
    // The first pivot is zero, so the rows must be swapped, and the swap gives the determinant its
    // minus sign.
    EXPECT_DOUBLE_EQ(Of(2, 2, {0, 1, 1, 0}).Det(), -1);
    Matrix a = Of(3, 3, {2, 1, 1, 1, 3, 2, 1, 0, 0});
    EXPECT_NEAR(a.Det(), -1, 1e-12);
    // The solution is (6, 15, -23): the last row gives x = 6 directly, and the other two then fix
    // y and z.
    const Matrix x = a.SolveWith(Of(3, 1, {4, 5, 6}));
    ExpectNear(a * x, Of(3, 1, {4, 5, 6}));
    ExpectNear(a * a.Invert(), Matrix::IdentityMatrix(3, 3));
    // Pivoting may reorder rows, so L times U equals the permuted matrix, not a itself.
    ExpectNear(a.GetP() * a, *a.L * *a.U);
    ExpectNear(Matrix::Power(a, 3), a * a * a);
    ExpectNear(Matrix::Power(a, -2), Matrix::Power(a.Invert(), 2));
    ExpectNear(Matrix::Power(a, 0), Matrix::IdentityMatrix(3, 3));
}

TEST(Matrix, ParsesAndPrintsText) {
    ExpectNear(Matrix::Parse("1 2\r\n3 4"), Of(2, 2, {1, 2, 3, 4}));
    ExpectNear(Matrix::Parse("  1   2 \r\n 3  4\r\n\r\n"), Of(2, 2, {1, 2, 3, 4}));
    EXPECT_EQ(Matrix::NormalizeMatrixString("  1  2 \r\n 3 4 \r\n\r\n"), "1 2\r\n3 4");
    // Values are padded on the left to five characters and each is followed by a space. A longer
    // one, such as 123456.79 below, widens its column instead of being cut.
    EXPECT_EQ(Of(2, 2, {1, -2.5, 10.125, 0}).ToString(), " 1.00 -2.50 \r\n10.13  0.00 \r\n");
    // Rounded from 15 significant digits, halves away from zero: 2.675 is 2.67499999... in binary.
    EXPECT_EQ(Of(1, 4, {2.675, -0.005, 0.004, 123456.789}).ToString(), " 2.68 -0.01  0.00 123456.79 \r\n");
    ExpectNear(Matrix::Transpose(Of(2, 3, {1, 2, 3, 4, 5, 6})), Of(3, 2, {1, 4, 2, 5, 3, 6}));
    ExpectNear(2.0 * Of(1, 2, {1, 2}) - Of(1, 2, {1, 1}), Of(1, 2, {1, 3}));
}

TEST(Matrix, RandomValuesStayInTheirRange) {
    std::mt19937 random(3);
    const Matrix m = Matrix::RandomMatrix(20, 20, 2, random);
    for (double v : m.mat) {
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 2);
        // Values are whole numbers with the upper bound excluded: a range of 2 allows -2, -1, 0
        // and 1.
        EXPECT_EQ(v, static_cast<int>(v));
    }
}

TEST(MatrixUtils, MultipliesPointsInPolygonUnits) {
    const Matrix m = MatrixUtils::Translate(1.5, -2) * MatrixUtils::Scale(2, 2);
    // One unit is 8192 clipper steps, and the translation is given in units. The scale applies
    // first: x = 3 * 2 + 1.5 = 7.5 and y = 0.5 * 2 - 2 = -1.
    const ClipperLib::IntPoint p = MatrixUtils::MultiplyScaledClipperPoint(m, 8192 * 3, 8192 / 2);
    EXPECT_EQ(p.X, 8192 * 7 + 4096);
    EXPECT_EQ(p.Y, -8192);
    // Results are cut toward zero.
    const ClipperLib::IntPoint q = MatrixUtils::MultiplyScaledClipperPoint(MatrixUtils::Scale(0.5, 0.5), -3, 3);
    // -3 * 0.5 = -1.5 becomes -1, where rounding down would give -2.
    EXPECT_EQ(q.X, -1);
    EXPECT_EQ(q.Y, 1);
}

}  // namespace
}  // namespace PinseloPro::Vectrine
