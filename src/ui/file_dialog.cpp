/*
 * Lets the user walk through directories and pick or type a file name. One Browsing object lasts
 * for the whole run of a dialog: browse reads and changes it on each event, enter moves it to
 * another directory, and take_name stores the result in it on OK. choose_file hands events to
 * browse first and to the caller's `extras` after that, and returns the stored path once the
 * dialog has been accepted.
 */
#include "ui/file_dialog.h"

#include <algorithm>

#include "resources/file_dialogs.h"
#include "ui/messages.h"

namespace ui {
namespace {

namespace fs = std::filesystem;
namespace id = resources::file_dialog;

// `directory` is the one last listed with success, and `chosen` stays empty until take_name
// accepts a name. `lists_files` is false for a dialog without a file list, which show must then
// not fill.
struct Browsing {
    bool lists_files = false;
    fs::path directory;
    std::optional<fs::path> chosen;
};

struct Listing {
    std::vector<std::string> directories;
    std::vector<std::string> files;
    std::error_code error;
};

// Hidden entries are left out; they can still be reached by typing their names.
Listing list(const fs::path& directory) {
    Listing listing;
    // The root has no relative part and so gets no ".." entry.
    if (directory.has_relative_path()) {
        listing.directories.emplace_back("..");
    }
    // With an error code, a failure to open or read makes the iterator equal to `end` instead of
    // throwing, so the loop stops and `listing.error` tells the caller why.
    for (fs::directory_iterator entry(directory, listing.error), end; entry != end;
         entry.increment(listing.error)) {
        // An entry whose type cannot be determined, such as a dangling link, counts as a file.
        std::error_code unknown;
        const std::string name = entry->path().filename();
        if (!name.starts_with('.')) {
            (entry->is_directory(unknown) ? listing.directories : listing.files).push_back(name);
        }
    }
    return listing;
}

void show(Dialog& dialog, const Browsing& browsing, const Listing& listing) {
    dialog.set_text(id::directory, browsing.directory);
    dialog.set_items(id::directories, listing.directories);
    if (browsing.lists_files) {
        dialog.set_items(id::files, listing.files);
    }
}

void enter(Dialog& dialog, Browsing& browsing, const fs::path& directory) {
    Listing listing;
    // Resolves ".." and links, so "/a/b/.." becomes "/a". `browsing` changes only after both this
    // and the listing have succeeded; a refusal leaves the old directory and lists as they were.
    const fs::path target = fs::canonical(directory, listing.error);
    if (!listing.error) {
        listing = list(target);
    }
    if (listing.error) {
        refuse(dialog, filled(resources::cannot_enter_directory, directory.c_str(),
                              listing.error.message().c_str()));
        return;
    }
    browsing.directory = target;
    show(dialog, browsing, listing);
}

// The name of a directory leads there instead of ending the dialog.
void take_name(Dialog& dialog, Browsing& browsing) {
    // A typed absolute path replaces the directory, a relative one is added to it. An empty name
    // yields the directory itself, so OK then lists it again.
    const fs::path path = browsing.directory / dialog.text(id::name);
    std::error_code unknown;
    if (fs::is_directory(path, unknown)) {
        enter(dialog, browsing, path);
        // The name has been used up; if it stayed, the next OK would look for it inside the new
        // directory. Without keep_open the accepted dialog would end here.
        dialog.set_text(id::name, "");
        dialog.keep_open();
        return;
    }
    // Only the parent is resolved, since the file itself need not exist yet. A success here also
    // clears an error that is_directory left in `unknown`; on failure the path stays as it was put
    // together.
    const fs::path folder = fs::canonical(path.parent_path(), unknown);
    browsing.chosen = unknown ? path : folder / path.filename();
}

void browse(Dialog& dialog, const DialogEvent& event, Browsing& browsing) {
    if (event.kind == Event::opened) {
        show(dialog, browsing, list(browsing.directory));
    } else if (event.kind == Event::changed && event.control == id::files) {
        dialog.set_text(id::name, dialog.text(id::files));
    } else if (event.kind == Event::double_clicked && event.control == id::files) {
        // The name must be set before accept, because take_name reads it from that field.
        dialog.set_text(id::name, dialog.text(id::files));
        dialog.accept();
    } else if (event.kind == Event::double_clicked && event.control == id::directories) {
        enter(dialog, browsing, browsing.directory / dialog.text(id::directories));
    } else if (event.kind == Event::accept) {
        take_name(dialog, browsing);
    }
}

bool has_file_list(const DialogResource& resource) {
    const auto controls = platform::numbered_controls(resource.body);
    return std::any_of(controls.begin(), controls.end(),
                       [](const platform::Control* control) { return control->id == id::files; });
}

} // namespace

std::optional<fs::path> choose_file(const DialogResource& resource, const DialogProcedure& extras) {
    std::error_code gone;
    const fs::path current = fs::current_path(gone);
    // If the current directory no longer exists, browsing starts at the root.
    Browsing browsing{.lists_files = has_file_list(resource), .directory = gone ? "/" : current};

    const bool accepted = run_dialog(resource, [&](Dialog& dialog, const DialogEvent& event) {
        browse(dialog, event, browsing);
        // When an OK has led into a directory or was refused, `extras` does not see it; an
        // `accept` that arrives there comes with a chosen file.
        if (extras && !dialog.kept_open()) {
            extras(dialog, event);
        }
    });
    if (!accepted) {
        return std::nullopt;
    }
    // A failure is ignored here: the choice is still valid, and just the next dialog's starting
    // place is affected.
    fs::current_path(browsing.directory, gone);
    return browsing.chosen;
}

bool may_overwrite(const fs::path& path, const std::string& caption) {
    std::error_code unreachable;
    return !fs::exists(path, unreachable) ||
           platform::ask({resources::file_exists, caption, platform::MessageIcon::question},
                         platform::Choices::yes_no) == platform::Answer::yes;
}

} // namespace ui
