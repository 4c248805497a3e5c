// How the model dialogues word their estimates, their failures and their refusals to predict.
#pragma once

#include "console_modeller/console/console.h"
#include "models/estimation.h"

namespace qolmar {

inline constexpr const char* confidence_note =
    "   (THE APPROXIMATE 95% CONFIDENCE INTERVALS APPEAR IN PARENTHESES)";

inline constexpr const char* iteration_limit_note =
    " **THE MAXIMUM NUMBER OF ITERATIONS WAS REACHED  WITH THE FOLLOWING";

std::string estimate_line(const std::string& label, double value);

std::string estimate_line(const std::string& label, const models::Bounded& estimate,
                          bool with_bounds = true);

// A total and its bounds, less the faults `found`. The lower bound stops at zero.
models::Bounded faults_remaining(const models::Bounded& total, double found);

// The opening of the message for `too_few_faults`, with its `ending`.
Records too_few_faults_message(const Records& ending);

// Whether an estimate succeeded; if not, says why. The `model` is "MODEL", "ML MODEL" or the like.
bool report_success(Console& console, models::ResultFlag flag, const std::string& model);

// Each is true if predictions make sense, and otherwise says why they do not.
bool guard_faults_remaining(Console& console, double remaining);
bool guard_mtbnf(Console& console, double mtbnf, const std::string& name = "MTBNF");
bool guard_finite_mtbnf(Console& console, bool finite);

} // namespace qolmar
