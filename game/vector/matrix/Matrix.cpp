// Dense matrix operations; the import's 3 x 3 products always take the plain loop.
#include "game/vector/matrix/Matrix.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/data/NumberParse.h"
#include "game/vector/matrix/MException.h"

namespace PinseloPro::Vectrine {
namespace {

// Blocks smaller than this are multiplied by the plain loop. StrassenMultiply's workspace loop and
// the recursion compare with the same constant, so that buffers exist for each level that splits.
constexpr int kStrassenThreshold = 32;

// One pass from left to right that steps over what it has just inserted, so matches formed by a
// replacement are left for another call. `from` must not be empty, or the search would not
// advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// Gives one part more than there are separators: empty text gives one empty part, and adjacent
// separators give empty parts between them. The parts are views into `text`, which must outlive
// them. The separator must not be empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// "0.00" as the .NET number format writes it: the value's first 15 significant digits, rounded at the second
// decimal with halves away from zero. Independent of the process locale.
std::string FormatTwoDecimals(double value) {
    // NaN and the infinities have no mantissa and exponent to take apart below.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // One digit before the point and 14 after it make the 15 significant digits; the longest such
    // text fits the buffer easily.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (ec != std::errc())
        return "NaN";
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const bool negative = text.front() == '-';
    const size_t e = text.find('e');
    std::string digits;  // 15 significant digits
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.')
            digits += c;
    }
    const int exponent = std::stoi(std::string(text.substr(e + 1)));
    // Integer part holds digits [0, exponent]; keep two decimals: the first exponent + 3 digits.
    const int keep = exponent + 3;
    std::string kept;  // digits of value x 100, rounded
    // A negative count means a value below 0.001, too small to round up to 0.01.
    if (keep < 0) {
        kept = "0";
    } else {
        kept = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(keep)));
        // Large values have fewer digits than places to fill: 1e15 has exponent 15 and needs 18
        // digits, so three zeros follow the 15 known ones.
        while (static_cast<int>(kept.size()) < keep)
            kept += '0';
        // The first dropped digit decides. 12.345 has exponent 1, keeps "1234", sees 5 and becomes
        // "1235", later "12.35". 0.005 keeps no digits, sees 5 and takes the carry branch to "1",
        // later "0.01".
        if (keep < static_cast<int>(digits.size()) && digits[static_cast<size_t>(keep)] >= '5') {
            int k = static_cast<int>(kept.size()) - 1;
            // Carries through trailing nines: 9.999 keeps "999", which turns to "000" and gets a 1
            // in front, giving "10.00".
            while (k >= 0 && kept[static_cast<size_t>(k)] == '9')
                kept[static_cast<size_t>(k--)] = '0';
            if (k < 0) {
                kept.insert(kept.begin(), '1');
            } else {
                ++kept[static_cast<size_t>(k)];
            }
        }
        if (kept.empty())
            kept = "0";
    }
    // Leaves a digit before the point: "5" becomes "005" and so "0.05".
    while (kept.size() < 3)
        kept.insert(kept.begin(), '0');
    std::string result = kept.substr(0, kept.size() - 2) + "." + kept.substr(kept.size() - 2);
    // A value that rounds to zero loses its sign, so -0.001 is written "0.00".
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return negative && !zero ? "-" + result : result;
}

}  // namespace

// Elements start at zero, which the sums and partly filled results below rely on. The element
// count is multiplied as size_t, so large dimensions do not overflow int.
Matrix::Matrix(int rows_, int cols_)
    : rows(rows_), cols(cols_), mat(static_cast<size_t>(std::max(rows_, 0)) * std::max(cols_, 0), 0.0) {}

// L and U are owned by unique_ptr, so a copy gets its own deep copies of the factors.
Matrix::Matrix(const Matrix& other)
    : rows(other.rows),
      cols(other.cols),
      mat(other.mat),
      L(other.L ? std::make_unique<Matrix>(*other.L) : nullptr),
      U(other.U ? std::make_unique<Matrix>(*other.U) : nullptr),
      pi(other.pi),
      detOfP(other.detOfP) {}

