/*
 * Checks the pacer both by running the program, comparing output, exit code and elapsed time, and
 * by calling parse_seconds and next_pause directly. The first argument is the number of seconds
 * and the rest are text to print. Pauses have a random part, so they are tested against bounds
 * instead of one exact value.
 */
#include "harness/programs.h"
#include "pacer/pacing.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

harness::Outcome run_pacer(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), harness::program_path("pacer"));
    return harness::run_program({.command = arguments});
}

TEST(Pacer, CommandLines) {
    const std::string not_a_number = "ERROR: Cannot parse first argument, must be a number.\n";
    // Texts are printed with nothing between them. In the last row \b comes out as a space, \e as
    // the escape character and the unknown \q as plain q. A backslash that ends an argument is
    // printed itself and does not combine with the n that starts the next.
    const struct {
        std::vector<std::string> arguments;
        std::string out;
        int exit_code;
    } cases[] = {
        {{}, "ERROR: You need at least one command line argument.\n", 1},
        {{"abc"}, not_a_number, 1},
        {{"nan", "x"}, not_a_number, 1},
        {{"-inf"}, not_a_number, 1},
        {{"2147483648"}, not_a_number, 1},
        {{"-1e300"}, "", 0},
        {{" 0.9s"}, "", 0},
        {{"0", "one", "twö"}, "onetwö", 0},
        {{"-3", R"(a\b\e\n\r\\\q)", "\\", "n"}, "a \x1b\n\r\\q\\n", 0},
    };
    for (const auto& [arguments, out, exit_code] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const harness::Outcome outcome = run_pacer(arguments);
        EXPECT_EQ(outcome.out, out);
        EXPECT_EQ(outcome.exit_code, exit_code);
    }
}

// The values are those that C's sscanf(argument, " %f", &x) reads, each exact in a float. The
// arguments refused are those where it reads nothing, or what it reads is not finite or is 2^31 or
// more.
TEST(Pacer, ReadsTheSecondsAsCDoes) {
    const struct {
        const char* argument;
        double seconds;
    } numbers[] = {
        {"1d1", 1},
        {"0x10", 16},
        {"0X1P-1", 0.5},
        {"0x1p3", 8},
        {"0x1p", 1},
        {"0x1g", 1},
        {"0.5", 0.5},
        {" \t+2.5", 2.5},
        {"\n8", 8},
        {"-3", -3},
        {"1e", 1},
        {"1e+", 1},
        {".5", 0.5},
        {"5.", 5},
        {"1.5e3x", 1500},
        {"1,5", 1},
        {"2147483520", 2147483520},
    };
    for (const auto& [argument, seconds] : numbers) {
        EXPECT_EQ(pacer::parse_seconds(argument), seconds) << '"' << argument << '"';
    }
    for (const char* argument : {"", "  ", "abc", ".", "-", "+-1", "e5", "0x", "0xp1", "infin",
                                 "inf", "-INFINITY", "nan", "nan(1)", "2147483648", "1e39"}) {
        EXPECT_EQ(pacer::parse_seconds(argument), std::nullopt) << '"' << argument << '"';
    }
}

TEST(Pacer, WaitsWithoutText) {
    const auto start = std::chrono::steady_clock::now();
    // A pause of 1.5 lasts one or two whole seconds, so one second is the sure lower bound.
    EXPECT_EQ(run_pacer({"1.5"}).exit_code, 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Pacer, ShowsACharacterBeforeItsPause) {
    // Because of the inner exec, $! is the pacer itself and kill cuts its 1000-second pause short.
    // Were the a held in a buffer, head would wait through that pause.
    const char* script = R"(exec 3< <(exec "$0" 1000 ab); head -c 1 <&3; kill $!; cat <&3)";
    const harness::Outcome outcome =
        harness::run_program({.command = {"bash", "-c", script, harness::program_path("pacer")}});
    EXPECT_EQ(outcome.out, "a");
}

TEST(Pacer, WholeSecondsComeOnceAndTheFractionIsAChance) {
    pacer::Pace pace{.seconds = 7.25};
    const long first = next_pause(pace);
    EXPECT_TRUE(first == 7 || first == 8) << first;

    // The first call used up the 7, so each later one gives 0 or 1, with a 0.25 chance of 1. The
    // expected sum is 10000 * 0.25 = 2500, and the deviation is sqrt(10000 * 0.25 * 0.75), about
    // 43.
    long total = 0;
    for (int character = 0; character < 10000; ++character) {
        total += next_pause(pace);
    }
    EXPECT_NEAR(total, 2500, 4 * 43); // four standard deviations of the binomial
}

} // namespace
