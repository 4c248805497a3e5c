/*
 * Plays a user at the dialogs. A test queues a script for a titled dialog and the messages it
 * should raise, calls the function that opens that dialog, and then checks the model tables, the
 * run state or the profile file. Scripts and answers have to be queued before the call or click
 * that brings the window up, because they run while that call is still in progress. The tests work
 * on a fixture that holds a desktop, a profile in a scratch directory and a model run.
 */
#include "driver/driver.h"
#include "execution/dialogs/definition_dialogs.h"
#include "execution/dialogs/run_settings.h"
#include "execution/dialogs/select_and_run.h"
#include "execution/model_runs.h"
#include "harness/data_sets.h"
#include "harness/scratch_directory.h"
#include "resources/combinations.h"
#include "resources/default_profile.h"
#include "resources/run_settings.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <thread>

using driver::Dialog;
using testing::ElementsAre;
using testing::HasSubstr;

namespace execution {
namespace {

namespace lists = resources::model_lists;
namespace definition = resources::definition;

// Adds the models one by one, so the argument order becomes the order of the chosen list.
// Positions matter to the tests that read weights or ranks from that list.
void add(Dialog& dialog, std::initializer_list<const char*> models) {
    for (const char* model : models) {
        dialog.select(lists::available, model);
        dialog.click(lists::add);
    }
}

// A fresh set of members is built for each test, so a definition saved by one test is not seen by
// the next.
struct ModelDialogs : testing::Test {
    // The message is queued before OK because it appears inside ok(). The dialog must stay open
    // with the refused text in the field, so the caller can type another value over it and go on.
    void type_refused(Dialog& dialog, int field, const char* text, const char* message) {
        dialog.type(field, text);
        desktop.expect_message(message);
        dialog.ok();
        EXPECT_TRUE(dialog.is_open()) << text;
    }
    // Returns the answer of select_models: true after OK, false after Cancel.
    bool select(const driver::DialogStep& step) {
        desktop.expect_dialog("Select and Execute Models", step);
        return select_models(run.tables, run.data, run.state);
    }