Matrix& Matrix::operator=(const Matrix& other) {
    if (this != &other) {
        // The copy is made in full before anything here changes, so a failed allocation leaves
        // this matrix as it was. The next line depends on a move assignment being declared;
        // without one it would call this operator again without end.
        Matrix copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Matrix Matrix::GetCol(int k) const {
    Matrix m(rows, 1);
    for (int i = 0; i < rows; ++i)
        m[i] = (*this)(i, k);
    return m;
}

void Matrix::SetCol(const Matrix& v, int k) {
    for (int i = 0; i < rows; ++i)
        (*this)(i, k) = v[i];
}

// Factors the matrix with row exchanges: row k of L * U is row pi[k] of this matrix, whose own
// elements stay unchanged. For {2, 1; 4, 6} the rows are exchanged, so pi is {1, 0}, L(1, 0) is 2
// / 4 = 0.5 and U is {4, 6; 0, -2}.
void Matrix::MakeLU() {
    if (!IsSquare())
        throw MException("The matrix is not square!");
    L = std::make_unique<Matrix>(IdentityMatrix(rows, cols));
    // Duplicate() takes the elements alone; the copy constructor would also copy the L made just
    // above.
    U = std::make_unique<Matrix>(Duplicate());
    pi.resize(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i)
        pi[i] = i;
    Matrix& l = *L;
    Matrix& u = *U;
    for (int k = 0; k < cols - 1; ++k) {
        double largest = 0;
        int pivot = k;
        // The largest element in the column becomes the pivot, which keeps the multipliers in L at
        // 1 or below in size and limits rounding errors.
        for (int i = k; i < rows; ++i) {
            if (std::fabs(u(i, k)) > largest) {
                largest = std::fabs(u(i, k));
                pivot = i;
            }
        }
        if (largest == 0)
            throw MException("The matrix is singular!");
        std::swap(pi[k], pi[pivot]);
        // Multipliers already stored for the earlier columns belong to their rows and must move
        // with them; the diagonal ones stay in place.
        for (int j = 0; j < k; ++j)
            std::swap(l(k, j), l(pivot, j));
        // Each real row exchange flips the sign of the determinant.
        if (pivot != k)
            detOfP = -detOfP;
        for (int j = 0; j < cols; ++j)
            std::swap(u(k, j), u(pivot, j));
        for (int i = k + 1; i < rows; ++i) {
            // Stored before the inner loop, whose first pass overwrites u(i, k).
            l(i, k) = u(i, k) / u(k, k);
            for (int j = k; j < cols; ++j)
                u(i, j) -= l(i, k) * u(k, j);
        }
    }
}

// A matrix that is not square gets ones down to its shorter side: 2 x 3 has them at (0, 0) and (1,
// 1).
Matrix Matrix::IdentityMatrix(int rows, int cols) {
    Matrix m(rows, cols);
    for (int i = 0; i < std::min(rows, cols); ++i)
        m(i, i) = 1;
    return m;
}

Matrix Matrix::ZeroMatrix(int rows, int cols) {
    return Matrix(rows, cols);
}

// Copies dimensions and elements but not the factors, so the duplicate works out its own L and U
// when they are needed.
Matrix Matrix::Duplicate() const {
    Matrix m(rows, cols);
    m.mat = mat;
    return m;
}

// Solves this * x = v for one column. The factors are kept, so further right-hand sides cost just
// the two substitutions.
Matrix Matrix::SolveWith(const Matrix& v) {
    if (!IsSquare())
        throw MException("The matrix is not square!");
    if (v.rows != rows)
        throw MException("Wrong number of results in solution vector!");
    if (!L)
        MakeLU();
    Matrix b(rows, 1);
    // Puts v in the row order of the factors. With {2, 1; 4, 6} and v = (4, 16), b is (16, 4);
    // forward substitution gives (16, -4) and back substitution gives x = (1, 2).
    for (int i = 0; i < rows; ++i)
        b[i] = v[pi[i]];
    Matrix z = SubsForth(*L, b);
    return SubsBack(*U, z);
}

// Solves A * x = b from the top down for a lower triangular A; elements above the diagonal are not
// read. For the L of MakeLU the diagonal is 1, so the division changes nothing.
Matrix Matrix::SubsForth(Matrix& A, const Matrix& b) {
    if (!A.L)
        A.MakeLU();
    const int n = A.rows;
    Matrix x(n, 1);
    for (int i = 0; i < n; ++i) {
        x[i] = b[i];
        for (int j = 0; j < i; ++j)
            x[i] -= A(i, j) * x[j];
        x[i] = x[i] / A(i, i);
    }
    return x;
}

// The mirror of SubsForth for an upper triangular A: it starts at the last row, where one unknown
// is left, and does not read below the diagonal.
Matrix Matrix::SubsBack(Matrix& A, const Matrix& b) {
    if (!A.L)
        A.MakeLU();
    const int n = A.rows;
    Matrix x(n, 1);
    for (int i = n - 1; i >= 0; --i) {
        x[i] = b[i];
        for (int j = n - 1; j > i; --j)
            x[i] -= A(i, j) * x[j];
        x[i] = x[i] / A(i, i);
    }
    return x;
}

// Column i of the inverse is the solution for the unit vector with its 1 in row i. One
// factorization serves all the solves.
Matrix Matrix::Invert() {
    if (!L)
        MakeLU();
    Matrix inverse(rows, cols);
    for (int i = 0; i < rows; ++i) {
        Matrix unit(rows, 1);
        unit[i] = 1;
        inverse.SetCol(SolveWith(unit), i);
    }
    return inverse;
}

// The product of U's diagonal, with the sign from the row exchanges. For {2, 1; 4, 6} and one
// exchange it is -1 * 4 * -2 = 8.
double Matrix::Det() {
    if (!L)
        MakeLU();
    double det = detOfP;
    for (int i = 0; i < rows; ++i)
        det *= (*U)(i, i);
    return det;
}

// The permutation for which this matrix equals P * L * U. With pi = {2, 0, 1} the ones stand at
// (2, 0), (0, 1) and (1, 2).
Matrix Matrix::GetP() {
    if (!L)
        MakeLU();
    Matrix p(rows, cols);
    for (int j = 0; j < rows; ++j)
        p(pi[j], j) = 1;
    return p;
}

Matrix Matrix::RandomMatrix(int rows, int cols, int dispersion) {
    // One generator per thread, so concurrent callers share no state and need no lock.
    thread_local std::mt19937 random(std::random_device{}());
    return RandomMatrix(rows, cols, dispersion, random);
}

Matrix Matrix::RandomMatrix(int rows, int cols, int dispersion, std::mt19937& random) {
    Matrix m(rows, cols);
    // Zero or less would give the distribution a lower bound above its upper one, so the matrix
    // stays zero. A dispersion of 3 draws whole numbers from -3 to 2.
    if (dispersion <= 0)
        return m;
    std::uniform_int_distribution<int> draw(-dispersion, dispersion - 1);
    for (double& value : m.mat)
        value = draw(random);
    return m;
}

Matrix Matrix::Parse(std::string_view text) {
    // `lines` and `parts` are views into this string, so it has to stay alive and unchanged
    // through the loop.
    const std::string normal = NormalizeMatrixString(std::string(text));
    const std::vector<std::string_view> lines = Split(normal, "\r\n");
    // The first row sets the column count, and a row of another length is refused. Split returns
    // at least one part, so lines[0] exists even for empty text.
    const int columns = static_cast<int>(Split(lines[0], " ").size());
    Matrix m(static_cast<int>(lines.size()), columns);
    for (int i = 0; i < m.rows; ++i) {
        const std::vector<std::string_view> parts = Split(lines[i], " ");
        if (static_cast<int>(parts.size()) != columns)
            throw MException("Wrong input format!");
        for (int j = 0; j < columns; ++j) {
            auto value = engine::NumberParse::ParseDouble(parts[j]);
            if (!value)
                throw MException("Wrong input format!");
            m(i, j) = *value;
        }
    }
    return m;
}

std::string Matrix::NormalizeMatrixString(std::string text) {
    // One pass only about halves a run of spaces: four become two, then one. The pass is therefore
    // repeated until no pair is left.
    while (text.find("  ") != std::string::npos)
        ReplaceAll(text, "  ", " ");
    ReplaceAll(text, " \r\n", "\r\n");
    ReplaceAll(text, "\r\n ", "\r\n");
    // With a single character as row end, trailing empty rows can be popped one at a time. "1 2|3
    // 4||" becomes "1 2|3 4", then two rows again. A "|" already in the input ends up as a row
    // break too.
    ReplaceAll(text, "\r\n", "|");
    while (!text.empty() && text.back() == '|')
        text.pop_back();
    ReplaceAll(text, "|", "\r\n");
    // Takes an unsigned char because isspace is undefined for negative values.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string Matrix::ToString() const {
    std::string out;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            std::string number = FormatTwoDecimals((*this)(i, j));
            // Padded on the left to five characters, so columns line up for values from -9.99 to
            // 99.99; longer numbers widen their column.
            if (number.size() < 5)
                number.insert(0, 5 - number.size(), ' ');
            out += number;
            out += ' ';
        }
        out += "\r\n";
    }
    return out;
}

