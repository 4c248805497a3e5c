/*
 * Filters are applied to a workspace built from times or interval counts, and the working data are
 * compared with values worked out by hand. A filter returns a refusal or, on success, a value that
 * tests false; refusals are checked to leave the working data alone. Later tests cover the
 * settings that follow a change of time unit, the tags and undoing of filters, and the default
 * model range.
 */
#include "workspace/filters.h"

#include "samples.h"

#include <gmock/gmock.h>

#include <cmath>

namespace workspace {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;
using Transform = FilterRefusal (*)(FailureDataWorkspace&, FilterParameters);
using Failures = decltype(FailureCountRecord::failures);

// Interval 1 holds 1, 3 and 2 failures of severities 1 to 3, 6 in all; interval 2 holds 4 of
// severity 1.
const std::string three_severities = "Days\n"
                                     "1 1 14 1 0 1 1\n1 3 14 1 0 1 2\n1 2 14 1 0 1 3\n"
                                     "2 4 7 1 1 1 1\n";

FailureDataWorkspace with_times(const std::vector<float>& times) {
    return new_workspace(times_of(times), "");
}

TEST(Transforms, ComputeTheirFormula) {
    // With parameters a and b the formulas are a*x + b, (x + b)^a, ln(a*x + b) and e^(a*x + b).
    // For x = 3 the power case gives 4^0.5 = 2 and the logarithm case ln 10.
    const std::tuple<Transform, FilterParameters, std::vector<float>> cases[] = {
        {apply_scale_filter, {2, 1}, {1, 7}},
        {apply_power_filter, {0.5, 1}, {1, 2}},
        {apply_log_filter, {3, 1}, {0, 2.3025851F}},
        {apply_exp_filter, {1, -2}, {0.13533528F, 2.7182818F}},
    };
    for (const auto& [transform, parameters, expected] : cases) {
        FailureDataWorkspace data = with_times({0, 3});
        EXPECT_FALSE(transform(data, parameters));
        EXPECT_THAT(values(data.working), Pointwise(FloatEq(), expected));
    }
}

TEST(Transforms, AreRefusedWithoutAChange) {
    using enum FilterFault;
    // Parameters are doubles but results must fit a float, so 1e30 * 1e10 = 1e40 overflows.
    // Infinity times 0 is not a number and counts as overflow too. The logarithm of 0 is refused
    // like that of a negative number, and e^-100, about 4e-44, lies below the smallest normal
    // float.
    const std::tuple<Transform, FilterParameters, float, FilterFault> cases[] = {
        {apply_scale_filter, {1e30, 0}, 1e10, overflow},
        {apply_scale_filter, {-1e30, 0}, -1e10, overflow},
        {apply_scale_filter, {1, 3e38}, 3e38, overflow},
        {apply_scale_filter, {HUGE_VAL, 0}, 0, overflow},
        {apply_scale_filter, {1, -1}, 0.5, negative_result},
        {apply_power_filter, {40, 0}, 10, power_overflow},
        {apply_power_filter, {-40, 0}, 0.1, power_overflow},
        {apply_power_filter, {2, -1}, 0.5, negative_base},
        {apply_power_filter, {0, 0}, 0, zero_to_zeroth},
        {apply_power_filter, {-1, 0}, 0, zero_to_negative},
        {apply_log_filter, {1e30, 0}, 1e10, overflow},
        {apply_log_filter, {1, 0}, 0, negative_logarithm},
        {apply_exp_filter, {1, 0}, 100, exponential_overflow},
        {apply_exp_filter, {-1, 0}, 100, exponential_underflow},
    };
    for (const auto& [transform, parameters, value, fault] : cases) {
        FailureDataWorkspace data = with_times({value, 1});
        EXPECT_EQ(transform(data, parameters), fault) << parameters.a << " on " << value;
        EXPECT_THAT(values(data.working), ElementsAre(value, 1));
        EXPECT_FALSE(is_modified(data));
    }
}

TEST(Transforms, ShareAnIntervalsTotalAmongItsSeverities) {
    FailureDataWorkspace data = workspace_of(three_severities);
    ASSERT_FALSE(apply_severity_filter(data, {2, 3}));
    ASSERT_FALSE(apply_scale_filter(data, {1, 5}));
    // The window leaves 3 and 2, total 5. The formula makes it 10, shared 3 to 2 as 6 and 4.
    EXPECT_EQ(data.working.counts[0].failures, (Failures{10, 0, 6, 4}));
    // Nothing is left here to share by, so the whole 5 goes to the lowest severity of the window,
    // 2.
    EXPECT_EQ(data.working.counts[1].failures, (Failures{5, 0, 5}));

    FailureDataWorkspace negative = workspace_of("Days\n1 -1 1 1 0 1 1\n1 -3 1 1 0 1 2\n");
    ASSERT_FALSE(apply_scale_filter(negative, {1, 12}));
    // The total -4 becomes 8, shared 1 to 3; two negative counts still give a valid ratio.
    EXPECT_EQ(negative.working.counts[0].failures, (Failures{8, 2, 6}));
}

TEST(Hann, SmoothsFromTheOldValues) {
    // An inner value becomes a quarter of each neighbour plus half of itself; at the ends the
    // value itself weighs three quarters. For the 8 in the last case that is 1 + 4 + 0 = 5. Using
    // the already smoothed 5 in place of the 4 would give 5.25.
    const std::pair<std::vector<float>, std::vector<float>> cases[] = {
        {{3}, {3}}, {{4, 8}, {5, 7}}, {{4, 8, 0, 16}, {5, 5, 6, 12}}};
    for (const auto& [before, after] : cases) {
        FailureDataWorkspace data = with_times(before);
        ASSERT_FALSE(apply_hann_filter(data));
        EXPECT_EQ(values(data.working), after);
    }
}

TEST(Round, TakesHalvesUpAndNegativesToZero) {
    // The half at 2.5 goes up to 3, not to the even 2, and 1e20 is too large to be rounded by way
    // of an integer.
    FailureDataWorkspace data = with_times({0.49F, 0.5F, 2.3F, 2.5F, -4, 1e20F});
    ASSERT_FALSE(apply_round_filter(data));
    EXPECT_THAT(values(data.working), ElementsAre(0, 1, 2, 3, 0, 1e20F));
}

TEST(HannAndRound, TreatEachSeverityByItself) {
    FailureDataWorkspace data = workspace_of(three_severities);
    ASSERT_FALSE(apply_hann_filter(data));
    // Severity 1 goes from 1 and 4 to 1.75 and 3.25, and the total is the sum over the severities.
    EXPECT_EQ(data.working.counts[0].failures, (Failures{5.5, 1.75, 2.25, 1.5}));
    EXPECT_FALSE(counts_are_whole(data.working));
    ASSERT_FALSE(apply_round_filter(data));
    // The shares 3.25, 0.75 and 0.5 are rounded one by one, and the total is added up from the
    // results.
    EXPECT_EQ(data.working.counts[1].failures, (Failures{5, 3, 1, 1}));
    EXPECT_TRUE(counts_are_whole(data.working));
}

TEST(Severity, FailuresInheritTheTimeOfThoseDropped) {
    const std::string text = "Hours\n1 10 1\n2 5 3\n3 7 1\n4 2 3\n";
    FailureDataWorkspace mild = workspace_of(text);
    ASSERT_FALSE(apply_severity_filter(mild, {1, 1}));
    EXPECT_THAT(mild.working.times,
                ElementsAre(FailureTimeRecord{1, 10, 1}, FailureTimeRecord{2, 12, 1}));

    FailureDataWorkspace severe = workspace_of(text);
    ASSERT_FALSE(apply_severity_filter(severe, {3, 3}));
    // A wider window brings nothing back, since it filters what the first one left: 10 + 5 and 7 +
    // 2.
    ASSERT_FALSE(apply_severity_filter(severe, {1, 9}));
    EXPECT_THAT(values(severe.working), ElementsAre(15, 9));
}

TEST(Severity, RefusesAWindowThatMakesNoSense) {
    using enum FilterFault;
    const std::string times = "Hours\n1 3e38 1\n2 3e38 2\n";
    // Bounds must lie within 1 to 9 and be in order. In the last case the surviving failure would
    // inherit 3e38 on top of its own 3e38, more than a float holds.
    const std::tuple<std::string, SeverityWindow, FilterFault> cases[] = {
        {times, {0, 9}, bad_severity_window},        {times, {1, 10}, bad_severity_window},
        {times, {2, 1}, bad_severity_window},        {times, {3, 9}, no_failure_left},
        {three_severities, {4, 9}, no_failure_left}, {times, {2, 2}, out_of_range},
    };
    for (const auto& [text, window, fault] : cases) {
        FailureDataWorkspace data = workspace_of(text);
        EXPECT_EQ(apply_severity_filter(data, window), fault);
        EXPECT_EQ(data.working, parsed(text));
    }
}

TEST(TimeUnits, ConvertIntervalLengthsAndTheSettingsThatAreTimes) {
    FailureDataWorkspace data = workspace_of(three_severities);
    WorkspaceState state;
    set_default_model_range(state, data.working);
    // The factor tells how many of the smaller unit make one of the larger, so going from days to
    // weeks divides by 7. The lengths become 2 and 1, while the failure counts are not times and
    // stay.
    ASSERT_FALSE(apply_time_unit_filter(data, state, TimeUnit::weeks, 7));
    EXPECT_FLOAT_EQ(data.working.counts[0].length, 2);
    EXPECT_THAT(values(data.working), ElementsAre(6, 4));
    EXPECT_FLOAT_EQ(state.counts_reliability.length, 1);
    // The range is zero-based and excludes its end, so this looks at interval 2 alone and compares
    // its length with the converted setting.
    EXPECT_TRUE(intervals_equal_length(data.working, 1, 2, state.count_prediction.interval_length));
    EXPECT_FALSE(intervals_equal_length(data.working, 0, 2));
}

TEST(TimeUnits, NeedAFactorUnlessTheUnitIsUnknown) {
    WorkspaceState state;
    FailureDataWorkspace data = with_times({1.5, 3e38F});
    // A missing, zero, negative or absurdly large ratio is treated as no factor.
    for (const std::optional<double> ratio : {std::optional<double>(), {0.0}, {-60.0}, {1e300}}) {
        EXPECT_EQ(apply_time_unit_filter(data, state, TimeUnit::days, ratio),
                  FilterFault::no_unit_factor);
    }
    // The factor is valid here, but 3e38 * 60 does not fit a float.
    EXPECT_EQ(apply_time_unit_filter(data, state, TimeUnit::minutes, 60),
              FilterFault::out_of_range);

    assume_unit(data, TimeUnit::unknown);
    // From an unknown unit there is nothing to convert, so the change merely names the unit and
    // the 1.5 stays.
    ASSERT_FALSE(apply_time_unit_filter(data, state, TimeUnit::days, std::nullopt));
    EXPECT_EQ(data.working.unit, TimeUnit::days);
    EXPECT_EQ(data.working.times[0].time, 1.5);
}

TEST(History, ShowsTwentyFourTagsButUndoesPastThem) {
    FailureDataWorkspace data = with_times({1, 2});
    WorkspaceState state;
    set_default_model_range(state, data.working);
    std::string tags = "sever:1-3";
    ASSERT_FALSE(apply_severity_filter(data, {1, 3}));
    // With the severity filter this makes 24 tags. The time unit filter is the 25th: it takes
    // effect but shows no tag.
    for (int i = 1; i < 24; ++i) {
        ASSERT_FALSE(apply_round_filter(data));
        tags += "|round";
    }
    ASSERT_FALSE(apply_time_unit_filter(data, state, TimeUnit::minutes, 60));
    EXPECT_EQ(format_filter_tags(data), tags);
    EXPECT_EQ(state.times_reliability.length, 120);

    remove_last_filter(data, state);
    EXPECT_EQ(format_filter_tags(data), tags);
    EXPECT_EQ(data.working.unit, TimeUnit::hours);
    EXPECT_THAT(values(data.working), ElementsAre(1, 2));
    EXPECT_EQ(state.times_reliability.length, 2);
    // One step can be undone; after that, removing all filters is the way back.
    EXPECT_FALSE(can_remove_last_filter(data));

    // An entered length takes the place of the default 2 when the settings are restored.
    state.times_reliability.entered = 9;
    remove_all_filters(data, state);
    EXPECT_EQ(data.working, times_of({1, 2}));
    EXPECT_EQ(state.times_reliability.length, 9);
    EXPECT_EQ(format_filter_tags(data), "");
}

TEST(DefaultRange, IsValidForAnyNumberOfRecords) {
    // The range covers at most the last 1000 records. The third number is half the record count
    // plus the records skipped: 750 + 500 = 1250 for 1500. At 2000 that sum, 1000 + 1000, would
    // reach the end of the range, so the middle of the range, 1500, is taken instead; 1999 is the
    // last count before this happens.
    const std::pair<int, ModelRange> cases[] = {
        {2, {1, 2, 1}},
        {40, {1, 40, 20}},
        {41, {1, 41, 20}},
        {1500, {501, 1500, 1250}},
        {1999, {1000, 1999, 1998}},
        {2000, {1001, 2000, 1500}},
        {8191, {7192, 8191, 7691}},
    };
    for (const auto& [records, range] : cases) {
        WorkspaceState state;
        set_default_model_range(state, times_of(std::vector<float>(records, 1)));
        EXPECT_EQ(state.range, range) << records;
    }
}

} // namespace
} // namespace workspace
