/*
 * Works out, for each interval of the range, how many earlier failures lie in the code it tests,
 * by walking its chain of links and scaling the sum by the interval's fraction. The first interval
 * that breaks a rule ends the work, and the result then holds the error and no values.
 */
#include "execution/drivers/prior_failures.h"

namespace execution {
namespace {

using Records = std::vector<workspace::FailureCountRecord>;
using Reason = BrooksMotleyDataError::Reason;

constexpr int no_interval = 0;
constexpr int all_earlier_intervals = -1;

double failures_between(const Records& records, std::size_t first, std::size_t end) {
    double sum = 0;
    for (std::size_t i = first; i < end; ++i) {
        sum += records[i].failures[0];
    }
    return sum;
}

// The interval that the one at `index` names. Only a link that points backward can be followed.
std::optional<std::size_t> follow_link(const Records& records, std::size_t index) {
    // The search runs backward from the interval just before, so the nearest match wins and every
    // step leads to a smaller index. A chain therefore cannot loop forever.
    for (std::size_t earlier = index; earlier-- > 0;) {
        if (records[earlier].number == records[index].last_interval_to_include) {
            return earlier;
        }
    }
    return std::nullopt;
}

// The failures along the chain from `index`, which ends on reaching the `first` of the range.
std::optional<double> sum_prior_failures(const Records& records, std::size_t first,
                                         std::size_t index) {
    // The starting interval's own failures are not included. With failures 5, 3, 2, 4, where
    // interval 4 names 2 and 2 names 1, the sum is 3 + 5 = 8.
    double sum = 0;
    do {
        const int link = records[index].last_interval_to_include;
        if (link == no_interval) {
            break;
        }
        if (link == all_earlier_intervals) {
            return sum + failures_between(records, first, index);
        }
        const std::optional<std::size_t> linked = follow_link(records, index);
        if (!linked) {
            return std::nullopt;
        }
        index = *linked;
        sum += records[index].failures[0];
    } while (index > first);
    return sum;
}

} // namespace

PriorFailures find_prior_failures(const Records& records, const workspace::ModelRange& range) {
    const std::size_t first = range.first - 1;
    const std::size_t end = range.last;
    PriorFailures prior;
    for (std::size_t i = first; i < end; ++i) {
        const workspace::FailureCountRecord& record = records[i];
        if (record.fraction_tested <= 0) {
            return {.error = {{Reason::fraction_not_positive, record.number}}};
        }
        const std::optional<double> chain = sum_prior_failures(records, first, i);
        if (!chain) {
            return {.error = {{Reason::broken_chain, record.number}}};
        }
        // Both sides are compared as floats, so a difference too small for a float is not
        // reported. For the first interval of the range the limit is 0.
        const auto seen = static_cast<float>(record.fraction_of_cumulative_failures * *chain);
        if (seen > static_cast<float>(failures_between(records, first, i))) {
            return {.error = {{Reason::too_many_prior_failures, record.number}}};
        }
        prior.seen.push_back(seen);
    }
    return prior;
}

} // namespace execution
