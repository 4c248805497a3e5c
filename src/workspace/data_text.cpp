/*
 * Turns the text of a data file into records and back. Parsing goes line by line: the first line
 * that is not blank may name the unit, the first data line fixes the type, and later lines are
 * read as that type. Faults are collected in a Fields object rather than thrown, and the first one
 * of a line is reported with its number. Serializing writes the fields in the order in which
 * parsing takes them, so the two must change together.
 */
#include "workspace/data_text.h"

#include "support/numbers.h"
#include "support/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace workspace {
namespace {

using support::exponential;
using support::format;

constexpr int time_fields = 3;
constexpr int count_fields = 7;

// Takes the fields of one line in turn and remembers the first thing wrong with them.
struct Fields {
    std::vector<std::string_view> words;
    std::size_t next = 0;
    std::string fault;

    // Keeps the first fault, since later ones can follow from it: a missing severity yields an
    // empty word, which is then no whole number and, as 0, outside 1 to 9, yet the report says
    // that it is missing.
    void require(bool holds, const char* field, const char* otherwise) {
        if (!holds && fault.empty()) {
            fault = format("the %s %s", field, otherwise);
        }
    }

    std::string_view word(const char* field) {
        require(next < words.size(), field, "is missing");
        return next < words.size() ? words[next++] : std::string_view{};
    }

    int integer(const char* field) {
        const std::optional<int> value = support::parse_integer(word(field));
        require(value.has_value(), field, "is not a whole number");
        return value.value_or(0);
    }

    float real(const char* field) {
        const std::optional<double> value = support::parse_real(word(field));
        const auto stored = static_cast<float>(value.value_or(0));
        // Finiteness is tested after narrowing, so a number that fits a double but not a float is
        // refused too.
        require(value && std::isfinite(stored), field, "is not a finite number");
        return stored;
    }

