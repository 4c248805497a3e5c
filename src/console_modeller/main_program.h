#pragma once

#include <iosfwd>

namespace qolmar {

// A whole run of QOLMAR; returns its exit code. That is 1, with the reason in `errors`, if the run
// was cut short or something could not be written.
int main_program(std::istream& keyboard, std::ostream& screen, std::ostream& errors);

} // namespace qolmar
