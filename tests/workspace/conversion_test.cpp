/*
 * Failure data are converted both ways between times since the last failure and counts per test
 * interval, and compared with parsed samples or worked values. The helpers unwrap or shorten the
 * calls; a conversion yields either data or a fault.
 */
#include "workspace/conversion.h"

#include "samples.h"

#include <gmock/gmock.h>

namespace workspace {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// A fault makes std::get throw, so a refused conversion fails the test that calls this.
FailureData to_counts(const FailureData& data, float length) {
    return std::get<FailureData>(convert_interfailure_to_counts(data, length));
}

Conversion to_times(const FailureData& data, Placement placement = Placement::evenly_spaced) {
    RandomSequence random;
    return convert_counts_to_interfailure(data, placement, random);
}

TEST(TimesToCounts, FillsWholeIntervals) {
    // The failures happen at 2, 8, 8 and 14. With intervals of 4, both at 8 belong to interval 2,
    // which ends there, and interval 3 is kept with a count of 0.
    FailureData times = parsed("Days\n1 2 1\n2 6 3\n3 0 3\n4 6 2\n");
    times.severities = {1, 3};
    EXPECT_EQ(to_counts(times, 4), parsed("Days\n1 1 4 1 0 1 1\n2 2 4 1 1 1 3\n"
                                          "3 0 4 1 2 1 1\n4 1 4 1 3 1 2\n"));
}

TEST(TimesToCounts, RoundingNeitherLosesNorMovesAFailureAtAnIntervalsEnd) {
    for (const float length : {0.1F, 0.7F, 1.0F, 604800.0F}) {
        // Every third failure falls on an interval's end, yet a third of these lengths is rounded
        // as a float. A plain running sum could drift across the end and give counts of 2 or 4.
        const FailureData counts =
            to_counts(times_of(std::vector<float>(3000, length / 3)), length);
        EXPECT_EQ(values(counts), std::vector<float>(1000, 3)) << length;
    }
}

TEST(CountsToTimes, EvenSpacingCarriesEmptyIntervals) {
    // Two failures in 10 units land at 5 and 10, the lower severity first. The next waits through
    // the empty 10 and its own interval of 4, hence 14.
    const Conversion times =
        to_times(parsed("Days\n1 1 10 1 0 1 5\n1 1 10 1 0 1 2\n2 0 10 1 1 1 1\n3 1 4 1 2 1 1\n"));
    EXPECT_EQ(times, Conversion(parsed("Days\n1 5 2\n2 5 5\n3 14 1\n")));
}

TEST(CountsToTimes, RandomPlacementFollowsTheGenerator) {
    // From state 1 it gives 41, 18467, 6334, 26500, and these intervals are 32767 long.
    const FailureData counts =
        parsed("Days\n1 2 32767 1 0 1 1\n1 1 32767 1 0 1 4\n2 1 32767 1 1 1 2\n");
    const auto times = std::get<FailureData>(to_times(counts, Placement::random));
    EXPECT_THAT(values(times), ElementsAre(FloatEq(41), FloatEq(6334 - 41), FloatEq(18467 - 6334),
                                           FloatEq(32767 - 18467 + 26500)));
    // Draws go to the lower severity first, so severity 4 gets the third, 6334. Sorting by time
    // makes that the second failure, and its severity must move with it.
    EXPECT_EQ(times.times[1].severity, 4);
}

TEST(Conversion, IsRefusedWhenTheResultCouldNotBeHeld) {
    using enum ConversionFault;
    // The limits are 1170 intervals and 8191 failures. The quotient 3e38 / 1e-30 is far beyond any
    // integer type, so it has to be checked before it is converted. A negative count is refused
    // even where the interval's total, 3 - 1, is positive. In the last case the empty interval's
    // 3e38 is carried into the next, and 6e38 exceeds a float.
    const std::pair<Conversion, ConversionFault> cases[] = {
        {convert_interfailure_to_counts(times_of({0, 0}), 1), no_records},
        {convert_interfailure_to_counts(times_of({1171}), 1), too_many_records},
        {convert_interfailure_to_counts(times_of({3e38F}), 1e-30F), too_many_records},
        {to_times(parsed("Days\n1 0 1 1 0 1 1\n")), no_records},
        {to_times(parsed("Days\n1 8192 1 1 0 1 1\n")), too_many_records},
        {to_times(parsed("Days\n1 3 1 1 0 1 1\n1 -1 1 1 0 1 2\n")), negative_count},
        {to_times(parsed("Days\n1 0 3e38 1 0 1 1\n2 1 3e38 1 0 1 1\n")), out_of_range},
    };
    for (const auto& [result, fault] : cases) {
        EXPECT_EQ(result, Conversion(fault));
    }
    EXPECT_EQ(record_count(to_counts(times_of({1170}), 1)), 1170);
}

} // namespace
} // namespace workspace
