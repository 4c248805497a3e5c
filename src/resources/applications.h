// The dialogs and messages around external applications.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace application_setup {
// An id has to be unique within its own dialog, not across dialogs: 107 is the file name here and
// the list in application_removal.
inline constexpr int directory = 105;
inline constexpr int file_name = 107;
inline constexpr int menu_name = 113;
} // namespace application_setup

namespace application_removal {
inline constexpr int list = 107;
inline constexpr int remove = 108;
inline constexpr int restore = 111;
} // namespace application_removal

// A const object at namespace scope is private to its file by default. These declarations,
// included by the defining file, give the dialogs external linkage.
extern const DialogResource SETUPAPP;
extern const DialogResource DEL_APP;

inline const Message application_running{
    "After exiting external application, click on OK to complete external application session.",
    "External application", MessageIcon::information};
inline const Message dos_window_open{
    "After closing DOS window, click on OK to complete the DOS session.", "DOS command window",
    MessageIcon::information};
// Takes two strings in this order: the program, then the reason. The two messages that follow take
// the reason alone.
inline const Message program_not_started{"Cannot start \"%s\":  %s.", "External application",
                                         MessageIcon::error};
inline const Message editor_not_started{
    "Cannot start a text editor:  %s.  Name one in the environment variable VISUAL or EDITOR.",
    "External application", MessageIcon::error};
inline const Message terminal_not_started{
    "Cannot start a terminal:  %s.  Name one in the environment variable TERMINAL.",
    "DOS command window", MessageIcon::error};

inline const Message too_many_applications{
    "Too many applications.  Remove an application before adding any more.", "Add application",
    MessageIcon::error};
// No icon is given, so the default in Message applies, as it does for the other setup errors
// without one.
inline const Message no_application_file{"File name was not specified.  Enter a file name.",
                                         "Application setup error"};
inline const Message unquotable_application_path{
    "The path \"%s\" holds a double quote, so it cannot be stored as a command line.  Rename the "
    "program or its folder.",
    "Application setup error"};
inline const Message application_name_in_use{
    "This application name is already in use.  Choose another name for the application.",
    "Application setup error"};
// The text spells out the permitted characters, so it must change together with the check on
// names.
inline const Message bad_application_name{
    "Enter a menu item name of letters, digits, blanks, hyphens and underscores.",
    "Application setup error"};
inline const Message no_application_selected{"Select an application to be deleted.",
                                             "Remove application error"};
// Takes the file, then the reason. It promises that nothing has changed, so it suits a failed
// write that leaves the earlier applications in force.
inline const Message applications_not_written{
    "Cannot write \"%s\":  %s.  The applications are unchanged.", "Application setup error",
    MessageIcon::error};

} // namespace resources
