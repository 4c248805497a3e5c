/*
 * Answers questions about the sets of a finished run and renews their reliabilities. Found sets
 * and spans of records refer into the results themselves, while the list of names is a copy. What
 * can be read from a set depends on its status or, for a model, on the fit at the last step.
 */
#include "execution/finished_results.h"

#include "execution/combinations/combination.h"
#include "execution/curves.h"

#include <algorithm>

namespace execution {
namespace {

char to_lower(char letter) {
    // Only A to Z change, whatever the locale.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool comes_before(const std::string& a, const std::string& b) {
    return std::ranges::lexicographical_compare(a, b, {}, to_lower, to_lower);
}

} // namespace

const ResultSet* FinishedResults::find(std::string_view name) const {
    const auto found = std::ranges::find(sets, name, &ResultSet::name);
    // The pointer goes into `sets`, so adding a set can invalidate it.
    return found == sets.end() ? nullptr : &*found;
}

std::span<const EvaluationRecord> FinishedResults::evaluated(const ResultSet& set) const {
    if (!snapshot().is_maximum_likelihood() || !set.is_displayable() ||
        set.blocks.status.evaluation_skipped) {
        return {};
    }
    return std::span(set.blocks.evaluations)
        .subspan(snapshot().first_step(), snapshot().evaluated_points());
}

bool FinishedResults::has_final_fit(const ResultSet& set) const {
    if (set.is_combination()) {
        return set.is_displayable();
    }
    const ModelResultRecord& last_step = set.blocks.results[snapshot().last_step()];
    return last_step.estimation_flag == models::ResultFlag::success;
}

std::vector<std::string> build_result_name_list(const FinishedResults& results) {
    std::vector<std::string> names = results.list_a;
    names.insert(names.end(), results.list_b.begin(), results.list_b.end());
    std::ranges::sort(names, comes_before);
    return names;
}

void recompute_reliability_all_models(FinishedResults& results, float interval) {
    // Stored before the loop, because combinations get the interval only through `results`.
    results.reliability_interval = interval;
    for (ResultSet& set : results.sets) {
        if (!set.model) {
            // Components precede their combination in `sets`, so they have had their turn by now.
            combination_reliability(set, results);
        } else if (results.has_final_fit(set)) {
            model_reliability(*set.model, results.modelled, interval, set.blocks);
        }
    }
}

} // namespace execution
