#include "models/numerics/root_search.h"

#include "models/numerics/zero_finder.h"

#include <cmath>
#include <optional>
#include <vector>

namespace models {
namespace {

// The range is sampled this many times from one trial to the next, evenly on a ratio scale where
// both trials are positive, for the trials widen by a factor. docs/models.md says how it was
// chosen.
constexpr int samples_per_trial = 8;

std::optional<Sample> sample(const Equation& equation, double x) {
    const double f = equation(x);
    if (!std::isfinite(x) || !std::isfinite(f)) {
        return std::nullopt;
    }
    return Sample{x, f};
}

std::optional<double> close_in(const Equation& equation, Sample lower, Sample upper) {
    ZeroSearch search{.previous = lower, .best = upper};
    while (!zero_finder_step(search)) {
        const auto next = sample(equation, search.best.x);
        if (!next) {
            return std::nullopt;
        }
        search.best = *next;
    }
    return search.best.x;
}

// A sample of the range, and the trials that it took to reach it (0 at the fixed end).
struct Point {
    Sample at;
    int trials = 0;
};

// The fixed end and the trials in turn, up to the first that shows a sign change.
struct Walk {
    SearchEnd end = SearchEnd::no_sign_change; // `root` when it found a sign change
    std::vector<Point> points;
};

Walk walk(const Equation& equation, const Brackets& brackets) {
    const auto fixed = sample(equation, brackets.fixed_end);
    if (!fixed) {
        return {.end = SearchEnd::undefined_value};
    }
    Walk walked{.points = {{*fixed, 0}}};
    for (const double x : brackets.trials) {
        const auto trial = sample(equation, x);
        if (!trial) {
            return {.end = SearchEnd::undefined_value};
        }
        walked.points.push_back({*trial, static_cast<int>(walked.points.size())});
        if (changes_sign(fixed->f, trial->f)) {
            walked.end = SearchEnd::root;
            break;
        }
    }
    return walked;
}

double between(double from, double to, double share) {
    return from > 0 && to > 0 ? from * std::pow(to / from, share) : from + (to - from) * share;
}

// The range from the fixed end to the last trial, with the walk's samples in it. A value that is
// not finite ends the range before it where the walk had gone no further, so that the walk's
// bracket stays whole and no refusal comes from beyond it; within that bracket such a sample is
// only left out.
std::vector<Point> sample_range(const Equation& equation, const Brackets& brackets,
                                const Walk& walked) {
    std::vector<Point> range{walked.points.front()};
    double from = brackets.fixed_end;
    const auto walked_trials = static_cast<int>(walked.points.size()) - 1;
    for (int trial = 1; trial <= static_cast<int>(brackets.trials.size()); ++trial) {
        const double to = brackets.trials[trial - 1];
        for (int step = 1; step <= samples_per_trial; ++step) {
            const double share = static_cast<double>(step) / samples_per_trial;
            const auto at = step < samples_per_trial ? sample(equation, between(from, to, share))
                            : trial <= walked_trials ? std::optional(walked.points[trial].at)
                                                     : sample(equation, to);
            if (at) {
                range.push_back({*at, trial});
            } else if (trial > walked_trials) {
                return range;
            }
        }
        from = to;
    }
    return range;
}

// A zero at a sample belongs to the step that ends there, but at the fixed end to the first step.
std::vector<std::pair<Point, Point>> sign_changes(const std::vector<Point>& range) {
    std::vector<std::pair<Point, Point>> changes;
    for (std::size_t i = 1; i < range.size(); ++i) {
        const Sample& from = range[i - 1].at;
        if (changes_sign(from.f, range[i].at.f) && (from.f != 0 || i == 1)) {
            changes.emplace_back(range[i - 1], range[i]);
        }
    }
    return changes;
}

std::optional<double> close_in_between(const Equation& equation, Sample a, Sample b) {
    return a.x < b.x ? close_in(equation, a, b) : close_in(equation, b, a);
}

// With one root the objective falls to it from both ends, or rises to it from both. The end where
// it changes most tells which, even where the root lies so near the other end that rounding hides
// the difference there. It is refused only as a maximum; an objective that cannot tell keeps it.
bool is_maximum(double at_root, double at_fixed_end, double at_far_end) {
    const double from_fixed = at_fixed_end - at_root;
    const double from_far = at_far_end - at_root;
    const bool fixed_tells = std::isnan(from_far) || std::abs(from_fixed) > std::abs(from_far);
    return (fixed_tells ? from_fixed : from_far) < 0;
}

RootSearch only_root(const Equation& equation, const Objective& objective, const Walk& walked,
                     const Point& far_end) {
    const Point& fixed = walked.points.front();
    const Point& trial = walked.points.back();
    const auto x = close_in_between(equation, fixed.at, trial.at);
    if (!x) {
        return {.end = SearchEnd::undefined_value};
    }
    if (is_maximum(objective(*x), objective(fixed.at.x), objective(far_end.at.x))) {
        return {.end = SearchEnd::best_at_an_end};
    }
    return {.end = SearchEnd::root, .root = {*x, trial.trials}};
}

// The lowest of the roots, if it is lower than both ends.
RootSearch best_root(const Equation& equation, const Objective& objective,
                     const std::vector<std::pair<Point, Point>>& changes,
                     const std::vector<Point>& range) {
    std::optional<Root> best;
    double lowest = 0;
    for (const auto& [from, to] : changes) {
        const auto x = close_in_between(equation, from.at, to.at);
        const double value = x ? objective(*x) : NAN;
        if (std::isfinite(value) && (!best || value < lowest)) {
            best = Root{*x, to.trials};
            lowest = value;
        }
    }
    if (!best) {
        return {.end = SearchEnd::undefined_value};
    }
    for (const Point& end : {range.front(), range.back()}) {
        if (objective(end.at.x) <= lowest) {
            return {.end = SearchEnd::best_at_an_end};
        }
    }
    return {.end = SearchEnd::root, .root = *best};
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

RootSearch find_root(const Equation& equation, const Objective& objective,
                     const Brackets& brackets) {
    const Walk walked = walk(equation, brackets);
    if (walked.end == SearchEnd::undefined_value) {
        return {.end = walked.end};
    }
    const std::vector<Point> range = sample_range(equation, brackets, walked);
    const auto changes = sign_changes(range);
    if (changes.empty()) {
        return {.end = SearchEnd::no_sign_change};
    }
    if (changes.size() == 1 && walked.end == SearchEnd::root) {
        return only_root(equation, objective, walked, range.back());
    }
    return best_root(equation, objective, changes, range);
}

} // namespace models
