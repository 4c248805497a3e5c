#include "models/times/musa_calendar_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace models {
namespace {

struct Resource {
    double per_execution = 0; // the work that a unit of execution time takes
    double per_failure = 0;
    double capacity = 0; // the work that it can do in a calendar hour
};

// Identification, correction and the computer: the order in which a tie is decided.
using Resources = std::array<Resource, 3>;

Resources resource_table(const MbResources& given) {
    // Debuggers must be idle for some of the time, or their queues grow too long.
    const double correction_utilisation =
        std::pow(1 - std::pow(given.queue_probability, 1 / given.correction_personnel),
                 1 / given.max_queue_length);
    return {{
        {given.identification_per_execution, given.identification_per_failure,
         given.identification_personnel},
        {0, given.correction_per_failure, given.correction_personnel * correction_utilisation},
        {given.computer_per_execution, given.computer_per_failure,
         given.computer_shifts * given.computer_utilisation},
    }};
}

double hours_for(const Resource& resource, double execution_time, double failures) {
    const double work = resource.per_execution * execution_time + resource.per_failure * failures;
    return work == 0 ? 0 : work / resource.capacity;
}

// The MTBNF at which two resources set the same pace; not finite if there is no such value.
double crossover(const Resource& a, const Resource& b) {
    return (a.capacity * b.per_failure - b.capacity * a.per_failure) /
           (b.capacity * a.per_execution - a.capacity * b.per_execution);
}

// The MTBNFs, ascending, between which one resource sets the pace.
std::vector<double> break_points(const MbGrowth& growth, const Resources& resources) {
    std::vector<double> points{growth.present_mtbnf};
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const double mtbnf = crossover(resources[i], resources[(i + 1) % resources.size()]);
        if (mtbnf > growth.present_mtbnf && mtbnf < growth.desired_mtbnf) {
            points.push_back(mtbnf);
        }
    }
    std::ranges::sort(points);
    points.push_back(growth.desired_mtbnf);
    return points;
}

// The one that takes longest over a failure and the execution that leads to it.
Resource limiting_resource(const Resources& resources, double mtbnf) {
    return std::ranges::max(
        resources, {}, [&](const Resource& resource) { return hours_for(resource, mtbnf, 1); });
}

} // namespace

double mb_calendar_time(const MbGrowth& growth, const MbResources& resources) {
    const Resources table = resource_table(resources);
    const std::vector<double> points = break_points(growth, table);
    const double fault_life = growth.total_faults * growth.initial_mtbnf;
    double remaining_faults = growth.total_faults - static_cast<double>(growth.failures);
    double hours = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double from = points[i - 1];
        const double to = points[i];
        const double execution_time = fault_life * std::log(to / from);
        const double failures = std::min(fault_life * (1 / from - 1 / to), remaining_faults);
        hours += hours_for(limiting_resource(table, (from + to) / 2), execution_time, failures);
        remaining_faults -= failures;
    }
    return hours;
}

} // namespace models
