// Asking the user. Every answer is echoed to the history file; one that will not do is refused with
// the reason, and the question is put again.
#pragma once

#include "console_modeller/console/console.h"

#include <limits>

namespace qolmar {

// What a number must be, such as {.above = 0, .at_most = 1}. It is always finite.
struct Allowed {
    static constexpr double unlimited = std::numeric_limits<double>::infinity();

    double above = -unlimited;
    double at_least = -unlimited;
    double at_most = unlimited;
    double below = unlimited;
    bool whole = false;
    bool or_zero = false; // zero is taken too, whatever the limits
};

inline constexpr Allowed any_real{};
inline constexpr Allowed any_integer{.whole = true};
inline constexpr Allowed positive{.above = 0};
inline constexpr Allowed not_negative{.at_least = 0};

// What separates the numbers of an answer or of a free-form file.
inline constexpr std::string_view number_separators = " \t\v\f\r,";

// One number for each entry of `allowed`, from as many lines as it takes.
std::vector<double> ask_numbers(Console& console, const Records& prompt,
                                const std::vector<Allowed>& allowed);

double ask_real(Console& console, const Records& prompt, Allowed allowed = any_real);

int ask_integer(Console& console, const Records& prompt, Allowed allowed = any_integer);

// One is yes, and any other whole number is no.
bool ask_yes(Console& console, const Records& prompt);

// The first `width` characters of a line, filled up with blanks.
std::string ask_title(Console& console, const Records& prompt, std::size_t width);

// The next line as a file name, not echoed.
std::string read_file_name(Console& console);

struct Menu {
    std::string subject; // what the prompts ask for, as in "ENTER <subject>."
    int options = 0;
    Records list;                  // a heading, then the options
    std::string subject_in_list{}; // if the prompt below the list words it differently
    bool starts_page = false;      // in the history file
};

// An answer that is none of the options brings up the list. The answer to that is returned as it
// is, so a second wrong answer leaves a menu.
int choose(Console& console, const Menu& menu);

// Shows the list and asks.
int choose_from_list(Console& console, const Menu& menu);

} // namespace qolmar
