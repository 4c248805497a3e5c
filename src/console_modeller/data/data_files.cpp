/*
 * Moves series between the store and files on disk. For its own files it remembers the name and
 * the exact text last written, and compares that text with the disk before it replaces or restores
 * anything. A save claims a new name if need be, replaces the content and only then records the
 * new text. A restore parses the stored text back, and takes the partner series along where the
 * counts would otherwise part. Refusals are shown to the user, but a bad input file is left to the
 * caller as `BadFile`.
 */
#include "console_modeller/data/data_files.h"

#include "console_modeller/console/questions.h"
#include "console_modeller/data/file_formats.h"
#include "support/files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace qolmar {
namespace {

// The enumerator's value is the index, so `files` needs a place for each kind; `at` throws if
// there is none.
DataFile& data_file(ConsoleDataStore& store, Kind kind) {
    return store.files.at(static_cast<std::size_t>(kind));
}

const char* const file_name_error = "  **FILE NAME ERROR; TRY AGAIN (AFTER THE PROMPT).";

// Asks until `open` succeeds. The `direction` is INPUT or OUTPUT.
std::string ask_file_name(Console& console, const std::string& direction, Kind kind,
                          const std::function<bool(const std::string&)>& open) {
    for (;;) {
        show(console,
             {" ", "    ENTER " + direction + " FILE NAME FOR" + kind_name(kind) + "DATA."});
        std::string name = read_file_name(console);
        write_history(console, {" " + name});
        if (open(name)) {
            return name;
        }
        show(console, {file_name_error});
    }
}

// The new stream is closed as soon as this returns, but the empty file stays and holds the name.
bool claims(const std::string& name) {
    return create_new_file(name).has_value();
}

// Whether the file is still what the last save left there. Any other program's file is the
// user's, and is neither replaced nor read back as the data.
bool holds_what_was_written(const DataFile& file) {
    // `written` is unset until a save succeeds, and again after a failed save to a newly claimed
    // file.
    if (!file.written) {
        return false;
    }
    const support::FileContent content = support::read_regular_file(file.name);
    return !content.error && content.text == *file.written;
}

// Makes a new empty file, as the prompt does: at the name already given if nothing has taken it
// since, else at a name that the user gives now.
void claim_file(Console& console, DataFile& file, Kind kind) {
    if (!file.name.empty()) {
        if (claims(file.name)) {
            return;
        }
        show(console, {file_name_error});
    }
    file.name = ask_file_name(console, "OUTPUT", kind, claims);
}

std::string elements_performed(const Series& series) {
    return integer_field(series.values.size()) + kind_name(series.kind) + "ELEMENTS WAS PERFORMED.";
}

void report_standard_input(Console& console, const Series& series) {
    report_input(console, series);
    if (series.kind != Kind::intervals) {
        show(console, {"    THESE TBF DATA WERE STORED IN " + unit_name(series.units)});
    }
}

void refuse_restoration(Console& console, const std::string& reason) {
    show(console, {"  **RESTORATION NOT POSSIBLE; " + reason});
}

std::optional<Series> stored_series(Console& console, ConsoleDataStore& store, Kind kind) {
    const DataFile& file = data_file(store, kind);
    if (file.name.empty()) {
        refuse_restoration(console, "NEW DATA FILES WERE NOT CREATED.");
        return std::nullopt;
    }
    const support::FileContent content = support::read_regular_file(file.name);
    if (content.error) {
        refuse_restoration(console, "FILE " + file.name + " (" + content.error.message() + ").");
        return std::nullopt;
    }
    // An unset `written` equals no text, not even an empty one, so a file that was claimed but not
    // saved is refused too.
    if (content.text != file.written) {
        refuse_restoration(console, "FILE " + file.name + " WAS WRITTEN BY ANOTHER PROGRAM.");
        return std::nullopt;
    }
    try {
        return parse_standard_file(content.text, kind);
    } catch (const BadFile& fault) {
        refuse_restoration(console, describe(fault, file.name));
        return std::nullopt;
    }
}

} // namespace

