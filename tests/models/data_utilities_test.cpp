/*
 * Checks the summary statistics, the editing of paired series and the value-by-value
 * transformations against results worked by hand. Editing and transforming change their series in
 * place and return a flag, so the tables pair a flag with the contents expected afterwards: on
 * refusal, those are the original values.
 */
#include "checks.h"
#include "models/data_editing.h"
#include "models/data_statistics.h"
#include "models/data_transformation.h"

namespace models {
namespace {

using Values = std::vector<double>;

TEST(DataStatistics, DoNotSufferFromALargeMean) {
    // At 1e12 the squares are near 1e24, where doubles are spaced far wider than the 50 that the
    // squared deviations add up to. Variance divides by n - 1, 50 / 3, but skewness and kurtosis
    // use moments divided by n, which is where the factors 2 and 4 come from.
    for (const double offset : {0.0, 1e12}) {
        const DataStatistics found =
            data_statistics(Values{offset + 10, offset + 2, offset + 1, offset + 3});
        EXPECT_EQ(found.sum, 4 * offset + 16);
        EXPECT_EQ((Values{found.minimum, found.lower_hinge, found.median, found.mean,
                          found.upper_hinge, found.maximum}),
                  (Values{offset + 1, offset + 1.5, offset + 2.5, offset + 4, offset + 6.5,
                          offset + 10}));
        // The deviations are 6, -2, -3 and -1.
        expect_close(
            {found.variance.value(), found.standard_deviation.value(), found.skewness.value(),
             found.excess_kurtosis.value()},
            {50.0 / 3, std::sqrt(50.0 / 3), 2 * 180 / std::pow(50, 1.5), 4 * 1394.0 / 2500 - 3},
            1e-12);
    }
    EXPECT_EQ(data_statistics(Values{1, 2, 3, 4, 9}).upper_hinge, 4); // each half has the median
}

TEST(DataStatistics, LeaveOutWhatIsUndefined) {
    const DataStatistics single = data_statistics(Values{7});
    EXPECT_EQ(single.lower_hinge, 7);
    EXPECT_FALSE(single.variance);
    // Added up, three times 0.1 is not exactly 0.3 in doubles, yet the variance must be exactly 0.
    // Skewness would then be 0 / 0 and is left empty.
    const DataStatistics constant = data_statistics(Values(3, 0.1));
    EXPECT_EQ(constant.variance, 0);
    EXPECT_FALSE(constant.skewness);
}

TEST(DataEditing, EditsTwoSeriesInStepOrChangesNothing) {
    using enum EditOperation;
    const Values original{1, 2, 3, 4};
    struct Case {
        EditRequest request;
        EditFlag flag;
        Values result;
    };
    // Positions count from 1, and an insertion goes after its position, so 0 means the front. The
    // capacity is 6: two more values just fit, three do not.
    const std::vector<Case> cases{
        {{change, 4, 0, {{9, 90}}}, EditFlag::done, {1, 2, 3, 9}},
        {{remove, 3, 4}, EditFlag::done, {1, 2}},
        {{insert, 0, 0, {{8, 80}, {9, 90}}}, EditFlag::done, {8, 9, 1, 2, 3, 4}},
        {{insert, 4, 0, {{9, 90}}}, EditFlag::done, {1, 2, 3, 4, 9}},
        {{combine, 2, 3}, EditFlag::done, {1, 5, 4}},
        {{change, 0, 0, {{9, 90}}}, EditFlag::bad_index, original},
        {{remove, 3, 2}, EditFlag::bad_index, original},
        {{combine, 3, 2}, EditFlag::bad_index, original},
        {{combine, 3, 5}, EditFlag::bad_index, original},
        {{insert, 5, 0, {{9, 90}}}, EditFlag::bad_index, original},
        {{insert, 1, 0, {{}, {}, {}}}, EditFlag::over_capacity, original},
    };
    for (const Case& expected : cases) {
        Values x = original;
        // Keeping the second series at ten times the first reveals an edit that reaches only one
        // of them.
        Values y = times_factor(original, 10);
        EXPECT_EQ(combine_adjacent_elements(expected.request, 6, x, y), expected.flag);
        EXPECT_EQ(x, expected.result);
        EXPECT_EQ(y, times_factor(expected.result, 10));
    }
}

TEST(DataTransformation, TransformsEveryValueOrNone) {
    using enum Transformation;
    const Values original{4, 0, -1};
    struct Case {
        Transformation transformation;
        double a;
        double b;
        TransformFlag flag;
        Values result;
    };
    // In the refused cases the leading 4 transforms without trouble and a later value fails, as
    // with ln(-1 + 1) or 0^-1, so a partial write would be noticed.
    const std::vector<Case> cases{
        {logarithm, 2, 3, TransformFlag::done, {std::log(11), std::log(3), 0}},
        {exponential, 2, 2, TransformFlag::done, {std::exp(10), std::exp(2), 1}},
        {power, 3, 0, TransformFlag::done, {64, 0, -1}},
        {add, 2, 0, TransformFlag::done, {6, 2, 1}},
        {multiply, 2, 0, TransformFlag::done, {8, 0, -2}},
        {running_sum, 0, 0, TransformFlag::done, {4, 4, 3}},
        {logarithm, 1, 1, TransformFlag::bad_logarithm, original},
        {power, 0.5, 0, TransformFlag::bad_power, original},
        {power, -1, 0, TransformFlag::not_finite, original},
        {exponential, -1000, 0, TransformFlag::not_finite, original},
    };
    for (const Case& expected : cases) {
        Values values = original;
        EXPECT_EQ(transform_data(values, expected.transformation, expected.a, expected.b),
                  expected.flag);
        expect_close(values, expected.result);
    }
}

} // namespace
} // namespace models