Matrix Matrix::Transpose(const Matrix& m) {
    Matrix t(m.cols, m.rows);
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.cols; ++j)
            t(j, i) = m(i, j);
    return t;
}

// Repeated squaring. For p = 5, binary 101, x takes base, base is squared twice, and x takes
// base^4. Negative powers go through the inverse, which needs a duplicate because Invert stores
// factors in its matrix and m is const.
Matrix Matrix::Power(const Matrix& m, int p) {
    if (p == 1)
        return m.Duplicate();
    if (p == 0)
        return IdentityMatrix(m.rows, m.cols);
    if (p == -1)
        return m.Duplicate().Invert();
    if (p < 0)
        return Power(m.Duplicate().Invert(), -p);
    Matrix x = IdentityMatrix(m.rows, m.cols);
    Matrix base = m.Duplicate();
    while (p > 0) {
        if (p & 1)
            x = StrassenMultiply(x, base);
        p >>= 1;
        // Skipped after the last bit, as that square would not be used.
        if (p > 0)
            base = StrassenMultiply(base, base);
    }
    return x;
}

Matrix Matrix::StupidMultiply(const Matrix& m1, const Matrix& m2) {
    if (m1.cols != m2.rows)
        throw MException("Wrong dimensions of matrix!");
    Matrix result(m1.rows, m2.cols);
    for (int i = 0; i < result.rows; ++i)
        for (int j = 0; j < result.cols; ++j)
            for (int k = 0; k < m1.cols; ++k)
                result(i, j) += m1(i, k) * m2(k, j);
    return result;
}

