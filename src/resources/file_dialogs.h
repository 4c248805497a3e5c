// The five dialogs that ask for a file. They differ only in what is written here.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace file_dialog {
inline constexpr int files = 102;
inline constexpr int directories = 103;
inline constexpr int name = 110;
inline constexpr int directory = 111;
inline constexpr int plot_current_data = 113;
inline constexpr int save_current_results = 119;
inline constexpr int save_all_results = 120;
} // namespace file_dialog

extern const DialogResource FILEOPEN;
extern const DialogResource SAVEAS;
extern const DialogResource SAVE_PLOT_FILE;
extern const DialogResource DRAW_FROM_PLOT;
extern const DialogResource SAVE_TABLE;

// One more of the kind that asks where to save, with `extras` above its buttons.
DialogResource save_dialog(std::string caption, std::string help_file, int help_context,
                           std::vector<Control> extras = {});

inline const Message cannot_enter_directory{"Cannot open directory \"%s\":  %s.", "",
                                            MessageIcon::warning};

inline constexpr const char* file_exists =
    "A file with that name already exists.  Do you want to overwrite it?";

} // namespace resources
