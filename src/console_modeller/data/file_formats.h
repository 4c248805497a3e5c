// The two kinds of data file, to and from text.
//
// A standard file has a header of three ten-column integers (count, fatality flag, units), then
// one 15-column value a line: for intervals all the counts, then all the lengths.
// A free-form file has only numbers: times, or pairs of a count and a length.
#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// Thrown for a text that is not what it should be.
struct BadFile {
    std::size_t line = 0;
    std::string problem;
};

// "FILE name, LINE n: problem."
std::string describe(const BadFile& fault, const std::string& file_name);

std::string standard_file_text(const Series& series);

// The units of times stay `not_set` if the header does not give them.
Series parse_standard_file(std::string_view text, Kind kind);

// The values and lengths up to the end of the text or the first -99, however many they are.
Series parse_free_form_file(std::string_view text, Kind kind);

} // namespace qolmar
