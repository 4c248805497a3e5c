/*
 * Leads the user through filling the store. The first call settles the data type and may read
 * standard files; each call then runs the input menu until the user leaves it, and finally saves
 * the series that hold data if files are kept. File input works on a copy of the series and
 * commits it only when every file has proved good, while a bad standard file ends the run.
 * Throughout, paired WC and CPU series must keep equal counts.
 */
#include "console_modeller/data/data_input.h"

#include "console_modeller/console/questions.h"
#include "console_modeller/data/data_files.h"
#include "console_modeller/data/file_formats.h"
#include "console_modeller/data/listing.h"
#include "console_modeller/data/typed_input.h"

namespace qolmar {
namespace {

const Menu data_type_menu{
    .subject = "DESIRED DATA TYPE",
    .options = 4,
    .list = {
        "   THE AVAILABLE DATA TYPES ARE:", "    1 WALL CLOCK (WC) TIME-BETWEEN-FAILURES (TBF)",
        "    2 CENTRAL PROCESSING UNITS (CPU) TBF", "    3 WC TBF AND CPU TBF",
        "    4 INTERVAL FAULT COUNTS AND TESTING LENGTHS"}};

const Menu input_menu{.subject = "INPUT OPTION",
                      .options = 4,
                      .list = {
                          "   THE AVAILABLE INPUT OPTIONS ARE:",
                          "    1 ASCII FILE INPUT",
                          "    2 KEYBOARD INPUT",
                          "    3 LIST THE CURRENT DATA",
                          "    4 RETURN TO THE MAIN PROGRAM",
                      }};

DataType ask_data_type(Console& console) {
    int option = choose(console, data_type_menu);
    // Unlike other menus, this one cannot be left with a wrong answer, because the cast below
    // needs a number from 1 to 4.
    while (option < 1 || option > data_type_menu.options) {
        option = choose_from_list(console, data_type_menu);
    }
    // The menu numbers double as the values of `DataType`, so the order of the list must not
    // change on its own.
    return static_cast<DataType>(option);
}

void read_standard_files(Console& console, ConsoleDataStore& store) {
    for (Series& series : store.series) {
        const InputFile file = ask_and_open_data_file(console, series.kind);
        try {
            series = read_data_file(console, file, series.kind);
            // The first series is compared with itself and passes. A second one must match it, and
            // a mismatch goes to the handler below, which adds the file name and ends the run.
            // That is why the store can be filled directly here.
            if (series.values.size() != store.series.front().values.size()) {
                throw BadFile{1, "THE COUNT DIFFERS FROM THAT OF THE WC DATA"};
            }
        } catch (const BadFile& fault) {
            throw RunAborted{describe(fault, file.name)};
        }
    }
}

bool holds_times(const ConsoleDataStore& store) {
    // Looking at the first series is enough, since a pair is kept at equal counts.
    return store.data_type != DataType::intervals && !store.series.front().values.empty();
}

// The `note` comes between the question and its answer.
bool new_data_are_consistent(Console& console, const ConsoleDataStore& store, const Records& note) {
    show(console, {" ", "    THE FOLLOWING DATA ARE CURRENTLY RESIDENT.", "",
                   "     DATA TYPE   NUMBER   UNITS", "     =========   ======   ======="});
    for (const Series& series : store.series) {
        show(console, {"     " + clock_name(series.kind) + " TBF      " +
                       integer_field(series.values.size()) + blanks(4) + unit_name(series.units)});
    }
    const Records question{" ",
                           "    ENTER ONE IF THE DATA TO BE ENTERED  ARE CONSISTENT IN TYPE AND",
                           "    UNITS WITH THESE; ELSE ZERO TO ABORT THIS PROCESSING."};
    return ask_yes(console, question + note);
}

std::optional<Series> read_free_form_file(Console& console, const InputFile& file, Kind kind) {
    try {
        Series addition = parse_free_form_file(file.text, kind);
        // A file that is too long by itself is refused here, before its count is reported or
        // anything is merged.
        if (addition.values.size() <= most_elements) {
            return addition;
        }
        report_store_full(console);
    } catch (const BadFile& fault) {
        show(console, {"  **" + describe(fault, file.name)});
    }
    return std::nullopt;
}

// False, with the series unchanged, if the file is bad or too long.
bool append_data(Console& console, const InputFile& file, Series& series) {
    const std::optional<Series> addition = read_free_form_file(console, file, series.kind);
    if (!addition) {
        return false;
    }
    report_input(console, *addition);

    std::span<const double> values = addition->values;
    // A last entry that ended without a failure is an unfinished time, and the file's first value
    // continues it. If the series ends in 5 and the file holds 3 and 4, the series ends in 8 and
    // 4.
    const bool completes_last = ends_failure_free(series) && !values.empty();
    if (completes_last) {
        show(console, {" ", "    THE FIRST VALUE FROM THE FILE WILL BE ADDED TO THE LAST ELEMENT",
                       "    OF THE STORED DATA, SINCE THE FATALITY FLAG INDICATES A FAILURE",
                       "    HAD NOT HAPPENED ON THE FINAL ENTRY.", " "});
        values = values.subspan(1);
    }
    // Tested after the first value was taken out, because a value added to the last element needs
    // no new place. With one place left, a file of two values still fits if its first completes
    // the last entry.
    if (series.values.size() + values.size() > most_elements) {
        show(console, {"  **THE ADDITION WILL EXCEED THE MAXIMUM ARRAY SIZE FOR QOLMAR."});
        return false;
    }

    if (completes_last) {
        // Done only after the size check, so that a refusal leaves the last element as it was.
        series.values.back() += addition->values.front();
    }
    series.values.insert(series.values.end(), values.begin(), values.end());
    series.lengths.insert(series.lengths.end(), addition->lengths.begin(), addition->lengths.end());
    show(console, {"    THE" + kind_name(series.kind) + "STORAGE SPACE NOW CONTAINS" +
                   integer_field(series.values.size()) + " ELEMENTS."});
    return true;
}

// The series with a file appended to each; nothing unless all the files are good.
std::optional<std::vector<Series>> with_files_appended(Console& console, std::vector<Series> all) {
    // `all` is the function's own copy, so returning early drops what earlier files added and the
    // caller's series stay untouched.
    for (Series& series : all) {
        const InputFile file = ask_and_open_data_file(console, series.kind);
        // Only an empty series of times gets its units here; one that holds data keeps the units
        // its values are in.
        if (series.kind != Kind::intervals && series.values.empty()) {
            set_units(console, series);
        }
        if (!append_data(console, file, series)) {
            return std::nullopt;
        }
    }
    // With a single series, front and back are the same element and this always passes; it bites
    // only for the WC and CPU pair.
    if (all.front().values.size() != all.back().values.size()) {
        show(console, {"  **THE WC AND CPU FILES HOLD DIFFERENT NUMBERS OF VALUES."});
        return std::nullopt;
    }
    return all;
}

void ascii_file_input(Console& console, ConsoleDataStore& store) {
    if (holds_times(store) && !new_data_are_consistent(console, store, {})) {
        return;
    }
    const std::optional<std::vector<Series>> appended = with_files_appended(console, store.series);
    if (!appended) {
        show(console, {"    THE STORED DATA REMAIN AS THEY WERE."});
        return;
    }
    // The single point where file input reaches the store. Both series change together.
    store.series = *appended;
    if (store.data_type == DataType::intervals) {
        return;
    }

    // Limited to 0 and 1, so a slip such as 2 is asked again rather than taken as no, as `ask_yes`
    // would do.
    const int flag =
        ask_integer(console,
                    {" ", "    ENTER ONE IF A FAILURE HAPPENED  AT THE END OF THE FINAL ENTRY,",
                     "    OR ZERO IF A FAILURE HAD NOT HAPPENED."},
                    {.at_least = 0, .at_most = 1});
    // One answer serves both series of a pair, since they describe the same failures.
    for (Series& series : store.series) {
        series.fatality_flag = flag == 1;
    }
}

// Nothing unless wall-clock times are to be typed.
Records clock_note(const ConsoleDataStore& store, const std::string& which_units) {
    const Series& first = store.series.front();
    // Wall-clock times, when present, are the first series, so CPU times alone give an empty note.
    if (first.kind != Kind::wall_clock) {
        return {};
    }
    return {" ", "    NOTE WC TBF DATA ARE ENTERED IN 24 HOUR UNITS AND STORED IN THE",
            "    " + which_units + ", " + unit_name(first.units) + "."};
}

void keyboard_input(Console& console, ConsoleDataStore& store) {
    if (holds_times(store)) {
        const Records note = clock_note(store, "UNITS OF THE CURRENT DATA");
        if (!new_data_are_consistent(console, store, note)) {
            return;
        }
    } else if (store.data_type != DataType::intervals) {
        // There are no times yet, so no earlier entry is waiting to be completed. Units are
        // settled before typing starts, and the note below names them.
        for (Series& series : store.series) {
            series.fatality_flag = true;
            set_units(console, series);
        }
        // An empty note means no wall-clock times, and then not even the blank line is shown.
        if (const Records note = clock_note(store, "SPECIFIED UNITS"); !note.empty()) {
            show(console, note + Records{""});
        }
    }
    typed_data_input(console, store);
}

void offer_input_options(Console& console, ConsoleDataStore& store) {
    for (;;) {
        switch (choose(console, input_menu)) {
        case 1:
            ascii_file_input(console, store);
            break;
        case 2:
            keyboard_input(console, store);
            break;
        case 3:
            list_current_data(console, store);
            break;
        // Reached by 4, and also by a wrong answer given after the list: 0 followed by 9 leaves
        // the menu.
        default:
            return;
        }
    }
}

} // namespace

void data_input(Console& console, ConsoleDataStore& store) {
    // Held in a variable because the store is replaced below, while the question after the menu
    // still depends on the answer.
    const bool first_call = store.data_type == DataType::not_set;
    if (first_call) {
        // Replaces the whole store, so it must come before any file is read into it.
        store = make_store(ask_data_type(console));
        if (ask_yes(console, {" ", "   ENTER ONE FOR A STANDARD QOLMAR FILE INPUT; ELSE ZERO."})) {
            read_standard_files(console, store);
        }
    }

    offer_input_options(console, store);

    if (first_call) {
        store.make_files = ask_yes(
            console, {" ", "   ENTER ONE FOR THE PROGRAM TO MAKE NEW DATA FILES; ELSE ZERO. THE",
                      "   RESPONSE WILL BE USED THROUGHOUT THE EXECUTION. A ZERO WILL ALSO",
                      "   VOID THE DATA RESTORE OPTION IN DATA TRANSFORMATIONS."});
    }
    for (const Series& series : store.series) {
        // Runs after each visit to the menu, not just the first, and even if nothing was changed.
        // Series without data are passed over, so no name is asked for them.
        if (store.make_files && !series.values.empty()) {
            store_data_file(console, store, series);
        }
    }
}

} // namespace qolmar
