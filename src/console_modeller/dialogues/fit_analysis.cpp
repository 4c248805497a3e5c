/*
 * Lets the user test, list and plot a fitted model, and then add it to the plot file.
 * fit_analysis_menu shows the note that came with the fit and runs the chosen analyses until the
 * user leaves the menu. The analyses take the fit as const, so they can be repeated in any order.
 * The plot file is offered once, after the menu, and only if the run has one.
 */
#include "console_modeller/dialogues/fit_analysis.h"

#include "console_modeller/console/questions.h"
#include "console_modeller/plots/data_plots.h"
#include "console_modeller/plots/plot_file.h"

namespace qolmar {
namespace {

const Menu analyses_menu{.subject = "ANALYSES OPTION",
                         .options = 5,
                         .list = {
                             "   THE AVAILABLE ANALYSES OPTIONS ARE:",
                             "    1 GOODNESS-OF-FIT TESTS",
                             "    2 ORIGINAL, PREDICTED, AND RESIDUAL DATA LISTINGS",
                             "    3 PLOT OF ORIGINAL AND PREDICTED DATA",
                             "    4 PLOT OF THE RESIDUAL DATA",
                             "    5 RETURN TO THE MODEL EXECUTION MENU",
                         }};

// The distance and the verdict are read from the record and not computed here, so they must
// already belong to the fitted values whose number is printed with them.
void show_kolmogorov_test(Console& console, const ModelFitRecord& fit) {
    show(console, {" ", "    THE KOLMOGOROV DISTANCE IS " + long_real(fit.ks_distance) +
                            ", BASED UPON" + integer_field(fit.fitted.size()) + " DATA"});
    if (fit.verdict == models::KolmogorovVerdict::significant) {
        show(console, {"    POINTS.  THAT DISTANCE IS SIGNIFICANT AT THE 0.05 LEVEL; THERE-",
                       "    FORE, IT APPEARS THE MODEL MAY NOT PROVIDE AN ADEQUATE FIT."});
    } else {
        show(console, {"    POINTS.  THAT DISTANCE  IS NOT  SIGNIFICANT AT THE 0.05  LEVEL;",
                       "    THEREFORE, IT APPEARS THE MODEL MAY PROVIDE AN ADEQUATE FIT."});
    }
}

void show_chi_square_test(Console& console, const models::ChiSquare& test) {
    if (test.flag == models::ChiSquareFlag::no_degrees_of_freedom) {
        show(console, {"  **THE CHI-SQUARE STATISTIC CANNOT BE CALCULATED;  THE DEGREES-OF-",
                       "    FREEDOM WAS CALCULATED TO BE LESS THAN ONE."});
        return;
    }
    // A short last cell is only a warning, and the statistic still follows. Without degrees of
    // freedom there is no statistic, hence the early return above.
    if (test.flag == models::ChiSquareFlag::short_last_cell) {
        show(console, {"    THE CELL COMBINATION  WAS NOT ACHIEVED  FOR THE  LAST INTERVAL;",
                       "    THE GREATEST POSSIBLE VALUE WAS" + long_real(test.last_cell) + "."});
    }
    show(console, {"    THE CHI-SQUARE STATISTIC  IS" + long_real(test.statistic) + " WITH" +
                       integer_field(test.degrees_of_freedom, 6) + " DEGREES-",
                   "    OF-FREEDOM."});
}

void goodness_of_fit(Console& console, const ModelFitRecord& fit) {
    // Interval counts get the chi-square test and other kinds of data the Kolmogorov test.
    if (fit.data.kind != Kind::intervals) {
        show_kolmogorov_test(console, fit);
        return;
    }
    const Records frequency{" ",
                            "    ENTER THE CELL COMBINATION FREQUENCY (THE STANDARD IS FIVE), OR",
                            "    A MINUS ONE TO INDICATE NO CELL COMBINATIONS."};
    const Records again{" ", "    ENTER ONE TO TRY ANOTHER COMBINATION FREQUENCY; ELSE ZERO."};
    // The test runs once before the user is asked about another, and each round asks for a new
    // frequency. A minus one is passed on to chi_square like any other answer.
    do {
        show_chi_square_test(console, chi_square(fit, ask_real(console, frequency)));
    } while (ask_yes(console, again));
}

void list_fit_residuals(Console& console, const ModelFitRecord& fit) {
    Records table{" ", "    NUMBER     ORIGINAL DATA     PREDICTED DATA    RESIDUAL DATA",
                  "    ======     ==============    ==============    =============="};
    // The residuals set the number of rows, so the values and fitted values must be at least as
    // many. Rows are numbered within the fit's own data; if its start was shifted, row 1 is not
    // the first observation.
    const std::vector<double> differences = residuals(fit);
    for (std::size_t i = 0; i < differences.size(); ++i) {
        table.push_back(blanks(4) + integer_field(i + 1) + blanks(6) +
                        long_real(fit.data.values[i]) + blanks(3) + long_real(fit.fitted[i]) +
                        blanks(3) + long_real(differences[i]));
    }
    show(console, table);
}

// The optional is passed by non-const reference, so write_plot_file works on the run's own file
// and not on a copy.
void offer_plot_file(Console& console, std::optional<OutputFile>& file, const ModelFitRecord& fit) {
    if (!ask_yes(console,
                 {" ", "   ENTER ONE TO PLACE THE PLOT AND GOODNESS-OF-FIT STATISTIC ON THE",
                  "   OPTIONAL QOLMAR PLOT FILE; ELSE ZERO."})) {
        return;
    }
    const std::string title =
        ask_title(console, {"   ENTER A PLOT TITLE FOR THE DATA (UP TO 40 CHARACTERS)."}, 40);
    write_plot_file(console, file, title, fit);
}

} // namespace

void fit_analysis_menu(RunState& run, const ModelFitRecord& fit) {
    // The order has to follow analyses_menu, as option 1 runs index 0. Four entries against five
    // options make 5 the way out. A new analysis needs an entry here, a menu line before RETURN
    // and a higher option count, and it must share the signature of the others for the array type
    // to be deduced.
    static constexpr std::array analyses{goodness_of_fit, list_fit_residuals, plot_data_fitted,
                                         plot_data_residuals};
    show(run.console, fit.note);
    for (;;) {
        const int option = choose(run.console, analyses_menu);
        if (option < 1 || option > std::ssize(analyses)) {
            break;
        }
        analyses[option - 1](run.console, fit);
    }
    if (run.plot_file) {
        offer_plot_file(run.console, run.plot_file, fit);
    }
}

} // namespace qolmar
