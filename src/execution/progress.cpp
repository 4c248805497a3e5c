/*
 * Hands the running model's name and the step's text to the callback, and keeps a refusal in
 * `stopped`.
 */
#include "execution/progress.h"

#include "support/numbers.h"

namespace execution {

void ProgressReporter::report(std::string_view step) {
    stopped = stopped || !callback({model, step});
}

void ProgressReporter::report_point(std::size_t point, std::size_t last) {
    report(support::format("%zu of %zu", point, last));
}

} // namespace execution
