/*
 * Builds the description of the plot window: its name, title, icon and a menu bar of six popups.
 * Two of the popups are long enough to have builders of their own, which menu_bar nests beside the
 * short popups written in place. The result is made once, on the first call of plot_window, and
 * shared by later callers. Each entry pairs a plot_command or help_command number with its text.
 */
#include "resources/plot_window.h"

#include "resources/common.h"
#include "resources/icons.h"

namespace resources {
namespace {

using namespace plot_command;

// The order on screen is the order of this list, not that of the numbers: goodness_of_fit is 3700
// yet stands above prequential_likelihood, 3450. Headings carry numbers of their own too, so a new
// entry must avoid those as well.
Menu display_menu() {
    return {
        menu_heading(data_heading, "Data and model results"),
        item(times, "Time between failures"),
        item(counts, "Failure counts"),
        item(intensity, "Failure intensity"),
        item(lengths, "Test interval lengths"),
        popup("Cumulative failures", {item(cumulative, "Over all data"),
                                      item(cumulative_from_start, "From model start point")}),
        item(reliability, "Reliability..."),
        separator(),
        menu_heading(evaluation_heading, "Model evaluation"),
        item(goodness_of_fit, "Goodness of fit"),
        item(prequential_likelihood, "Prequential likelihood"),
        item(relative_accuracy, "Relative accuracy"),
        item(bias, "Model bias"),
        item(bias_trend, "Model bias trend"),
        item(bias_scatter, "Model bias scatter plot"),
        item(noise, "Model noise"),
        popup("Model rankings",
              {item(rank_summary, "Rank summary..."), item(ranking_details, "Ranking details...")}),
    };
}

// The entries fall into sets of alternatives, such as data only, results only or both. Nothing
// here says which one is current, so that state has to come from elsewhere.
Menu settings_menu() {
    return {
        item(scale_axes, "Scale axes..."),
        popup("Show entire plot",
              {item(show_entire_plot, "Current plot"), item(show_entire_plots, "All plots")}),
        separator(),
        item(draw_data_only, "Draw data only"),
        item(draw_results_only, "Draw results only"),
        item(draw_data_and_results, "Draw data and results"),
        separator(),
        menu_heading(colour_heading, "Color"),
        item(choose_colours, "Choose colors..."),
        item(draw_in_colour, "Draw in color"),
        item(draw_in_black, "Draw in B and W"),
        separator(),
        menu_heading(labelling_heading, "X-Axis labeling"),
        item(label_by_interval, "Test interval number"),
        item(label_by_time, "Elapsed time"),
        separator(),
        menu_heading(predictions_heading, "Draw predictions as:"),
        item(scatter_points, "Scatter points"),
        item(line_plot, "Line plot"),
    };
}

// The help entries are qualified because their numbers come from help_command, which the using
// directive above does not cover.
Menu menu_bar() {
    return {
        popup("&Plot", {item(save_as, "Save plot &as..."),
                        item(draw_from_file, "Draw from &file..."), separator(),
                        item(set_up_printer, "Set&up printer..."), item(print, "&Print plot...")}),
        popup("&Results", {item(select_results, "Select &model results..."),
                           item(results_table, "Model &results table")}),
        popup("&Display", display_menu()),
        popup("&Settings", settings_menu()),
        popup("&Copy", {item(copy, "Copy plot")}),
        popup("&Help",
              {item(help_command::index, "Help index"), item(help_command::keys, "Keys help"),
               item(help_command::help_for_help, "Help for help")}),
    };
}

} // namespace

const WindowResource& plot_window() {
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference stays valid and no other source file can meet it half built during start-up.
    static const WindowResource window{
        .name = "PLOT", .title = "Failure Data Plot", .icon = plot_icon(), .menu = menu_bar()};
    return window;
}

} // namespace resources
