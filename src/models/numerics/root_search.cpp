#include "models/numerics/root_search.h"

#include "models/numerics/sampling.h"
#include "models/numerics/zero_finder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace models {
namespace {

// The range is sampled this many times from one trial to the next, evenly on a ratio scale where
// both trials are positive, for the trials widen by a factor. docs/models.md says how it was
// chosen.
constexpr int samples_per_trial = 8;

// A stretch where two roots may hide is sampled again this many times, and so on into the part of
// it that still may hide them, at most `deepest_look` times over: 8^12 is far finer than the zero
// finder's tolerance over any range.
constexpr int samples_per_look = 8;
constexpr int deepest_look = 12;

// Objective values closer than this, relative to the larger size of the two, are equal within
// rounding.
constexpr double rounding = 1e-10;

// What a search may still spend, in evaluations of the equation or the objective.
struct Budget {
    int left = root_search_budget;
    int left_for_looks = look_budget;

    bool spend(int evaluations) {
        left -= evaluations;
        return left >= 0;
    }
    // A look is made only where it can be made whole.
    bool allow_look(int evaluations) {
        if (left_for_looks < evaluations || left < evaluations) {
            return false;
        }
        left_for_looks -= evaluations;
        return true;
    }
    [[nodiscard]] bool spent() const { return left < 0; }
};

struct Functions {
    const Equation& equation;
    const Objective& objective;
    const Evaluate& both;
    Budget& budget;
};

// A sample of the range with its objective, and the trials that it took to reach it (0 at the
// fixed end).
struct Point {
    Sample at;
    ObjectiveValue objective = NAN;
    int trials = 0;
};

std::optional<Point> sample(const Functions& functions, double x, int trials) {
    functions.budget.spend(1);
    const Evaluation value = functions.both(x);
    if (!std::isfinite(x) || !std::isfinite(value.equation)) {
        return std::nullopt;
    }
    return Point{{x, value.equation}, value.objective, trials};
}

// Nothing where a value is not finite, or the budget is spent.
std::optional<double> close_in(const Functions& functions, Sample lower, Sample upper) {
    ZeroSearch search{.previous = lower, .best = upper};
    while (!zero_finder_step(search)) {
        if (!functions.budget.spend(1)) {
            return std::nullopt;
        }
        const double f = functions.equation(search.best.x);
        if (!std::isfinite(search.best.x) || !std::isfinite(f)) {
            return std::nullopt;
        }
        search.best.f = f;
    }
    return search.best.x;
}

std::optional<double> close_in_between(const Functions& functions, Sample a, Sample b) {
    return a.x < b.x ? close_in(functions, a, b) : close_in(functions, b, a);
}

bool lower_beyond_rounding(const ObjectiveValue& value, const ObjectiveValue& than) {
    return value.value < than.value - rounding * std::max(value.size, than.size);
}

int sign_of(double value) {
    return (value > 0) - (value < 0);
}

// The fixed end and the trials in turn, up to the first that shows a sign change.
struct Walk {
    SearchEnd end = SearchEnd::no_sign_change; // `root` when it found a sign change
    std::vector<Point> points;
};

Walk walk(const Functions& functions, const Brackets& brackets) {
    const auto fixed = sample(functions, brackets.fixed_end, 0);
    if (!fixed) {
        return {.end = SearchEnd::undefined_value};
    }
    Walk walked{.points = {*fixed}};
    for (const double x : brackets.trials) {
        const auto trial = sample(functions, x, static_cast<int>(walked.points.size()));
        if (!trial) {
            return {.end = SearchEnd::undefined_value};
        }
        walked.points.push_back(*trial);
        if (changes_sign(fixed->at.f, trial->at.f)) {
            walked.end = SearchEnd::root;
            break;
        }
    }
    return walked;
}

// The range from the fixed end to the last trial, with the walk's samples in it. A value that is
// not finite ends the range before it where the walk had gone no further, so that the walk's
// bracket stays whole and no refusal comes from beyond it; within that bracket such a sample is
// only left out.
std::vector<Point> sample_range(const Functions& functions, const Brackets& brackets,
                                const Walk& walked) {
    std::vector<Point> range{walked.points.front()};
    double from = brackets.fixed_end;
    const auto walked_trials = static_cast<int>(walked.points.size()) - 1;
    for (int trial = 1; trial <= static_cast<int>(brackets.trials.size()); ++trial) {
        const double to = brackets.trials[trial - 1];
        for (int step = 1; step <= samples_per_trial; ++step) {
            const double share = static_cast<double>(step) / samples_per_trial;
            const auto at = step < samples_per_trial
                                ? sample(functions, between(from, to, share), trial)
                            : trial <= walked_trials ? std::optional(walked.points[trial])
                                                     : sample(functions, to, trial);
            if (at) {
                range.push_back(*at);
            } else if (trial > walked_trials) {
                return range;
            }
        }
        from = to;
    }
    return range;
}

using SignChanges = std::vector<std::pair<Point, Point>>;

template <typename T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A zero at a sample belongs to the step that ends there, but at the first sample to the first
// step.
SignChanges sign_changes(const std::vector<Point>& points) {
    SignChanges changes;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Sample& from = points[i - 1].at;
        if (changes_sign(from.f, points[i].at.f) && (from.f != 0 || i == 1)) {
            changes.emplace_back(points[i - 1], points[i]);
        }
    }
    return changes;
}

