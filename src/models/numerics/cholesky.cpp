#include "models/numerics/cholesky.h"

namespace models {

std::optional<Matrix> cholesky_factor(Matrix matrix, std::size_t size) {
    Matrix factor{};
    for (std::size_t k = size; k-- > 0;) {
        const double pivot = matrix[k][k];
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

} // namespace models
