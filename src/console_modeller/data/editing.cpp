/*
 * Runs the dialogues that edit elements and convert units, and changes the store in place. An edit
 * goes from the menu to ask_request, which gathers the locations and new values into one
 * EditRequest, and then to the models library, which applies it to one or two columns at once. The
 * functions that edit report whether the data changed, and edit_data offers to save after the user
 * leaves the menu, not after each edit. A conversion works on one series and offers to save that
 * one.
 */
#include "console_modeller/data/editing.h"

#include "console_modeller/console/questions.h"
#include "console_modeller/data/data_files.h"
#include "console_modeller/data/listing.h"
#include "models/data_editing.h"
#include "models/data_transformation.h"

namespace qolmar {
namespace {

using models::EditOperation;
using models::EditRequest;

// The menu text and the two-digit count in the insertion prompt both assume this limit of 10.
constexpr int most_insertions = 10;

// Options 1 to 4 are the edit operations.
constexpr int toggle_option = 5;
constexpr int list_option = 6;

// The order matters: numbers 1 to 4 are cast straight to EditOperation, and 5 and 6 must agree
// with the constants above.
const Menu edit_menu{.subject = "EDIT OPTION",
                     .options = 7,
                     .list = {
                         "   THE AVAILABLE EDIT OPTIONS ARE:",
                         "    1 CHANGE SPECIFIED ELEMENT",
                         "    2 DELETE SPECIFIED ELEMENT(S)",
                         "    3 INSERT UP TO 10 ELEMENTS",
                         "    4 COMBINE TWO OR MORE ADJACENT ELEMENTS",
                         "    5 CHANGE THE TBF FATALITY FLAG",
                         "    6 LIST THE CURRENT DATA",
                         "    7 RETURN TO THE MAIN PROGRAM",
                     }};

// What is edited in step with the first series, if anything: the CPU times or the lengths.
std::vector<double>* second_column(ConsoleDataStore& store) {
    if (store.data_type == DataType::intervals) {
        return &store.series.front().lengths;
    }
    // With a single series of times there is no second column, and callers take null to mean that.
    // Otherwise the pointer leads into the store, so it is valid only while the list of series
    // keeps its size.
    return store.series.size() == 2 ? &store.series.back().values : nullptr;
}

EditRequest ask_change(Console& console, bool two_columns) {
    const std::vector<double> typed = ask_numbers(
        console, {"    ENTER LOCATION NUMBER AND NEW VALUE FOR DATA 1."}, {any_integer, any_real});
    // Without a second column the zero only fills the pair; the edit is then given just the first
    // column.
    const double second = two_columns ? ask_real(console, {"    ENTER NEW VALUE FOR DATA 2."}) : 0;
    const auto location = static_cast<int>(typed[0]);
    // A change covers one element, so the first and last locations are the same.
    return {EditOperation::change, location, location, {{typed[1], second}}};
}

// Asks for the place and the count first, because the count decides how many numbers the next
// prompts demand. Each new element becomes a pair, one value for each column.
EditRequest ask_insertion(Console& console, bool two_columns) {
    const std::vector<double> typed = ask_numbers(
        console,
        {"    ENTER LOCATION NUMBER JUST PRIOR TO THE INSERTION AND NUMBER OF", "    NEW ENTRIES."},
        {any_integer, {.at_least = 1, .at_most = most_insertions, .whole = true}});
    const auto location = static_cast<int>(typed[0]);
    const auto count = static_cast<std::size_t>(typed[1]);

    const std::vector<Allowed> reals(count, any_real);
    const std::string elements = integer_field(count, 2) + " ELEMENT(S) FOR DATA ";
    const std::vector<double> first = ask_numbers(console, {"    ENTER" + elements + "1."}, reals);
    // With one column the first values are repeated here, so that the loop below can build pairs
    // without a special case.
    const std::vector<double> second =
        two_columns ? ask_numbers(console, {"    AND  " + elements + "2."}, reals) : first;

    // Both ends hold the location before the insertion. Inserting after element 5 of 5 thus gives
    // `last` 5, which edit_elements sees as touching the end.
    EditRequest request{EditOperation::insert, location, location};
    for (std::size_t i = 0; i < count; ++i) {
        request.values.push_back({first[i], second[i]});
    }
    return request;
}

EditRequest ask_request(Console& console, EditOperation operation, bool two_columns) {
    if (operation == EditOperation::change) {
        return ask_change(console, two_columns);
    }
    if (operation == EditOperation::insert) {
        return ask_insertion(console, two_columns);
    }

    // Deleting and merging are what is left here. Both need a range of locations and no new
    // values.
    const std::string verb = operation == EditOperation::remove ? "DELETE" : "MERGE";
    const std::vector<double> typed =
        ask_numbers(console, {"    ENTER STARTING AND ENDING LOCATIONS TO " + verb + "."},
                    {any_integer, any_integer});
    return {operation, static_cast<int>(typed[0]), static_cast<int>(typed[1])};
}

// Whether the data changed.
bool edit_elements(Console& console, ConsoleDataStore& store, EditOperation operation) {
    std::vector<double>& first = store.series.front().values;
    std::vector<double>* const second = second_column(store);
    const EditRequest request = ask_request(console, operation, second != nullptr);
    // Must be worked out before the edit, which can change the size. Locations count from one, so
    // with 8 elements a request ending at 8 touches the last.
    const bool touches_last = request.last == std::ssize(first);

    // Despite its name this call carries out all four operations. Both columns go into the same
    // call, so that element i of one still belongs to element i of the other afterwards.
    const models::EditFlag flag =
        second ? models::combine_adjacent_elements(request, most_elements, first, *second)
               : models::combine_adjacent_elements(request, most_elements, first);
    if (flag != models::EditFlag::done) {
        show(console, {flag == models::EditFlag::over_capacity
                           ? "  **THE INSERTION WILL EXCEED THE MAXIMUM ARRAY SIZE FOR QOLMAR."
                           : "  **THE EDIT EXCEEDS BOUNDS OF THE CURRENT DATA."});
        return false;
    }

    // The flag describes the last element, and an edit there may have made it untrue. The program
    // can't tell whether a failure occurred, so it only reminds the user.
    if (touches_last && store.data_type != DataType::intervals) {
        show(console, {"    ENSURE THE TBF FATALITY FLAG IS PROPERLY SET."});
    }
    // An insertion can be the first data of the run.
    for (Series& series : store.series) {
        // Times begin with `not_set` in make_store. Once units are known, later edits pass over
        // this question.
        if (series.units == Units::not_set) {
            set_units(console, series);
        }
    }
    return true;
}

// Whether the data changed.
bool toggle_fatality_flag(Console& console, ConsoleDataStore& store) {
    if (store.data_type == DataType::intervals) {
        show(console, {"  **THIS OPTION IS NOT APPLICABLE FOR INTERVAL DATA."});
        return false;
    }
    // The first series decides and the others get the same flag, since WC and CPU times describe
    // the same failures. Flipping each on its own could leave them different.
    const bool failed = !store.series.front().fatality_flag;
    for (Series& series : store.series) {
        series.fatality_flag = failed;
    }
    if (failed) {
        show(console, {"    THE FATALITY FLAG HAS BEEN SET TO INDICATE  A FAILURE  OCCURRED",
                       "    AT THE END OF THE TESTING."});
    } else {
        show(console, {"    THE FATALITY FLAG FOR THE LAST DATA POINT HAS BEEN SET TO INDI-",
                       "    CATE THAT A FAILURE OCCURRED FOR THE PREVIOUS DATA POINT."});
    }
    return true;
}

} // namespace

void edit_data(Console& console, ConsoleDataStore& store) {
    bool changed = false;
    for (;;) {
        const int option = choose(console, edit_menu);
        // Option 7 ends the loop here, as does a number outside the menu.
        if (option < 1 || option > list_option) {
            break;
        }
        if (option == list_option) {
            list_current_data(console, store);
        } else if (option == toggle_option) {
            // The call stands on the right of |=, so it runs even when `changed` is already true,
            // and an edit that fails later does not clear an earlier success.
            changed |= toggle_fatality_flag(console, store);
        } else {
            changed |= edit_elements(console, store, static_cast<EditOperation>(option));
        }
    }
    if (changed) {
        for (const Series& series : store.series) {
            offer_to_save(console, store, series);
        }
    }
}

// Multiplies the times of one series by a factor and then records the new units. Of WC and CPU
// times only the chosen series is converted, so the two may be in different units.
void convert_units(Console& console, ConsoleDataStore& store) {
    if (store.data_type == DataType::intervals) {
        show(console, {" **THIS OPTION IS NOT APPLICABLE FOR INTERVAL DATA."});
        return;
    }
    Series& series = choose_series(console, store);
    const Units units =
        ask_units(console,
                  {" ",
                   "   THE" + kind_name(series.kind) + "DATA ARE CURRENTLY STORED IN " +
                       unit_name(series.units) + ".",
                   "", "   THE DATA MAY BE CONVERTED TO THE FOLLOWING UNITS:"},
                  "   ENTER NEW CODE NUMBER FOR THE DATA.");

    // The factor is what one old unit amounts to in new ones: from minutes to hours it is 1/60, so
    // 90 becomes 1.5.
    const double factor = in_units(1, series.units, units);
    if (models::transform_data(series.values, models::Transformation::multiply, factor) !=
        models::TransformFlag::done) {
        show(console, {" **THE DATA ARE TOO LARGE FOR THOSE UNITS."});
        return;
    }
    // Set only after the multiplication has succeeded. The refusal above returns with the old
    // units still in place.
    series.units = units;

    if (ask_yes(console, {" ", "   ENTER ONE TO LIST THE CURRENT DATA; ELSE ZERO."})) {
        list_current_data(console, store);
    }
    offer_to_save(console, store, series);
}

} // namespace qolmar