// +1 where the objective rises with x over the stretch that ends at points[i], -1 where it falls, 0
// where it changes within rounding or the equation does not keep one sign.
int rise_to(const std::vector<Point>& points, std::size_t i) {
    const Point& from = points[i - 1];
    const Point& to = points[i];
    if (sign_of(from.at.f) == 0 || sign_of(from.at.f) != sign_of(to.at.f)) {
        return 0;
    }
    const int towards = sign_of(to.at.x - from.at.x);
    return lower_beyond_rounding(from.objective, to.objective)   ? towards
           : lower_beyond_rounding(to.objective, from.objective) ? -towards
                                                                 : 0;
}

// Between two samples where the equation keeps one sign, the objective rises or falls all the way,
// with that sign or against it: the equation is its slope times a factor that keeps one sign.
// Which of the two, most of the stretches whose objective changes beyond rounding tell; 0 where
// none does.
int orientation(const std::vector<Point>& points) {
    int votes = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        votes += rise_to(points, i) * sign_of(points[i].at.f);
    }
    return sign_of(votes);
}

// Where the objective's change over a stretch disagrees with the equation's sign at both its
// ends, the equation changes sign twice within it: a maximum and a minimum hide there.
bool disagrees(const std::vector<Point>& points, std::size_t i, int orientation) {
    return orientation != 0 && rise_to(points, i) * sign_of(points[i].at.f) == -orientation;
}

// Where the samples were spread: on a ratio scale where all are positive.
double scale_of(double x, bool ratio) {
    return ratio ? std::log(x) : x;
}

// The zeros of the parabola through the equation's samples at points[i - 1 .. i + 1], on the scale
// the samples were spread on. Where the equation comes close to 0 and turns away, its zeros show
// two roots that the samples stepped over, though the objective's change agrees with the sign.
std::vector<double> parabola_zeros(const std::vector<Point>& points, std::size_t i, bool ratio) {
    const double s0 = scale_of(points[i - 1].at.x, ratio);
    const double s1 = scale_of(points[i].at.x, ratio);
    const double s2 = scale_of(points[i + 1].at.x, ratio);
    const double g1 = points[i].at.f;
    const double slope01 = (g1 - points[i - 1].at.f) / (s1 - s0);
    const double slope12 = (points[i + 1].at.f - g1) / (s2 - s1);
    // g1 + b t + a t^2, t = s - s1
    const double a = (slope12 - slope01) / (s2 - s0);
    const double b = slope01 + a * (s1 - s0);
    const double discriminant = b * b - 4 * a * g1;
    if (!(a != 0 && discriminant >= 0 && std::isfinite(discriminant))) {
        return {};
    }
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    std::vector<double> zeros{s1 + q / a};
    if (q != 0) {
        zeros.push_back(s1 + g1 / q);
    }
    return zeros;
}

// Whether the equation keeps one sign, not 0, from points[i - 1] to points[i].
bool keeps_sign(const std::vector<Point>& points, std::size_t i) {
    const int sign = sign_of(points[i - 1].at.f);
    return sign != 0 && sign == sign_of(points[i].at.f);
}

