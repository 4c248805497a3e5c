// The eigenvalues of a small symmetric matrix, and their one use: making a Hessian positive
// definite.
#pragma once

#include "models/numerics/cholesky.h"

#include <optional>

namespace models {

struct Tridiagonal {
    Vector diagonal{};
    Vector squared_couplings{}; // element i is the square of the one between rows i and i + 1
};

// Householder's reduction, which keeps the eigenvalues.
Tridiagonal eigen_tridiagonalize(Matrix matrix, std::size_t size);

// The eigenvalues, ascending, by Reinsch's rational QL iteration. Nothing if it does not converge.
std::optional<Vector> eigen_ql_implicit(Tridiagonal matrix, std::size_t size);

// Both steps.
std::optional<Vector> symmetric_eigen(const Matrix& matrix, std::size_t size);

// The Hessian itself if it is positive definite. Otherwise its diagonal is raised until the
// smallest eigenvalue is 1e-4 of what the largest was.
Matrix positive_definite(Matrix hessian, std::size_t size);

// The same over the parameters that are not held. The held ones are cut loose: their rows and
// columns are 0 but for a diagonal of the size of their own curvature (1 where that is 0), so that
// however steeply the objective falls beyond their bounds, the others keep their own curvature.
Matrix positive_definite_over_free(const Matrix& hessian, std::size_t size,
                                   const HeldParameters& held);

} // namespace models
