// Everything that one display plots, worked out before anything is drawn.
#pragma once

#include "execution/finished_results.h"
#include "plot/plot_view.h"
#include "plot/series/series.h"

namespace plot {

struct ValueRange {
    double low = infinity;
    double high = -infinity;

    bool contains(double value) const { return low <= value && value <= high; }
    double width() const { return high - low; }
};

struct PlotSeries {
    Series data{};                // empty when the view leaves the data out
    std::vector<Series> models{}; // one for each of the `drawn_sets`
    ValueRange x{};               // the user's window, or else one that holds every finite point
    ValueRange y{};
};

// The result sets that the view names, in its order; and the same if it draws results at all.
std::vector<const execution::ResultSet*> shown_sets(const PlotView& view,
                                                    const PlotSources& sources);
std::vector<const execution::ResultSet*> drawn_sets(const PlotView& view,
                                                    const PlotSources& sources);

// For a kind that has an x axis with this type of data.
PlotSeries build_series(const PlotView& view, const PlotSources& sources);

} // namespace plot
