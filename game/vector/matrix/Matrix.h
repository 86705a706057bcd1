// A small dense matrix of doubles: the 3 x 3 transforms of the vector import are made with it, and it also
// offers the usual general operations (LU decomposition, solving, inversion, powers, parsing and printing).
// Every error is raised as an MException with the message of the operation.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace PinseloPro::Vectrine {

class Matrix {
  public:
    int rows = 0;
    int cols = 0;
    std::vector<double> mat;  // rows x cols, row-major
    // Lower and upper factors of MakeLU, absent until it has run.
    std::unique_ptr<Matrix> L;
    std::unique_ptr<Matrix> U;
    std::vector<int> pi;  // row permutation of the decomposition
    double detOfP = 1;    // sign of that permutation

    // A rows x cols matrix of zeros.
    Matrix(int rows, int cols);
    Matrix(const Matrix& other);
    Matrix& operator=(const Matrix& other);
    Matrix(Matrix&&) noexcept = default;
    Matrix& operator=(Matrix&&) noexcept = default;

    bool IsSquare() const { return rows == cols; }
    // Element at (row, col).
    double& operator()(int row, int col) { return mat[static_cast<size_t>(row) * cols + col]; }
    double operator()(int row, int col) const { return mat[static_cast<size_t>(row) * cols + col]; }
    // Element i of a column vector (rows x 1), counted through the row-major grid.
    double& operator[](int i) { return mat[static_cast<size_t>(i)]; }
    double operator[](int i) const { return mat[static_cast<size_t>(i)]; }

    Matrix GetCol(int k) const;           // column k as rows x 1
    void SetCol(const Matrix& v, int k);  // column k from a rows x 1 matrix

    // LU decomposition with partial pivoting into L, U, pi and detOfP.
    // Raises "The matrix is not square!" or "The matrix is singular!".
    void MakeLU();

    static Matrix IdentityMatrix(int rows, int cols);
    static Matrix ZeroMatrix(int rows, int cols);
    Matrix Duplicate() const;

    // x with A x = v for a rows x 1 matrix v; makes the decomposition when it is absent.
    Matrix SolveWith(const Matrix& v);
    // Forward and back substitution with A's lower or upper part, dividing by its diagonal.
    static Matrix SubsForth(Matrix& A, const Matrix& b);
    static Matrix SubsBack(Matrix& A, const Matrix& b);
    Matrix Invert();
    double Det();
    Matrix GetP();  // the permutation matrix of the decomposition

    // Integers drawn uniformly from -dispersion (included) to dispersion (excluded).
    static Matrix RandomMatrix(int rows, int cols, int dispersion);
    static Matrix RandomMatrix(int rows, int cols, int dispersion, std::mt19937& random);

    // Rows separated by "\r\n", values by " "; numbers in the en-US format. Raises "Wrong input format!".
    static Matrix Parse(std::string_view text);
    static std::string NormalizeMatrixString(std::string text);
    // Each value as "{0,5:0.00}" followed by " ", each row followed by "\r\n".
    std::string ToString() const;

    static Matrix Transpose(const Matrix& m);
    // p = -1 the inverse, 0 the identity, 1 a copy, below -1 the inverse raised to -p, else repeated squaring.
    static Matrix Power(const Matrix& m, int p);
    // The plain triple-loop product. Raises "Wrong dimensions of matrix!".
    static Matrix StupidMultiply(const Matrix& m1, const Matrix& m2);
    // A B; plain product below 32 in every dimension, Strassen's scheme above. Raises "Wrong dimension of matrix!".
    static Matrix StrassenMultiply(const Matrix& A, const Matrix& B);
    static Matrix Multiply(double n, const Matrix& m);
    // Raises "Matrices must have the same dimensions!".
    static Matrix Add(const Matrix& m1, const Matrix& m2);

  private:
    // Blocks of `size` x `size` taken from (row, col) offsets of the sources, written to C from (0, 0).
    static void AplusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size);
    static void AminusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size);
    static void ACopytoC(const Matrix& A, int ra, int ca, Matrix& C, int size);
    // The same, counting places outside a source matrix as zeros.
    static void SafeAplusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size);
    static void SafeAminusBintoC(const Matrix& A, int ra, int ca, const Matrix& B, int rb, int cb, Matrix& C, int size);
    static void SafeACopytoC(const Matrix& A, int ra, int ca, Matrix& C, int size);
    static void StrassenMultiplyRun(const Matrix& A, const Matrix& B, Matrix& C, int level,
                                    std::vector<std::vector<Matrix>>& workspace);
};

Matrix operator-(const Matrix& m);
Matrix operator+(const Matrix& m1, const Matrix& m2);
Matrix operator-(const Matrix& m1, const Matrix& m2);
Matrix operator*(const Matrix& m1, const Matrix& m2);
Matrix operator*(double n, const Matrix& m);

}  // namespace PinseloPro::Vectrine
