/*
 * Carries one run from opening the session files to the exit code. Data input comes first, before
 * the main menu is offered, and the menu then repeats until the user stops. A RunAborted thrown
 * anywhere in that sequence ends it early, but the session is still closed. Complaints are
 * gathered on the way, and whether there are any decides the exit code.
 */
#include "console_modeller/main_program.h"

#include "console_modeller/applicability/applicability_menu.h"
#include "console_modeller/console/questions.h"
#include "console_modeller/data/data_input.h"
#include "console_modeller/data/editing.h"
#include "console_modeller/data/statistics.h"
#include "console_modeller/data/transformations.h"
#include "console_modeller/dialogues/model_menu.h"
#include "console_modeller/plots/data_plots.h"
#include "console_modeller/start_up.h"

#include <ostream>

namespace qolmar {
namespace {

const Menu main_menu{.subject = "MAIN MODULE OPTION",
                     .options = 9,
                     .list = {"   THE AVAILABLE MAIN MODULE OPTIONS ARE:",
                              "    1 DATA INPUT            6 PLOT(S) OF THE RAW DATA",
                              "    2 DATA EDIT             7 MODEL APPLICABILITY ANALYSES",
                              "    3 UNIT CONVERSIONS      8 EXECUTIONS OF THE MODELS",
                              "    4 DATA TRANSFORMATIONS  9 STOP EXECUTION OF QOLMAR",
                              "    5 DATA STATISTICS"},
                     .starts_page = true};

void offer_main_options(RunState& run) {
    for (;;) {
        // Options 1 to 8 come back here for another choice. Option 9 has no case of its own and
        // leaves through the default. Model execution takes the whole run state, where the others
        // need just the console and the data.
        switch (choose(run.console, main_menu)) {
        case 1:
            data_input(run.console, run.store);
            break;
        case 2:
            edit_data(run.console, run.store);
            break;
        case 3:
            convert_units(run.console, run.store);
            break;
        case 4:
            transformations_menu(run.console, run.store);
            break;
        case 5:
            data_statistics_menu(run.console, run.store);
            break;
        case 6:
            plot_data(run.console, run.store);
            break;
        case 7:
            applicability_menu(run.console, run.store);
            break;
        case 8:
            model_execution_menu(run);
            break;
        default:
            return;
        }
    }
}

} // namespace

int main_program(std::istream& keyboard, std::ostream& screen, std::ostream& errors) {
    // Declared outside the try block because the history, the closing of the session and the check
    // for failed writes all need it after an abort.
    RunState run{.console = {keyboard, screen}};
    Records complaints;
    try {
        open_session_files(run);
        data_input(run.console, run.store);
        offer_main_options(run);
        show(run.console, {" ", "", "   THE QOLMAR EXECUTION HAS ENDED."});
    } catch (const RunAborted& aborted) {
        // The reason is written twice, to the history now and to the error stream at the end. This
        // has to happen before the session is ended.
        write_history(run.console, {" **" + aborted.reason});
        complaints.push_back("**" + aborted.reason);
    }
    end_session(run);

    // Checked after the session has ended, so that a write that fails during closing counts too.
    // An aborted run can also have write errors, and then both complaints are reported.
    if (run.console.write_failed || !screen) {
        complaints.emplace_back("**THERE WERE WRITE ERRORS; SOME OUTPUT IS MISSING.");
    }
    errors << as_text(complaints);
    return complaints.empty() ? 0 : 1;
}

} // namespace qolmar
