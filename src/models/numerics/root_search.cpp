#include "models/numerics/root_search.h"

#include "models/numerics/zero_finder.h"

#include <cmath>

namespace models {
namespace {

std::optional<Sample> sample(const Equation& equation, double x) {
    const double f = equation(x);
    if (!std::isfinite(x) || !std::isfinite(f)) {
        return std::nullopt;
    }
    return Sample{x, f};
}

std::optional<Root> close_in(const Equation& equation, Sample lower, Sample upper, int trials) {
    ZeroSearch search{.previous = lower, .best = upper};
    while (!zero_finder_step(search)) {
        const auto next = sample(equation, search.best.x);
        if (!next) {
            return std::nullopt;
        }
        search.best = *next;
    }
    return Root{search.best.x, trials};
}

} // namespace

Brackets widening(double fixed_end, double first, double factor) {
    Brackets brackets{.fixed_end = fixed_end};
    double next = first;
    for (double& trial : brackets.trials) {
        trial = next;
        next *= factor;
    }
    return brackets;
}

std::optional<Root> find_root(const Equation& equation, const Brackets& brackets) {
    const auto fixed = sample(equation, brackets.fixed_end);
    if (!fixed) {
        return std::nullopt;
    }

    int trials = 0;
    for (const double x : brackets.trials) {
        ++trials;
        const auto trial = sample(equation, x);
        if (!trial) {
            return std::nullopt;
        }
        if (changes_sign(fixed->f, trial->f)) {
            return x < fixed->x ? close_in(equation, *trial, *fixed, trials)
                                : close_in(equation, *fixed, *trial, trials);
        }
    }
    return std::nullopt;
}

} // namespace models
