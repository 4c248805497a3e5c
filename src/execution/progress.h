// How a run tells what it is doing, and learns that it should stop.
#pragma once

#include <functional>
#include <string_view>

namespace execution {

struct Progress {
    std::string_view model;
    std::string_view step; // "12 of 34", "Computing model bias."
};

// Called before every step, so it must be cheap. Returns false to stop the run.
using ProgressCallback = std::function<bool(const Progress&)>;

// Remembers a stop, after which the callback is left in peace.
struct ProgressReporter {
    ProgressCallback callback;
    std::string_view model{}; // the one that is running
    bool stopped = false;

    void report(std::string_view step);

    // Reports a point by its position among the records.
    void report_point(std::size_t point, std::size_t last);
};

} // namespace execution