// The stretch from points[j - 1] to points[j], if it holds this place on the scale and keeps one
// sign.
bool suspect_holds(const std::vector<Point>& points, std::size_t j, double place, bool ratio) {
    const double from = scale_of(points[j - 1].at.x, ratio);
    const double to = scale_of(points[j].at.x, ratio);
    return place >= std::min(from, to) && place <= std::max(from, to) && keeps_sign(points, j);
}

// The stretches, each named by the index of its upper sample, that keep one sign though a
// parabola through three samples has a zero in them: between its samples, or in the stretch
// beyond one where the samples come closer to 0 towards it.
std::vector<std::size_t> parabola_suspects(const std::vector<Point>& points) {
    const bool ratio = std::ranges::all_of(points, [](const Point& p) { return p.at.x > 0; });
    const auto size_at = [&](std::size_t i) { return std::abs(points[i].at.f); };
    std::vector<std::size_t> suspects;
    const auto add = [&](std::size_t j) {
        if (std::ranges::find(suspects, j) == suspects.end()) {
            suspects.push_back(j);
        }
    };
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        std::vector<std::size_t> reach{i, i + 1};
        if (i >= 2 && size_at(i - 1) < size_at(i)) {
            reach.push_back(i - 1);
        }
        if (i + 2 < points.size() && size_at(i + 1) < size_at(i)) {
            reach.push_back(i + 2);
        }
        for (const double zero : parabola_zeros(points, i, ratio)) {
            for (const std::size_t j : reach) {
                if (suspect_holds(points, j, zero, ratio)) {
                    add(j);
                }
            }
        }
    }
    return suspects;
}

// The stretches that may hide two roots, each named by the index of its upper sample: first
// those whose objective says so, then those whose equation does.
std::vector<std::size_t> suspects(const std::vector<Point>& points, int orientation) {
    std::vector<std::size_t> found;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (disagrees(points, i, orientation)) {
            found.push_back(i);
        }
    }
    for (const std::size_t i : parabola_suspects(points)) {
        if (std::ranges::find(found, i) == found.end()) {
            found.push_back(i);
        }
    }
    return found;
}

// The sign changes within a stretch that may hide two roots, sampled more finely until they show.
// Of the parts of the stretch, only the first that still may hide them is looked at again, so that
// a look costs at most `deepest_look` x `samples_per_look` - 1 evaluations.
SignChanges look_closer(const Functions& functions, const Point& from, const Point& to,
                        int orientation) {
    Point lower = from;
    Point upper = to;
    for (int depth = 1; depth <= deepest_look; ++depth) {
        if (!functions.budget.allow_look(samples_per_look - 1)) {
            return {};
        }
        std::vector<Point> points{lower};
        for (int step = 1; step < samples_per_look; ++step) {
            const double share = static_cast<double>(step) / samples_per_look;
            if (const auto at =
                    sample(functions, between(lower.at.x, upper.at.x, share), upper.trials)) {
                points.push_back(*at);
            }
        }
        points.push_back(upper);
        SignChanges changes = sign_changes(points);
        const std::vector<std::size_t> next = suspects(points, orientation);
        if (!changes.empty() || next.empty()) {
            return changes;
        }
        lower = points[next.front() - 1];
        upper = points[next.front()];
    }
    return {};
}

// Near the fixed end a model's parameter often nears a limit of its own (k -> 1, N -> n), where the
// equation turns fastest. The first trial's stretch is sampled there again, at a half, a quarter,
// an eighth and a sixteenth of its length from that end, and the range with these samples is what
// the search for hidden roots looks at.
constexpr int halvings_near_fixed_end = 4;

std::vector<Point> with_samples_near_fixed_end(const Functions& functions,
                                               const std::vector<Point>& range,
                                               const Brackets& brackets) {
    const double fixed = range.front().at.x;
    std::vector<Point> points = range;
    double length = brackets.trials[0] - fixed;
    for (int i = 0; i < halvings_near_fixed_end; ++i) {
        length /= 2;
        if (const auto at = sample(functions, fixed + length, 1)) {
            points.push_back(*at);
        }
    }
    // The range runs outwards from the fixed end; the new samples all lie within its first trial.
    std::ranges::stable_sort(points, {}, [&](const Point& p) {
        return std::pair(p.trials > 1, std::abs(p.at.x - fixed));
    });
    return points;
}

