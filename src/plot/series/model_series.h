// The points of a result set. They come from the finished run alone, so that later changes to the
// data or the range cannot shift them.
#pragma once

#include "execution/finished_results.h"
#include "plot/display_kind.h"
#include "plot/series/series.h"

#include <span>

namespace plot {

using ShownSets = std::span<const execution::ResultSet* const>;

// The fitted values and the predictions, for a kind that `shows_data`. Points at which a curve has
// no value are left out.
Series fitted_series(PlotDisplayKind kind, const execution::FinishedResults& results,
                     const execution::ResultSet& set);

// The evaluated points, for the other graphical kinds. Relative accuracy compares with `shown`.
Series evaluation_series(PlotDisplayKind kind, const execution::FinishedResults& results,
                         const execution::ResultSet& set, ShownSets shown);

inline constexpr double largest_relative_weight = 1.0e30;

// How many times more likely `set` made the observations up to evaluated point `index` than the
// least accurate of `shown` did; at most `largest_relative_weight`.
double relative_weight(const execution::FinishedResults& results, const execution::ResultSet& set,
                       ShownSets shown, std::size_t index);

// Whether the set expects no further failure at one of the predicted points.
bool has_infinite_prediction(const execution::FinishedResults& results,
                             const execution::ResultSet& set);

} // namespace plot
