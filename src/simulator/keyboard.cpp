/*
 * Switches the terminal to single, unechoed keys, looks for a lone Esc among them, and restores
 * the settings on destruction or on a signal that ends the program. The saved settings lie in one
 * global, filled before the handlers that use it are installed. A second Keyboard alive at the
 * same time would overwrite them with the changed ones.
 */
#include "simulator/keyboard.h"

#include <csignal>
#include <poll.h>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace simulator {
namespace {

termios users_settings; // a signal handler can be given it in no other way

// A job in the background must leave the terminal alone.
bool may_use_terminal() {
    // tcgetpgrp gives -1 if standard input is no terminal; that passes here, and tcgetattr then
    // fails in the constructor.
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    return foreground <= 0 || foreground == getpgrp();
}

void restore_terminal() {
    // Asked again because the job may have moved to the background since; changing the settings
    // from there would stop the process.
    if (may_use_terminal()) {
        tcsetattr(STDIN_FILENO, TCSANOW, &users_settings);
    }
}

void restore_and_die(int signal) {
    restore_terminal();
    // With the default action back in place, raising the signal again lets the parent see which
    // signal ended the program.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Arrow and function keys send Esc too, followed by '[' or 'O'.
bool holds_lone_escape(std::string_view keys) {
    // Each position is tried: Esc [ A is an arrow key and does not count, while an Esc at the end
    // of the keys does.
    for (; !keys.empty(); keys.remove_prefix(1)) {
        if (keys.starts_with('\x1b') && !keys.starts_with("\x1b[") && !keys.starts_with("\x1bO")) {
            return true;
        }
    }
    return false;
}

} // namespace

Keyboard::Keyboard()
    : attached(may_use_terminal() && tcgetattr(STDIN_FILENO, &users_settings) == 0) {
    if (!attached) {
        return;
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        // A signal that was ignored at the start, as nohup does with SIGHUP, is set back to
        // ignored.
        if (std::signal(signal, restore_and_die) == SIG_IGN) {
            std::signal(signal, SIG_IGN);
        }
    }
    termios single_keys = users_settings;
    single_keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // One waiting byte is enough for read to return, with no timer.
    single_keys.c_cc[VMIN] = 1;
    single_keys.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &single_keys);
}

Keyboard::~Keyboard() {
    if (attached) {
        restore_terminal();
    }
}

bool escape_pressed(const Keyboard& keyboard) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // The zero timeout makes poll return at once, and read is reached only with something to
    // report. A background job must not read either, since that would stop it.
    if (!keyboard.attached || poll(&input, 1, 0) <= 0 || !may_use_terminal()) {
        return false;
    }
    char keys[256];
    const ssize_t count = read(STDIN_FILENO, keys, sizeof keys);
    return count > 0 && holds_lone_escape({keys, static_cast<std::size_t>(count)});
}

} // namespace simulator
