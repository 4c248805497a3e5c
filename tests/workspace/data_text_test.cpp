/*
 * Text is parsed into failure data, either times or interval counts, and written back in a single
 * normal form. The tests cover what the parser tolerates, the line and reason it gives when it
 * rejects, and the reading back of the largest sets. The listing test shows how the same data
 * become rows on the screen.
 */
#include "workspace/data_text.h"

#include "samples.h"
#include "workspace/listing.h"

#include <gmock/gmock.h>

namespace workspace {
namespace {

using testing::ElementsAre;

// The rest must begin with a separator and end with a line break, as it directly follows the
// number.
std::string numbered_lines(int count, const std::string& rest) {
    std::string text = "Hours\n";
    for (int number = 1; number <= count; ++number) {
        text += std::to_string(number) + rest;
    }
    return text;
}

TEST(DataText, NamesItsUnitExactly) {
    // Leading marks, digits, blank lines and a byte order mark are skipped, but case and trailing
    // blanks count. A blank first line followed by data gives an unknown unit, whereas data on the
    // very first line are rejected.
    const std::pair<std::string, TimeUnit> cases[] = {
        {"Seconds\r\n", TimeUnit::seconds},
        {"# 1. Years\n", TimeUnit::years},
        {"\xEF\xBB\xBFWeeks\n", TimeUnit::weeks},
        {"\n\nDays\n", TimeUnit::days},
        {"seconds\n", TimeUnit::unknown},
        {"Seconds \n", TimeUnit::unknown},
        {"---\n", TimeUnit::unknown},
        {"\n", TimeUnit::unknown},
    };
    for (const auto& [unit_line, unit] : cases) {
        EXPECT_EQ(parsed(unit_line + "1 5 1\n").unit, unit) << unit_line;
    }
}

TEST(DataText, ReadsTimesPastBlankLinesAndRemarks) {
    // Numbering may start at 7, D serves as an exponent letter, text after the severity is a
    // remark, and the control character 1a ends the data without a line break.
    EXPECT_THAT(parsed("Hours\r\n7 1.5e+001 2 a crash\r\n\r\n  \n8\t2D0\t9\x1a").times,
                ElementsAre(FailureTimeRecord{7, 15, 2}, FailureTimeRecord{8, 2, 9}));
}

TEST(DataText, AddsUpTheLinesOfAnIntervalWhoseLastDecidesTheRest) {
    EXPECT_THAT(
        parsed("Days\n3 2 5 0.5 0 0.5 1\n3 1 8 1 2 1 4\n3 4 8 1 2 1 4\n4 0 7 1 3 1 1").counts,
        ElementsAre(FailureCountRecord{3, {7, 2, 0, 0, 5}, 8, 1, 2, 1},
                    FailureCountRecord{4, {}, 7, 1, 3, 1}));
}

TEST(DataText, IsRejectedWithLineAndReason) {
    const std::string interval = "Days\n2 3 8 1 0 1 1\n";
    const std::string out_of_order =
        "3: the interval number is neither that of the line before nor the next one";
    const std::pair<std::string, std::string> cases[] = {
        {"", "1: the file ends before its first data line"},
        {"Hours\n", "2: the file ends before its first data line"},
        {"1 5 1\n2 6 1\n", "1: the first line must name the time unit"},
        {"Hours\nno data\n", "2: the failure number is not a whole number"},
        {"Hours\n1 5 1\n\n2 6\n", "4: the severity is missing"},
        {"Hours\n1 nan 1\n", "2: the time since the last failure is not a finite number"},
        {"Hours\n1 1e39 1\n", "2: the time since the last failure is not a finite number"},
        {"Hours\n1 5 0\n", "2: the severity is not between 1 and 9"},
        {interval + "3 3 8 1 0 1 10\n", "3: the severity is not between 1 and 9"},
        {interval + "3 3 8 1\n", "3: the last interval to include is missing"},
        {interval + "1 3 8 1 0 1 1\n", out_of_order},
        {interval + "4 3 8 1 0 1 1\n", out_of_order},
        {"Days\n0 3 8 1 0 1 1\n", "2: the interval number is not greater than 0"},
        {"Days\n1 3e38 8 1 0 1 1\n1 3e38 8 1 0 1 2\n",
         "3: the interval's total of failures is not a finite number"},
        {"Days\n1 3 8 1 0 1\n2 3 8 1 0 1 1\n",
         "3: the line has the seven fields of failure counts, but the first data line has not"},
        {numbered_lines(8192, " 5 1\n"), "8193: a file holds at most 8191 failures"},
        {numbered_lines(1171, " 3 8 1 0 1 1\n"), "1172: a file holds at most 1170 test intervals"},
    };
    for (const auto& [text, expected] : cases) {
        const auto result = parse_data_text(text);
        const auto* error = std::get_if<FormatError>(&result);
        ASSERT_NE(error, nullptr) << expected;
        EXPECT_EQ(std::to_string(error->line) + ": " + error->reason, expected);
    }
}

TEST(DataText, IsWrittenInOneForm) {
    EXPECT_EQ(serialize_data_text(parsed("what\n1 0.25 3\n")),
              "Unknown\n  1\t2.500000e-001\t  3\n");
    // Severities are written in ascending order whatever order they were read in. An empty
    // interval keeps no severity, so its 7 comes back as 1.
    EXPECT_EQ(serialize_data_text(parsed("Days\n1 3 8 1 8 1 5\n1 2 8 1 8 1 2\n2 0 8 1 1 1 7\n")),
              "Days\n"
              "  1\t2.000000e+000\t8.000000e+000\t1.000000e+000\t8\t1.000000e+000\t2\n"
              "  1\t3.000000e+000\t8.000000e+000\t1.000000e+000\t8\t1.000000e+000\t5\n"
              "  2\t0.000000e+000\t8.000000e+000\t1.000000e+000\t1\t1.000000e+000\t1\n");
}

TEST(DataText, TheLargestDataSetsSurviveWritingAndReading) {
    // Seven significant digits do not preserve every float, but they do preserve these. The time
    // is close to the largest float, and its written form must not round up past it.
    for (const std::string& text :
         {numbered_lines(8191, " 3.402823e38 9\n"), numbered_lines(1170, " -3 8 1 0 1 1\n")}) {
        const FailureData data = parsed(text);
        EXPECT_EQ(parsed(serialize_data_text(data)), data);
    }
}

TEST(Listing, HasARowForEachSeverityAndOneForAnEmptyInterval) {
    const FailureData data = parsed("Days\n1 3 8 1 0 1 5\n1 2 8 1 0 1 2\n2 0 8 0.5 1 1 7\n");
    const std::vector<ListingRow> rows = listing_rows(data);
    // A row pairs a record index with a severity, lowest first. Severity 0 marks an empty
    // interval, listed as N/A.
    ASSERT_THAT(rows, ElementsAre(ListingRow{0, 2}, ListingRow{0, 5}, ListingRow{1, 0}));
    EXPECT_EQ(listing_text(data, rows[1]), "  1\t3.000000e+000\t8.000000e+000\t1.000000e+000\t"
                                           "      0       \t1.000000e+000\t  5");
    EXPECT_EQ(listing_text(data, rows[2]), "  2\t0.000000e+000\t8.000000e+000\t5.000000e-001\t"
                                           "      1       \t1.000000e+000\tN/A");
}

} // namespace
} // namespace workspace
