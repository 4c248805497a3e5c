#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

inline constexpr std::string_view white_space = " \t\n\v\f\r";

// Without the white space at either end.
std::string_view trim(std::string_view text);

// The lines without their "\n" or "\r\n". A final line end starts no further line.
std::vector<std::string_view> split_lines(std::string_view text);

// The non-empty runs of characters between separators.
std::vector<std::string_view> split_words(std::string_view text,
                                          std::string_view separators = white_space);

// A program and its arguments: blanks separate them, and double quotes hold blanks within one.
// The quotes are dropped, so "" is an empty argument; a quote left open runs to the end.
std::vector<std::string> split_command_line(std::string_view line);

// Only the ASCII letters have a case here, so the answer is the same in every locale.
bool equal_ignoring_case(std::string_view a, std::string_view b);

} // namespace support
