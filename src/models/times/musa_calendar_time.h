// The calendar-time component of Musa's basic model. At any moment one resource sets the pace of
// testing: the people who identify failures, those who correct them, or the computer.
#pragma once

#include <cstddef>

namespace models {

// The growth that is wanted. The MTBNFs are in hours of execution.
struct MbGrowth {
    double total_faults = 0;
    std::size_t failures = 0; // experienced so far
    double initial_mtbnf = 0;
    double present_mtbnf = 0;
    double desired_mtbnf = 0; // above the present one
};

struct MbResources {
    double computer_shifts = 0;              // P_C
    double correction_personnel = 0;         // P_F
    double identification_personnel = 0;     // P_I
    double queue_probability = 0;            // that no debugger's queue passes the maximum
    double computer_utilisation = 0;         // rho_C, in (0, 1]
    double computer_per_execution = 0;       // theta_C: computer time per unit of execution
    double identification_per_execution = 0; // theta_I: work per unit of execution
    double computer_per_failure = 0;         // mu_C, hours
    double correction_per_failure = 0;       // mu_F, work hours
    double identification_per_failure = 0;   // mu_I, work hours
    double max_queue_length = 0;
};

// The calendar hours that the growth takes; `infinity` if it needs a resource that is not there.
double mb_calendar_time(const MbGrowth& growth, const MbResources& resources);

} // namespace models
