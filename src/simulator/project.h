// What a project file says: sizes, rates and probabilities, and who works on what when.
// A rate is in events per person and unit of time, unless it says otherwise.
#pragma once

#include "simulator/refusal.h"

#include <array>
#include <vector>

namespace simulator {

// In the order in which each step runs them; the numbers are those of the schedule.
enum class Activity {
    documentation_build,
    documentation_reuse,
    documentation_inspection,
    documentation_correction,
    code_build,
    code_reuse,
    code_inspection,
    code_correction,
    test_preparation,
    testing,
    failure_analysis,
    repair,
    validation,
    retest,
};
inline constexpr std::size_t activity_count = 14;

// What is done with units from an earlier project. The last three are also what rework does.
enum ReuseKind : std::size_t { taken_over, deleted, added, modified };
inline constexpr std::array reuse_kinds{taken_over, deleted, added, modified};
template <typename T>
using PerReuseKind = std::array<T, reuse_kinds.size()>;

// Documentation and code are made alike. A defect is an error in one and a fault in the other.
struct SideParameters {
    Count new_units = 0; // sizes are means; each run draws its own
    PerReuseKind<Count> reuse_units{};
    double build_rate = 0;
    PerReuseKind<double> reuse_rate{};
    double new_defect_probability = 0; // per unit
    PerReuseKind<double> reuse_defect_probability{};
    double hazard_per_defect = 0;
    double new_fraction_to_inspect = 0;
    double reused_fraction_to_inspect = 0;
    double inspection_rate = 0;
    double inspection_effectiveness = 0;
    double correction_rate = 0;
    double good_correction_probability = 0; // it removes a defect
    double bad_correction_probability = 0;  // it brings one in
    PerReuseKind<double> rework_units{};    // means; rework takes nothing over
};

struct ScheduleRecord {
    Activity activity{};
    double start = 0; // the record holds for start <= t < end
    double end = 0;
    double staffing = 0;
    double second_value = 0; // the test resource, such as machines; for testing and retest only
};

struct ProjectParameters {
    double time_step = 0;
    double staffing_scale = 0;

    SideParameters documentation;
    double detectable_error_fraction = 0;

    SideParameters code;
    double undetected_error_fault_factor = 0;
    double missing_documentation_fault_factor = 0;

    double test_preparation_rate = 0;
    double test_case_rate = 0; // per unit of the test resource and of time
    double hazard_failure_factor = 0;
    double unbuilt_code_failure_factor = 0;
    double failure_seen_probability = 0;
    double outage_probability = 0;
    double outage_time = 0;

    double analysis_rate = 0;
    double fault_identified_probability = 0;
    double repair_rate = 0;
    double good_repair_probability = 0;
    double repair_fault_probability = 0;
    double validation_rate = 0;
    double validation_detection = 0;
    double retest_rate = 0; // per unit of the test resource and of time
    double retest_detection = 0;

    std::vector<ScheduleRecord> schedule;
};

} // namespace simulator