    driver::Desktop desktop;
    harness::ScratchDirectory directory;
    // Members are initialized in declaration order, so directory must stay above profile, whose
    // path is built from it.
    platform::Profile profile{directory.path / "TRELK.INI", resources::default_profile};
    // Failure times with estimation ending at point 25. Tests of the count models assign another
    // run before they open a dialog.
    harness::ModelRun run = harness::times_run(harness::ntds_times, 25);
};

TEST_F(ModelDialogs, DefineACombinationRunItStopAndResume) {
    desktop.expect_dialog("Statically Weighted Linear Model Combination", [&](Dialog& dialog) {
        add(dialog, {"Geometric"});
        // One component is not enough for a combination, so OK is refused until Musa-Okumoto is
        // added.
        desktop.expect_message("Two or more models");
        dialog.ok();
        add(dialog, {"Musa-Okumoto"});
        // A newly added component has weight 1, which is part of its row text.
        dialog.select(lists::chosen, "Musa-Okumoto             1");
        dialog.type(definition::weight, "3");
        dialog.click(definition::set_weight);
        dialog.click(definition::normalized);
        // Weights 1 and 3 add up to 4, so the normalized shares are 1/4 = 0.250 and 3/4 = 0.750.
        EXPECT_THAT(dialog->items(lists::chosen),
                    ElementsAre(HasSubstr("0.250"), HasSubstr("0.750")));
        type_refused(dialog, definition::name, "Geometric", "name of an atomic model");
        dialog.type(definition::name, "Mix");
        dialog.ok();
    });
    define_combination(run.tables, profile, ModelKind::static_weights);
    // The file keeps the weights as entered, not the shares that the dialog was showing.
    EXPECT_EQ(profile.value("Mix", "Weights"), "1,3");

    ASSERT_TRUE(select([](Dialog& dialog) {
        add(dialog, {"Geometric", "Mix"});
        dialog.ok();
    }));

    // Slows the run until the dialog shows the second model, and stops it there.
    const auto stop_at_the_second_model = [&] {
        // The dialog is looked up anew on each call, and the optional is empty while there is none
        // on the desktop.
        std::optional<Dialog> progress = desktop.dialog("Modeling Progress");
        // Musa-Okumoto was not selected itself; it runs as a component of Mix. Stopping there
        // leaves Geometric finished and Mix undone.
        if (progress && (*progress)->text(resources::progress::model) == "Musa-Okumoto") {
            progress->click(resources::progress::stop);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(35));
        // False lets the run go on, as in the second run below; here the stop comes from the
        // button.
        return false;
    };
    auto results = run_with_progress(run.tables, run.data, run.state, stop_at_the_second_model);
    ASSERT_TRUE(results);
    EXPECT_THAT(results->list_a, ElementsAre("Geometric"));

    // The same tables and state are passed again, so the run picks up Mix and still delivers
    // Geometric.
    results = run_with_progress(run.tables, run.data, run.state, [] { return false; });
    ASSERT_TRUE(results);
    EXPECT_THAT(results->list_a, ElementsAre("Geometric", "Mix"));
}

TEST_F(ModelDialogs, ModifyRemoveAndRestore) {
    namespace edit = resources::edit_definitions;
    desktop.expect_dialog("Result-Based Linear Model Combination", [&](Dialog& dialog) {
        add(dialog, {"Geometric", "Musa Basic", "Musa-Okumoto"});
        EXPECT_THAT(dialog->items(definition::ranks), ElementsAre("1     1", "2     1", "3     1"));
        // A window of 1 is refused, and the 4 typed next is what the file must hold at the end.
        type_refused(dialog, definition::window_size, "1", "greater than 1");
        dialog.type(definition::window_size, "4");
        dialog.ok();
    });
    define_combination(run.tables, profile, ModelKind::result_based);

    desktop.expect_dialog("Edit Combination Definitions", [&](Dialog& dialog) {
        // Modify opens this second dialog from within the first, so its script is queued before
        // the click.
        desktop.expect_dialog("Result-Based Linear Model Combination", [&](Dialog& modifying) {
            // Ranks read from the file are spaced one blank wider than those added.
            modifying.select(lists::chosen, "Geometric");
            modifying.click(lists::remove);
            add(modifying, {"NHPP (TBE)"});
            // Rank rows belong to positions, not to models. Removing Geometric, the first
            // component, still leaves the two wide rows 1 and 2 from the file, and the model added
            // afterwards gets a narrow row 3.
            EXPECT_THAT(modifying->items(definition::ranks),
                        ElementsAre("1      1", "2      1", "3     1"));
            // Taking this model out again leaves Musa Basic and Musa-Okumoto, just enough for a
            // combination.
            modifying.select(lists::chosen, "NHPP (TBE)");
            modifying.click(lists::remove);
            desktop.expect_message("Overwrite definition?", platform::Answer::yes);
            modifying.ok();
        });
        // This name was never typed: the dialog proposed it, 13 being the number after the twelve
        // atomic models.
        dialog.select(edit::combinations, "RLC_13");
        dialog.click(edit::modify);
        dialog.select(edit::combinations, "RLC_13");
        dialog.click(edit::remove);
        // Remove reaches the file at once, before OK is pressed.
        EXPECT_EQ(profile.value("models", "RLC_13"), std::nullopt);
        dialog.click(edit::restore);
        dialog.ok();
    });
    edit_combinations(run.tables, profile);
    // Restore brings back the definition as last modified: two components, without Geometric, and
    // the window size of 4.
    EXPECT_THAT(profile.keys("RLC_13"), ElementsAre("Modelcount", "WindowType", "WindowSize",
                                                    "Musa Basic", "Musa-Okumoto", "Weights"));
    EXPECT_EQ(profile.value("RLC_13", "WindowSize"), "4");
}

TEST_F(ModelDialogs, CancelTakesBackOnlyWhatWasAdded) {
    select_model(run.tables, "Geometric");
    select_model(run.tables, "Musa Basic");
    EXPECT_FALSE(select([](Dialog& dialog) {
        // A double click moves a model across: from the available list it is added, from the
        // chosen list it is removed.
        dialog.double_click(lists::available, "Musa-Okumoto");
        dialog.double_click(lists::chosen, "Geometric");
        EXPECT_THAT(dialog->items(lists::chosen), ElementsAre("Musa Basic", "Musa-Okumoto"));
        dialog.cancel();
    }));
    // Cancel drops the added Musa-Okumoto, but the removal of Geometric stands.
    EXPECT_THAT(run.tables.for_times.selected, ElementsAre("Musa Basic"));
}

TEST_F(ModelDialogs, ADefinitionLeftOutOfTheFileIsOverwrittenOnlyWhenTheUserSaysSo) {
    const std::string left_out = "[models]\nGeometric=000\nMusa Basic=000\nKept=101\n"
                                 "[Kept]\nModelcount=2\nWindowType=None\nWindowSize=0\n"
                                 "Geometric=000\nUnknown=000\nWeights=1,1\n";
    ASSERT_FALSE(support::replace_file(profile.path(), left_out));
    // The tables are never loaded from this file, so the clash over the name Kept can be found
    // only in the profile itself.
    const ModelDefinition kept{.name = "Kept",
                               .kind = ModelKind::static_weights,
                               .data_type = workspace::DataType::times_between_failures,
                               .components = {"Geometric", "Musa Basic"},
                               .weights = {1, 1}};
    desktop.expect_message("Overwrite definition?", platform::Answer::no);
    EXPECT_FALSE(check_and_save(run.tables, profile, kept));
    // After No the file must be unchanged to the last character, including the component that the
    // new definition does not have.
    EXPECT_EQ(support::read_file(profile.path()).text, left_out);
}

// The file may hold no more than 50 keys in [models], whether or not their definitions loaded.
TEST_F(ModelDialogs, DefinitionsLeftOutCountTowardsTheLimit) {
    std::vector<platform::ProfileChange> left_out;
    // These 37 keys and the 12 atomic models make 49, so the next proposed name ends in 50.
    for (int number = 13; number <= 49; ++number) {
        left_out.push_back({"models", "Left " + std::to_string(number), "101"});
    }
    ASSERT_FALSE(profile.write(left_out));
    desktop.expect_dialog("Statically Weighted Linear Model Combination", [&](Dialog& dialog) {
        EXPECT_EQ(dialog->text(definition::name), "SLC_50");
        add(dialog, {"Geometric", "Musa-Okumoto"});
        // Another TRELK takes the last key meanwhile.
        ASSERT_FALSE(profile.write({{"models", "Left 50", "101"}}));
        desktop.expect_message("No more user defined combinations can be added.");
        dialog.ok();
        EXPECT_TRUE(dialog.is_open());
        // Overwriting an existing key adds none, so it is allowed even with all 50 taken.
        dialog.type(definition::name, "Left 50");
        desktop.expect_message("Overwrite definition?", platform::Answer::yes);
        dialog.ok();
    });
    define_combination(run.tables, profile, ModelKind::static_weights);
    EXPECT_EQ(profile.value("Left 50", "Weights"), "1,1");
    EXPECT_EQ(profile.keys("models").size(), 50U);

    // With the file full the message comes instead of a dialog, so no script is queued.
    desktop.expect_message("No more user defined combinations can be added.");
    define_combination(run.tables, profile, ModelKind::evaluation_based);
}

TEST_F(ModelDialogs, OptionsAreAskedForAndChecked) {
    namespace weighting = resources::weighting;
    namespace treatment = resources::treatment;
    run = harness::counts_run(harness::tandem_counts, 10);
    select_model(run.tables, "Schneidewind");
    select_model(run.tables, "Generalized Poisson");
    desktop.expect_message("Two components");
    desktop.expect_dialog("Generalized Poisson Options", [&](Dialog& dialog) {
        // The intervals here are equally long, and alpha can be estimated only from unequal ones.
        EXPECT_FALSE(dialog->enabled(weighting::alpha_estimated));
        dialog.click(weighting::alpha_entered);
        type_refused(dialog, weighting::alpha, "-1", "Alpha greater than 0");
        dialog.type(weighting::alpha, "1.5");
        dialog.ok();
    });
    desktop.expect_dialog("Schneidewind Options", [&](Dialog& dialog) {
        dialog.click(treatment::from_s);
        // Estimation ends at interval 10: an s of 10 is refused and 9 is accepted.
        type_refused(dialog, treatment::s, "10", "Enter an integer");
        dialog.type(treatment::s, "9");
        dialog.ok();
    });
    ask_for_model_options(run.tables, run.data, run.state);
    EXPECT_EQ(run.state.options.alpha, 1.5);
    EXPECT_EQ(run.state.options.treatment, workspace::SchneidewindTreatment::from_s);
    EXPECT_EQ(run.state.options.starting_interval, 9);
}

TEST_F(ModelDialogs, TheRangeIsCheckedOnOk) {
    namespace field = resources::model_range;
    desktop.expect_dialog("Select Data Range", [&](Dialog& dialog) {
        // The data have 34 points, so 35 lies beyond them. An end of 25 does not lie after the
        // estimation end, also 25, which is why 24 is accepted below.
        type_refused(dialog, field::last, "35", "The ending point");
        type_refused(dialog, field::last, "25", "esimation range");
        type_refused(dialog, field::estimation_end, "0", "Integer values must be supplied");
        dialog.type(field::estimation_end, "24");
        dialog.ok();
    });
    EXPECT_TRUE(choose_model_range(run.state, run.data));
    EXPECT_EQ(run.state.range, (workspace::ModelRange{1, 25, 24}));
}

TEST_F(ModelDialogs, AnAveragePredictionIntervalKeepsAllItsDigits) {
    namespace field = resources::prediction;
    run = harness::counts_run(std::vector<double>(100, 1), 50);
    // Equal lengths make the average 1/7, a value that six decimals cannot hold.
    for (workspace::FailureCountRecord& interval : run.data.counts) {
        interval.length = 1.0F / 7;
    }
    desktop.expect_dialog("Predict Failure Counts", [&](Dialog& dialog) {
        dialog.click(field::average_of_all);
        EXPECT_EQ(dialog->text(field::length), "0.142857");
        type_refused(dialog, field::count, "2765", "can be made is 2764.");
        dialog.type(field::count, "2764");
        dialog.ok();
    });
    EXPECT_TRUE(choose_predictions(run.state, run.data));
    // Reading the displayed 0.142857 back would give a different float, so the state must take the
    // average itself rather than the text.
    EXPECT_EQ(run.state.count_prediction.interval_length, 1.0F / 7);
}

} // namespace
} // namespace execution
