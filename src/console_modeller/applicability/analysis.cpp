/*
 * Holds the steps that the count and the time analyses have in common: the user picks models, each
 * run becomes a statistic or a failure message, and a summary table closes the visit. Results
 * travel as columns with one optional entry per model, at the model's index in the caller's list
 * of names. A missing entry stays apart from a statistic of zero until the table is printed, where
 * both show as zero but only the missing one has rank 0.
 */
#include "console_modeller/applicability/analysis.h"

#include "console_modeller/console/questions.h"
#include "support/numbers.h"

namespace qolmar {
namespace {

Records summary_heading(bool with_average) {
    const Records opening{" ",
                          "   THE FOLLOWING TABLE SUMMARIZES THE PERFORMED MODEL APPLICABILITY",
                          "   ANALYSIS.  ZEROS UNDER THE VALUES PORTION INDICATE THE MODEL WAS",
                          "   EITHER NOT RUN OR FAILED PRIOR TO COMPLETION. THE INTEGER NUMBER"};
    // The short heading serves a table of accuracy alone. The long one needs the columns in the
    // order accuracy, bias, noise, trend, as the table prints them in the order given.
    if (!with_average) {
        return opening + Records{"   TO THE RIGHT OF THE VALUE REFLECTS THE RANKING.", " ",
                                 "   MODEL  ACCURACY/RANK", "   =====  =============", ""};
    }
    return opening +
           Records{"   TO THE RIGHT OF THE VALUE REFLECTS THE RANKING. THE VALUE TO THE",
                   "   FAR RIGHT REPRESENTS THE AVERAGE RANKING OF EACH MODEL.",
                   " ",
                   "   MODEL  ACCURACY/RANK   BIAS/RANK    NOISE/RANK    TREND/RANK   AVG",
                   "   =====  ============= ============= ============= ============= ===",
                   ""};
}

} // namespace

// A rank is one plus the number of models that beat this one, counted pair by pair. For 0.5,
// nothing, 0.3, 0.5 the result is 3, 0, 1, 2: the first model loses to 0.3 and, being the earlier
// of two equals, also to the last.
std::vector<int> ranks(const Column& column) {
    std::vector<int> result(column.size());
    for (std::size_t model = 0; model < column.size(); ++model) {
        if (!column[model]) {
            continue;
        }
        result[model] = 1;
        for (std::size_t other = 0; other < column.size(); ++other) {
            const bool wins_tie = column[other] == column[model] && other > model;
            // The test for presence must come first, since an empty optional compares as less than
            // any number and a model without a result would otherwise push the others down.
            if (column[other] && (column[other] < column[model] || wins_tie)) {
                ++result[model];
            }
        }
    }
    return result;
}

// Both ends belong to the range, so 5 to 9 makes 5 fits. The arithmetic is unsigned: an end more
// than one below the start would wrap to a huge number.
std::size_t fit_count(models::PrefixRange range) {
    return range.end + 1 - range.start;
}

std::vector<std::size_t> select_models(Console& console, const std::vector<ModelNames>& names,
                                       const std::string& all) {
    const bool one_by_one = ask_yes(
        console, {" ", "    ENTER ONE TO SELECT THE MODELS, OR ZERO TO RUN ALL " + all + "."});
    std::vector<std::size_t> selected;
    for (std::size_t model = 0; model < names.size(); ++model) {
        const std::string name = names[model].in_question;
        // Answering zero to the first question skips the single ones and takes every model. The
        // indexes come out ascending, and there may be none if each model is declined.
        if (!one_by_one || ask_yes(console, {"    ENTER ONE FOR " + name + " ELSE ZERO."})) {
            selected.push_back(model);
        }
    }
    return selected;
}

void announce_points(Console& console, models::PrefixRange range) {
    show(console, {" ", "    THE FOLLOWING WERE DETERMINED BASED ON " +
                            integer_field(fit_count(range), 3) + " POINTS"});
}

void announce_work(Console& console, const std::string& analysis) {
    show(console, {" ", "    CURRENTLY WORKING ON THE MODEL " + analysis + " ANALYSIS."});
}

void show_statistic(Console& console, const ModelNames& names, double statistic) {
    show(console, {blanks(4) + names.in_messages + "STATISTIC IS " + long_real(statistic)});
}

std::optional<double> statistic_or_failure(Console& console, const ModelNames& names,
                                           models::PrefixRange range,
                                           const models::ApplicabilityRunOutputs& run,
                                           const std::string& marker) {
    if (run.flag == models::ResultFlag::success) {
        return run.statistic;
    }
    // The first fit belongs to the observation at the start of the range, hence the minus one:
    // with a start of 5, a failure on iteration 3 is reported at observation 7.
    show(console,
         {marker + names.in_messages + "FAILED RFLAG " +
          integer_field(static_cast<int>(run.flag), 2) + " ON ITER." + integer_field(run.fits) +
          " (OBS." + integer_field(range.start + run.fits - 1) + ")"});
    return std::nullopt;
}

void show_summary_table(Console& console, const std::vector<ModelNames>& names,
                        std::span<const Column> columns) {
    const bool with_average = columns.size() > 1;
    Records table = summary_heading(with_average);
    for (std::size_t model = 0; model < names.size(); ++model) {
        std::string row = "   " + text_field(names[model].in_summary, 6);
        double rank_total = 0;
        int ranked = 0;
        for (const Column& column : columns) {
            const int rank = ranks(column)[model];
            row += short_real(column[model].value_or(0)) + integer_field(rank, 2);
            rank_total += rank;
            ranked += rank > 0 ? 1 : 0;
        }
        if (with_average) {
            // Only the columns in which the model has a rank count towards its average. Ranks 1, 2
            // and 4 with one statistic missing give 7 / 3, printed as 2.3, and a model without any
            // rank gets 0.
            row += support::format("%4.1f", ranked > 0 ? rank_total / ranked : 0);
        }
        table.push_back(row);
    }
    show(console, table);
}

} // namespace qolmar
