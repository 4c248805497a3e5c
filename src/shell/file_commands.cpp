/*
 * Opens, saves and reloads the data file and guards unsaved data on the way. Opening and reloading
 * both pass through open_data_file, which reads the new file before it asks about the present
 * data, and hands back nothing if either step fails. Saving ends in save_to, whose result tells
 * may_discard_data whether the caller may go on. Messages are shown where the failure occurs, so
 * callers only have to stop.
 */
#include "shell/file_commands.h"

#include "platform/application.h"
#include "resources/file_dialogs.h"
#include "resources/main_window.h"
#include "shell/filter_commands.h"
#include "support/files.h"
#include "ui/file_dialog.h"
#include "ui/messages.h"
#include "workspace/data_file.h"

#include <new>

namespace shell {
namespace {

using platform::Answer;
using platform::Choices;
using platform::show_message;
using std::filesystem::path;
using ui::filled;
using workspace::FailureDataWorkspace;

platform::Message about_current_file(const platform::Message& message, const Application& app) {
    return filled(message, workspace::current_path(app.data).c_str());
}

// None when the user has been told what is wrong with the file.
std::optional<FailureDataWorkspace> read_data_file(const path& file) try {
    // The result holds the data, a format error with its line, or a system error; the last is
    // taken with std::get once the other two are ruled out. Running out of memory is caught for
    // the whole function.
    workspace::LoadResult result = workspace::load_data_file(file);
    if (auto* data = std::get_if<FailureDataWorkspace>(&result)) {
        return std::move(*data);
    }
    if (const auto* fault = std::get_if<workspace::FormatError>(&result)) {
        show_message(
            filled(resources::file_rejected, file.c_str(), fault->line, fault->reason.c_str()));
    } else if (const auto error = std::get<std::error_code>(result);
               error == std::errc::no_such_file_or_directory) {
        show_message(filled(resources::file_does_not_exist, file.c_str()));
    } else {
        show_message(filled(resources::file_unreadable, file.c_str(), error.message().c_str()));
    }
    return std::nullopt;
} catch (const std::bad_alloc&) {
    show_message(filled(resources::no_memory_to_open, file.c_str()));
    return std::nullopt;
}

// The file's data, once it is certain that they can and may take the place of the present ones.
std::optional<FailureDataWorkspace> open_data_file(Application& app, const path& file) {
    // Read first, so that a file that cannot be loaded does not lead to a question about the
    // present data.
    std::optional<FailureDataWorkspace> data = read_data_file(file);
    // Only unsaved data raise the question, and only then may it end in a save to this very file.
    const bool may_save = workspace::has_unsaved_data(app.data);
    if (!data || !may_discard_data(app, about_current_file(resources::save_before_open, app))) {
        return std::nullopt;
    }
    // If the user saved to the file being opened, the copy read above is out of date and is read
    // again. This second reading can fail too, hence the repeated test of data below.
    if (may_save && workspace::file_changed(*data)) {
        data = read_data_file(file);
    }
    // Cancel in the dialog leaves the unit unknown, and the file is opened all the same.
    if (data && data->working.unit == workspace::TimeUnit::unknown) {
        workspace::assume_unit(*data, choose_time_unit(workspace::TimeUnit::unknown));
    }
    return data;
}

// False after a write error or lack of memory, each already reported. The message for a write
// error depends on whether the old content of the file is lost as well.
bool save_to(Application& app, const path& file) try {
    if (const std::error_code error = workspace::write_data_file(app.data, file)) {
        const platform::Message& message = support::old_content_lost(error)
                                               ? resources::file_damaged_by_save
                                               : resources::file_not_saved;
        show_message(filled(message, file.c_str(), error.message().c_str()));
        return false;
    }
    plot::refresh_plot_windows(app.plots);
    return true;
} catch (const std::bad_alloc&) {
    show_message(resources::no_memory_to_save);
    return false;
}

// The reliability intervals are taken anew from the data.
void start_on(Application& app, FailureDataWorkspace data) {
    app.state.times_reliability.length = 0;
    app.state.counts_reliability.length = 0;
    replace_data(app, std::move(data));
}

// Results stay for comparison, unless the file now holds the other type of data.
void reload_data_file(Application& app) {
    // Goes through the question about unsaved data; if the user declines or the file cannot be
    // read, the present data stay.
    std::optional<FailureDataWorkspace> data = open_data_file(app, path(app.data.path));
    if (!data) {
        return;
    }
    if (data->working.type != app.data.working.type) {
        start_on(app, std::move(*data));
        return;
    }
    // The interval was entered for the old unit. Only the one for this type of data is reset; the
    // other is left alone.
    if (data->working.unit != app.data.working.unit) {
        workspace::reliability_interval(app.state, data->working.type).length = 0;
    }
    // The comparisons of type and unit above need the old data and must stay before this line. The
    // model range is set after it, from the new records.
    app.data = std::move(*data);
    workspace::set_default_model_range(app.state, app.data.working);
    plot::forget_shown_results(app.plots);
    data_changed(app);
}

} // namespace

void choose_and_open_data_file(Application& app) {
    const std::optional<path> file = ui::choose_file(resources::FILEOPEN);
    if (!file) {
        return;
    }
    if (std::optional<FailureDataWorkspace> data = open_data_file(app, *file)) {
        start_on(app, std::move(*data));
    }
}

bool save_data_file(Application& app) {
    // Data without a path have no file to go back to, so the user chooses one.
    return app.data.path.empty() ? save_data_file_as(app) : save_to(app, path(app.data.path));
}

bool save_data_file_as(Application& app) {
    const std::optional<path> file = ui::choose_file(resources::SAVEAS);
    if (!file) {
        return false;
    }
    // The question is put only if the file exists, and No is the default answer, so that a hasty
    // key press does not replace it.
    if (workspace::file_exists(*file) &&
        platform::ask(filled(resources::replace_file_question, file->c_str()), Choices::yes_no,
                      Answer::no) != Answer::yes) {
        return false;
    }
    return save_to(app, *file);
}

bool may_discard_data(Application& app, const platform::Message& question) {
    if (!workspace::has_unsaved_data(app.data)) {
        return true;
    }
    const Answer answer = platform::ask(question, Choices::yes_no_cancel);
    // The save runs on Yes alone. For data without a path it opens the file dialog, and Cancel
    // there makes this false as well.
    return answer == Answer::no || (answer == Answer::yes && save_data_file(app));
}

void reload_after_external_program(Application& app) {
    if (!workspace::file_changed(app.data)) {
        return;
    }
    // A file that has vanished cannot be reloaded. Its data are closed, after a question if they
    // are unsaved, and another file is asked for; Cancel in that dialog leaves no file open.
    if (workspace::file_exists(app.data.path)) {
        reload_data_file(app);
    } else if (may_discard_data(app, about_current_file(resources::save_before_open, app))) {
        close_data_file(app);
        choose_and_open_data_file(app);
    }
}

void exit_application(Application& app) {
    // Nothing is asked while models run; the flag records the wish, and the question about unsaved
    // data comes with the second call.
    if (app.state.models_running) {
        app.exit_after_run = true;
    } else if (may_discard_data(app, about_current_file(resources::save_before_exit, app))) {
        platform::quit();
    }
}

} // namespace shell
