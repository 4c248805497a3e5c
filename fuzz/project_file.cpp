// Feeds the text of a tarvind project file to its reader, and simulates the first steps of a
// project that it accepts. Whatever cannot go on must be refused with a message.
#include "simulator/project_file.h"
#include "simulator/results_line.h"
#include "simulator/simulation.h"

#include <cstdint>

namespace {

// Enough to reach every activity of a short schedule, and few enough to stay quick.
constexpr int most_steps = 200;

void simulate(const simulator::ProjectParameters& project) {
    simulator::Simulation run = simulator::start_simulation(project, simulator::seed_random(1));
    for (int step = 0; step < most_steps && run.state.running; ++step) {
        simulator::simulate_step(run);
        static_cast<void>(simulator::results_line(run.state));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        simulate(simulator::read_project_file(text, "project.prj"));
    } catch (const simulator::Refusal&) {
    }
    return 0;
}