// Adds two size x size blocks whose top left corners are (ra, ca) and (rb, cb) and writes the sum
// at C's corner. Both blocks must lie wholly inside their matrices; the Safe variants are for
// those that may not.
void Matrix::AplusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            C(i, j) = A(ra + i, ca + j) + B(rb + i, cb + j);
}

void Matrix::AminusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            C(i, j) = A(ra + i, ca + j) - B(rb + i, cb + j);
}

void Matrix::ACopytoC(const Matrix& A, int ra, int ca, Matrix& C, int size) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            C(i, j) = A(ra + i, ca + j);
}

namespace {
// Reads past the last row or column give 0, which pads a matrix to the power-of-two square without
// copying it. Negative indices are not checked.
double At(const Matrix& m, int row, int col) {
    return row < m.rows && col < m.cols ? m(row, col) : 0.0;
}
}  // namespace

void Matrix::SafeAplusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            C(i, j) = At(A, ra + i, ca + j) + At(B, rb + i, cb + j);
}

void Matrix::SafeAminusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            C(i, j) = At(A, ra + i, ca + j) - At(B, rb + i, cb + j);
}

void Matrix::SafeACopytoC(const Matrix& A, int ra, int ca, Matrix& C, int size) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            C(i, j) = At(A, ra + i, ca + j);
}

