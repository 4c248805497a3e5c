#pragma once

#include <optional>
#include <string_view>

namespace simulator {

// A position in free-form text: decimal numbers, {comments}, and anything else as separators.
struct NumberReader {
    std::string_view later_lines;
    std::string_view rest_of_line;
    int line = 0;
    bool comment_may_follow = false; // saves searching a long line once for every number
};

// The next number, infinite if it is too large; nothing at the end of the text.
// Comments come before the number of their line: a number before a '{' is never read.
std::optional<double> read_number(NumberReader& reader);

} // namespace simulator
