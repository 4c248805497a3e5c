/*
 * Factors a matrix as an upper triangle times its transpose and solves with that factor by two
 * substitutions. Held parameters are first decoupled by clearing their rows and columns, so one
 * factorisation of the full size serves whichever are held. A failed factorisation passes up as an
 * empty result.
 */
#include "models/numerics/cholesky.h"

namespace models {

std::optional<Matrix> cholesky_factor(Matrix matrix, std::size_t size) {
    Matrix factor{};
    // The last pivot stands alone in U U', so columns go last to first, each subtracted from what
    // remains. For rows (5, 2) and (2, 4): U11 = 2, U01 = 1, then 5 - 1 = 4 gives U00 = 2.
    for (std::size_t k = size; k-- > 0;) {
        const double pivot = matrix[k][k];
        // NaN <= 0 is false, so finiteness needs its own test.
        if (!std::isfinite(pivot) || pivot <= 0) {
            return std::nullopt;
        }
        factor[k][k] = std::sqrt(pivot);
        for (std::size_t i = 0; i < k; ++i) {
            factor[i][k] = matrix[i][k] / factor[k][k];
            for (std::size_t row = 0; row <= i; ++row) {
                matrix[row][i] -= factor[row][k] * factor[i][k];
            }
        }
    }
    return factor;
}

Vector cholesky_solve(const Matrix& factor, std::size_t size, const Vector& right_side) {
    Vector x = right_side;
    // U y = `right_side`, from the last row up; the second loop solves U' x = y downwards.
    for (std::size_t i = size; i-- > 0;) {
        for (std::size_t j = i + 1; j < size; ++j) {
            x[i] -= factor[i][j] * x[j];
        }
        x[i] /= factor[i][i];
    }
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            x[i] -= factor[j][i] * x[j];
        }
        x[i] /= factor[i][i];
    }
    return x;
}

std::optional<Vector> solve_over_free_parameters(Matrix matrix, Vector right_side, std::size_t size,
                                                 const HeldParameters& held) {
    for (std::size_t i = 0; i < size; ++i) {
        if (!held[i]) {
            continue;
        }
        for (std::size_t j = 0; j < size; ++j) {
            matrix[i][j] = matrix[j][i] = 0;
        }
        matrix[i][i] = 1e30F; // any positive value: with no coupling and a 0 right side, x(i) = 0
        right_side[i] = 0;
    }
    const auto factor = cholesky_factor(matrix, size);
    if (!factor) {
        return std::nullopt;
    }
    return cholesky_solve(*factor, size, right_side);
}

} // namespace models
