/*
 * Asks for titles and smoothing, fills in labels that suit the kind of data, and passes the result
 * to the character plotter. The raw data and the residuals can be smoothed first, while the fitted
 * curve and the interval lengths are drawn as they are. A plot only views its numbers, so each
 * function here keeps the vector or series behind it alive until the drawing is done.
 */
#include "console_modeller/plots/data_plots.h"

#include "console_modeller/console/questions.h"
#include "console_modeller/plots/character_plots.h"
#include "console_modeller/plots/smoother.h"

namespace qolmar {
namespace {

struct KindLabels {
    const char* x;
    const char* y;
    const char* series;
};

const KindLabels& labels_of(Kind kind) {
    // The table is indexed by the numeric value of the kind, so its rows have to follow the order
    // of the enumerators. Being static, it outlives the call, which the returned reference needs.
    static constexpr std::array<KindLabels, 3> labels{{{"FAILURE   ", "TIME  ", "  WC  DATA"},
                                                       {"FAILURE   ", "CPU   ", " CPU  DATA"},
                                                       {" INTERVAL ", "FAULTS", "COUNT DATA"}}};
    return labels.at(static_cast<std::size_t>(kind));
}

// A plot of the series' observations, under the title that the user gives to `what`.
CharacterPlot titled_plot(Console& console, const Series& series,
                          const std::string& what = "PLOT") {
    const Records prompt{"    ENTER A " + what + " TITLE (UP TO 30 CHARACTERS)."};
    return {.data = observations(series),
            .title = ask_title(console, prompt, 30),
            .x_label = labels_of(series.kind).x,
            .y_label = labels_of(series.kind).y,
            .units = series.kind == Kind::intervals ? "" : unit_name(series.units)};
}

void plot_smoothed_on_request(Console& console, CharacterPlot plot, const std::string& name) {
    // Declared outside the condition because the plot views this vector after the block has ended.
    // The plot itself is a copy, so swapping its data doesn't affect the caller.
    std::vector<double> smoothed;
    if (plot.data.size() >= fewest_to_smooth &&
        ask_yes(console, {"    ENTER ONE TO SMOOTH THE " + name + "; ELSE ZERO."})) {
        smoothed = smooth_twice(plot.data);
        plot.data = smoothed;
    }
    character_plot(console, plot);
}

} // namespace

void plot_data(Console& console, ConsoleDataStore& store) {
    const Series& series = choose_series(console, store, {}, 1);
    // An early return here leaves the user without any title question.
    if (!has_enough(console, series, 1)) {
        return;
    }
    const bool intervals = series.kind == Kind::intervals;
    plot_smoothed_on_request(console,
                             titled_plot(console, series, intervals ? "COUNT PLOT" : "PLOT"),
                             labels_of(series.kind).series);

    if (intervals && ask_yes(console, {"    ENTER ONE FOR ASSOCIATED LENGTH PLOT; ELSE ZERO."})) {
        // The interval numbers are the same for both plots, so the x label and the empty units are
        // kept, and just the data and the y label are replaced.
        CharacterPlot plot = titled_plot(console, series, "LENGTH PLOT");
        plot.data = series.lengths;
        plot.y_label = "LENGTH";
        character_plot(console, plot);
    }
}

void plot_data_fitted(Console& console, const ModelFitRecord& fit) {
    CharacterPlot plot = titled_plot(console, fit.data);
    // The plotter reads this curve by the index of the data, which is why it needs one fitted
    // value for each observation.
    plot.predicted = fit.fitted;
    character_plot(console, plot);
}

void plot_data_residuals(Console& console, const ModelFitRecord& fit) {
    const std::vector<double> differences = residuals(fit);
    // The title and labels are taken from the original data, and only then are the residuals put
    // in. They therefore carry the label of the quantity they were computed from.
    CharacterPlot plot = titled_plot(console, fit.data);
    plot.data = differences;
    plot_smoothed_on_request(console, plot, " RESIDUALS");
}

} // namespace qolmar
