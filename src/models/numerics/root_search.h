// Solving a model's one equation: widen a bracket until the sign changes, look over the whole range
// that the trials span for every other root, and keep the one where the model's objective is
// lowest.
#pragma once

#include <array>
#include <cmath>
#include <functional>

namespace models {

using Equation = std::function<double(double)>;

// The objective at one point, and the size of the terms summed into it, against which its rounding
// is judged: an objective whose constant terms are left out can be near 0 while its terms are
// large. A plain number is its own size.
struct ObjectiveValue {
    double value = 0;
    double size = 0;

    ObjectiveValue(double plain) : value(plain), size(std::abs(plain)) {} // NOLINT: a plain number
    ObjectiveValue(double of, double terms) : value(of), size(terms) {}
};

// What the equation's roots are judged by: -ln L for maximum likelihood, the sum of squares for
// least squares, with the other parameters at their best for the searched value. The equation is
// its derivative, up to a factor that keeps one sign.
using Objective = std::function<ObjectiveValue(double)>;

// The equation and the objective at one point, for a model whose one pass over the data gives
// both. The equation must be exactly the value that `Equation` gives there.
struct Evaluation {
    double equation = 0;
    ObjectiveValue objective = 0;
};

using Evaluate = std::function<Evaluation(double)>;

// One end stays where it is; the other is tried in four places.
struct Brackets {
    double fixed_end = 0;
    std::array<double, 4> trials{};
};

// The trials `first`, `first` x `factor`, and so on.
Brackets widening(double fixed_end, double first, double factor);

// Why a search ended.
enum class SearchEnd {
    root,
    no_sign_change,
    best_at_an_end, // every root is a maximum, or a worse minimum than an end of the range
    undefined_value,
    over_budget, // the equation changes sign more often than the search can follow
};

struct Root {
    double x = 0;
    int trials = 0; // that the bracket had to widen to reach it
};

struct RootSearch {
    SearchEnd end = SearchEnd::no_sign_change;
    Root root{};

    [[nodiscard]] bool found() const { return end == SearchEnd::root; }
};

// docs/models.md says why these are enough: no search evaluates the equation or the objective
// more than `root_search_budget` times, and the looks at stretches that may hide two roots spend at
// most `look_budget` of them.
constexpr int look_budget = 168;
constexpr int root_search_budget = 400;

// The root with the lowest objective within the range from the fixed end to the last trial, if
// no end is lower and one is higher, beyond rounding. The range is sampled, more densely next to
// the fixed end, and a stretch between two samples of one sign where two roots may hide is sampled
// more finely: where the objective's change disagrees with the equation's sign, or where a
// parabola through three samples of the equation crosses 0 in it. A lone root is closed in on from
// the fixed end and the first trial that shows a sign change. A value that is not finite at the
// fixed end or at a trial before that one refuses, and so does a search that would need more than
// its budget.
RootSearch find_root(const Equation& equation, const Objective& objective, const Evaluate& both,
                     const Brackets& brackets);

// The same, for a model that evaluates its equation and its objective apart.
RootSearch find_root(const Equation& equation, const Objective& objective,
                     const Brackets& brackets);

} // namespace models