// One level of Strassen's scheme on square blocks whose size is a power of two; workspace[level] holds the two
// operand sums (0, 1) and the seven products (2 to 8) of this level.
void Matrix::StrassenMultiplyRun(const Matrix& A, const Matrix& B, Matrix& C, int level,
                                 std::vector<std::vector<Matrix>>& workspace) {
    const int size = A.rows;
    const int h = size / 2;
    // Ends the recursion before the workspace is touched, so the smallest blocks need no level of
    // their own. C must be separate from A and B, since it is written while they are still read.
    if (size < kStrassenThreshold) {
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) {
                double sum = 0;
                for (int k = 0; k < size; ++k)
                    sum += A(i, k) * B(k, j);
                C(i, j) = sum;
            }
        return;
    }
    // f[0] and f[1] are refilled before each product, while f[2] to f[8] must last until the final
    // sums. The calls below write only to their C and to deeper levels, so nothing here is
    // overwritten.
    std::vector<Matrix>& f = workspace[static_cast<size_t>(level)];
    AplusBintoC(A, 0, 0, A, h, h, f[0], h);
    AplusBintoC(B, 0, 0, B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[2], level + 1, workspace);  // (A11 + A22)(B11 + B22)
    AplusBintoC(A, h, 0, A, h, h, f[0], h);
    ACopytoC(B, 0, 0, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[3], level + 1, workspace);  // (A21 + A22) B11
    ACopytoC(A, 0, 0, f[0], h);
    AminusBintoC(B, 0, h, B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[4], level + 1, workspace);  // A11 (B12 - B22)
    ACopytoC(A, h, h, f[0], h);
    AminusBintoC(B, h, 0, B, 0, 0, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[5], level + 1, workspace);  // A22 (B21 - B11)
    AplusBintoC(A, 0, 0, A, 0, h, f[0], h);
    ACopytoC(B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[6], level + 1, workspace);  // (A11 + A12) B22
    AminusBintoC(A, h, 0, A, 0, 0, f[0], h);
    AplusBintoC(B, 0, 0, B, 0, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[7], level + 1, workspace);  // (A21 - A11)(B11 + B12)
    AminusBintoC(A, 0, h, A, h, h, f[0], h);
    AplusBintoC(B, h, 0, B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[8], level + 1, workspace);  // (A12 - A22)(B21 + B22)
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < h; ++j) {
            // The four quadrants of C come from the seven products; in the top left one, the B22
            // and B11 terms that are not wanted cancel out.
            C(i, j) = f[2](i, j) + f[5](i, j) - f[6](i, j) + f[8](i, j);
            C(i, j + h) = f[4](i, j) + f[6](i, j);
            C(i + h, j) = f[3](i, j) + f[5](i, j);
            C(i + h, j + h) = f[2](i, j) - f[3](i, j) + f[4](i, j) + f[7](i, j);
        }
}

