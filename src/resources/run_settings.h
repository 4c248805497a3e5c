// The dialogs that say how models are run: method, range, predictions, and three models' options.
#pragma once

#include "resources/resource.h"

namespace resources {

// The radio buttons of these dialogs have the numbers of the settings that they stand for.

namespace prediction {
// Shared by the dialogs for failure counts and for times between failures, at the same number in
// both.
inline constexpr int count = 107;
inline constexpr int length = 113;
inline constexpr int unit = 114;
// The numbers of these four choices do not follow their order on screen, where user_defined comes
// first.
inline constexpr int average_of_modelling_range = 115;
inline constexpr int average_of_particular_range = 116;
inline constexpr int user_defined = 117;
inline constexpr int average_of_all = 118;
inline constexpr int first = 119;
inline constexpr int last = 120;
} // namespace prediction

namespace model_range {
// The names first and last also exist in prediction with other numbers, 119 and 120. Qualify them,
// because the wrong pair would compile and address other controls.
inline constexpr int first = 112;
inline constexpr int last = 113;
inline constexpr int estimation_end = 114;
} // namespace model_range

namespace estimation {
inline constexpr int maximum_likelihood = 105;
inline constexpr int least_squares = 106;
} // namespace estimation

namespace weighting {
// 105 recurs in estimation, phi_form and treatment. Numbers need to be distinct only inside one
// dialog.
inline constexpr int alpha_estimated = 105;
inline constexpr int schick_wolverton = 107;
inline constexpr int alpha_entered = 108;
inline constexpr int alpha = 109;
} // namespace weighting

namespace phi_form {
inline constexpr int linear = 104;
inline constexpr int quadratic = 105;
} // namespace phi_form

namespace treatment {
inline constexpr int cumulative_before_s = 105;
inline constexpr int all_intervals = 107;
inline constexpr int from_s = 108;
// The edit field for the starting point, not a fourth choice beside the three above.
inline constexpr int s = 113;
} // namespace treatment

extern const DialogResource PARM_EST;
extern const DialogResource FAILURE_COUNT_PREDICTION;
extern const DialogResource PREDICT_INTERFAILURE_TIME;
extern const DialogResource SPECIFY_MODEL_RANGE;
extern const DialogResource GPCHOICE;
extern const DialogResource LVCHOICE;
extern const DialogResource SCH_CHC;

inline const Message too_few_predictions{
    "The number of future observations for which to make predictions must be an integer greater "
    "than 0.",
    "Error"};
// The placeholder is an integer, the limit itself, so the text needs no change when the limit
// does.
inline const Message too_many_predictions{
    "The largest number of future observations for which predictions can be made is %d.", "Error"};
inline const Message bad_prediction_length{
    "Interval lengths must be floating point numbers greater than 0.", "Error"};
// First and last may be equal: 3 to 3 averages over one interval.
inline const Message bad_particular_range{
    "Make sure the first and last points are greater than 0, and that the last point is greater "
    "than or equal to the first point.",
    "Error"};

// For a point that was left blank, which is a different case from a number outside its bounds.
inline const Message range_point_missing{
    "Integer values must be supplied for the first, last, and parameter estimation end points.",
    "Data range error"};
// Together with the next two messages this states one rule: 0 < first <= estimation end < last <=
// number of observations. With 100 observations, 1, 60 and 100 satisfy it, but 1, 100 and 100 do
// not, because no point would remain after the estimation range. A change to the rule touches all
// three texts.
inline const Message bad_first_point{
    "The starting point must be greater than 0, less than the number of observations, less than "
    "the endpoint, and less than or equal to the end point of the parameter estimation range.",
    "Data range error"};
inline const Message bad_last_point{
    "The ending point must be greater than 0, no greater than the number of observations, greater "
    "than the starting point, and greater than the endpoint of the parameter estimation range.",
    "Data range error"};
inline const Message bad_estimation_end{
    "The end point of the parameter esimation range must be greater than 0, greater than or equal "
    "to the starting point, and less than the end point.",
    "Data range error"};
// A separate limit on the length of the range, which can be broken even when the three points are
// in order.
inline const Message range_too_long{
    "Models may be applied over at most 1000 observations.  Adjust the start and end points to be "
    "1000 or less apart.",
    "Data range error"};

// Zero is refused as well as negative values.
inline const Message bad_alpha{
    "Enter a floating point value for Alpha greater than 0 into the editing window.",
    "Model selection error"};
// The rule is first <= s < estimation end. For a range that starts at 1 with estimation ending at
// 60, s may be 1 to 59.
inline const Message bad_starting_interval{
    "Enter an integer, less than the point denoting the end of the initial parameter estimation "
    "range, and greater than or equal to the starting point, into the edit window.",
    "Model selection error"};

} // namespace resources