InputFile ask_and_open_data_file(Console& console, Kind kind) {
    support::FileContent content;
    // The test for a usable name is the reading itself. The loop ends at the first success, so
    // `content` then belongs to the name returned, and the file need not be opened again.
    const std::string name = ask_file_name(console, "INPUT", kind, [&](const std::string& typed) {
        content = support::read_file(typed);
        return !content.error;
    });
    return {name, std::move(content.text)};
}

Series read_data_file(Console& console, const InputFile& file, Kind kind) {
    Series series = parse_standard_file(file.text, kind);
    // A file without units gets only the count reported, because the user has just chosen the
    // units; otherwise the units found in the file are shown as well.
    if (series.units == Units::not_set) {
        set_units(console, series);
        report_input(console, series);
    } else {
        report_standard_input(console, series);
    }
    return series;
}

void report_input(Console& console, const Series& series) {
    show(console, {"    THE INPUT OF" + elements_performed(series)});
}

void store_data_file(Console& console, ConsoleDataStore& store, const Series& series) {
    // Adding up huge elements can overflow, and a file that says INFINITY could not be read back.
    const auto is_finite = [](double value) { return std::isfinite(value); };
    // Checked before any name is claimed, so a refusal creates no file and leaves an earlier save
    // as it was.
    if (!std::ranges::all_of(series.values, is_finite) ||
        !std::ranges::all_of(series.lengths, is_finite)) {
        show(console, {"  **THE" + kind_name(series.kind) + "DATA ARE TOO LARGE TO BE SAVED."});
        console.write_failed = true;
        return;
    }

    DataFile& file = data_file(store, series.kind);
    // Kept for the error path below: only a file made during this call may be removed there, not
    // one that holds an earlier save.
    const bool claimed_now = !holds_what_was_written(file);
    if (claimed_now) {
        claim_file(console, file, series.kind);
    }
    const std::string text = standard_file_text(series);
    if (const std::error_code error = support::replace_file(file.name, text)) {
        // A new file is claimed empty, and would otherwise stay. The next save claims it anew.
        if (claimed_now) {
            // The overload with an error code does not throw, so the write error is still reported
            // if the removal fails too.
            std::error_code ignored;
            std::filesystem::remove(file.name, ignored);
            // With no text remembered, the next save goes through `claim_file`: it takes this name
            // again if the file is gone, else it asks for another.
            file.written.reset();
        }
        report_write_error(console, file.name, error);
        return;
    }
    // Set only after the replacement succeeded, since it must match the disk exactly for later
    // saves and restores to accept the file.
    file.written = text;
    show(console, {"    THE FILE STORAGE OF" + elements_performed(series)});
    if (series.kind != Kind::intervals) {
        show(console, {"    THESE TBF DATA ARE STORED IN " + unit_name(series.units)});
    }
}

void offer_to_save(Console& console, ConsoleDataStore& store, const Series& series) {
    const Records question{" ", "   ENTER ONE TO SAVE THE NEW" + kind_name(series.kind) +
                                    "DATA; ELSE ZERO."};
    // The order matters: where no data files are kept, the question is not put at all.
    if (store.make_files && ask_yes(console, question)) {
        store_data_file(console, store, series);
    }
}

void restore_data(Console& console, ConsoleDataStore& store, Series& series) {
    const std::optional<Series> stored = stored_series(console, store, series.kind);
    if (!stored) {
        return;
    }

    // WC and CPU times pair up: if the number of elements goes back, it does so for both.
    if (store.series.size() == 2 && stored->values.size() != series.values.size()) {
        // Wall-clock times come first in the store and CPU times second. If both now hold 18
        // elements and the saved WC series has 20, the CPU series must go back to 20 as well.
        Series& partner = store.series[series.kind == Kind::wall_clock ? 1 : 0];
        const std::optional<Series> stored_partner = stored_series(console, store, partner.kind);
        if (!stored_partner) {
            return;
        }
        // Saves are made one series at a time, so the two files can come from different states of
        // the data.
        if (stored_partner->values.size() != stored->values.size()) {
            refuse_restoration(console, "THE SAVED WC AND CPU COUNTS DIFFER.");
            return;
        }
        partner = *stored_partner;
        report_standard_input(console, partner);
    }
    // Assigned last, after each check that can refuse, so that the pair is not left half restored.
    series = *stored;
    report_standard_input(console, series);
}

} // namespace qolmar
