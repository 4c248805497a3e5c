// What the user has chosen to see in one plot, and the data that it is drawn from.
#pragma once

#include "plot/colours.h"
#include "plot/display_kind.h"
#include "workspace/state.h"
#include "workspace/workspace.h"

#include <string>
#include <vector>

namespace execution {
struct FinishedResults;
}

namespace plot {

inline constexpr std::size_t most_shown_sets = 3;

enum class PredictionStyle { scatter_points, line };

// The part of the plot that the user asked to see.
struct AxisScalingRecord {
    bool active = false; // otherwise the axes adapt to what is drawn
    int x_first = 0;     // on an XAxis::number
    int x_last = 0;
    float x_start = 0; // on the other x axes
    float x_end = 0;
    float y_start = 0;
    float y_end = 0;

    bool operator==(const AxisScalingRecord&) const = default;
};

// The part of a plot window's state that decides its picture.
struct PlotView {
    PlotDisplayKind display_kind = PlotDisplayKind::times;
    bool draw_data = true;
    bool draw_results = true;
    PredictionStyle prediction_style = PredictionStyle::scatter_points;
    SeriesColours current_colours = default_colours;
    std::vector<std::string> shown_names{}; // of result sets, at most `most_shown_sets`
    AxisScalingRecord scaling{};

    bool operator==(const PlotView&) const = default;
};

// The data are drawn from the workspace as it is now, the models from their run alone.
struct PlotSources {
    const workspace::FailureDataWorkspace& data;
    const workspace::WorkspaceState& state;
    const execution::FinishedResults* results = nullptr; // null before the first run
};

} // namespace plot
