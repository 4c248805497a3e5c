// tarvind PROJECT [RESULTS] [-s]: simulates a software project, one line of counts per time step.

#include "simulator/command_line.h"
#include "simulator/keyboard.h"
#include "simulator/project_file.h"
#include "simulator/results_stream.h"
#include "simulator/simulation.h"
#include "support/files.h"

#include <cstdlib>
#include <ctime>

namespace simulator {
namespace {

constexpr const char* notice =
    R"(╔══════════════════════════════════════════════════════════════════╗
║                                                                  ║
║   tarvind follows a software project, step by step, from its     ║
║   first page of documentation to its last retest, and counts     ║
║   the units, defects, tests, failures and repairs on the way.    ║
║                                                                  ║
║   One run is one possible history, not a forecast: compare       ║
║   several before you draw conclusions.                           ║
║                                                                  ║
║   Set TARVIND_SEED to a whole number to repeat a run exactly.    ║
║   Press Esc to stop early.                                       ║
║                                                                  ║
╚══════════════════════════════════════════════════════════════════╝
)";

void greet() {
    // The version printed is the same constant that check_version holds project files to, so the
    // banner shows the lowest version a file may carry.
    std::printf("\n\t\t SOFTWARE RELIABILITY PROCESS SIMULATOR\n\t\t  Model %3.2f, Version %s\n%s",
                model_version, "3.0 (22-Feb-1995)", notice);
}

// The clock, in whole seconds, serves only when the variable is unset; one that is set but empty
// is refused.
Random seed_from_environment_or_clock() {
    const char* const setting = std::getenv("TARVIND_SEED");
    if (!setting) {
        return seed_random(static_cast<std::uint64_t>(std::time(nullptr)));
    }
    const std::string digits = setting;
    // Digits alone get through: a sign, a space or a decimal point is refused, so the loop below
    // can subtract '0' without checking.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{"TARVIND_SEED is \"" + digits + "\"; it must be a whole number, 0 or more."};
    }
    unsigned seed = 0;
    // Taking the remainder at every digit gives the same result as taking it once from the whole
    // number, as long as 10 * seed_count fits an unsigned. Settings that differ by a multiple of
    // seed_count therefore repeat the same run.
    for (const char digit : digits) { // reduced as it is read, so that it may have any length
        seed = (10 * seed + static_cast<unsigned>(digit - '0')) % seed_count;
    }
    return seed_random(seed);
}

ProjectParameters load_project(const std::string& path) {
    const support::FileContent file = support::read_file(path);
    if (file.error) {
        throw cannot_open(path, file.error.value());
    }
    // Printed once the file has been read but before it is parsed, so a complaint about its
    // contents follows its name.
    std::printf("Input from %s\n", path.c_str());
    return read_project_file(file.text, path);
}

ResultsStream open_results(const CommandLine& command) {
    if (!command.to_printer && !command.results_path) {
        return results_to_standard_output();
    }
    // The printer wins if a results path was given too. The path can be dereferenced because the
    // test above has already dealt with having neither.
    ResultsStream stream = command.to_printer
                               ? results_to_printer()
                               : results_to_file(*command.results_path, command.project_path);
    stream.shows_progress = command.suppress_options == 0;
    return stream;
}

void tarvind(const std::vector<std::string>& words) {
    greet();
    const CommandLine command = parse_command_line(words);
    for (int option = 0; option < command.suppress_options; ++option) {
        std::puts("Suppress console data printout.");
    }
    const ProjectParameters project = load_project(command.project_path);
    const Random random = seed_from_environment_or_clock();

    // Opening a results file empties it, so this waits until the project has been read and the
    // seed accepted; a mistake in either leaves earlier results intact.
    ResultsStream results = open_results(command);
    const Keyboard keyboard;
    run_simulation(
        project, random, [&](const SimulationState& state) { write_results_line(state, results); },
        [&] { return escape_pressed(keyboard); });
    // Closing is explicit because the last buffered text may fail to be written only now, and the
    // stream's destructor would drop that error. The destructor still finishes the stream if the
    // run throws.
    close_results(results);
}

} // namespace
} // namespace simulator

int main(int argc, char** argv) {
    support::report_failed_writes();
    try {
        simulator::tarvind({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const simulator::Refusal& refusal) {
        // Standard output is buffered and standard error is not, so without this the message could
        // appear ahead of the banner and the results.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", refusal.message.c_str());
        return refusal.exit_code;
    } catch (const std::bad_alloc&) {
        std::puts("Out of memory.\n");
        return EXIT_FAILURE;
    }
}
