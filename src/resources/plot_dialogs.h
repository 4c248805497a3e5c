// The dialogs of a plot window, and their messages. Its two file dialogs are with the others.
#pragma once

#include <array>
#include <span>

#include "resources/resource.h"

namespace resources {

namespace scale_axes {
// Each axis has its own pair of limits, and axis_limits takes them in the order start, end.
inline constexpr int x_start = 120;
inline constexpr int x_end = 122;
inline constexpr int y_start = 126;
inline constexpr int y_end = 128;
} // namespace scale_axes

namespace display_models {
inline constexpr int executed = 109;
inline constexpr int add = 110;
inline constexpr int remove = 111;
inline constexpr int shown = 112;
// Names a third list, for models whose predictions cannot be displayed; the Add and Remove buttons
// stand between the other two.
inline constexpr int failed = 118;
} // namespace display_models

// Prequential likelihood, bias, trend, noise and goodness of fit.
inline constexpr std::array ranking_weight_fields{121, 124, 127, 130, 116};

namespace reliability_dialog {
inline constexpr int length = 108;
inline constexpr int unit = 109;
} // namespace reliability_dialog

inline constexpr int print_scale_field = 105;

// The series are the raw data, then the first, second and third model.
namespace colours_dialog {
// The colour at index i of the palette has the identifier 110 + i, so subtracting this from a
// button's number gives the index back.
inline constexpr int first_colour = 110;
inline constexpr int first_series = 142;
// Listed in series order, though the numbers are not: the raw data have 149, the three models 146
// to 148. Look a sample up by index and do not compute it from the series number.
inline constexpr std::array samples{149, 146, 147, 148};
} // namespace colours_dialog

extern const DialogResource SCALAXES;
extern const DialogResource DISPMDLS;
extern const DialogResource RANKMDLS;
extern const DialogResource RELIABILITY;
extern const DialogResource PRN_SCALE_FACTOR;
// Returns a new dialog on each call, unlike the constants above.
DialogResource COLORS(std::span<const Colour> palette);

// Zero is accepted as a coordinate.
inline const Message negative_coordinate{"Scaling coordinates must be greater than or equal to 0.",
                                         "Axis scaling error"};
// Equal start and end points are refused too, since an axis from 5 to 5 would have no length.
inline const Message axis_ends_before_start{
    "The X and Y axis end points must be greater than the X and Y axis starting points.",
    "Axis scaling error"};
// Sets the upper bound of the choice, and no_shown_sets the lower: one, two or three sets pass.
inline const Message too_many_shown_sets{
    "At most three sets of model results can be selected for plotting.", "Display selection error",
    MessageIcon::information};
inline const Message no_shown_sets{
    "Select one to three sets of model results prior to clicking OK.", "Display selection error",
    MessageIcon::information};
// Both 0 and 99 are valid weights.
inline const Message bad_ranking_weight{
    "Model ranking weights must be integers between and including 0 and 99.", "Model ranking error",
    MessageIcon::information};
inline const Message bad_reliability_interval{
    "The length of the time interval used in computing reliability must be a floating point number "
    "greater than 0.",
    "Reliability interval error", MessageIcon::information};
inline const Message bad_print_scale{
    "You must enter a floating point value greater than 0.0 before printing a plot from a disk "
    "file.",
    "", MessageIcon::information};
// Takes the file's name first, then the reason.
inline const Message print_scale_not_stored{"Cannot keep the scaling factor in \"%s\":  %s.",
                                            "Print plot error"};

} // namespace resources
