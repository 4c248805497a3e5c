/*
 * Turns model estimates into menu text and tells the model dialogues whether they may go on. A
 * test that fails prints its reason and yields false, while one that passes prints nothing, so
 * callers need only branch on the result. Nothing is remembered between calls.
 */
#include "console_modeller/dialogues/reports.h"

#include <algorithm>

namespace qolmar {
namespace {

bool guard(Console& console, bool allowed, const std::string& reason) {
    if (!allowed) {
        show(console, {" ", " **FUTURE PREDICTIONS ARE NOT ALLOWED  BECAUSE THE ESTIMATE FOR THE",
                       "   " + reason});
    }
    return allowed;
}

} // namespace

std::string estimate_line(const std::string& label, double value) {
    return "    " + text_field(label, 25) + short_real(value);
}

std::string estimate_line(const std::string& label, const models::Bounded& estimate,
                          bool with_bounds) {
    std::string line = estimate_line(label, estimate.value);
    if (with_bounds) {
        line += " (" + real_field(estimate.lower, 4) + "," + real_field(estimate.upper, 4) + ")";
    }
    return line;
}

// Only the lower bound is clamped; the value and the upper bound can go negative. A total of 52
// (45 to 60) with 50 found gives 2 (0 to 10).
models::Bounded faults_remaining(const models::Bounded& total, double found) {
    return {total.value - found, std::max(total.lower - found, 0.0), total.upper - found};
}

Records too_few_faults_message(const Records& ending) {
    return Records{" ", " **THE ESTIMATE  FOR THE TOTAL  NUMBER OF FAULTS  TO BE DETECTED IN",
                   "   THE PROGRAM BEFORE  ALL FAULTS ARE UNCOVERED  CAME OUT LESS THAN"} +
           ending;
}

bool report_success(Console& console, models::ResultFlag flag, const std::string& model) {
    if (flag == models::ResultFlag::too_few_faults) {
        show(console, too_few_faults_message(
                          {"   THE NUMBER OF FAULTS FOUND TO DATE WITHIN THE " + model + "."}));
    } else if (flag != models::ResultFlag::success) {
        show(console, {" ", " **THE DATA ARE NOT APPROPRIATE FOR THE " + model + "."});
    }
    return flag == models::ResultFlag::success;
}

bool guard_faults_remaining(Console& console, double remaining) {
    // Half a fault still rounds to one, so 0.5 passes and 0.49 is refused.
    return guard(console, remaining >= 0.5,
                 "(ROUNDED) NUMBER OF FAULTS REMAINING IS LESS THAN ONE.");
}

bool guard_mtbnf(Console& console, double mtbnf, const std::string& name) {
    // Zero and infinity both pass this test, while a value that is not a number fails it. The
    // infinite case has its own guard.
    return guard(console, mtbnf >= 0, name + " IS LESS THAN ZERO.");
}

bool guard_finite_mtbnf(Console& console, bool finite) {
    return guard(console, finite, "MTBNF IS INFINITE.");
}

} // namespace qolmar
