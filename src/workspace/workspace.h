#pragma once

#include "workspace/failure_data.h"

#include <filesystem>
#include <string>
#include <vector>

namespace workspace {

// Numbered as their menu commands.
enum class Filter {
    scale = 3100,
    power = 3150,
    logarithm = 3200,
    exponential = 3250,
    time_unit = 3300,
    hann = 3400,
    severity = 3450,
    round = 3475,
};

// The loaded data set. Listings, plots, printouts and models read `working`.
struct FailureDataWorkspace {
    bool file_open = false;     // there are data; until then no other field means anything
    std::filesystem::path path; // empty for converted data, which have no file yet

    FailureData unfiltered; // as loaded, converted or last saved
    FailureData base;       // before the last filter
    FailureData working;

    std::vector<Filter> filter_history; // what leads from `unfiltered` to `working`
    bool undo_used = false;             // `base` is not one filter behind any more

    std::string file_text;                     // of `unfiltered`
    std::filesystem::file_time_type file_time; // of the file when it held that text
};

// A workspace on unfiltered data and their text, without a file.
FailureDataWorkspace new_workspace(const FailureData& data, std::string text);

// For data whose text names no unit.
void assume_unit(FailureDataWorkspace& data, TimeUnit unit);

// The path for titles, printouts and messages: "<UNTITLED>" for data without a file.
std::string current_path(const FailureDataWorkspace& data);

// Whether a filter is in force.
bool is_modified(const FailureDataWorkspace& data);

// Whether closing the data would lose something: they are filtered or have no file.
bool has_unsaved_data(const FailureDataWorkspace& data);

// The filter history for the plot legend, such as "scal|sever:1-3"; empty without filters.
std::string format_filter_tags(const FailureDataWorkspace& data);

} // namespace workspace
