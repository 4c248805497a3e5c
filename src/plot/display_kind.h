// The 25 things that a plot window can show.
#pragma once

#include "workspace/failure_data.h"

#include <cstddef>
#include <string>

namespace plot {

// "By interval" and "by time" name the two x axes that failure counts can have. Times between
// failures use the kinds without either suffix, and of those that serve both types of data,
// cumulative failures and reliability run over elapsed time for times and by interval for counts.
enum class PlotDisplayKind {
    times = 0,
    counts_by_interval = 1,
    intensity_by_interval = 2,
    intensity = 3,
    lengths_by_interval = 4,
    cumulative = 5,
    cumulative_from_start = 6,
    times_by_interval = 7,
    times_by_time = 8,
    counts_by_time = 9,
    intensity_by_time = 10,
    lengths_by_time = 11,
    cumulative_by_time = 12,
    cumulative_from_start_by_time = 13,
    reliability_by_time = 14,
    reliability = 15,
    bias = 16,
    bias_trend = 17,
    prequential_likelihood = 18,
    relative_accuracy = 19,
    bias_scatter = 20,
    noise = 21,
    goodness_of_fit = 22,
    ranking_summary = 23,
    ranking_detail = 24,
};

inline constexpr std::size_t display_kind_count = 25;

// What runs up the y axis.
enum class Quantity {
    time_between_failures,
    failure_count,
    intensity,
    interval_length,
    cumulative_failures,
    cumulative_from_start,
    reliability,
    u_plot,
    y_plot,
    prequential_likelihood,
    relative_accuracy,
    u_in_time_order,
    none, // a text display
};

// What runs along the x axis.
enum class XAxis {
    none,   // a text display, or a kind that this type of data does not have
    number, // of the failure or test interval: the only axis of whole numbers
    elapsed_time,
    probability,
};

Quantity quantity_of(PlotDisplayKind kind);
XAxis x_axis_of(PlotDisplayKind kind, workspace::DataType type);

// "Time between failures": what the window's title begins with.
std::string display_title(PlotDisplayKind kind);

// Whether it shows the data beside the models' fits, and not an evaluation of the models.
constexpr bool shows_data(PlotDisplayKind kind) {
    return kind < PlotDisplayKind::bias;
}

constexpr bool is_text_display(PlotDisplayKind kind) {
    return kind >= PlotDisplayKind::noise;
}

} // namespace plot
