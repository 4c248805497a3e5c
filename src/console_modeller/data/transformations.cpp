/*
 * Lets the user transform one column of data repeatedly, list the result or restore it. The series
 * and column are picked once, before the menu, and each transformation works on the outcome of the
 * previous one: adding 2 and then multiplying by 3 turns 4 into 18.
 */
#include "console_modeller/data/transformations.h"

#include "console_modeller/console/questions.h"
#include "console_modeller/data/data_files.h"
#include "console_modeller/data/listing.h"
#include "models/data_transformation.h"

namespace qolmar {
namespace {

using models::Transformation;
using models::TransformFlag;

// Options 1 to 5 are the transformations.
constexpr int restore_option = 6;
constexpr int list_option = 7;

// Numbers 1 to 5 are cast straight to Transformation, so the order of these lines must follow its
// values.
const Menu transformation_menu{
    .subject = "TRANSFORMATION OPTION",
    .options = 8,
    .list = {
        "   THE AVAILABLE TRANSFORMATION OPTIONS ARE:", "    1 LOG(A * X(I) + B)       5 X * A",
        "    2 EXP(A * X(I) + B)       6 RESTORE THE DATA",
        "    3 X ** A                  7 LIST THE CURRENT DATA",
        "    4 X + A                   8 RETURN TO THE MAIN PROGRAM"}};

std::vector<double>& choose_column(Console& console, Series& series) {
    const Records prompt{"   ENTER ONE FOR COUNTS OR TWO FOR LENGTHS;  THE RESTORATION OPTION",
                         "   (#6) WILL AFFECT BOTH THE COUNT AND LENGTH DATA."};
    // The question is put only for intervals; for times the && stops before it and the values are
    // taken.
    const bool lengths = series.kind == Kind::intervals && ask_one_or_two(console, prompt) == 2;
    return lengths ? series.lengths : series.values;
}

std::string reason_for(TransformFlag refusal) {
    switch (refusal) {
    case TransformFlag::bad_power:
        return "NEGATIVE X(I)";
    case TransformFlag::bad_logarithm:
        return "NEGATIVE OR ZERO A * X(I) + B";
    default:
        return "A RESULT IS TOO LARGE OR UNDEFINED";
    }
}

void transform(Console& console, std::vector<double>& column, Transformation transformation) {
    // Starts as two zeros, so B is 0 for the transformations that ask only for A, and both can be
    // passed on below without a check.
    std::vector<double> a_and_b(2);
    if (transformation == Transformation::logarithm ||
        transformation == Transformation::exponential) {
        a_and_b = ask_numbers(console, {"    ENTER VALUES OF A AND B."}, {any_real, any_real});
    } else {
        a_and_b[0] = ask_real(console, {"    ENTER VALUE OF A."});
    }

    const TransformFlag flag =
        models::transform_data(column, transformation, a_and_b[0], a_and_b[1]);
    // A refusal is only reported; control goes back to the menu, where the user may try other
    // values.
    if (flag != TransformFlag::done) {
        show(console, {"  **TRANSFORMATION ILLEGAL - " + reason_for(flag) + "."});
    }
}

} // namespace

void transformations_menu(Console& console, ConsoleDataStore& store) {
    Series& series = choose_series(console, store);
    // Refers to a vector inside the series, so changes go straight into the store. To work on
    // another column the user has to leave the menu and enter it again.
    std::vector<double>& column = choose_column(console, series);
    for (;;) {
        const int option = choose(console, transformation_menu);
        if (option < 1 || option > list_option) {
            return;
        }
        if (option == list_option) {
            list_current_data(console, store);
        } else if (option == restore_option) {
            // Takes the whole series rather than the column, in line with the prompt's warning
            // that restoring affects both counts and lengths.
            restore_data(console, store, series);
        } else {
            transform(console, column, static_cast<Transformation>(option));
        }
    }
}

} // namespace qolmar
