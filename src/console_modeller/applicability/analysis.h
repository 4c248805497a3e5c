// What the applicability analyses of time models and of count models share.
#pragma once

#include "console_modeller/console/console.h"
#include "models/applicability.h"

namespace qolmar {

// For the models that are fitted by iteration.
inline constexpr int applicability_iterations = 100;

struct ModelNames {
    const char* in_question; // as in "ENTER ONE FOR <name> ELSE ZERO."
    const char* in_messages; // padded, so that what follows lines up
    const char* in_summary;
};

// One statistic of each model: nothing where the model was not run or failed.
using Column = std::vector<std::optional<double>>;

// 1 for the smallest statistic, and 0 where there is none. Of equal ones the later ranks better.
// A zero or negative statistic (accuracy on small times) is ranked like any other.
std::vector<int> ranks(const Column& column);

std::size_t fit_count(models::PrefixRange range);

// The indexes of the models that the user wants. `all` is their number in words.
std::vector<std::size_t> select_models(Console& console, const std::vector<ModelNames>& names,
                                       const std::string& all);

void announce_points(Console& console, models::PrefixRange range);
void announce_work(Console& console, const std::string& analysis);

void show_statistic(Console& console, const ModelNames& names, double statistic);

// The statistic of a complete run. Of one that failed, says where, after the `marker`.
std::optional<double> statistic_or_failure(Console& console, const ModelNames& names,
                                           models::PrefixRange range,
                                           const models::ApplicabilityRunOutputs& run,
                                           const std::string& marker = "  **");

// Accuracy alone, or all four statistics with each model's average rank.
void show_summary_table(Console& console, const std::vector<ModelNames>& names,
                        std::span<const Column> columns);

} // namespace qolmar
