// Solving a small symmetric positive definite system.
#pragma once

#include "models/numerics/matrix.h"

#include <optional>

namespace models {

// The upper triangular U with U U' = `matrix`, whose upper triangle is read. Nothing if the matrix
// is not positive definite.
std::optional<Matrix> cholesky_factor(Matrix matrix, std::size_t size);

// The x with U U' x = `right_side`.
Vector cholesky_solve(const Matrix& factor, std::size_t size, const Vector& right_side);

} // namespace models
