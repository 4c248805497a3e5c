#include "console_modeller/main_program.h"

#include <csignal>
#include <iostream>

int main() {
    // A file that outgrows its limit is a write error to report, not the end of the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    return qolmar::main_program(std::cin, std::cout, std::cerr);
}
