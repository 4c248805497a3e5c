// Selecting models, asking for their options, and running, stopping and resuming.
#include "execution/model_runs.h"
#include "execution/run_preparation.h"
#include "harness/data_sets.h"

#include <gmock/gmock.h>
#include <set>

namespace execution {
namespace {

using harness::counts_run;
using harness::ModelRun;
using harness::ntds_times;
using harness::tandem_counts;
using harness::times_run;
using testing::ElementsAre;
using testing::IsEmpty;
using workspace::SchneidewindTreatment;
using Reason = BrooksMotleyDataError::Reason;

// What one run showed to its progress callback, together with its outcome.
struct Watched {
    RunOutcome outcome{};
    // A set sorts the names, so its contents say which models ran but not in what order.
    std::set<std::string> models{}; // that reported a step
    std::vector<std::string> steps{};
};

// Runs the models to the end or up to the first report of stop_at. The callback returns true to go
// on and false to stop. It records before it decides, so the model stopped at is among those seen.
Watched watch(ModelRun& run, std::string_view stop_at = {}) {
    Watched seen;
    seen.outcome = run_models(run.tables, run.data, run.state, [&](const Progress& progress) {
        seen.models.emplace(progress.model);
        seen.steps.emplace_back(progress.step);
        return progress.model != stop_at;
    });
    return seen;
}

void select_all(ModelRun& run, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        select_model(run.tables, name);
    }
}

std::vector<std::string> names_on(const std::vector<ModelTableEntry>& list) {
    std::vector<std::string> names;
    std::ranges::transform(list, std::back_inserter(names), &ModelTableEntry::name);
    return names;
}

// Asking has an effect: a model is named once and then not again until its options no longer suit.
// Some tests call this just to get the question out of the way.
std::vector<ModelIndex> asked(ModelRun& run) {
    return take_models_needing_options(run.tables, run.data, run.state);
}

TEST(RunLists, KeepAModelWhileItIsSelectedOrUsed) {
    ModelRun run = times_run(ntds_times, 25);
    run.define("Inner", ModelKind::static_weights, {"Geometric", "Musa Basic"}, {1, 1});
    run.define("Outer", ModelKind::static_weights, {"Inner", "Musa Basic"}, {1, 1});
    // A reference, so it follows each later change of the selection.
    const RunLists& lists = run.tables.for_times;

    select_all(run, {"Musa Basic", "Outer", "Geometric"});
    deselect_model(run.tables, "Musa Basic");
    EXPECT_THAT(lists.selected, ElementsAre("Outer", "Geometric"));
    // Musa Basic is no longer selected but still has to run, because Outer uses it both directly
    // and through Inner.
    EXPECT_THAT(names_on(lists.atomic), ElementsAre("Musa Basic", "Geometric"));
    // Inner was never selected; it is listed as a component, ahead of Outer, which needs its
    // results.
    EXPECT_THAT(names_on(lists.combinations), ElementsAre("Inner", "Outer"));

    deselect_model(run.tables, "Outer");
    // Without Outer nothing uses Inner or Musa Basic any more, while Geometric stays because it
    // was selected itself.
    EXPECT_THAT(names_on(lists.atomic), ElementsAre("Geometric"));
    EXPECT_THAT(lists.combinations, IsEmpty());
}

TEST(RunLists, LoseWhatTheDataOrTheMethodRuleOut) {
    ModelRun run = counts_run(tandem_counts, 11);
    run.define("Equal", ModelKind::static_weights, {"Schneidewind", "Yamada S-Shaped"}, {1, 1});
    run.define("Likely", ModelKind::evaluation_based, {"NHPP (intervals)", "Yamada S-Shaped"}, {},
               WindowType::sliding, 5);
    run.define("Nested", ModelKind::static_weights, {"Likely", "Yamada S-Shaped"}, {1, 1});
    select_all(run, {"Equal", "Nested", "Brooks/Motley Bin"});

    // The observed intervals are 1 long. Schneidewind knows only equal lengths, so it falls out
    // and takes Equal with it.
    run.state.count_prediction.interval_length = 2;
    deselect_unavailable(run.tables, run.data.type, find_restrictions(run.data, run.state));
    EXPECT_THAT(run.tables.for_counts.selected, ElementsAre("Nested", "Brooks/Motley Bin"));

    // Least squares gives no likelihood to weight by. That rules out Likely and, through it,
    // Nested, although Nested itself has static weights.
    run.state.method = workspace::EstimationMethod::least_squares;
    const Restrictions both = find_restrictions(run.data, run.state);
    deselect_unavailable(run.tables, run.data.type, both);
    EXPECT_THAT(names_on(run.tables.for_counts.atomic), ElementsAre("Brooks/Motley Bin"));
    // Brooks/Motley Bin is left out because it is already selected, and Schneidewind because of
    // the interval length.
    EXPECT_THAT(available_models(run.tables, run.data.type, both),
                ElementsAre("Brooks/Motley Pois", "Generalized Poisson", "NHPP (intervals)",
                            "Yamada S-Shaped"));
}

TEST(Options, AreAskedOnceAndAgainWhenTheyNoLongerSuit) {
    ModelRun run = counts_run(tandem_counts, 11);
    // Littlewood-Verrall is a model for times, so with counts its options are not asked for.
    select_all(run, {"Schneidewind", "Littlewood-Verrall", "Generalized Poisson"});
    EXPECT_THAT(asked(run), ElementsAre(ModelIndex::generalized_poisson, ModelIndex::schneidewind));

    run.state.options.treatment = SchneidewindTreatment::from_s;
    run.state.options.starting_interval = 3;
    EXPECT_THAT(asked(run), IsEmpty());
    // An s of 3 now lies before the range, so Schneidewind must be asked about again.
    run.state.range.first = 4;
    EXPECT_THAT(asked(run), ElementsAre(ModelIndex::schneidewind));

    // With the range back at 1 the s suits again, and only the weighting is left to object to.
    run.state.range.first = 1;
    run.state.options.weighting = workspace::PoissonWeighting::alpha_estimated;
    EXPECT_THAT(asked(run), ElementsAre(ModelIndex::generalized_poisson));
    // Alpha can be estimated as soon as one interval differs in length.
    run.data.counts[5].length = 2;
    EXPECT_THAT(asked(run), IsEmpty());
}

TEST(Options, ACombinationForcesSchneidewindToRunAgainOnAllIntervals) {
    ModelRun run = counts_run(tandem_counts, 11);
    run.define("Mix", ModelKind::static_weights, {"Schneidewind", "Yamada S-Shaped"}, {1, 1});
    run.state.options.treatment = SchneidewindTreatment::cumulative_before_s;
    run.state.options.starting_interval = 3;
    select_all(run, {"Schneidewind", "Yamada S-Shaped"});
    // Settles the options and runs both models first, so that the forced run below can be told
    // apart from a first one.
    asked(run);
    watch(run);

    // A combination needs Schneidewind on all intervals, whatever treatment was chosen for the
    // model alone.
    EXPECT_EQ(select_model(run.tables, "Mix"), SelectionNotice::schneidewind_uses_all_data);
    EXPECT_THAT(asked(run), IsEmpty());
    const Watched forced = watch(run);
    // Yamada S-Shaped is missing here because its earlier result still holds.
    EXPECT_THAT(forced.models, ElementsAre("Mix", "Schneidewind"));
    // This is the estimate from all the intervals, which shows that s = 3 was set aside.
    EXPECT_NEAR(forced.outcome.results.value().sets[0].blocks.estimates[19][0], 0.1099195, 1e-6);

    // Once Mix is gone the chosen treatment counts again, so the question returns.
    deselect_model(run.tables, "Mix");
    EXPECT_THAT(asked(run), ElementsAre(ModelIndex::schneidewind));
}

TEST(ModelRun, ReportsEachStepAndPass) {
    ModelRun run = times_run(ntds_times, 32);
    // Steps are named by their point in the data: with the range starting at 3 the first is still
    // 33 of 34, not 31 of 32.
    run.state.range.first = 3;
    select_all(run, {"Geometric"});
    EXPECT_THAT(watch(run).steps,
                ElementsAre("33 of 34", "34 of 34", "Predicting TBFs.", "Computing model bias.",
                            "Computing model noise.", "Computing model bias trend.",
                            "Computing prequential likelihood."));
}

TEST(ModelRun, ResumesWithWhatAStopLeftUndone) {
    ModelRun run = times_run(ntds_times, 25);
    run.define("Mix", ModelKind::static_weights, {"Geometric", "Musa-Okumoto"}, {1, 1});
    select_all(run, {"Musa Basic", "Geometric", "Mix"});

    // Stopped in its first model, the run has nothing finished and so delivers no results.
    EXPECT_FALSE(watch(run, "Musa Basic").outcome.results);
    // This time Musa Basic completes before the stop and is delivered alone.
    EXPECT_THAT(watch(run, "Geometric").outcome.results.value().list_a, ElementsAre("Musa Basic"));

    const Watched resumed = watch(run);
    // Musa Basic is not run again. Musa-Okumoto runs for Mix but is absent from the names below,
    // since it was not selected.
    EXPECT_THAT(resumed.models, ElementsAre("Geometric", "Mix", "Musa-Okumoto"));
    EXPECT_THAT(build_result_name_list(resumed.outcome.results.value()),
                ElementsAre("Geometric", "Mix", "Musa Basic"));
}

TEST(ModelRun, RunsAModelAgainOnlyIfWhatItDependsOnChanged) {
    ModelRun run = counts_run(tandem_counts, 11);
    const FinishedResults first = run.finish({"Generalized Poisson", "Yamada S-Shaped"});

    // Reliability is worked out from the stored fits, so no model runs again, yet the value drops
    // because 2 is a longer time to survive.
    run.state.counts_reliability.length = 2;
    const Watched same = watch(run);
    EXPECT_THAT(same.models, IsEmpty());
    EXPECT_LT(same.outcome.results.value().sets[1].blocks.curves[19].reliability,
              first.sets[1].blocks.curves[19].reliability);

    // Weighting and alpha concern Generalized Poisson alone, so Yamada S-Shaped keeps its results.
    run.state.options = {.weighting = workspace::PoissonWeighting::alpha_entered, .alpha = 1};
    EXPECT_THAT(watch(run).models, ElementsAre("Generalized Poisson"));
    // The number of predictions affects both models, so both run again.
    run.state.count_prediction.intervals = 5;
    EXPECT_EQ(watch(run).models.size(), 2);
    invalidate_model_runs(run.tables);
    EXPECT_EQ(watch(run).models.size(), 2);
}

TEST(ModelRun, CountsRecordsWhateverTheirNumbers) {
    // Two times stand before the usual data set and one after it, so the range 3 to 36 covers
    // exactly that set.
    std::vector<double> times{500, 600};
    times.insert(times.end(), ntds_times.begin(), ntds_times.end());
    times.push_back(77);
    ModelRun run = times_run(times, 30);
    for (workspace::FailureTimeRecord& record : run.data.times) {
        record.number += 100;
    }
    run.state.range = {3, 36, 30};
    run.state.times_to_predict = 2;
    const FinishedResults results = run.finish({"Geometric"});

    // The same estimate as for the plain data set: neither the extra times nor the shifted numbers
    // may enter the fit.
    EXPECT_NEAR(results.sets[0].blocks.estimates[33][0], 0.9171547, 1e-6);
    EXPECT_EQ(results.sets[0].blocks.results.front().point, 103);
    EXPECT_EQ(results.sets[0].blocks.results.back().point, 38); // beyond the data: 36 + 2
    // 500 + 600, the two times before the range.
    EXPECT_EQ(results.snapshot().time_before_range, 1100);
    // Counted from the start of the range to the end of the data, so the time after the range is
    // included: 37 - 2 = 35.
    EXPECT_EQ(results.snapshot().observed_points(), 35);
    EXPECT_EQ(results.modelled.data[34].value, 77);
    EXPECT_DOUBLE_EQ(results.modelled.elapsed_times().back(), 849 * 1.1);
}

TEST(ModelRun, RefusesASingleObservation) {
    ModelRun run = times_run({5}, 0);
    select_all(run, {"Geometric"});
    EXPECT_TRUE(watch(run).outcome.invalid_range);
}

TEST(PriorFailures, FollowTheChainOfIntervalNumbers) {
    ModelRun run = counts_run({4, 9, 6, 1, 2}, 2);
    // Links name intervals by number, not by position, hence 11 to 13 once the numbers are raised
    // by 10.
    const std::array links{0, -1, 11, 13, 12};
    for (std::size_t i = 0; i < links.size(); ++i) {
        run.data.counts[i].number += 10;
        run.data.counts[i].last_interval_to_include = links[i];
    }
    run.data.counts[3].fraction_of_cumulative_failures = 0.5;
    // Interval 13 links to 11 and has seen its 4. Interval 14 links to 13 and would have seen 4 +
    // 6 = 10, of which the fraction 0.5 leaves 5. Interval 15 links to 12: 4 + 9 = 13.
    EXPECT_THAT(find_prior_failures(run.data.counts, run.state.range).seen,
                ElementsAre(0, 4, 4, 5, 13));
}

TEST(PriorFailures, BadDataEndTheRunAtBrooksMotley) {
    // A link from interval 7 to itself, to a later one, to one that does not exist or to a
    // negative number other than -1 breaks the chain.
    const struct {
        int link;
        float tested, share;
        Reason reason;
    } cases[] = {
        {7, 1, 1, Reason::broken_chain},           {8, 1, 1, Reason::broken_chain},
        {99, 1, 1, Reason::broken_chain},          {-2, 1, 1, Reason::broken_chain},
        {-1, 0, 1, Reason::fraction_not_positive}, {-1, 1, 2, Reason::too_many_prior_failures},
    };
    for (const auto& [link, tested, share, reason] : cases) {
        ModelRun run = counts_run(tandem_counts, 11);
        workspace::FailureCountRecord& seventh = run.data.counts[6];
        seventh.last_interval_to_include = link;
        seventh.fraction_tested = tested;
        seventh.fraction_of_cumulative_failures = share;
        // The order matters: Yamada S-Shaped finishes before the bad data are met and keeps its
        // results, while NHPP (intervals) comes after and is not reached.
        select_all(run, {"Yamada S-Shaped", "Brooks/Motley Bin", "NHPP (intervals)"});

        const RunOutcome outcome = watch(run).outcome;
        EXPECT_EQ(outcome.data_error, (BrooksMotleyDataError{reason, 7}));
        EXPECT_THAT(build_result_name_list(outcome.results.value()),
                    ElementsAre("Yamada S-Shaped"));
    }
}

} // namespace
} // namespace execution
