#pragma once

#include "plot/plot_view.h"
#include "plot/series/series.h"

namespace plot {

// One point for each record of the working data, for a kind that `shows_data`.
Series data_series(PlotDisplayKind kind, const workspace::FailureData& data,
                   const workspace::WorkspaceState& state);

} // namespace plot
