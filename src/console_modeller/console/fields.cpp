/*
 * Turns text and numbers into padded fields, and reads a real number back from the start of a
 * line. The number fields share one right-aligning helper, while text is padded on the right. A
 * finite real passes through the exponent form first, and the reader undoes that form, including
 * the variant that drops its letter.
 */
#include "console_modeller/console/fields.h"

#include "support/numbers.h"
#include "support/text.h"

#include <cmath>

namespace qolmar {
namespace {

std::string right_aligned(const std::string& text, int width) {
    return support::format("%*s", width, text.c_str());
}

bool continues_utf8_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string exponent_form(double value, int digits) {
    // d.dddde+xxx is 0.ddddd times ten to the xxx + 1.
    std::string scientific = support::exponential(std::abs(value), digits - 1);
    // 123.45 with 5 digits arrives as 1.2345e+02. Without its point it is 12345e+02, so the
    // exponent's sign sits at `digits` + 1, and the result is 0.12345E+03.
    scientific.erase(1, 1);
    const int exponent = value == 0 ? 0 : std::stoi(scientific.substr(digits + 1)) + 1;

    // A minus sign and a three-digit exponent leave no column for the letter.
    const bool has_letter = value >= 0 || std::abs(exponent) < 100;
    return (value < 0 ? "-0." : "0.") + scientific.substr(0, digits) + (has_letter ? "E" : "") +
           support::format("%+03d", exponent);
}

} // namespace

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string text_field(std::string_view text, std::size_t width) {
    std::string field;
    for (const char byte : text) {
        // Only a byte that starts a character uses up width, so the cut never falls inside a
        // multi-byte character.
        if (!continues_utf8_character(byte)) {
            if (width == 0) {
                break;
            }
            --width;
        }
        field += byte;
    }
    return field + blanks(width);
}

std::string integer_field(std::int64_t value, int width) {
    return right_aligned(std::to_string(value), width);
}

std::string real_field(double value, int digits) {
    const int width = digits + 7;
    if (std::isnan(value)) {
        return right_aligned("UNDEFINED", width);
    }
    if (std::isinf(value)) {
        return right_aligned(value < 0 ? "-INFINITY" : "INFINITY", width);
    }
    return right_aligned(exponent_form(value, digits), width);
}

std::optional<double> read_long_real(std::string_view line) {
    std::string number;
    for (const std::string_view piece : support::split_words(line.substr(0, 15))) {
        number += piece;
    }

    // The search skips the first character, which may be the number's own sign. In -0.12345678-100
    // the second minus starts the exponent, which then becomes E-100.
    const std::size_t mantissa_end = number.find_first_of("EeDd+-", 1);
    std::string mantissa = number.substr(0, mantissa_end);
    std::string exponent = number.substr(mantissa.size());
    if (exponent.starts_with('+') || exponent.starts_with('-')) {
        exponent = "E" + exponent;
    }

    const std::size_t first_digit = mantissa.find_first_of("0123456789");
    if (first_digit != std::string::npos && mantissa.find('.') == std::string::npos) {
        // Eight zeros guarantee enough digits for the point: 123 becomes 00000000123, then
        // 000.00000123.
        mantissa.insert(first_digit, "00000000");
        mantissa.insert(mantissa.size() - 8, ".");
    }
    return support::parse_real(mantissa + exponent);
}

} // namespace qolmar
