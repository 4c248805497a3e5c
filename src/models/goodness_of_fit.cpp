/*
 * Judges a fit in two separate ways. For times, the u values are sorted, their greatest distance
 * from a uniform distribution is measured, and that distance is compared with a critical value
 * that depends on the sample size. For counts, adjacent intervals are pooled into cells, whose
 * chi-square terms are summed and whose number sets the degrees of freedom.
 */
#include "models/goodness_of_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace models {
namespace {

// Table rows must ascend by `size`, because they are found by binary search.
struct CriticalDistance {
    std::size_t size;
    float distance;
};

// At the 0.05 level.
constexpr std::array<CriticalDistance, 25> KolmogorovCriticalTable{{
    {1, 0.975F},  {2, 0.842F},  {3, 0.708F},  {4, 0.624F},  {5, 0.563F},
    {6, 0.521F},  {7, 0.486F},  {8, 0.457F},  {9, 0.432F},  {10, 0.409F},
    {11, 0.391F}, {12, 0.375F}, {13, 0.361F}, {14, 0.349F}, {15, 0.338F},
    {16, 0.328F}, {17, 0.318F}, {18, 0.309F}, {19, 0.301F}, {20, 0.294F},
    {25, 0.264F}, {30, 0.242F}, {35, 0.230F}, {40, 0.210F}, {50, 0.190F},
}};

// Ascending, with any undefined values last.
std::vector<double> sorted(Series values) {
    std::vector<double> result(values.begin(), values.end());
    // NaN has no place in the ordering that std::sort requires, so such values are moved out of
    // its range first.
    const auto undefined =
        std::partition(result.begin(), result.end(), [](double u) { return !std::isnan(u); });
    std::sort(result.begin(), undefined);
    return result;
}

double chi_square_term(double observed, double expected) {
    return observed == expected ? 0 : (observed - expected) * (observed - expected) / expected;
}

} // namespace

double kolmogorov_distance(Series values) {
    const auto size = static_cast<double>(values.size());
    double distance = 0;
    double below = 0;
    for (const double u : sorted(values)) {
        if (std::isnan(u)) {
            return 1;
        }
        // The observed distribution jumps at each value, so the gap is measured on both sides of
        // the jump. For {0.2, 0.6} the gaps are 0.3 and 0.2, then 0.4 and 0.1, and the distance is
        // 0.4.
        distance = std::max({distance, (below + 1) / size - u, u - below / size});
        ++below;
    }
    return distance;
}

double kolmogorov_critical_value(std::size_t size) {
    const auto& table = KolmogorovCriticalTable;
    const auto above = std::ranges::lower_bound(table, size, {}, &CriticalDistance::size);
    if (above == table.end()) {
        return 1.36F / std::sqrt(static_cast<double>(size));
    }
    if (above == table.begin() || above->size == size) {
        return above->distance;
    }

    // Sizes between two rows are interpolated: 22 lies 0.4 of the way from 20 to 25, which gives
    // about 0.282. The test above has ruled out the first row, so a previous one exists.
    const auto below = std::prev(above);
    const double share =
        static_cast<double>(size - below->size) / static_cast<double>(above->size - below->size);
    return std::lerp(double{below->distance}, double{above->distance}, share);
}

KolmogorovVerdict kolmogorov_significance(std::size_t size, double distance) {
    return distance < kolmogorov_critical_value(size) ? KolmogorovVerdict::not_significant
                                                      : KolmogorovVerdict::significant;
}

FittedTimes test_fitted_times(std::vector<double> fitted, std::vector<double> u) {
    FittedTimes result{.fitted = std::move(fitted), .u = std::move(u)};
    // Sorts `result.u`, since the parameter `u` has been moved from.
    result.sorted_u = sorted(result.u);
    result.distance = kolmogorov_distance(result.sorted_u);
    result.verdict = kolmogorov_significance(result.u.size(), result.distance);
    return result;
}

ChiSquare chi_square_statistic(Series observed, Series expected, int parameters,
                               double cell_frequency) {
    ChiSquare result;
    int cells = 0;
    for (std::size_t next = 0; next < observed.size(); ++cells) {
        double cell_observed = 0;
        double cell_expected = 0;
        // Each cell takes at least one interval, then more until it expects enough. With a
        // frequency of 5, expected counts 3, 3, 4 form cells of 6 and 4; the short remainder stays
        // a cell of its own. `expected` must be at least as long as `observed`.
        do {
            cell_observed += observed[next];
            cell_expected += expected[next];
            ++next;
        } while (cell_expected < cell_frequency && next < observed.size());
        result.statistic += chi_square_term(cell_observed, cell_expected);
        result.last_cell = cell_expected;
    }

    result.degrees_of_freedom = cells - parameters - 1;
    // Too few degrees of freedom take precedence over a short last cell.
    if (result.degrees_of_freedom < 1) {
        result.flag = ChiSquareFlag::no_degrees_of_freedom;
    } else if (result.last_cell < cell_frequency) {
        result.flag = ChiSquareFlag::short_last_cell;
    }
    return result;
}

} // namespace models
