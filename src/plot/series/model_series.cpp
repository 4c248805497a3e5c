/*
 * Turns the stored blocks of a result set into points for plotting. `fitted_series` walks the
 * steps of the run and asks `fitted_value` for each y, leaving out the points that have none.
 * `evaluation_series` walks the evaluated records instead, which begin at the run's first step,
 * and calls `relative_weight` when the sets are compared with each other. Stored infinity markers
 * are converted on the way out, so the axes and the drawing code meet real infinities.
 */
#include "plot/series/model_series.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plot {
namespace {

using execution::FinishedResults;
using execution::ResultSet;

// Times are plotted against the numbers that the failures carry, which need not start at 1.
double failures_before_range(const execution::ModelledData& modelled) {
    // For times, a first failure numbered 5 gives 4, so a fitted cumulative count of 1 lands on 5.
    return modelled.snapshot.is_times() ? modelled.point_number(0) - 1
                                        : modelled.snapshot.failures_before_range;
}

// The marker for a missing value is tested before the offset is added, since the sum would no
// longer equal it.
std::optional<double> curve_value(float stored, double offset = 0) {
    if (stored == execution::missing) {
        return std::nullopt;
    }
    return offset + stored;
}

std::optional<double> fitted_value(Quantity quantity, const execution::ModelledData& modelled,
                                   const ResultSet& set, std::size_t index, double duration) {
    const double prediction = set.blocks.results[index].prediction;
    const execution::ModelCurveRecord& curve = set.blocks.curves[index];
    switch (quantity) {
    case Quantity::time_between_failures:
        if (modelled.snapshot.is_times()) {
            return prediction;
        }
        // Turns a predicted count into a mean time: 4 failures in an interval of 10 give 2.5. A
        // prediction of 0 or less gives infinity instead of a division by zero or a negative time.
        return prediction > 0 ? duration / prediction : infinity;
    case Quantity::intensity:
        return curve_value(curve.intensity);
    case Quantity::interval_length:
        // Does not depend on the set, so every set gets the same values here.
        return duration;
    case Quantity::cumulative_failures:
        return curve_value(curve.cumulative_failures, failures_before_range(modelled));
    case Quantity::cumulative_from_start:
        return curve_value(curve.cumulative_failures);
    case Quantity::reliability:
        return curve_value(curve.reliability);
    default:
        return prediction;
    }
}

} // namespace

Series fitted_series(PlotDisplayKind kind, const FinishedResults& results, const ResultSet& set) {
    const execution::ModelledData& modelled = results.modelled;
    const execution::RunSnapshot& run = modelled.snapshot;
    const bool by_number = x_axis_of(kind, run.data_type) == XAxis::number;
    const std::vector<double> durations = modelled.durations();

    Series series;
    double elapsed = run.time_before_range;
    for (std::size_t index = 0; index < run.points(); ++index) {
        // Added before the test for a value, so that a point left out still moves the later ones
        // along the time axis.
        elapsed += durations[index];
        if (const auto y =
                fitted_value(quantity_of(kind), modelled, set, index, durations[index])) {
            // If `last_step()` is 7, index 7 ends the range and 8 onwards are predictions. When
            // the point at 7 has no value, no point of the series carries `ends_range`.
            series.push_back({.x = by_number ? modelled.axis_number(index) : as_plotted(elapsed),
                              .y = as_plotted(*y),
                              .predicted = index > run.last_step(),
                              .ends_range = index == run.last_step()});
        }
    }
    return series;
}

Series evaluation_series(PlotDisplayKind kind, const FinishedResults& results, const ResultSet& set,
                         ShownSets shown) {
    const auto records = results.evaluated(set);
    Series series;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const execution::EvaluationRecord& record = records[index];
        // Records count from the first evaluated step, so the index is shifted before the point's
        // number is looked up.
        const double number =
            results.modelled.point_number(results.snapshot().first_step() + index);
        // Where the k-th smallest of n uniform values is expected: k / (n + 1).
        const double expected = (index + 1.0) / (records.size() + 1.0);
        switch (quantity_of(kind)) {
        case Quantity::u_plot:
            // The height depends on the index alone: with 4 records they are 0.2, 0.4, 0.6 and
            // 0.8. This is a proper distribution plot only while the stored values ascend.
            series.push_back({record.u_plot, expected});
            break;
        case Quantity::y_plot:
            series.push_back({record.y, expected});
            break;
        case Quantity::prequential_likelihood:
            series.push_back({number, as_plotted(record.running_likelihood)});
            break;
        case Quantity::relative_accuracy:
            series.push_back({number, relative_weight(results, set, shown, index)});
            break;
        default:
            series.push_back({number, record.u});
        }
    }
    return series;
}

double relative_weight(const FinishedResults& results, const ResultSet& set, ShownSets shown,
                       std::size_t index) {
    // Precondition: `index` is below the number of evaluated points of `set`. Running likelihoods
    // are negative logarithms, so the largest is the least accurate.
    const double own = results.evaluated(set)[index].running_likelihood;
    // Starting from the set's own value keeps the exponent from going below 0, even if `shown` is
    // empty or lacks the set.
    double worst = own;
    for (const ResultSet* rival : shown) {
        const auto records = results.evaluated(*rival);
        // Sets can have different numbers of evaluated points; one that ends earlier takes no part
        // at this index.
        if (index < records.size()) {
            worst = std::max<double>(worst, records[index].running_likelihood);
        }
    }
    // Values of 12 for the set and 15 for the worst give exp(3), about 20.1. An exponent too large
    // for a double gives infinity, which the cap also catches.
    return std::min(std::exp(worst - own), largest_relative_weight);
}

bool has_infinite_prediction(const FinishedResults& results, const ResultSet& set) {
    // Skips the points of the modelling range, so an infinite fitted value there does not count.
    // Without predictions the span is empty and the answer is false.
    const auto predicted = std::span(set.blocks.results).subspan(results.snapshot().range_size());
    return std::ranges::any_of(predicted, execution::is_infinite,
                               &execution::ModelResultRecord::prediction);
}

} // namespace plot
