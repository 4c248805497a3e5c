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

using HeldParameters = std::array<bool, most_parameters>;

// The x with `matrix` x = `right_side` over the parameters that are not held, and 0 for those
// that are: their rows and columns are taken out. Nothing if what is left is not positive definite.
std::optional<Vector> solve_over_free_parameters(Matrix matrix, Vector right_side, std::size_t size,
                                                 const HeldParameters& held);

} // namespace models
