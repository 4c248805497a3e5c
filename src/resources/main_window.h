// The main window: its menu, and the messages of start-up and of the File menu.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace main_command {
// Having no enum class keeps the values convertible to int, while the namespace keeps short names
// such as open and exit from colliding. The numbers follow no strict order: remove_last_filter is
// 2050 although it sits in the Filters menu among values from 3050 up.
enum : int {
    open = 1100,
    save = 1200,
    save_as = 1250,
    setup_printer = 1350,
    print = 1400,
    exit = 1500,

    change_data_type = 2100,
    notepad = 2151,
    // Both ends belong to the range, which gives 64 numbers, 65 - 2 + 1. It lies well below the
    // other commands, the lowest of which is 1100.
    first_application = 2,
    last_application = 65,
    escape_to_dos = 2300,

    shaping_heading = 3050,
    scale = 3100,
    power = 3150,
    logarithm = 3200,
    exponential = 3250,
    change_time_units = 3300,
    smoothing_heading = 3350,
    hann = 3400,
    subset_heading = 3425,
    select_severity = 3450,
    round = 3475,
    remove_last_filter = 2050,
    remove_all_filters = 3500,

    run_models = 4050,
    define_static = 4101,
    define_result_based = 4102,
    define_evaluation_based = 4103,
    edit_models = 4150,
    estimation_method = 4250,
    data_range = 4300,
    predictions = 4350,

    add_application = 5050,
    remove_application = 5100,
    create_plot_window = 6100,
    about = 7250,
};
} // namespace main_command

WindowResource main_window();

extern const DialogResource ABOUT;

inline const Message no_memory_to_start{
    "Insufficient memory to run TRELK.  Terminating Application.", "Initialization error",
    MessageIcon::error};
inline const Message no_memory_for_command{
    "Insufficient memory to complete the command.  Exit TRELK, close one or more windows, then "
    "restart TRELK.",
    "Error", MessageIcon::error};
// Takes the name of the source first, then the rejected definitions as one text, which starts on a
// line of its own.
inline const Message models_left_out{
    "These definitions in \"%s\" cannot be used and have been left out:\n%s",
    "Model definition error"};

inline const Message file_does_not_exist{
    "File:Open:  cannot open file \"%s\"; file does not exist.", "File:Open"};
// Unlike file_does_not_exist, this needs a second string, the reason.
inline const Message file_unreadable{"File:Open:  cannot open file \"%s\"; %s.", "File:Open"};
// The arguments are the file name, the line number as an int, and the reason, in that order.
inline const Message file_rejected{
    "File:Open:  file \" %s \" not in TRELK input data format\nLine %d:  %s.", "File:Open"};
inline const Message no_memory_to_open{
    "File:Open:  can't open file \" %s \"; out of global heap space.", "File:Open"};

// Has the same wording as save_before_exit; only the caption tells the user which action is
// waiting for the answer.
inline const Message save_before_open{"Save changes to file \"%s\"?", "File:Open",
                                      MessageIcon::question};
inline const Message save_before_exit{"Save changes to file \"%s\"?", "File:Exit",
                                      MessageIcon::question};
inline const Message replace_file_question{"File \"%s\" exists.  Replace anyway?", "File:Save as",
                                           MessageIcon::question};
// For a failure that left the old file as it was. Once the file itself has been harmed,
// file_damaged_by_save applies, which urges saving elsewhere while the data are still in memory.
inline const Message file_not_saved{"Cannot save file \"%s\":  %s.  Nothing has been changed.",
                                    "File save error", MessageIcon::error};
inline const Message file_damaged_by_save{
    "Cannot save file \"%s\":  %s, so the file is damaged.  The data are still here:  save them "
    "under another name.",
    "File save error", MessageIcon::error};
inline const Message no_memory_to_save{"Global memory could not be allocated during a file save.",
                                       "File save error", MessageIcon::error};

} // namespace resources