bool lies_within(const Point& point, const Point& from, const Point& to) {
    return point.at.x >= std::min(from.at.x, to.at.x) && point.at.x <= std::max(from.at.x, to.at.x);
}

// The changes of sign that the samples near the fixed end show within a stretch of the range, where
// more roots lie in it than its ends show: its own, as the samples show them, or in the part that
// a look found them in.
SignChanges shown_near_fixed_end(const std::vector<Point>& range, const std::vector<Point>& points,
                                 const SignChanges& looked) {
    SignChanges changes;
    std::size_t at = 0;
    for (std::size_t i = 1; i < range.size() && range[i].trials <= 1; ++i) {
        std::vector<Point> stretch{points[at]};
        while (++at + 1 < points.size() && points[at].at.x != range[i].at.x) {
            stretch.push_back(points[at]);
        }
        stretch.push_back(points[at]);
        const SignChanges within = sign_changes(stretch);
        const auto found_by_looks = std::ranges::count_if(looked, [&](const auto& change) {
            return lies_within(change.first, range[i - 1], range[i]);
        });
        const std::size_t shown = sign_changes({range[i - 1], range[i]}).size();
        if (stretch.size() > 2 &&
            within.size() + static_cast<std::size_t>(found_by_looks) > shown) {
            append(changes, within);
        }
    }
    return changes;
}

SignChanges hidden_sign_changes(const Functions& functions, const std::vector<Point>& range,
                                const Brackets& brackets, int orientation) {
    const std::vector<Point> points = with_samples_near_fixed_end(functions, range, brackets);
    SignChanges changes;
    for (const std::size_t i : suspects(points, orientation)) {
        append(changes, look_closer(functions, points[i - 1], points[i], orientation));
    }
    append(changes, shown_near_fixed_end(range, points, changes));
    return changes;
}

// Whether a root with this objective is the best point of the range: no end may be lower, and at
// least one must be higher, beyond rounding. Where the root lies so near one end that rounding
// hides the difference there, the other end tells; where neither can tell, the objective is flat
// and the data do not choose a point.
bool beats_the_ends(const ObjectiveValue& at_root, const ObjectiveValue& at_fixed_end,
                    const ObjectiveValue& at_far_end) {
    bool beats_one = false;
    for (const ObjectiveValue& at_end : {at_fixed_end, at_far_end}) {
        if (lower_beyond_rounding(at_end, at_root)) {
            return false;
        }
        beats_one = beats_one || lower_beyond_rounding(at_root, at_end);
    }
    return beats_one;
}

struct Lowest {
    Root root;
    ObjectiveValue objective = 0;
};

std::optional<Lowest> lowest_of(const Functions& functions, const std::vector<Root>& roots) {
    std::optional<Lowest> lowest;
    for (const Root& root : roots) {
        if (!functions.budget.spend(1)) {
            return lowest;
        }
        const ObjectiveValue value = functions.objective(root.x);
        if (std::isfinite(value.value) && (!lowest || value.value < lowest->objective.value)) {
            lowest = Lowest{root, value};
        }
    }
    return lowest;
}

std::vector<Root> roots_of(const Functions& functions, const SignChanges& changes) {
    std::vector<Root> roots;
    for (const auto& [from, to] : changes) {
        if (const auto x = close_in_between(functions, from.at, to.at)) {
            roots.push_back({*x, to.trials});
        }
    }
    return roots;
}

bool lies_between(double x, const Point& from, const Point& to) {
    const double slack = 1e-9 * std::abs(x);
    return x >= std::min(from.at.x, to.at.x) - slack && x <= std::max(from.at.x, to.at.x) + slack;
}

// A lone root is closed in on from the fixed end and the first trial that shows the sign change,
// as it always was. Where that finds a root outside the stretch whose samples show the change,
// two more hide beside it, so the root of that stretch is sought as well.
std::vector<Root> lone_roots(const Functions& functions, const Walk& walked,
                             const std::pair<Point, Point>& change) {
    const Point& trial = walked.points.back();
    const auto x = close_in_between(functions, walked.points.front().at, trial.at);
    if (!x) {
        return {};
    }
    std::vector<Root> roots{{*x, trial.trials}};
    if (!lies_between(*x, change.first, change.second)) {
        append(roots, roots_of(functions, {change}));
    }
    return roots;
}

