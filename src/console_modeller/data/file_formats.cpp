/*
 * Turns series into the text of a standard file, and standard or free-form text back into series.
 * Parsing splits the text into lines first, so that each fault can be thrown as a BadFile with a
 * line number counted from one. The standard path reads the header, whose count then says how many
 * lines to take as values; the free-form path collects numbers until the end mark or the end of
 * the text and sorts them into columns afterwards.
 */
#include "console_modeller/data/file_formats.h"

#include "console_modeller/console/questions.h"
#include "support/numbers.h"
#include "support/text.h"

namespace qolmar {
namespace {

using Lines = std::vector<std::string_view>;

constexpr int header_field_width = 10;
constexpr double end_of_data = -99;

struct Header {
    std::size_t count = 0;
    bool fatality_flag = false;
    Units units = Units::not_set;
};

// A blank field is zero.
int header_field(std::string_view line, std::size_t index) {
    // The minimum keeps the cut within the line. A header of 15 characters has nothing left at
    // index 2, so its units read as zero.
    line.remove_prefix(std::min(line.size(), index * header_field_width));
    const std::string_view field = support::trim(line.substr(0, header_field_width));
    const std::optional<int> value = field.empty() ? 0 : support::parse_integer(field);
    if (!value) {
        throw BadFile{1, "THE HEADER IS NOT THREE WHOLE NUMBERS OF TEN COLUMNS EACH"};
    }
    return *value;
}

Header parse_header(const Lines& lines, Kind kind) {
    if (lines.empty() || support::trim(lines.front()).empty()) {
        throw BadFile{1, "THE HEADER IS MISSING"};
    }
    // A negative count becomes zero before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const auto count = static_cast<std::size_t>(std::max(header_field(lines.front(), 0), 0));
    const int flag = header_field(lines.front(), 1);
    const int units = header_field(lines.front(), 2);

    if (count > most_elements) {
        throw BadFile{1, "THE COUNT IS ABOVE " + std::to_string(most_elements)};
    }
    if (flag != 0 && flag != 1) {
        throw BadFile{1, "THE FATALITY FLAG IS NOT ZERO OR ONE"};
    }
    // Intervals may have only code 0 or 1. The range check also ensures that the cast to Units
    // below gets a code no higher than years.
    if (units < 0 || units > (kind == Kind::intervals ? 1 : static_cast<int>(Units::years))) {
        throw BadFile{1, "THE UNITS CODE IS NOT VALID FOR THESE DATA"};
    }
    return {count, flag == 1, static_cast<Units>(units)};
}

// `count` values that follow the header and `skipped` other values.
std::vector<double> parse_values(const Lines& lines, std::size_t skipped, std::size_t count) {
    std::vector<double> values;
    for (std::size_t index = 1 + skipped; values.size() < count; ++index) {
        if (index >= lines.size()) {
            // Names the line after the last, where the next value was expected.
            throw BadFile{lines.size() + 1, "THE FILE ENDS BEFORE ALL ITS VALUES"};
        }
        const std::optional<double> value = read_long_real(lines[index]);
        if (!value) {
            throw BadFile{index + 1, "THE VALUE IS NOT A NUMBER"};
        }
        values.push_back(*value);
    }
    return values;
}

// An interval file without units may keep a line for every count that it could hold. It is known
// by having more lines than its counts and lengths need.
std::size_t lines_of_counts(const Lines& lines, const Header& header) {
    // One header line, then a count and a length for each interval: 3 intervals need 7 lines. If
    // an eighth line exists and is not blank, and the units are missing, the lengths are taken to
    // start after 1000 lines of counts.
    const std::size_t needed = 1 + 2 * header.count;
    const bool has_more = lines.size() > needed && !support::trim(lines[needed]).empty();
    return header.units == Units::not_set && has_more ? most_elements : header.count;
}

std::vector<double> parse_free_numbers(const Lines& lines) {
    std::vector<double> numbers;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        for (const std::string_view word : support::split_words(lines[index], number_separators)) {
            const std::optional<double> number = support::parse_real(word);
            if (!number) {
                throw BadFile{index + 1, "A VALUE IS NOT A NUMBER"};
            }
            numbers.push_back(*number);
            // The mark is kept in the result, so that the caller can tell it from a text that
            // simply ends. Whatever follows it is not parsed and can't cause a fault.
            if (*number == end_of_data) {
                return numbers;
            }
        }
    }
    return numbers;
}

} // namespace

std::string describe(const BadFile& fault, const std::string& file_name) {
    return "FILE " + file_name + ", LINE " + std::to_string(fault.line) + ": " + fault.problem +
           ".";
}

std::string standard_file_text(const Series& series) {
    Records lines{integer_field(series.values.size(), header_field_width) +
                  integer_field(series.fatality_flag ? 1 : 0, header_field_width) +
                  integer_field(static_cast<int>(series.units), header_field_width)};
    for (const double value : series.values) {
        lines.push_back(long_real(value));
    }
    // Times have no lengths, so this adds nothing for them.
    for (const double length : series.lengths) {
        lines.push_back(long_real(length));
    }
    return as_text(lines);
}

Series parse_standard_file(std::string_view text, Kind kind) {
    const Lines lines = support::split_lines(text);
    const Header header = parse_header(lines, kind);
    Series series{.kind = kind,
                  .values = parse_values(lines, 0, header.count),
                  .fatality_flag = header.fatality_flag,
                  .units = header.units};
    if (kind == Kind::intervals) {
        // The header's own units are needed here to find the lengths; the series gets seconds
        // afterwards, whatever the file said.
        series.lengths = parse_values(lines, lines_of_counts(lines, header), header.count);
        series.units = Units::seconds;
    }
    return series;
}

Series parse_free_form_file(std::string_view text, Kind kind) {
    const Lines lines = support::split_lines(text);
    std::vector<double> numbers = parse_free_numbers(lines);
    // Parsing stops at the first mark, so it can only be the last number.
    const bool has_end_mark = !numbers.empty() && numbers.back() == end_of_data;
    if (has_end_mark) {
        numbers.pop_back();
    }
    if (kind != Kind::intervals) {
        // The text gives neither a flag nor units, so these keep their defaults: false and
        // `not_set`.
        return {.kind = kind, .values = numbers};
    }

    // An odd number is a fault only without an end mark. From "4 10 6 -99" comes one interval, 4
    // faults in a length of 10, and the 6 is dropped.
    if (numbers.size() % 2 != 0 && !has_end_mark) {
        throw BadFile{lines.size(), "THE LAST FAULT COUNT HAS NO TESTING LENGTH"};
    }
    Series series{.kind = kind};
    // Comparing i + 1 with the size, instead of i with the size less one, also holds for an empty
    // list, where the subtraction would wrap round.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        series.values.push_back(numbers[i]);
        series.lengths.push_back(numbers[i + 1]);
    }
    return series;
}

} // namespace qolmar
