/*
 * Turns numbers into text and text into numbers, the same way under every user locale. The
 * charconv calls ignore the locale by themselves; the printf, strtod and scanf family is handed
 * the "C" locale instead. The scanning functions move the caller's view past what they read, and
 * only on success. The parsing functions run them on their own copy of the view, then refuse the
 * result if anything but white space is left over.
 */
#include "support/numbers.h"

#include "support/text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace support {
namespace {

// Created on first use and kept until the program ends, so callers must not free it.
locale_t c_locale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

std::string to_text(double value, std::chars_format style, int decimals) {
    // Room for the 309 digits of the largest double, a sign, a point and an exponent.
    std::string text(static_cast<std::size_t>(decimals) + 320, ' ');
    char* const end =
        std::to_chars(text.data(), text.data() + text.size(), value, style, decimals).ptr;
    return {text.data(), end};
}

// from_chars takes neither leading white space nor a plus sign.
std::string_view skip_to_number(std::string_view text) {
    // In blank text the search returns npos; the minimum turns that into the full length, which
    // leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
    // "+5" loses its sign, but "+-5" keeps it and is then refused by from_chars; without the
    // second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

// The length of an exponent such as "D-3" at the start of `text`, or 0.
std::size_t d_exponent_length(std::string_view text) {
    if (!text.starts_with('D') && !text.starts_with('d')) {
        return 0;
    }
    // The index where digits must begin: 2 in "D-3", which gives length 3, and 1 in "D3". A bare
    // "D" or "D-" has no digit there and gives 0.
    const std::size_t digits = text.size() > 1 && (text[1] == '+' || text[1] == '-') ? 2 : 1;
    const std::size_t end = std::min(text.find_first_not_of("0123456789", digits), text.size());
    return end > digits ? end : 0;
}

} // namespace

std::string format(const char* pattern, ...) {
    // Switches the calling thread only, and has to be undone before returning.
    const locale_t users_locale = uselocale(c_locale());
    std::va_list arguments;
    std::va_list arguments_again;
    va_start(arguments, pattern);
    // The first vsnprintf uses up its argument list, so a second pass needs a copy taken
    // beforehand.
    va_copy(arguments_again, arguments);

    char usual[256];
    const int length = std::max(std::vsnprintf(usual, sizeof usual, pattern, arguments), 0);
    std::string text(usual, std::min<std::size_t>(length, sizeof usual - 1));
    // A result of 300 characters leaves 255 here, and is printed again at full length. A failed
    // call counts as length 0 and gives an empty string.
    if (std::cmp_less(text.size(), length)) {
        text.resize(length);
        std::vsnprintf(text.data(), text.size() + 1, pattern, arguments_again);
    }

    va_end(arguments_again);
    va_end(arguments);
    uselocale(users_locale);
    return text;
}

std::string exponential(double value, int decimals) {
    std::string text = to_text(value, std::chars_format::scientific, decimals);
    // In "1.0e+05" the fourth character from the end is 'e', so a zero goes in before the last
    // two: "1.0e+005". With "e+100" it is the sign, and nothing changes. The finite test comes
    // first because "inf" has no fourth character.
    if (std::isfinite(value) && text[text.size() - 4] == 'e') {
        text.insert(text.size() - 2, 1, '0');
    }
    return text;
}

std::string fixed(double value, int decimals) {
    return to_text(value, std::chars_format::fixed, decimals);
}

std::optional<double> scan_real(std::string_view& text) {
    const std::string_view rest = skip_to_number(text);
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::invalid_argument) {
        return std::nullopt;
    }

    const std::string_view digits(rest.data(), end);
    // An 'e' means from_chars has already taken an exponent, and an 'n' means infinity or NaN;
    // neither may be followed by a D exponent.
    const bool may_have_exponent = digits.find_first_of("eEnN") == std::string_view::npos;
    const std::size_t exponent =
        may_have_exponent ? d_exponent_length(rest.substr(digits.size())) : 0;
    if (exponent > 0 || error == std::errc::result_out_of_range) {
        // strtod, unlike from_chars, tells overflow from underflow.
        std::string number(rest.substr(0, digits.size() + exponent));
        if (exponent > 0) {
            // strtod does not know D: "1.5D-3" becomes "1.5e-3".
            number[digits.size()] = 'e';
        }
        value = strtod_l(number.c_str(), nullptr, c_locale());
    }
    text = rest.substr(digits.size() + exponent);
    return value;
}

// Unlike in `scan_real`, a number out of range counts as no number, and `text` stays as it was.
std::optional<std::int64_t> scan_integer(std::string_view& text) {
    const std::string_view rest = skip_to_number(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    text = rest.substr(end - rest.data());
    return value;
}

std::optional<double> parse_real(std::string_view text) {
    const std::optional<double> value = scan_real(text);
    if (!value || !std::isfinite(*value) || !trim(text).empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parse_integer(std::string_view text) {
    const std::optional<std::int64_t> value = scan_integer(text);
    if (!value || !std::in_range<int>(*value) || !trim(text).empty()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// sscanf needs a terminating null, which a view does not promise, hence the copy.
std::optional<double> scan_as_c(std::string_view text) {
    // " %lf" reads the same text as " %f", into a double.
    const std::string terminated(text);
    double value = 0;
    const locale_t users_locale = uselocale(c_locale());
    const int converted = std::sscanf(terminated.c_str(), " %lf", &value);
    uselocale(users_locale);
    if (converted != 1) {
        return std::nullopt;
    }
    return value;
}

} // namespace support
