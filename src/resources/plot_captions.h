// The words on a plot: titles, axis titles and legend.
#pragma once

#include "resources/resource.h"

namespace resources {

// What the title of a plot window begins with.
namespace display_title {
// These are plain character arrays fixed at compile time, so they can be used even while other
// objects are still being initialized. Several names return in axis_title with other words: counts
// is "Failure counts" here and "Number of Failures" there.
inline constexpr char times[] = "Time between failures";
inline constexpr char counts[] = "Failure counts";
inline constexpr char intensity[] = "Failure intensity";
inline constexpr char lengths[] = "Test interval Lengths";
inline constexpr char cumulative[] = "Cumulative failures";
inline constexpr char cumulative_from_start[] = "Cumulative from model start";
inline constexpr char reliability[] = "Reliability";
inline constexpr char bias[] = "Model Bias";
inline constexpr char bias_trend[] = "Model Bias Trend";
inline constexpr char prequential_likelihood[] = "Prequential Likelihood";
inline constexpr char relative_accuracy[] = "Relative Accuracy";
inline constexpr char bias_scatter[] = "Bias Scatter Plot";
inline constexpr char noise[] = "Model Noise";
inline constexpr char goodness_of_fit[] = "Goodness of Fit";
inline constexpr char ranking_summary[] = "Model Ranking Summary";
inline constexpr char ranking_detail[] = "Model Ranking Detail";
} // namespace display_title

// A %s stands for the unit of time, a %.3f for the reliability interval.
namespace axis_title {
// Takes one string. The variant for plots by time differs only in having no space after the
// hyphen.
inline constexpr char times[] = "Time between failures - %s";
inline constexpr char times_by_time[] = "Time between failures -%s";
inline constexpr char counts[] = "Number of Failures";
inline constexpr char intensity[] = "Failures per %s";
inline constexpr char lengths[] = "Test Interval Length - %s";
inline constexpr char lengths_by_time[] = "Test Interval Length -%s";
inline constexpr char cumulative[] = "Total Failures";
// The number must be passed before the unit, as a double: 2.5 and "Hours" give "Reliability for
// next 2.500 Hours". Swapping the two would break the formatting.
inline constexpr char reliability[] = "Reliability for next %.3f %s";
inline constexpr char reliability_by_time[] = "Reliability for next  %.3f %s";
inline constexpr char u_distribution[] = "Failure Probability - CDF";
inline constexpr char y_distribution[] = "Transformed Failure Probability - CDF";
inline constexpr char prequential_likelihood[] = "-ln Prequential Likelihood";
inline constexpr char relative_accuracy[] = "Prequential Likelihood Ratio";
inline constexpr char failure_probability[] = "Failure Probability";

// Differs from evaluated_failure_number only in the small n, so the two are easily confused.
inline constexpr char failure_number[] = "Failure number";
inline constexpr char evaluated_failure_number[] = "Failure Number";
inline constexpr char interval_number[] = "Test Interval Number";
inline constexpr char elapsed_times[] = "Cumulative time between failures - %s";
inline constexpr char elapsed_intervals[] = "Cumulative time to failure - %s";
inline constexpr char u[] = "Failure Probability - u(i)";
inline constexpr char y[] = "Transformed Failure Probability - y(i)";
} // namespace axis_title

namespace legend_text {
inline constexpr char raw_data[] = "Raw Data";
inline constexpr char changed_raw_data[] = "Raw Data - Changed since last model run";
inline constexpr char point_at_infinity[] = "Point at infinity";
// Ends in blanks, like the other open labels below, so that what follows can be appended directly.
inline constexpr char filters[] = "Filters:  ";
inline constexpr char invalid_estimates[] = "ESTIMATES ARE INVALID";
inline constexpr char incomplete_analysis[] = "INCOMPLETE ANALYSIS";
// Four remarks share one form, each with a double shown to six places: 0.1234567 becomes 0.123457.
// The first two give the verdict on bias, the next two the verdict on a trend in it.
inline constexpr char biased[] = "KS Statistic: %.6f - Biased";
inline constexpr char unbiased[] = "KS Statistic: %.6f - Unbiased";
inline constexpr char trend[] = "KS Statistic: %.6f - Bias trend exists";
inline constexpr char no_trend[] = "KS Statistic: %.6f - No bias trend";
inline constexpr char final_likelihood[] = "Final -ln PL: ";
// Words to show where a likelihood has no finite value to print.
inline constexpr char infinity[] = "INFINITY";
inline constexpr char relative_weight[] = "Final relative weight:  ";
// States a lower bound, where relative_weight states the value itself.
inline constexpr char relative_weight_above[] = "Final relative weight > ";

// Never drawn: their widths size the box, so that it stays put from one display to the next.
inline constexpr char gap_before_infinity[] = "Point off scale";
// Follows the wording of trend, the longest of the four KS remarks, with a number of 13 characters
// in place of the 8 that %.6f gives for a value below 10. A longer remark added above would call
// for a longer sample here.
inline constexpr char widest_remark[] = "KS Statistic: 0.999999e+000 - Bias trend exists";
} // namespace legend_text

// The names of the result sets follow, one on a line.
inline const Message too_few_failures_remain{
    "The following models predict there are less than %d failures remaining in the software after "
    "failure number %d\n\n",
    "Model display", MessageIcon::information};

} // namespace resources
