#pragma once

namespace simulator {

// While this value lives, a terminal on standard input hands over each key at once and unechoed.
// Its settings come back when the value dies, and when a signal ends the program.
struct Keyboard {
    Keyboard();
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool attached = false;
};

// Reads the waiting keys, if any; never blocks.
bool escape_pressed(const Keyboard& keyboard);

} // namespace simulator
