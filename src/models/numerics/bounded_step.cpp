/*
 * Minimises a quadratic model inside a box by an active-set search. Each round solves for the
 * minimum over the free parameters and moves the point towards it. If a bound intervenes, that
 * parameter is held there and the solve is repeated. Once the target is reached, held parameters
 * that would do better inside the box are freed; when there are none, the search ends.
 */
#include "models/numerics/bounded_step.h"

#include "models/numerics/cholesky.h"

#include <algorithm>

namespace models {
namespace {

// `no` comes first, so a value-initialised ActiveSet starts with every parameter free.
enum class Held { no, at_lower, at_upper };

using ActiveSet = std::array<Held, most_parameters>;

// Three parameters have 27 active sets, so a search that needs this many solves is going round.
constexpr int most_solves = 100;

// `gradient` is the slope at `origin`. The box bounds the point itself, not the step from
// `origin`.
struct BoxedQuadratic {
    Vector gradient;
    Matrix hessian;
    std::size_t size;
    Box box;
    Vector origin;
};

Vector gradient_at(const BoxedQuadratic& model, const Vector& point) {
    Vector gradient = product(model.hessian, difference(point, model.origin));
    for (std::size_t i = 0; i < model.size; ++i) {
        gradient[i] += model.gradient[i];
    }
    return gradient;
}

// The minimum over the free parameters, with the others at their bounds.
std::optional<Vector> bounded_step_reduced_solve(const BoxedQuadratic& model,
                                                 const ActiveSet& active) {
    // Held parameters go to their bounds before the gradient is taken, so that the free ones are
    // solved for with that displacement included.
    Vector point = model.origin;
    for (std::size_t i = 0; i < model.size; ++i) {
        if (active[i] != Held::no) {
            point[i] = active[i] == Held::at_upper ? model.box.upper[i] : model.box.lower[i];
        }
    }

    HeldParameters held{};
    for (std::size_t i = 0; i < model.size; ++i) {
        held[i] = active[i] != Held::no;
    }
    const auto step =
        solve_over_free_parameters(model.hessian, gradient_at(model, point), model.size, held);
    if (!step) {
        return std::nullopt;
    }
    return difference(point, *step);
}

// Moves `point` towards `target`. True if a bound stopped it short; that parameter is then held.
bool bounded_step_to_bound(const Box& box, const Vector& target, Vector& point, ActiveSet& active) {
    const Vector way = difference(target, point);
    double share = 1;
    std::size_t stopper = 0;
    for (std::size_t i = 0; i < most_parameters; ++i) {
        if (way[i] == 0) {
            continue;
        }
        // The fraction of the way at which this parameter meets its bound. From 0 towards 4 with
        // an upper bound of 1 it is 0.25, and all parameters then move a quarter of their way. A
        // parameter already at the bound and heading outwards gives 0: nothing moves, but it
        // becomes held.
        const double room = ((way[i] > 0 ? box.upper[i] : box.lower[i]) - point[i]) / way[i];
        if (room <= share) {
            share = room;
            stopper = i;
        }
    }
    if (share == 1) {
        point = target;
        return false;
    }
    for (std::size_t i = 0; i < most_parameters; ++i) {
        point[i] += share * way[i];
    }
    active[stopper] = way[stopper] > 0 ? Held::at_upper : Held::at_lower;
    return true;
}

// Frees the parameters that the gradient pushes back into the box. True if there were any.
bool bounded_step_release(const Vector& gradient, ActiveSet& active) {
    bool released = false;
    for (std::size_t i = 0; i < most_parameters; ++i) {
        // A negative gradient at a lower bound means that the model falls as the parameter rises,
        // so holding it there costs something. At an upper bound the signs are reversed.
        if ((active[i] == Held::at_lower && gradient[i] < 0) ||
            (active[i] == Held::at_upper && gradient[i] > 0)) {
            active[i] = Held::no;
            released = true;
        }
    }
    return released;
}

} // namespace

Vector clamp_into(const Box& box, Vector point) {
    for (std::size_t i = 0; i < most_parameters; ++i) {
        point[i] = std::min(std::max(point[i], box.lower[i]), box.upper[i]);
    }
    return point;
}

std::optional<Vector> bounded_step(const Vector& gradient, const Matrix& hessian, std::size_t size,
                                   const Box& box, const Vector& origin) {
    const BoxedQuadratic model{gradient, hessian, size, box, origin};
    ActiveSet active{};
    Vector point = origin;
    for (int solves = 0; solves < most_solves; ++solves) {
        const auto target = bounded_step_reduced_solve(model, active);
        // A failed or non-finite solve ends the search without a result, as does running out of
        // solves.
        if (!target || !is_finite(*target)) {
            return std::nullopt;
        }
        if (bounded_step_to_bound(box, *target, point, active)) {
            continue;
        }
        if (!bounded_step_release(gradient_at(model, point), active)) {
            // Partial moves are rounded and may end a hair outside a bound, hence the clamp. With
            // gradient -4, Hessian 2, origin 0 and box [-1, 1], the free minimum is 2; the point
            // stops at 1, where the gradient of -2 still pushes outwards, so 1 is returned.
            return clamp_into(box, point);
        }
    }
    return std::nullopt;
}

} // namespace models
