/*
 * Turns on the reporting of failed writes, then runs the program on the standard streams.
 */
#include "console_modeller/main_program.h"
#include "support/files.h"

#include <iostream>

int main() {
    support::report_failed_writes();
    return qolmar::main_program(std::cin, std::cout, std::cerr);
}
