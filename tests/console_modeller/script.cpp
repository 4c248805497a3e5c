/*
 * Plays typed answers to the program and checks its screen, as a separate process or within this
 * one. Either way the expected texts of all steps are joined into one list, which is looked for
 * from top to bottom in the finished output, so nothing is judged before the run ends. Runs on
 * times or counts first put their data in a scratch file, and wrap the steps in answers that lead
 * in and out.
 */
#include "console_modeller/script.h"

#include "console_modeller/main_program.h"
#include "support/numbers.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace script {
namespace {

// The program prints five digits, and its iterations stop at a step of 1e-4.
constexpr double tolerance = 5e-4;

int count_refusals(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; (at = text.find("TRY AGAIN", at)) != std::string_view::npos; ++at) {
        ++count;
    }
    return count;
}

// Semicolons for presses of Enter.
std::string typed(std::string answers) {
    std::ranges::replace(answers, ';', '\n');
    return answers;
}

// Hands out one turn's answers at a time, doing what comes before each when the last ran out.
struct Keys : std::streambuf {
    explicit Keys(const std::vector<Turn>& all) : turns(all) {}

    int_type underflow() override {
        // The get area starts out empty, so the first read loads the first turn. A later turn is
        // loaded only when the program wants more than it was given, by which time it has consumed
        // every earlier answer.
        while (gptr() == egptr()) {
            if (next == turns.size()) {
                return traits_type::eof();
            }
            const Turn& turn = turns[next++];
            if (turn.before) {
                turn.before();
            }
            // The added semicolon ends the last answer; empty answers still make one press of
            // Enter. The get area points into this string, so it must be set anew after each
            // assignment.
            answers = typed(turn.step.answers + ";");
            setg(answers.data(), answers.data(), answers.data() + answers.size());
        }
        return traits_type::to_int_type(*gptr());
    }

    const std::vector<Turn>& turns;
    std::size_t next = 0;
    std::string answers;
};

void expect_in_order(std::string_view screen, const std::vector<Said>& expected) {
    // Begins with every refusal on the screen and takes off those that the expected texts contain,
    // so one refusal too many leaves 1 at the end.
    int refusals = count_refusals(screen);
    for (const Said& said : expected) {
        const std::size_t at = screen.find(said.text);
        ASSERT_NE(at, std::string_view::npos) << '"' << said.text << "\" is not in:\n" << screen;
        screen.remove_prefix(at + said.text.size());
        refusals -= count_refusals(said.text);
        if (said.value) {
            // A missing number becomes NAN, which is near nothing and fails. The tolerance is
            // relative: 150.683 may be off by about 0.075.
            EXPECT_NEAR(support::scan_real(screen).value_or(NAN), *said.value,
                        tolerance * std::abs(*said.value))
                << said.text;
        }
    }
    EXPECT_EQ(refusals, 0) << "answers were refused unexpectedly";
}

harness::Outcome play_on_file(const std::string& text, const std::string& opening,
                              std::vector<Step> steps) {
    const harness::ScratchDirectory directory;
    directory.write("data", text);
    steps.insert(steps.begin(), {opening});
    // The closing text must follow the main menu's prompt directly, so steps that stop in some
    // other menu fail here.
    steps.push_back({"9", {"ENTER MAIN MODULE OPTION, OR ZERO FOR A LIST.\n\n\n  THE QOLMAR"}});
    return play(directory, steps);
}

} // namespace

harness::Outcome play(const harness::ScratchDirectory& directory, const std::vector<Step>& steps,
                      int exit_code) {
    std::string input;
    std::vector<Said> expected;
    for (const Step& step : steps) {
        input += step.answers + ";";
        expected.insert(expected.end(), step.said.begin(), step.said.end());
    }

    harness::Outcome outcome = harness::run_program({.command = {harness::program_path("QOLMAR")},
                                                     .input = typed(input),
                                                     .directory = directory.path});
    EXPECT_EQ(outcome.exit_code, exit_code) << outcome.err;
    expect_in_order(outcome.out, expected);
    return outcome;
}

harness::Outcome play_in_turns(const std::vector<Turn>& turns, int exit_code) {
    std::vector<Said> expected;
    for (const Turn& turn : turns) {
        expected.insert(expected.end(), turn.step.said.begin(), turn.step.said.end());
    }
    Keys keys(turns);
    std::istream keyboard(&keys);
    std::ostringstream screen;
    std::ostringstream errors;
    harness::Outcome outcome;
    outcome.exit_code = qolmar::main_program(keyboard, screen, errors);
    outcome.out = screen.str();
    outcome.err = errors.str();
    EXPECT_EQ(outcome.exit_code, exit_code) << outcome.err;
    expect_in_order(outcome.out, expected);
    return outcome;
}

harness::Outcome play_on_times(std::span<const double> times, const std::vector<Step>& steps) {
    std::string text;
    for (const double time : times) {
        // Seventeen significant digits bring back exactly the same double when read.
        text += support::format("%.17g\n", time);
    }
    return play_on_file(text, "0;0;1;0;1;data;4;1;4;0", steps);
}

harness::Outcome play_on_counts(std::span<const double> counts, const std::vector<Step>& steps,
                                std::span<const double> lengths) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Without lengths each interval counts as 1; otherwise there must be a length for every
        // count.
        text += support::format("%.17g, %.17g\n", counts[i], lengths.empty() ? 1 : lengths[i]);
    }
    return play_on_file(text, "0;0;4;0;1;data;4;0", steps);
}

} // namespace script
