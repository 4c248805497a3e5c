#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace pacer {

// The number that the argument starts with, read as C reads it, if it is finite and below 2^31.
std::optional<double> parse_seconds(std::string_view argument);

// The text with \b (blank), \e, \n and \r replaced. A backslash before any other character gives
// that character, and one at the very end stands for itself.
std::string expand_escapes(std::string_view text);

struct Pace {
    double seconds = 0;
    std::minstd_rand random; // never seeded, so every run pauses alike
};

// Whole seconds to wait after the next character. The first pause uses up the whole part of
// `seconds`; the fraction that stays is each pause's chance of one second more.
long next_pause(Pace& pace);

} // namespace pacer