Matrix Matrix::StrassenMultiply(const Matrix& A, const Matrix& B) {
    if (A.cols != B.rows)
        throw MException("Wrong dimension of matrix!");
    // The largest of the dimensions decides, so 1 x 100 times 100 x 1 is also padded to 128 and
    // takes the Strassen path.
    const int n = std::max({A.rows, A.cols, B.rows, B.cols});
    Matrix R(A.rows, B.cols);
    if (n < kStrassenThreshold) {
        for (int i = 0; i < R.rows; ++i)
            for (int j = 0; j < R.cols; ++j) {
                double sum = 0;
                for (int k = 0; k < A.cols; ++k)
                    sum += A(i, k) * B(k, j);
                R(i, j) = sum;
            }
        return R;
    }
    int size = 1;
    while (size < n)
        size <<= 1;
    const int h = size / 2;
    // Workspace: nine matrices per level, made once before the recursion.
    std::vector<std::vector<Matrix>> workspace;
    // For n = 100 the size is 128 and the levels hold blocks of 64, 32 and 16. The 16 level is the
    // last: it receives operands and products, and the plain loop multiplies them.
    for (int block = h; block >= 1; block /= 2) {
        workspace.emplace_back(9, Matrix(block, block));
        if (block < kStrassenThreshold)
            break;
    }
    // The reference stays valid because the workspace does not grow from here on. This first level
    // repeats StrassenMultiplyRun's steps with the Safe helpers, as blocks may reach past the
    // edges of A and B; deeper levels work on full squares.
    std::vector<Matrix>& f = workspace[0];
    SafeAplusBintoC(A, 0, 0, A, h, h, f[0], h);
    SafeAplusBintoC(B, 0, 0, B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[2], 1, workspace);
    SafeAplusBintoC(A, h, 0, A, h, h, f[0], h);
    SafeACopytoC(B, 0, 0, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[3], 1, workspace);
    SafeACopytoC(A, 0, 0, f[0], h);
    SafeAminusBintoC(B, 0, h, B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[4], 1, workspace);
    SafeACopytoC(A, h, h, f[0], h);
    SafeAminusBintoC(B, h, 0, B, 0, 0, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[5], 1, workspace);
    SafeAplusBintoC(A, 0, 0, A, 0, h, f[0], h);
    SafeACopytoC(B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[6], 1, workspace);
    SafeAminusBintoC(A, h, 0, A, 0, 0, f[0], h);
    SafeAplusBintoC(B, 0, 0, B, 0, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[7], 1, workspace);
    SafeAminusBintoC(A, 0, h, A, h, h, f[0], h);
    SafeAplusBintoC(B, h, 0, B, h, h, f[1], h);
    StrassenMultiplyRun(f[0], f[1], f[8], 1, workspace);
    // Only the places inside A's rows and B's columns are filled.
    for (int i = 0; i < R.rows; ++i)
        for (int j = 0; j < R.cols; ++j) {
            // Place inside the quadrant. With n = 40, h is 32, so R(35, 2) lies in the lower left
            // quadrant at (3, 2) and is f[3](3, 2) + f[5](3, 2).
            const int bi = i % h;
            const int bj = j % h;
            if (i < h && j < h) {
                R(i, j) = f[2](bi, bj) + f[5](bi, bj) - f[6](bi, bj) + f[8](bi, bj);
            } else if (i < h) {
                R(i, j) = f[4](bi, bj) + f[6](bi, bj);
            } else if (j < h) {
                R(i, j) = f[3](bi, bj) + f[5](bi, bj);
            } else {
                R(i, j) = f[2](bi, bj) - f[3](bi, bj) + f[4](bi, bj) + f[7](bi, bj);
            }
        }
    return R;
}

Matrix Matrix::Multiply(double n, const Matrix& m) {
    Matrix r(m.rows, m.cols);
    for (size_t i = 0; i < m.mat.size(); ++i)
        r.mat[i] = n * m.mat[i];
    return r;
}

Matrix Matrix::Add(const Matrix& m1, const Matrix& m2) {
    if (m1.rows != m2.rows || m1.cols != m2.cols)
        throw MException("Matrices must have the same dimensions!");
    Matrix r(m1.rows, m1.cols);
    for (size_t i = 0; i < m1.mat.size(); ++i)
        r.mat[i] = m1.mat[i] + m2.mat[i];
    return r;
}

Matrix operator-(const Matrix& m) {
    return Matrix::Multiply(-1, m);
}
Matrix operator+(const Matrix& m1, const Matrix& m2) {
    return Matrix::Add(m1, m2);
}
Matrix operator-(const Matrix& m1, const Matrix& m2) {
    // Goes through Add, so the dimension check there covers subtraction too.
    return Matrix::Add(m1, Matrix::Multiply(-1, m2));
}
Matrix operator*(const Matrix& m1, const Matrix& m2) {
    return Matrix::StrassenMultiply(m1, m2);
}
Matrix operator*(double n, const Matrix& m) {
    return Matrix::Multiply(n, m);
}

}  // namespace PinseloPro::Vectrine
