/*
 * Turns the text of a project file into ProjectParameters, in one pass and in a fixed order:
 * version, parameters, schedule. Every number comes through next_value, which ties it to its line
 * and to a description, so that whatever refuses it later can point at it. The schedule comes last
 * and has no count; it ends where the text ends.
 */
#include "simulator/project_file.h"

#include "simulator/number_reader.h"
#include "simulator/parameter_order.h"
#include "support/numbers.h"

#include <cmath>

namespace simulator {
namespace {

struct Source {
    NumberReader reader;
    std::string path;
};

// A number, and the words by which a message points at it.
struct Value {
    double number = 0;
    std::string name;
};

Refusal refusal(const Value& value, const char* reason) {
    return {value.name + support::format(" is %.12g; %s.", value.number, reason)};
}

std::optional<Value> next_value(Source& source, std::string_view what) {
    const std::optional<double> number = read_number(source.reader);
    if (!number) {
        return std::nullopt;
    }
    Value value{*number, support::format("%s, line %d: ", source.path.c_str(), source.reader.line)};
    value.name += what;
    // The reader gives infinity for a number too large for a double, and it is caught here for all
    // callers.
    if (!std::isfinite(value.number)) {
        throw Refusal{value.name + " is not a finite number."};
    }
    return value;
}

Value required_value(Source& source, std::string_view what) {
    const std::optional<Value> value = next_value(source, what);
    if (!value) {
        throw Refusal{"Model file " + source.path + " is improperly formatted."};
    }
    return *value;
}

void check_version(Source& source) {
    // A text without any number counts as version 0 and is refused as too old; newer versions
    // pass.
    const double version = next_value(source, "the model version").value_or(Value{}).number;
    if (version < model_version) {
        throw Refusal{
            support::format("Project model version %.2f should be %.2f", version, model_version)};
    }
}

void read_parameters(Source& source, ProjectParameters& project) {
    int position = 0;
    for (const Parameter& parameter : parameters_in_file_order(project)) {
        const Value value =
            required_value(source, support::format("P%d (%s)", ++position, parameter.name));
        // Exactly one of the two pointers must be set, as `real` is followed unchecked when `size`
        // is null. A size of 12.9 is stored as 12.
        if (parameter.size) {
            *parameter.size = to_count(value.number, value.name);
        } else {
            *parameter.real = value.number;
        }
        // Time moves only by this step, so with 0 or less the run would never get to the end of
        // its schedule.
        if (parameter.real == &project.time_step && value.number <= 0) {
            throw refusal(value, "it must be greater than 0");
        }
    }
}

std::optional<ScheduleRecord> read_record(Source& source, double time_step) {
    // Only here may the text end. Once a start time has been read, the other four numbers must
    // follow.
    const std::optional<Value> start = next_value(source, "the schedule's start time");
    if (!start) {
        return std::nullopt;
    }
    const Value end = required_value(source, "the schedule's end time");
    const Value activity = required_value(source, "the activity");
    const Value staffing = required_value(source, "the staffing");
    const Value second = required_value(source, "the second value");

    // The bounds allow for the truncation below: -0.5 becomes 0 and 13.9 becomes 13, while -1 and
    // 14 are refused. The result indexes the arrays in Effort, so it must stay within them.
    if (activity.number <= -1 || activity.number >= static_cast<double>(activity_count)) {
        throw refusal(activity, "it must be 0 to 13");
    }
    // At large times a small step is lost in rounding: 1e17 + 1 == 1e17 in a double, so time would
    // stand still. An end of 0 or less has passed by the first step and needs no check.
    if (end.number > 0 && end.number + time_step == end.number) {
        throw refusal(end, "with this time step the run would never reach it");
    }
    return ScheduleRecord{.activity = static_cast<Activity>(static_cast<int>(activity.number)),
                          .start = start->number,
                          .end = end.number,
                          .staffing = staffing.number,
                          .second_value = second.number};
}

} // namespace

ProjectParameters read_project_file(std::string_view text, const std::string& path) {
    Source source{.reader = {.later_lines = text}, .path = path};
    ProjectParameters project;
    check_version(source);
    read_parameters(source, project);
    while (const std::optional<ScheduleRecord> record = read_record(source, project.time_step)) {
        project.schedule.push_back(*record);
    }
    return project;
}

} // namespace simulator
