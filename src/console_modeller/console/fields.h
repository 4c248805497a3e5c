// The fixed-width fields that screens, transcripts and files are made of. A value that is too wide
// for its field widens it rather than lose digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qolmar {

std::string blanks(std::size_t count);

// The first `width` characters of a text, filled up with blanks.
std::string text_field(std::string_view text, std::size_t width);

std::string integer_field(std::int64_t value, int width = 4);

// Exponent form with `digits` digits after "0.", as in 0.12345E+03, right-aligned in `digits` + 7
// columns. What is no finite number reads INFINITY or UNDEFINED.
std::string real_field(double value, int digits);

// The width of data and statistics: 15 columns.
inline std::string long_real(double value) {
    return real_field(value, 8);
}

// The width of estimates and predictions: 12 columns.
inline std::string short_real(double value) {
    return real_field(value, 5);
}

// Reads what `long_real` writes, and any other real notation, from the first 15 columns of a line.
// Blanks are ignored, and a number without a decimal point has eight decimals.
std::optional<double> read_long_real(std::string_view line);

} // namespace qolmar
