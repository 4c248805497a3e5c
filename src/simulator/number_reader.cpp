/*
 * Pulls numbers one at a time out of free-form text, line by line. The reader holds two views: the
 * unread part of the current line, which survives from one call to the next, and the lines after
 * it. Both point into the caller's text, which must outlive the reader.
 */
#include "simulator/number_reader.h"

#include "support/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace simulator {
namespace {

bool next_line(NumberReader& reader) {
    std::string_view& text = reader.later_lines;
    if (text.empty()) {
        reader.rest_of_line = {};
        return false;
    }
    reader.rest_of_line = text.substr(0, text.find('\n'));
    // The last line may lack a newline, hence the cap: with "3" left, 2 characters would be
    // removed but there is only 1.
    text.remove_prefix(std::min(reader.rest_of_line.size() + 1, text.size()));
    reader.comment_may_follow = true;
    ++reader.line;
    return true;
}

bool skip_past(std::string_view& text, char mark) {
    const std::size_t position = text.find(mark);
    if (position != std::string_view::npos) {
        text.remove_prefix(position + 1);
    }
    return position != std::string_view::npos;
}

void skip_one_comment(NumberReader& reader) {
    reader.comment_may_follow = reader.comment_may_follow && skip_past(reader.rest_of_line, '{');
    if (!reader.comment_may_follow) {
        return;
    }
    // A comment may span lines; one that is never closed swallows the rest of the text.
    while (!skip_past(reader.rest_of_line, '}') && next_line(reader)) {
    }
}

// Accepts "-.5" but not "-" or "." alone. In "3-4" the minus belongs to the second number, giving
// 3 and -4.
bool begins_number(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    if (text.starts_with('.')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

// A plus sign changes nothing, so it can pass as a separator.
std::optional<double> take_first_number(std::string_view& text) {
    while (!text.empty() && !begins_number(text)) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double ignored = 0;
    // from_chars only finds where the number ends: "2.5e3;7" yields "2.5e3" and leaves ";7".
    const std::string_view number(
        text.data(), std::from_chars(text.data(), text.data() + text.size(), ignored).ptr);
    text.remove_prefix(number.size());
    return support::parse_real(number).value_or(HUGE_VAL);
}

} // namespace

std::optional<double> read_number(NumberReader& reader) {
    do {
        skip_one_comment(reader);
        if (const std::optional<double> number = take_first_number(reader.rest_of_line)) {
            return number;
        }
    } while (next_line(reader));
    return std::nullopt;
}

} // namespace simulator
