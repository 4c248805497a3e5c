// Solving a model's one equation: widen a bracket until the sign changes, then close in on the
// root.
#pragma once

#include <array>
#include <functional>
#include <optional>

namespace models {

using Equation = std::function<double(double)>;

// One end stays where it is; the other is tried in four places.
struct Brackets {
    double fixed_end = 0;
    std::array<double, 4> trials{};
};

// The trials `first`, `first` x `factor`, and so on.
Brackets widening(double fixed_end, double first, double factor);

struct Root {
    double x = 0;
    int trials = 0; // that it took to find a sign change
};

// Nothing if no trial shows a sign change, or the equation gives a value that is not finite.
std::optional<Root> find_root(const Equation& equation, const Brackets& brackets);

} // namespace models
