// What the legend above a plot says.
#pragma once

#include "plot/plot_view.h"

namespace plot {

struct ModelLegend {
    std::string name;
    std::string remark; // its statistic, or why it has none; can be empty
};

struct LegendContents {
    std::string data_label{}; // empty on the evaluation plots, which have no data
    bool explains_infinity = false;
    std::vector<ModelLegend> models{};
    std::string filter_tags{};
};

LegendContents legend_contents(const PlotView& view, const PlotSources& sources);

} // namespace plot