// The roots that the samples show, and those that hide between them.
std::optional<std::vector<Root>> roots_in(const Functions& functions, const Walk& walked,
                                          const std::vector<Point>& range, const Brackets& brackets,
                                          int orientation) {
    const SignChanges visible = sign_changes(range);
    const SignChanges hidden = hidden_sign_changes(functions, range, brackets, orientation);
    if (visible.empty() && hidden.empty()) {
        return std::nullopt;
    }
    std::vector<Root> roots = visible.size() == 1 && walked.end == SearchEnd::root
                                  ? lone_roots(functions, walked, visible.front())
                                  : roots_of(functions, visible);
    append(roots, roots_of(functions, hidden));
    return roots;
}

// Whether the objective rises towards that end of the range, as the equation's sign there says.
bool rises_towards(const std::vector<Point>& range, bool fixed_end, int orientation) {
    const Point& end = fixed_end ? range.front() : range.back();
    const Point& next = fixed_end ? range[1] : range[range.size() - 2];
    return sign_of(end.at.f) * orientation * sign_of(next.at.x - end.at.x) < 0;
}

// The stretches from that end of the range inwards, sampled finely, up to the one that holds x.
SignChanges closer_from(const Functions& functions, const std::vector<Point>& range, bool fixed_end,
                        double x, int orientation) {
    SignChanges changes;
    const std::size_t last = range.size() - 1;
    for (std::size_t step = 0; step < last; ++step) {
        const Point& from = range[fixed_end ? step : last - step];
        const Point& to = range[fixed_end ? step + 1 : last - step - 1];
        append(changes, look_closer(functions, from, to, orientation));
        if (lies_between(x, from, to)) {
            break;
        }
    }
    return changes;
}

// An end lower than every root is the best point only where the objective falls towards it. Where
// it rises towards it instead, a lower minimum lies inside, beside a maximum, between that end and
// the root: in a stretch whose samples showed one sign change, or none.
std::vector<Root> roots_beside_a_lower_end(const Functions& functions,
                                           const std::vector<Point>& range, const Lowest& lowest,
                                           int orientation) {
    SignChanges changes;
    for (const bool fixed_end : {true, false}) {
        const Point& end = fixed_end ? range.front() : range.back();
        if (range.size() >= 2 && lower_beyond_rounding(end.objective, lowest.objective) &&
            rises_towards(range, fixed_end, orientation)) {
            append(changes, closer_from(functions, range, fixed_end, lowest.root.x, orientation));
        }
    }
    return roots_of(functions, changes);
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

RootSearch find_root(const Equation& equation, const Objective& objective, const Evaluate& both,
                     const Brackets& brackets) {
    Budget budget;
    const Functions functions{equation, objective, both, budget};
    const Walk walked = walk(functions, brackets);
    if (walked.end == SearchEnd::undefined_value) {
        return {.end = walked.end};
    }
    const std::vector<Point> range = sample_range(functions, brackets, walked);
    const int sense = orientation(range);
    auto roots = roots_in(functions, walked, range, brackets, sense);
    if (budget.spent()) {
        return {.end = SearchEnd::over_budget};
    }
    if (!roots) {
        return {.end = SearchEnd::no_sign_change};
    }
    auto lowest = lowest_of(functions, *roots);
    if (budget.spent()) {
        return {.end = SearchEnd::over_budget};
    }
    if (!lowest) {
        return {.end = SearchEnd::undefined_value};
    }
    const std::vector<Root> beside = roots_beside_a_lower_end(functions, range, *lowest, sense);
    if (!beside.empty()) {
        append(*roots, beside);
        lowest = lowest_of(functions, *roots);
    }
    if (budget.spent()) {
        return {.end = SearchEnd::over_budget};
    }
    if (!beats_the_ends(lowest->objective, range.front().objective, range.back().objective)) {
        return {.end = SearchEnd::best_at_an_end};
    }
    return {.end = SearchEnd::root, .root = lowest->root};
}

RootSearch find_root(const Equation& equation, const Objective& objective,
                     const Brackets& brackets) {
    return find_root(
        equation, objective,
        [&](double x) { return Evaluation{.equation = equation(x), .objective = objective(x)}; },
        brackets);
}

} // namespace models
