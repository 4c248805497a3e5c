/*
 * Pins down how numbers are written and read: exponents of three digits, long texts that stay
 * uncut, and reals and integers that are taken whole or refused with nullopt. The scanners instead
 * take a number off the front and leave the rest.
 */
#include "support/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace support {
namespace {

TEST(Numbers, ExponentsHaveThreeDigits) {
    EXPECT_EQ(exponential(1, 5), "1.00000e+000");
    EXPECT_EQ(exponential(-0.00123456789), "-1.234568e-003");
    EXPECT_EQ(exponential(9.9999999e99), "1.000000e+100");
    EXPECT_EQ(exponential(0, 0), "0e+000");
    EXPECT_EQ(exponential(HUGE_VAL), "inf");
}

TEST(Numbers, LongTextsAreNotCut) {
    EXPECT_EQ(format("%300d|%.1f", 7, 2.5), std::string(299, ' ') + "7|2.5");
    // 1.7e308 has 309 digits before the point; the sign, the point and two decimals make it 313.
    EXPECT_EQ(fixed(-1.7e308, 2).size(), 313u);
}

TEST(Numbers, ParsesWholeFiniteReals) {
    const std::pair<const char*, double> numbers[] = {
        {" +1.5\r", 1.5}, {".5", 0.5},     {"2.", 2},     {"1.000000e+002", 100},
        {"1D2", 100},     {"-5d-1", -0.5}, {"1e-999", 0},
    };
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(parse_real(text), value) << text;
    }
    for (const char* text : {"", " ", "1,5", "1 2", "+-1", "1e", "1d", "1e2d2", "0x10", "nan",
                             "inf", "1e999", "1d999"}) {
        EXPECT_EQ(parse_real(text), std::nullopt) << text;
    }
}

TEST(Numbers, ParsesWholeIntegers) {
    EXPECT_EQ(parse_integer(" +12 "), 12);
    EXPECT_EQ(parse_integer("-2147483648"), -2147483648);
    for (const char* text : {"", "1.0", "2147483648", "99999999999999999999", "x"}) {
        EXPECT_EQ(parse_integer(text), std::nullopt) << text;
    }
}

TEST(Numbers, ScanningLeavesTheRest) {
    // A successful scan moves the view past its number. A d may start an exponent, as in 1D2, but
    // no digits follow it here, so it stays, and the failed third scan takes nothing.
    std::string_view text = " 3\t2.5days";
    EXPECT_EQ(scan_integer(text), 3);
    EXPECT_EQ(scan_real(text), 2.5);
    EXPECT_EQ(scan_real(text), std::nullopt);
    EXPECT_EQ(text, "days");
}

} // namespace
} // namespace support
