/*
 * Chooses a model for the stored data and starts its dialogue. The data type decides which table
 * of models is offered: interval data go straight to the count models, while other data first need
 * the user's consent to the units in accepts_units. offer_models builds its menu from the table,
 * has a series chosen for each run, and returns to the menu after each dialogue.
 */
#include "console_modeller/dialogues/model_menu.h"

#include "console_modeller/console/questions.h"
#include "console_modeller/dialogues/model_dialogues.h"

namespace qolmar {
namespace {

// All dialogues share this signature, which lets offer_models call them through the pointer
// without knowing the model.
struct Model {
    const char* title;
    void (*dialogue)(RunState&, const Series&);
};

// The position in the table gives the menu number, so a model can be added or moved here without
// touching offer_models.
constexpr Model time_models[] = {
    {"THE GEOMETRIC MODEL", geometric_menu},
    {"THE JELINSKI/MORANDA DE-EUTROPHICATION MODEL", jelinski_moranda_menu},
    {"THE LITTLEWOOD AND VERRALL BAYESIAN MODEL", littlewood_verrall_menu},
    {"THE MUSA BASIC EXECUTION TIME MODEL", musa_basic_menu},
    {"THE MUSA LOG POISSON EXECUTION TIME MODEL", musa_log_poisson_menu},
    {"THE NHPP MODEL FOR TIME-BETWEEN-FAILURE OCC.", nhpp_tbf_menu}};

constexpr Model count_models[] = {{"THE BROOKS AND MOTLEY MODEL", brooks_motley_menu},
                                  {"THE GENERALIZED POISSON MODEL", generalized_poisson_menu},
                                  {"THE NON-HOMOGENEOUS POISSON MODEL", nhpp_counts_menu},
                                  {"THE SCHNEIDEWIND MODEL", schneidewind_menu},
                                  {"THE S-SHAPED RELIABILITY GROWTH MODEL", s_shaped_menu}};

void offer_models(RunState& run, const std::string& subject, const std::string& heading,
                  std::span<const Model> offered) {
    Menu menu{.subject = subject,
              .list = {heading},
              .subject_in_list = "MODEL OPTION",
              .starts_page = true};
    for (const Model& model : offered) {
        menu.list.push_back(integer_field(++menu.options, 5) + " " + model.title);
    }
    // The return entry takes the last number: six models get 1 to 6 and the return gets 7. That is
    // why the test below uses >=, which also keeps option - 1 within the table.
    menu.list.push_back(integer_field(++menu.options, 5) + " RETURN TO THE MAIN PROGRAM");

    for (;;) {
        const int option = choose(run.console, menu);
        if (option < 1 || option >= menu.options) {
            return;
        }
        const Series& data = choose_series(run.console, run.store, {" "});
        // This check meets the demand of the dialogues for two observations, so they need not
        // repeat it. A series that is too short leads back to the menu.
        if (has_enough(run.console, data, 2)) {
            offered[option - 1].dialogue(run, data);
        }
    }
}

bool accepts_units(Console& console, const ConsoleDataStore& store) {
    show(console, {" ", "   THIS DATA ANALYSIS WILL BE PERFORMED IN UNITS CONSISTENT WITH THE",
                   "   STORED DATA.  THIS MEANS THAT:", " "});
    // Empty series are passed over, so units are stated only for the clocks that have data.
    for (const Series& series : store.series) {
        if (series.values.empty()) {
            continue;
        }
        show(console,
             {"     " + clock_name(series.kind) +
              " TBF ESTIMATIONS AND PREDICTIONS WILL BE MADE IN " + unit_name(series.units)});
    }
    return ask_yes(console,
                   {" ", "   ENTER ONE TO CONTINUE WITH THE ANALYSIS;  ELSE ZERO TO RETURN TO",
                    "   THE MAIN MODULE MENU, SO CONVERSION CAN BE MADE BY MODULE THREE."});
}

} // namespace

void model_execution_menu(RunState& run) {
    if (run.store.data_type == DataType::intervals) {
        offer_models(run, "COUNT MODEL OPTION",
                     "   THE AVAILABLE FAULT COUNT MODELS ARE:", count_models);
    } else if (accepts_units(run.console, run.store)) {
        offer_models(run, "TIME MODEL OPTION",
                     "   THE AVAILABLE WALL CLOCK OR CPU TIME MODELS ARE:", time_models);
    }
}

} // namespace qolmar
