/*
 * Raises the diagonal of a Hessian that will not factor, by an amount worked out from its extreme
 * eigenvalues. Reflections first reduce the matrix to a diagonal and the squares of the couplings
 * beside it; shifted QL sweeps then shrink the leading coupling until it is negligible, which
 * yields one eigenvalue at a time. Where some parameters are held, the free ones are packed into a
 * smaller block, which is treated the same way and unpacked.
 */
#include "models/numerics/eigenvalues.h"

#include "models/numerics/cholesky.h"
#include "models/numerics/zero_finder.h"

#include <algorithm>
#include <span>

namespace models {
namespace {

// The limit for one eigenvalue: the count restarts with each `top`, and running out fails the
// whole computation.
constexpr int most_sweeps = 30;

// Reflects the block above `row` so that the row keeps one element left of the diagonal, and
// returns the square of that element.
double reflect(Matrix& matrix, std::size_t row) {
    double scale = 0;
    for (std::size_t k = 0; k < row; ++k) {
        scale += std::abs(matrix[row][k]);
    }
    if (scale == 0) {
        return 0;
    }

    // The reflection is I - u u' / h.
    Vector u{};
    for (std::size_t k = 0; k < row; ++k) {
        u[k] = matrix[row][k] / scale;
    }
    const double length = norm(u);
    // Adding the length with the element's own sign avoids cancellation. A row (3, 4) has scale 7
    // and length 5/7, so u = (3/7, 9/7), and the square returned is 25.
    u[row - 1] += std::copysign(length, u[row - 1]);
    const double h = dot(u, u) / 2;

    // `u` is 0 from `row` on, so only the block above counts. With `q`, reflecting it from both
    // sides becomes one symmetric update.
    const Vector image = product(matrix, u);
    const double along_u = dot(u, image) / (2 * h);
    Vector q{};
    for (std::size_t k = 0; k < row; ++k) {
        q[k] = (image[k] - along_u * u[k]) / h;
    }
    for (std::size_t i = 0; i < row; ++i) {
        for (std::size_t j = 0; j < row; ++j) {
            matrix[i][j] -= u[i] * q[j] + q[i] * u[j];
        }
    }
    return scale * length * scale * length;
}

// Lowers the diagonal from `top` on by the nearer eigenvalue of the 2 by 2 block there, which it
// returns.
double shift_origin(Tridiagonal& matrix, std::size_t top, std::size_t size) {
    Vector& d = matrix.diagonal;
    const double coupling = std::sqrt(matrix.squared_couplings[top]);
    // Needs a coupling above 0, which the caller's loop condition ensures. For diagonal 2, 5 and
    // coupling 2, p = 0.75 and the shifted top is 2 / (0.75 + 1.25) = 1; the shift is 1, the
    // nearer of the eigenvalues 1 and 6.
    const double p = (d[top + 1] - d[top]) / (2 * coupling);
    const double shifted_top = coupling / (p + std::copysign(std::hypot(p, 1.0), p));
    const double shift = d[top] - shifted_top;
    d[top] = shifted_top;
    for (std::size_t i = top + 1; i < size; ++i) {
        d[i] -= shift;
    }
    return shift;
}

// One QL transformation of the rows `top` to `bottom`, without square roots. `tiny` stands in for
// a pivot of 0.
void sweep(Tridiagonal& matrix, std::size_t top, std::size_t bottom, double tiny) {
    Vector& d = matrix.diagonal;
    Vector& e2 = matrix.squared_couplings;
    double pivot = d[bottom] == 0 ? tiny : d[bottom];
    double h = pivot;
    double sine_squared = 0;
    // Runs upwards, and writes element i + 1 of the squares only after the pass before has read
    // it. The first pass writes 0 at `bottom`, as `sine_squared` starts at 0.
    for (std::size_t i = bottom; i-- > top;) {
        const double p = pivot * h;
        const double r = p + e2[i];
        e2[i + 1] = sine_squared * r;
        sine_squared = e2[i] / r;
        d[i + 1] = h + sine_squared * (h + d[i]);
        pivot = d[i] - e2[i] / pivot;
        if (pivot == 0) {
            pivot = tiny;
        }
        h = pivot * p / r;
    }
    e2[top] = sine_squared * pivot * h;
    d[top] = h;
}

} // namespace

Tridiagonal eigen_tridiagonalize(Matrix matrix, std::size_t size) {
    Tridiagonal result;
    // Last row first: a reflection changes only the rows above its own, so each diagonal element
    // is final when it is read.
    for (std::size_t row = size; row-- > 0;) {
        result.diagonal[row] = matrix[row][row];
        if (row > 0) {
            result.squared_couplings[row - 1] = reflect(matrix, row);
        }
    }
    return result;
}

std::optional<Vector> eigen_ql_implicit(Tridiagonal matrix, std::size_t size) {
    const Vector& e2 = matrix.squared_couplings;
    Vector eigenvalues{};
    double origin = 0;
    double negligible = 0;
    for (std::size_t top = 0; top < size; ++top) {
        const double magnitude = std::abs(matrix.diagonal[top]) + std::sqrt(e2[top]);
        // The threshold only grows, so later rows are judged against the largest magnitude met so
        // far.
        negligible = std::max(negligible, machine_epsilon() * magnitude);
        const auto coupled = [&](std::size_t row) {
            return row + 1 < size && e2[row] > negligible * negligible;
        };

        std::size_t bottom = top;
        while (coupled(bottom)) {
            ++bottom;
        }
        for (int sweeps = 0; coupled(top); ++sweeps) {
            if (sweeps == most_sweeps) {
                return std::nullopt;
            }
            // Every row from `top` on has been lowered by the sum of the shifts, which is added
            // back when an eigenvalue is stored.
            origin += shift_origin(matrix, top, size);
            sweep(matrix, top, bottom, negligible);
        }
        eigenvalues[top] = matrix.diagonal[top] + origin;
    }
    // A NaN coupling fails the comparison in `coupled` and so looks converged; it is caught here.
    if (!is_finite(eigenvalues) || !is_finite(e2)) {
        return std::nullopt;
    }
    // `positive_definite` takes the first and last of these as the extremes. Entries past `size`
    // are no eigenvalues and stay out of the sort.
    std::ranges::stable_sort(std::span(eigenvalues).first(size));
    return eigenvalues;
}

std::optional<Vector> symmetric_eigen(const Matrix& matrix, std::size_t size) {
    return eigen_ql_implicit(eigen_tridiagonalize(matrix, size), size);
}

Matrix positive_definite(Matrix hessian, std::size_t size) {
    // Factoring is the surer test. Where the parameters differ greatly in size, the smallest
    // eigenvalue drowns in the rounding of the largest.
    if (cholesky_factor(hessian, size)) {
        return hessian;
    }
    const auto eigenvalues = symmetric_eigen(hessian, size);
    if (!eigenvalues) {
        return hessian;
    }

    const double deficit = std::abs(eigenvalues->front());
    const double largest = (*eigenvalues)[size - 1];
    // Eigenvalues -2 and 10 give a margin of 0.001 and a shift of 2.001, which leaves 0.001 as the
    // smallest. If none is above 0, the margin is scaled by the deficit instead.
    const double margin = 1e-4F * (largest > 0 ? largest : deficit);
    // A Hessian of zeros, as where the data say nothing of a parameter, becomes the identity.
    const double shift = deficit + margin > 0 ? deficit + margin : 1;
    for (std::size_t i = 0; i < size; ++i) {
        hessian[i][i] += shift;
    }
    return hessian;
}

Matrix positive_definite_over_free(const Matrix& hessian, std::size_t size,
                                   const HeldParameters& held) {
    std::array<std::size_t, most_parameters> free{};
    std::size_t free_count = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (!held[i]) {
            free[free_count++] = i;
        }
    }
    Matrix block{};
    for (std::size_t a = 0; a < free_count; ++a) {
        for (std::size_t b = 0; b < free_count; ++b) {
            block[a][b] = hessian[free[a]][free[b]];
        }
    }
    // With every parameter held the block has size 0, which factors at once, so the eigenvalue at
    // `size` - 1 is never looked up.
    block = positive_definite(block, free_count);

    Matrix result{};
    for (std::size_t a = 0; a < free_count; ++a) {
        for (std::size_t b = 0; b < free_count; ++b) {
            result[free[a]][free[b]] = block[a][b];
        }
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (held[i]) {
            result[i][i] = hessian[i][i] == 0 ? 1 : std::abs(hessian[i][i]);
        }
    }
    return result;
}

} // namespace models
