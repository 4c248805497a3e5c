/*
 * Starts other programs and keeps the user's list of them in the "applications" section of the
 * profile, where the key is the menu name and the value the command line. The menu and the start
 * command both take the list from registered_applications, so that a command number leads back to
 * its entry by position. The two dialogs change the profile directly, by way of write_application.
 * After a successful start control goes to await_program, which has the data file checked for
 * changes.
 */
#include "shell/external_applications.h"

#include "platform/programs.h"
#include "resources/applications.h"
#include "resources/main_window.h"
#include "shell/file_commands.h"
#include "support/text.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

#include <algorithm>

namespace shell {
namespace {

using platform::Profile;
using platform::ProfileEntry;
using platform::show_message;
using resources::main_command::first_application;
using resources::main_command::last_application;
using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
using ui::filled;

constexpr const char* section = "applications";
// Both command numbers are in use, hence the 1 added.
constexpr std::size_t most_applications = last_application - first_application + 1;

// Without a path there is no file that the other program could have changed, so neither prompt nor
// check is needed. The prompt comes before the check, which then sees what was saved in the
// meantime.
void await_program(Application& app, const platform::Message& prompt) {
    if (!app.data.path.empty()) {
        show_message(prompt);
        reload_after_external_program(app);
    }
}

// The command line that starts this program without arguments; none when quotes cannot say so.
std::optional<std::string> command_line_of(const std::string& program) {
    // The line is split again as a trial: a path is accepted if it comes back as one word equal to
    // itself. A path with a blank, such as /opt/my tools/run, is put in quotes first; one that
    // itself contains quotes may fail the trial.
    const bool has_blank = program.find_first_of(" \t") != std::string::npos;
    std::string line = has_blank ? '"' + program + '"' : program;
    if (support::split_command_line(line) != std::vector{program}) {
        return std::nullopt;
    }
    return line;
}

// Without a command line the application is removed. A failure is reported, and the dialog stays.
bool write_application(Dialog& dialog, Profile& profile, const std::string& name,
                       const std::optional<std::string>& command_line) {
    const std::error_code error = profile.write({{section, name, command_line}});
    if (error) {
        ui::refuse(dialog, filled(resources::applications_not_written, profile.path().c_str(),
                                  error.message().c_str()));
    }
    return !error;
}

// All checks run on OK, and the first that fails decides the message. The entry is written when
// none has failed.
void SETUPAPPMSGPROC(Dialog& dialog, const DialogEvent& event, Profile& profile) {
    namespace field = resources::application_setup;
    if (event.kind != Event::accept) {
        return;
    }
    const std::string name(support::trim(dialog.text(field::menu_name)));
    const std::string file_name = dialog.text(field::file_name);
    // The two texts are joined as they stand, with no separator added. The error code is passed so
    // that a bad path does not throw; the check for a regular file below then decides.
    std::error_code ignored;
    // Absolute, because the file dialogs change the current directory.
    const auto path = std::filesystem::absolute(dialog.text(field::directory) + file_name, ignored);
    const std::optional<std::string> command_line = command_line_of(path.string());

    if (file_name.empty() || !std::filesystem::is_regular_file(path, ignored)) {
        ui::refuse(dialog, resources::no_application_file);
    } else if (!command_line) {
        ui::refuse(dialog, filled(resources::unquotable_application_path, path.c_str()));
    } else if (name.empty() || !platform::is_profile_name(name)) {
        ui::refuse_field(dialog, field::menu_name, resources::bad_application_name);
    } else if (!profile.value(section, name).value_or("").empty()) {
        // An entry with an empty value does not count as in use, so its name can be given again.
        ui::refuse(dialog, resources::application_name_in_use);
    } else {
        write_application(dialog, profile, name, *command_line);
    }
}

namespace control = resources::application_removal;

void list_applications(Dialog& dialog, const Profile& profile, bool can_restore) {
    dialog.set_items(control::list, profile.keys(section));
    dialog.enable(control::restore, can_restore);
}

// The command line is read before the entry goes, because Restore needs it. The removed entry is
// replaced only after a successful write, so a failed removal leaves the earlier one to be
// restored. There is room for one entry: a second removal displaces the first.
void remove_selected(Dialog& dialog, Profile& profile, ProfileEntry& removed) {
    if (!dialog.selection(control::list)) {
        show_message(resources::no_application_selected);
        return;
    }
    const std::string name = dialog.text(control::list);
    const std::string command_line = profile.value(section, name).value_or("");
    if (write_application(dialog, profile, name, std::nullopt)) {
        removed = {name, command_line};
        list_applications(dialog, profile, true);
        // Stays disabled until the next changed event.
        dialog.enable(control::remove, false);
    }
}

void DEL_APPMSGPROC(Dialog& dialog, const DialogEvent& event, Profile& profile,
                    ProfileEntry& removed) {
    switch (event.kind) {
    case Event::opened:
        list_applications(dialog, profile, false);
        break;
    case Event::changed:
        dialog.enable(control::remove);
        break;
    case Event::clicked:
        // A click on any other control counts as Restore, so a further button would need a branch
        // of its own. After a successful restore the button is disabled, as the entry is back in
        // the list.
        if (event.control == control::remove) {
            remove_selected(dialog, profile, removed);
        } else if (write_application(dialog, profile, removed.key, removed.value)) {
            list_applications(dialog, profile, false);
        }
        break;
    default:
        break;
    }
}

} // namespace

std::vector<ProfileEntry> registered_applications(const Profile& profile) {
    std::vector<ProfileEntry> applications = profile.entries(section);
    // Entries beyond the command numbers available are cut off at the end; they get no menu item
    // and cannot be started.
    applications.resize(std::min(applications.size(), most_applications));
    return applications;
}

platform::Menu application_menu(const Profile& profile) {
    constexpr int group_size = 13;
    platform::Menu items;
    int command = first_application;
    for (const ProfileEntry& application : registered_applications(profile)) {
        // Groups follow the command numbers, not the positions: a separator precedes each number
        // divisible by 13, so the first group can be shorter than the others.
        if (command % group_size == 0) {
            items.push_back(platform::separator());
        }
        items.push_back(platform::item(command++, application.key));
    }
    return items;
}

void start_application(Application& app, int command) {
    const std::vector<ProfileEntry> applications = registered_applications(app.profile);
    // A command below first_application wraps to a huge index and is turned away by the same test
    // as one beyond the end. The position is right only while the profile lists the same entries
    // in the same order as when the menu was made.
    const auto index = static_cast<std::size_t>(command - first_application);
    if (index >= applications.size()) {
        return;
    }
    const std::vector<std::string> words = support::split_command_line(applications[index].value);
    if (const std::error_code error = platform::start_program(words)) {
        // An empty command line gives no words, and front() must not be called then.
        const std::string program = words.empty() ? "" : words.front();
        show_message(
            filled(resources::program_not_started, program.c_str(), error.message().c_str()));
    } else {
        await_program(app, resources::application_running);
    }
}

void start_notepad(Application& app) {
    if (const std::error_code error = platform::start_text_editor()) {
        show_message(filled(resources::editor_not_started, error.message().c_str()));
    } else {
        await_program(app, resources::application_running);
    }
}

void escape_to_dos(Application& app) {
    if (const std::error_code error = platform::start_terminal()) {
        show_message(filled(resources::terminal_not_started, error.message().c_str()));
    } else {
        await_program(app, resources::dos_window_open);
    }
}

void add_application(Application& app) {
    // Equality is enough, because registered_applications never returns more than this number.
    if (registered_applications(app.profile).size() == most_applications) {
        show_message(resources::too_many_applications);
        return;
    }
    ui::run_dialog(resources::SETUPAPP, SETUPAPPMSGPROC, app.profile);
}

void remove_applications(Application& app) {
    // Lives as long as the dialog, so a removal cannot be restored once it is closed.
    ProfileEntry last_removed;
    ui::run_dialog(resources::DEL_APP, DEL_APPMSGPROC, app.profile, last_removed);
}

} // namespace shell
