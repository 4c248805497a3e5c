// The minimum of a convex quadratic within a box, by an active-set method.
#pragma once

#include "models/numerics/matrix.h"

#include <optional>

namespace models {

struct Box {
    Vector lower{};
    Vector upper{};
};

// The point of the box nearest to `point`.
Vector clamp_into(const Box& box, Vector point);

// Minimises gradient'p + p'Hp / 2 with `origin` + p in the box, and returns that point. Nothing
// if the Hessian is not positive definite, the step is not finite or the active set cycles.
std::optional<Vector> bounded_step(const Vector& gradient, const Matrix& hessian, std::size_t size,
                                   const Box& box, const Vector& origin);

} // namespace models
