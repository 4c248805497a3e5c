/*
 * Runs the dialogue that opens a session and the closing of its files at the end.
 * `open_session_files` must come first: it fills `console.history` and `run.plot_file`, which stay
 * empty when the user answers zero, and `end_session` takes both out again. Until the history file
 * exists the dialogue can only go to the screen, so its text is copied into the history
 * afterwards.
 */
#include "console_modeller/start_up.h"

#include "console_modeller/console/questions.h"

#include <utility>

namespace qolmar {
namespace {

const Records banner{" ",
                     "           QQQQQ    OOOOO   L        M     M    AAA    RRRRRR ",
                     "          Q     Q  O     O  L        MM   MM   A   A   R     R",
                     "          Q   Q Q  O     O  L        M M M M  AAAAAAA  RRRRRR ",
                     "          Q    Q   O     O  L        M  M  M  A     A  R   R  ",
                     "           QQQQ Q   OOOOO   LLLLLLL  M     M  A     A  R    RR",
                     "",
                     "            SOFTWARE REVISION NUMBER FIVE (21 SEPTEMBER 1993)",
                     ""};

const Records history_details{" ",
                              "   THE HISTORY FILE IS A COPY OF THE ENTIRE INTERACTIVE SESSION. IT",
                              "   CAN BE USED FOR LATER ANALYSIS AND/OR DOCUMENTATION."};

const Records plot_details{" ",
                           "   THE PLOT FILE CONTAINS SELECTED DATA AND LABELS TO ALLOW A USER-",
                           "   SUPPLIED GRAPHICS PROGRAM TO GENERATE HIGH-QUALITY PLOTS.  SINCE",
                           "   A CHARACTER PLOTTER IS IMPLEMENTED WITHIN THE QOLMAR PROGRAM (TO",
                           "   ENSURE MACHINE PORTABILITY OF THE PACKAGE),  THE USE OF THIS OP-",
                           "   TION IS HIGHLY RECOMMENDED."};

// `which` is expected to be seven characters wide, hence the padding in " PLOT  ", so that both
// prompts keep the same layout.
Records file_prompt(const std::string& which) {
    return {" ", "   ENTER OUTPUT FILE NAME FOR THE " + which + " FILE; ZERO IF THE FILE IS",
            "   NOT DESIRED, OR ONE FOR DETAILS ON THE FILE."};
}

// On the screen only; nothing if the user wants no file.
std::optional<OutputFile> ask_for_file(Console& console, const Records& prompt,
                                       const Records& details) {
    // Only "0" or a file that could be created ends the loop; after the details or an error the
    // prompt is shown again. No file can therefore be called "0" or "1".
    for (;;) {
        show_on_screen(console, prompt);
        const std::string name = read_file_name(console);
        if (name == "0") {
            return std::nullopt;
        }
        if (name == "1") {
            show_on_screen(console, details);
        } else if (std::optional<OutputFile> file = create_new_file(name)) {
            return file;
        } else {
            show_on_screen(console, {" **FILE NAME ERROR; TRY AGAIN (AFTER THE PROMPT)."});
        }
    }
}

Records echo_of(const std::optional<OutputFile>& file) {
    return {" " + (file ? file->name : "0")};
}

void close_and_report(Console& console, std::optional<OutputFile> file) {
    if (!file) {
        return;
    }
    if (const std::error_code error = close_file(*file)) {
        report_write_error(console, file->name, error);
    }
}

} // namespace

void open_session_files(RunState& run) {
    Console& console = run.console;
    const Records history_prompt = file_prompt("HISTORY");
    const Records plot_prompt = file_prompt(" PLOT  ");

    show_on_screen(console, banner);
    console.history = ask_for_file(console, history_prompt, history_details);
    // The details are recorded whether or not the user asked for them, so the history has the same
    // shape in every session.
    write_history(console, banner + history_prompt + history_details + echo_of(console.history));

    write_history(console, plot_prompt + plot_details);
    run.plot_file = ask_for_file(console, plot_prompt, plot_details);
    write_history(console, echo_of(run.plot_file));
}

void end_session(RunState& run) {
    // `std::exchange` empties each member before the file is closed. The plot file goes first,
    // while the history is still in place; an error in closing the history is reported when
    // `console.history` is already empty. A second call finds nothing to close.
    close_and_report(run.console, std::exchange(run.plot_file, std::nullopt));
    close_and_report(run.console, std::exchange(run.console.history, std::nullopt));
}

} // namespace qolmar
