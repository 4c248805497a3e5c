// Playing answers to the real program, and reading what it said.
#pragma once

#include "harness/programs.h"
#include "harness/scratch_directory.h"

#include <functional>
#include <optional>
#include <span>

namespace script {

// A text that the program must say and, if given, the number that must follow it.
struct Said {
    Said(const char* words) : text(words) {}
    Said(std::string words) : text(std::move(words)) {}
    Said(const char* label, double number) : text(label), value(number) {}

    std::string text;
    std::optional<double> value;
};

// Answers, with a semicolon for each press of Enter, and what they must bring about, in order.
struct Step {
    std::string answers;
    std::vector<Said> said{};
};

// Runs QOLMAR in the directory. A script that is out of step with the dialogue fails the test: it
// must end the run with this exit code, and every refusal of an answer must be one it expects.
harness::Outcome play(const harness::ScratchDirectory& directory, const std::vector<Step>& steps,
                      int exit_code = 0);

// Answers, and what happens before the first of them is read: another program writes a file, or
// the disk fills up or is freed.
struct Turn {
    std::function<void()> before;
    Step step;
};

// As `play`, but in this process, so that each turn's `before` comes between two answers. Names in
// the answers are best absolute.
harness::Outcome play_in_turns(const std::vector<Turn>& turns, int exit_code = 0);

// The same from the main menu to the end of the run, on times in days or on counts and lengths.
harness::Outcome play_on_times(std::span<const double> times, const std::vector<Step>& steps);
harness::Outcome play_on_counts(std::span<const double> counts, const std::vector<Step>& steps,
                                std::span<const double> lengths = {});

} // namespace script
