#include "checks.h"
#include "models/numerics/cholesky.h"
#include "models/numerics/eigenvalues.h"
#include "models/numerics/root_search.h"
#include "models/numerics/special_functions.h"
#include "models/numerics/trust_region.h"
#include "models/numerics/zero_finder.h"

#include <numbers>

namespace models {
namespace {

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

std::vector<double> elements(const std::optional<Vector>& vector) {
    return vector ? std::vector<double>(vector->begin(), vector->end()) : std::vector<double>{};
}

TEST(RootSearch, WithOneRootClosesInOnTheFirstBracketThatShowsASignChange) {
    const auto cubic = [](double x) { return x * x * x - 2 * x - 5; };
    const auto integral = [](double x) { return x * x * x * x / 4 - x * x - 5 * x; };
    const RootSearch search = find_root(cubic, integral, widening(0, 1, 2));
    ASSERT_TRUE(search.found());
    EXPECT_NEAR(search.root.x, 2.0945514815423265, 1e-10);
    EXPECT_EQ(search.root.trials, 3);

    // Step for step as Brent's method from the fixed end and the third trial.
    ZeroSearch direct{.previous = {0, cubic(0)}, .best = {4, cubic(4)}};
    while (!zero_finder_step(direct))
        direct.best.f = cubic(direct.best.x);
    EXPECT_EQ(search.root.x, direct.best.x);
}

// Each equation is the derivative of its objective, a polynomial whose extremes are set by hand.
// The range is 0 to 8; the walk from 0 sees the sign at 1, 2, 4 and 8 only.
TEST(RootSearch, KeepsTheLowestRootOrRefusesWhereAnEndIsLower) {
    const struct {
        const char* shape;
        Equation slope;
        Objective objective;
        SearchEnd end;
        double x;
        int trials;
    } cases[] = {
        {"minima at 1.5 (-15.6) and 6 (-27); the walk stops at the first",
         [](double x) { return (x - 1.5) * (x - 3) * (x - 6); },
         [](double x) { return x * x * x * x / 4 - 3.5 * x * x * x + 15.75 * x * x - 27 * x; },
         SearchEnd::root, 6, 4},
        {"a minimum at 5 (-72.9) below the end 8 (-70.7), hidden by a maximum at 7.5",
         [](double x) { return -(x - 5) * (x - 7.5); },
         [](double x) { return -(x * x * x / 3 - 6.25 * x * x + 37.5 * x); }, SearchEnd::root, 5,
         4},
        {"a minimum at 1.5 (-2.8) above the end 8 (-62.7)",
         [](double x) { return -(x - 1.5) * (x - 3); },
         [](double x) { return -(x * x * x / 3 - 2.25 * x * x + 4.5 * x); },
         SearchEnd::best_at_an_end, 0, 0},
        {"only a maximum, at 3", [](double x) { return 3 - x; },
         [](double x) { return 3 * x - x * x / 2; }, SearchEnd::best_at_an_end, 0, 0},
        {"a better minimum at 5.599 (-1.32) in a well between the samples 5.19 and 5.66, where "
         "the objective falls while the equation says that it rises",
         [](double x) {
             return (x - 1.5) / 5 +
                    6 * (x - 5.6) / 0.0064 * std::exp(-std::pow((x - 5.6) / 0.08, 2));
         },
         [](double x) {
             return (x - 1.5) * (x - 1.5) / 10 - 3 * std::exp(-std::pow((x - 5.6) / 0.08, 2));
         },
         SearchEnd::root, 5.5991254153913435, 4},
        {"a flat objective, whose equation is 0 everywhere", [](double) { return 0.0; },
         [](double) { return 47.9; }, SearchEnd::best_at_an_end, 0, 0},
        {"undefined beyond 3, where the walk had not gone",
         [](double x) { return x < 3 ? x - 1.5 : undefined; },
         [](double x) { return x < 3 ? (x - 1.5) * (x - 1.5) : undefined; }, SearchEnd::root, 1.5,
         2},
    };
    for (const auto& [shape, slope, objective, end, x, trials] : cases) {
        SCOPED_TRACE(shape);
        const RootSearch search = find_root(slope, objective, widening(0, 1, 2));
        EXPECT_EQ(search.end, end);
        if (end == SearchEnd::root) {
            EXPECT_NEAR(search.root.x, x, 1e-9);
            EXPECT_EQ(search.root.trials, trials);
        }
    }
}

// An equation and an objective that are rounding and nothing else: an objective with its constant
// terms left out, near 0 while the terms summed into it are near 100, and an equation whose sign
// falls by chance. Whatever the looks between the samples find, the search ends within its budget;
// where the objective tells the size of its terms, its changes are rounding, and the search
// refuses.
TEST(RootSearch, TakesRoundingForNoRootAndStaysWithinItsBudget) {
    const auto chance = [](double x) { return std::sin(1e7 * x) * std::cos(3e5 * x); };
    for (const double size : {0.0, 100.0}) {
        SCOPED_TRACE(testing::Message() << "terms of size " << size);
        int evaluations = 0;
        const Equation equation = [&](double x) {
            ++evaluations;
            return 1e-8 * (chance(x) - 0.2);
        };
        const Objective objective = [&](double x) {
            ++evaluations;
            const double value = 1e-13 * chance(2 * x);
            return size == 0 ? ObjectiveValue(value) : ObjectiveValue(value, size);
        };
        const Evaluate both = [&](double x) {
            --evaluations; // one pass gives both
            return Evaluation{.equation = equation(x), .objective = objective(x)};
        };
        const RootSearch search = find_root(equation, objective, both, widening(1, 0.1, 0.1));
        EXPECT_LE(evaluations, root_search_budget);
        if (size != 0) {
            EXPECT_FALSE(search.found());
        }
    }
}

TEST(ZeroFinder, ConvergesFasterThanBisection) {
    int calls = 0;
    const auto cubic = [&](double x) {
        ++calls;
        return x * x * x - 2 * x - 5;
    };
    ZeroSearch search{.previous = {2, cubic(2)}, .best = {4, cubic(4)}};
    while (!zero_finder_step(search))
        search.best.f = cubic(search.best.x);
    EXPECT_NEAR(search.best.x, 2.0945514815423265, 1e-10);
    EXPECT_LT(calls, 16); // bisection needs 35
}

TEST(RootSearch, GivesUpWithoutASignChangeOrOnAnUndefinedValue) {
    const Brackets brackets = widening(0, 1, 2);
    const auto flat = [](double) { return 0.0; };
    EXPECT_EQ(find_root([](double x) { return x - 9; }, flat, brackets).end,
              SearchEnd::no_sign_change);
    EXPECT_EQ(find_root([](double x) { return 1e-200 * (x + 1); }, flat, brackets).end,
              SearchEnd::no_sign_change);
    EXPECT_EQ(
        find_root([](double x) { return x > 0 && x < 1 ? undefined : x - 0.5; }, flat, brackets)
            .end,
        SearchEnd::undefined_value);
}

TEST(Eigenvalues, ComeOutAscending) {
    const double root2 = std::numbers::sqrt2;
    const std::vector<std::pair<Matrix, std::vector<double>>> cases{
        {{{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}}, {2 - root2, 2, 2 + root2}},
        {{{{3, 2, 4}, {2, 0, 2}, {4, 2, 3}}}, {-1, -1, 8}},
        {{{{2, 0, 1}, {0, 7, 0}, {1, 0, 2}}}, {1, 3, 7}},
        {{{{5, 0, 0}, {0, -3, 0}, {0, 0, 1}}}, {-3, 1, 5}},
    };
    for (const auto& [matrix, expected] : cases)
        expect_close(elements(symmetric_eigen(matrix, 3)), expected, 1e-13);
    EXPECT_FALSE(symmetric_eigen({{{1, undefined}, {undefined, 1}}}, 2));
}

TEST(Eigenvalues, OnlyAHessianThatIsNotPositiveDefiniteIsShifted) {
    const Matrix indefinite{{{4, 6}, {6, 4}}}; // eigenvalues -2 and 10
    const Matrix shifted = positive_definite(indefinite, 2);
    expect_close({shifted[0][0], shifted[0][1], shifted[1][1]}, {6.001, 6, 6.001}, 1e-9);

    const Matrix badly_scaled{{{1e12, 1e-3}, {1e-3, 1e-17}}};
    EXPECT_EQ(positive_definite(badly_scaled, 2), badly_scaled);
    EXPECT_TRUE(cholesky_factor(positive_definite({{{-3, 0}, {0, 0}}}, 2), 2));
}

TEST(BoundedStep, FindsTheMinimumWithinTheBox) {
    const Matrix hessian{{{2, 1}, {1, 2}}};
    const Vector gradient{-9, -6}; // the free minimum is (4, 1)
    const auto step = [&](const Box& box) {
        return elements(bounded_step(gradient, hessian, 2, box, {}));
    };
    expect_close(step({{-9, -9}, {9, 9}}), {4, 1, 0});
    expect_close(step({{-9, -9}, {2, 9}}), {2, 2, 0});
    expect_close(step({{-9, -9}, {2, 1}}), {2, 1, 0});

    // The way to (4, -1) meets y = -0.2 first, but with x held at 1 the minimum leaves that bound.
    expect_close(elements(bounded_step({-7, -2}, hessian, 2, {{-9, -0.2}, {1, 9}}, {})),
                 {1, 0.5, 0});
    EXPECT_FALSE(bounded_step(gradient, {{{1, 2}, {2, 1}}}, 2, {{-9, -9}, {9, 9}}, {}));
}

TrustRegionResult minimise(const std::function<Expansion(const Vector&)>& objective, Vector start) {
    return trust_region_minimum({.objective = objective,
                                 .size = 2,
                                 .bounds = {{-5, -5}, {5, 5}},
                                 .max_iterations = 200,
                                 .step_tolerance = 1e-7,
                                 .gradient_tolerance = 0},
                                start);
}

TEST(TrustRegion, FollowsRosenbrocksValley) {
    const auto valley = [](const Vector& point) {
        const double x = point[0];
        const double off = point[1] - x * x;
        return Expansion{100 * off * off + (1 - x) * (1 - x),
                         {-400 * x * off - 2 * (1 - x), 200 * off},
                         {{{800 * x * x - 400 * off + 2, -400 * x}, {-400 * x, 200}}}};
    };
    const TrustRegionResult result = minimise(valley, {-1.2, 1});
    EXPECT_EQ(result.flag, ResultFlag::success);
    expect_close(elements(result.point), {1, 1, 0});
}

TEST(TrustRegion, TellsRoundingNoiseAtTheOptimumFromFailure) {
    // Every step away from the start goes up, against what the gradient promises.
    const auto with_slope = [](double slope) {
        return [slope](const Vector& point) {
            return Expansion{point[0] == 0 ? 100 : 100 + 1e-13, {slope, 0}, {{{1, 0}, {0, 1}}}};
        };
    };
    EXPECT_EQ(minimise(with_slope(1e-6), {}).flag, ResultFlag::success);
    EXPECT_EQ(minimise(with_slope(1), {}).flag, ResultFlag::trust_region_failed);
    EXPECT_EQ(minimise(with_slope(undefined), {}).flag, ResultFlag::trust_region_failed);
}

TEST(TrustRegion, TakesAStopInRoundingNoiseForConvergenceOnlyAtTheMinimum) {
    // Every step away from the start goes up by rounding. The first trial takes half of Newton's
    // step, and the fall it foretells, g^2 / 2h, is below 1e-12 of -ln L for both. Newton's step
    // g / h is 1.5e-5 long with a fall of 1.5e-10 for the first, a region collapsed short of the
    // minimum; for the second it is 1e-9 long with a fall of 1e-18: nothing is left to gain.
    const auto flat = [](double slope, double curvature) {
        return [=](const Vector& point) {
            return Expansion{
                point[0] == 0 ? 100 : 100 + 1e-13, {slope, 0}, {{{curvature, 0}, {0, 1}}}};
        };
    };
    const auto flag = [](const std::function<Expansion(const Vector&)>& objective,
                         ConvergenceTest convergence) {
        return trust_region_minimum({.objective = objective,
                                     .size = 2,
                                     .bounds = {{-5, -5}, {5, 5}},
                                     .max_iterations = 200,
                                     .step_tolerance = 1e-7,
                                     .gradient_tolerance = 0,
                                     .convergence = convergence},
                                    {})
            .flag;
    };
    using enum ConvergenceTest;
    EXPECT_EQ(flag(flat(1e-5, 1 / 1.5), every_parameter), ResultFlag::success);
    EXPECT_EQ(flag(flat(1e-5, 1 / 1.5), free_parameters), ResultFlag::trust_region_failed);
    EXPECT_EQ(flag(flat(1e-9, 1), free_parameters), ResultFlag::success);
}

TEST(TrustRegion, TakesNoStepShortenedByARaisedHessianForConvergence) {
    // y curves down so steeply that raising the Hessian until it is positive definite leaves x a
    // step of 3e-9, though its minimum is at 3. Held at its upper bound, y has no say in x's step.
    const auto saddle = [](const Vector& point) {
        const auto [x, y, unused] = point;
        return Expansion{
            (x - 3) * (x - 3) / 2 - 1e9 * y * y / 2, {x - 3, -1e9 * y}, {{{1, 0}, {0, -1e9}}}};
    };
    const auto from = [&](const Vector& start) {
        return trust_region_minimum({.objective = saddle,
                                     .size = 2,
                                     .bounds = {{-5, -5}, {5, 1e-4}},
                                     .max_iterations = 50,
                                     .step_tolerance = 1e-7,
                                     .gradient_tolerance = 0},
                                    start);
    };
    const TrustRegionResult on_bound = from({0, 1e-4});
    EXPECT_EQ(on_bound.flag, ResultFlag::success);
    expect_close(elements(on_bound.point), {3, 1e-4, 0});
    // At y = 0 nothing holds y, and the tiny steps of x must not pass for convergence.
    EXPECT_EQ(from({0, 0}).flag, ResultFlag::iteration_limit);
}

TEST(SpecialFunctions, KeepTheirDigitsAtTheExtremes) {
    expect_close({truncated_mean(1e-12, 1), truncated_mean(0.09, 1), truncated_mean(2, 5000)},
                 {0.5, 1 / 0.09 - 1 / std::expm1(0.09), 0.5}, 1e-12);
    // Near 1 / rate the means of 44 and 60 differ by about 44 / 3^44, and near 0 by (60 - 1) / 2.
    expect_close({truncated_mean_gain(std::log(3), 44, 60), truncated_mean_gain(1e-12, 1, 60)},
                 {44 / std::pow(3, 44) - 60 / std::pow(3, 60), 29.5}, 1e-9);
    expect_close({log_falling_factorial(5000.5, 4000.9).value},
                 {std::lgamma(5001.5) - std::lgamma(1001.5)}, 1e-13);

    LogSum tiny;
    LogSum huge;
    for (int i = 0; i < 1000; ++i) {
        tiny.add(1e-20);
        huge.add(1e30);
    }
    expect_close({tiny.total(), huge.total()}, {1e-17, 1000 * std::log(1e30)}, 1e-12);
}

} // namespace
} // namespace models
