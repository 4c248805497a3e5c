// The plot window's menu and messages.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace plot_command {
// These numbers are distinct within this namespace but not across windows: 1150 is draw_data_only
// here and save_as in table_command. A number therefore means something only together with the
// window it came from.
inline constexpr int save_as = 1100;
inline constexpr int draw_data_only = 1150;
inline constexpr int draw_results_only = 1200;
inline constexpr int draw_data_and_results = 1250;
inline constexpr int draw_from_file = 1300;
inline constexpr int set_up_printer = 1400;
inline constexpr int print = 1450;
inline constexpr int select_results = 2050;
inline constexpr int results_table = 2075;
inline constexpr int data_heading = 3050;
inline constexpr int times = 3100;
inline constexpr int counts = 3150;
inline constexpr int intensity = 3175;
inline constexpr int lengths = 3200;
inline constexpr int cumulative = 3260;
// Counts from the model start point, whereas its neighbour covers all data; the two share one
// popup.
inline constexpr int cumulative_from_start = 3270;
inline constexpr int reliability = 3300;
inline constexpr int evaluation_heading = 3400;
inline constexpr int prequential_likelihood = 3450;
inline constexpr int relative_accuracy = 3475;
inline constexpr int bias = 3500;
inline constexpr int bias_trend = 3550;
inline constexpr int bias_scatter = 3600;
// The two ranking numbers run against the menu, where the summary, 3675, is listed before the
// details, 3650. Renumbering would not move an entry.
inline constexpr int ranking_details = 3650;
inline constexpr int rank_summary = 3675;
inline constexpr int goodness_of_fit = 3700;
inline constexpr int noise = 3750;
inline constexpr int scale_axes = 4010;
inline constexpr int show_entire_plot = 4015;
inline constexpr int show_entire_plots = 4020;
inline constexpr int colour_heading = 4022;
inline constexpr int choose_colours = 4024;
inline constexpr int draw_in_colour = 4026;
inline constexpr int draw_in_black = 4028;
inline constexpr int labelling_heading = 4030;
inline constexpr int label_by_interval = 4040;
inline constexpr int label_by_time = 4050;
inline constexpr int predictions_heading = 4055;
inline constexpr int scatter_points = 4060;
inline constexpr int line_plot = 4065;
inline constexpr int copy = 5050;
} // namespace plot_command

const WindowResource& plot_window();

// In these messages the text comes first and the caption second.
inline const Message too_many_plot_windows{
    "Cannot make any copies of the plot window.  Close one or more copies of this windows, then "
    "try again.",
    "Error"};
// Takes two strings in this order: the file name, then the reason. Swapping them would still
// compile and give a misleading text.
inline const Message cannot_save_plot{"Cannot write file \"%s\":  %s.", "Save plot as..."};
// Has one placeholder, the file name, because the reason is already part of the text; the next
// message takes the reason as a second string.
inline const Message plot_file_missing{
    "Draw From File:  cannot open file \"%s\"; file does not exist.", "Draw From File"};
inline const Message plot_file_unreadable{"Draw From File:  cannot open file \"%s\"; %s.",
                                          "Draw From File"};
// Takes no argument. The question marks are a wildcard for the extension and are meant to be shown
// as they stand.
inline const Message no_temporary_print_file{
    "Unable to create temporary plot print file.  See if there are any files named TRELKPLT.??? in "
    "the current directory.",
    "Error"};
inline const Message print_file_not_written{
    "Unable to write temporary plot print file \"%s\":  %s.", "Error"};
// Concerns a file whose contents cannot be drawn, as opposed to the two messages above, where it
// could not be opened.
inline const Message not_a_plot_file{
    "Draw From File:  cannot draw file \"%s\"; it is damaged or is not a metafile.",
    "Draw From File"};

} // namespace resources