    int severity() {
        const int value = integer("severity");
        require(severity_in_window(value, {}), "severity", "is not between 1 and 9");
        return value;
    }
};

// The scan takes the number off the front of this copy of the word; anything left over, as the x
// in 12x, makes it no number.
bool is_number(std::string_view word) {
    return support::scan_real(word) && word.empty();
}

// The type of data that a line holds; none when it is no data line.
std::optional<DataType> detect_data_format(const std::vector<std::string_view>& words) {
    // Counts the numbers before the first other word: "1 2.5 3" gives 3 and so times, seven or
    // more give counts, and a unit name gives 0. Words after the numbers do not matter, but
    // further numbers can turn a line of times into one of counts.
    const auto numbers = std::ranges::find_if_not(words, is_number) - words.begin();
    if (numbers >= count_fields) {
        return DataType::failure_counts;
    }
    if (numbers >= time_fields) {
        return DataType::times_between_failures;
    }
    return std::nullopt;
}

void parse_tbf_line(Fields& fields, std::vector<FailureTimeRecord>& times) {
    // A short first line makes counts look like times; the next whole line gives that away.
    fields.require(fields.words.size() < count_fields ||
                       detect_data_format(fields.words) != DataType::failure_counts,
                   "line",
                   "has the seven fields of failure counts, but the first data line has not");
    times.push_back({.number = fields.integer("failure number"),
                     .time = fields.real("time since the last failure"),
                     .severity = fields.severity()});
}

// The lines of one interval add up their failures; the last one decides the other fields.
void parse_count_line(Fields& fields, std::vector<FailureCountRecord>& counts) {
    const int number = fields.integer("interval number");
    fields.require(number > 0, "interval number", "is not greater than 0");
    if (counts.empty() || number != counts.back().number) {
        // Numbers may start anywhere above 0 but must not skip: 4, 4, 5 passes and 4, 6 does not.
        // The long long keeps the subtraction from overflowing at the smallest int.
        fields.require(counts.empty() || number - 1LL == counts.back().number, "interval number",
                       "is neither that of the line before nor the next one");
        counts.push_back({.number = number});
    }

    FailureCountRecord& interval = counts.back();
    const float failures = fields.real("number of failures");
    interval.length = fields.real("interval length");
    interval.fraction_tested = fields.real("fraction of the program tested");
    interval.last_interval_to_include = fields.integer("last interval to include");
    interval.fraction_of_cumulative_failures = fields.real("fraction of cumulative failures");
    const int severity = fields.severity();
    // A severity out of range would index past the array, so a faulty line adds nothing. The total
    // is formed anew over severities 1 to 9: lines with 2 failures at severity 1 and 3 at severity
    // 4 give 5.
    if (fields.fault.empty()) {
        interval.failures[severity] += failures;
        total_severity_window(interval, {});
        fields.require(std::isfinite(interval.failures[0]), "interval's total of failures",
                       "is not a finite number");
    }
}

// Returns what is wrong with the line, if anything.
std::string parse_data_line(std::string_view line, FailureData& data) {
    Fields fields{support::split_words(line)};
    if (record_count(data) == 0) {
        // A first data line of unknown type is read as times, so that the report can name the
        // field at fault.
        data.type = detect_data_format(fields.words).value_or(DataType::times_between_failures);
    }
    if (holds_counts(data)) {
        parse_count_line(fields, data.counts);
    } else {
        parse_tbf_line(fields, data.times);
    }
    if (fields.fault.empty() && record_count(data) > record_limit(data.type)) {
        return format("a file holds at most %d %s", record_limit(data.type),
                      holds_counts(data) ? "test intervals" : "failures");
    }
    return fields.fault;
}

TimeUnit parse_unit_line(std::string_view line) {
    const auto is_letter = [](char c) { return ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z'); };
    return unit_named({std::ranges::find_if(line, is_letter), line.end()});
}

// DOS editors end a text with Ctrl+Z.
std::string_view without_end_mark(std::string_view text) {
    // For a text of nothing but marks, find_last_not_of gives npos, and adding 1 wraps it to 0, so
    // the result is empty.
    return text.substr(0, text.find_last_not_of('\x1a') + 1);
}

std::string count_line(const FailureCountRecord& interval, float failures, int severity) {
    return format("%3d\t%s\t%s\t%s\t%d\t%s\t%d\n", interval.number, exponential(failures).c_str(),
                  exponential(interval.length).c_str(),
                  exponential(interval.fraction_tested).c_str(), interval.last_interval_to_include,
                  exponential(interval.fraction_of_cumulative_failures).c_str(), severity);
}

} // namespace

std::variant<FailureData, FormatError> parse_data_text(std::string_view text) {
    FailureData data;
    int line_number = 0;
    bool expects_unit = true;
    for (const std::string_view line : support::split_lines(without_end_mark(text))) {
        ++line_number;
        if (support::trim(line).empty()) {
            continue;
        }
        if (std::exchange(expects_unit, false) && !detect_data_format(support::split_words(line))) {
            data.unit = parse_unit_line(line);
        } else if (line_number == 1) {
            return FormatError{1, "the first line must name the time unit"};
        } else if (std::string fault = parse_data_line(line, data); !fault.empty()) {
            return FormatError{line_number, std::move(fault)};
        }
    }
    if (record_count(data) == 0) {
        return FormatError{line_number + 1, "the file ends before its first data line"};
    }
    return data;
}

std::string serialize_data_text(const FailureData& data) {
    std::string text = unit_name(data.unit) + "\n";
    for (const FailureTimeRecord& failure : data.times) {
        text += format("%3d\t%s\t%3d\n", failure.number, exponential(failure.time).c_str(),
                       failure.severity);
    }
    for (const FailureCountRecord& interval : data.counts) {
        // Parsing adds these lines up again into one interval. An interval without failures still
        // gets a line with 0, or it would vanish and leave a gap in the numbers, which parsing
        // refuses.
        for (int severity = lowest_severity; severity <= highest_severity; ++severity) {
            if (interval.failures[severity] != 0) {
                text += count_line(interval, interval.failures[severity], severity);
            }
        }
        if (interval.failures[0] == 0) {
            text += count_line(interval, 0, lowest_severity);
        }
    }
    return text;
}

} // namespace workspace
