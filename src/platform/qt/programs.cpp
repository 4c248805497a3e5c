#include "platform/programs.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/qt/conversions.h"

namespace platform {
namespace {

using Command = QStringList; // a program and its arguments; empty when there is none

// A variable's words, where quotes keep blanks inside a word and nothing else is special.
Command from_environment(const char* variable) {
    return QProcess::splitCommand(qEnvironmentVariable(variable));
}

Command first_installed(const QStringList& programs) {
    for (const QString& program : programs) {
        if (!QStandardPaths::findExecutable(program).isEmpty()) {
            return {program};
        }
    }
    return {};
}

QString program_name(const Command& command) {
    return QFileInfo(command.value(0)).fileName();
}

Command terminal() {
    const Command chosen = from_environment("TERMINAL");
    return !chosen.isEmpty() ? chosen
                             : first_installed({"x-terminal-emulator", "gnome-terminal", "konsole",
                                                "xfce4-terminal", "xterm"});
}

// Why a program cannot be started. A terminal would open all the same, and hide the failure.
std::error_code obstacle(const Command& command) {
    const QString program = command.value(0);
    const QFileInfo file(program.contains('/') ? program : QStandardPaths::findExecutable(program));
    if (!file.exists()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (!file.isFile() || !file.isExecutable()) {
        return std::make_error_code(std::errc::permission_denied);
    }
    return {};
}

std::error_code start(const Command& command) {
    if (const std::error_code error = obstacle(command)) {
        return error;
    }
    QProcess process;
    process.setProgram(command.front());
    process.setArguments(command.mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached() ? std::error_code()
                                   : std::make_error_code(std::errc::executable_format_error);
}

std::error_code start_in_terminal(const Command& command) {
    const Command host = terminal();
    for (const Command& needed : {command, host}) {
        if (const std::error_code error = obstacle(needed)) {
            return error;
        }
    }
    // The option after which the terminal takes a program and its arguments word by word.
    const QString name = program_name(host);
    const char* execute = name == "gnome-terminal" ? "--" : name == "xfce4-terminal" ? "-x" : "-e";
    return start(host + Command{execute} + command);
}

bool needs_terminal(const Command& command) {
    const QStringList console_programs{"QOLMAR", "tarvind", "pacer", "editor", "vi",  "vim",
                                       "nvim",   "nano",    "pico",  "micro",  "joe", "mcedit"};
    return console_programs.contains(program_name(command));
}

std::error_code start_as_it_needs(const Command& command) {
    return needs_terminal(command) ? start_in_terminal(command) : start(command);
}

} // namespace

std::error_code start_program(const std::vector<std::string>& command) {
    Command words;
    for (const std::string& word : command) {
        words.push_back(qt::to_qt(word));
    }
    return start_as_it_needs(words);
}

std::error_code start_text_editor() {
    if (const Command visual = from_environment("VISUAL"); !visual.isEmpty()) {
        return start_as_it_needs(visual);
    }
    if (const Command editor = from_environment("EDITOR"); !editor.isEmpty()) {
        return start_in_terminal(editor);
    }
    return start_as_it_needs(
        first_installed({"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                         "featherpad", "editor", "nano", "vi"}));
}

std::error_code start_terminal() {
    return start(terminal());
}

} // namespace platform
