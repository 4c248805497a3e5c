/*
 * Trims, splits and compares text byte by byte, without regard to the locale. Trimming and the
 * line and word splitters return views into the caller's characters, which must outlive them; the
 * command-line splitter builds strings of its own, since it drops quotes from within words.
 */
#include "support/text.h"

#include <algorithm>

namespace support {

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(white_space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(white_space) - first + 1);
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, so the removal is capped at what is left. "a\n\nb\n"
        // gives "a", "" and "b", with no empty line after the final newline.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> split_words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // After the last word `end` is npos: substr cuts the excess length, and the next search
        // returns npos and ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

// Quotes only switch whether blanks separate, so a"b c"d is the one word ab cd, and "" is an empty
// word. An unclosed quote runs to the end of the line.
std::vector<std::string> split_command_line(std::string_view line) {
    std::vector<std::string> words;
    bool in_word = false;
    bool quoted = false;
    for (const char c : line) {
        const bool separates = !quoted && (c == ' ' || c == '\t');
        if (!separates && !in_word) {
            words.emplace_back();
        }
        in_word = !separates;
        if (c == '"') {
            quoted = !quoted;
        } else if (!separates) {
            words.back() += c;
        }
    }
    return words;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace support
