#pragma once

// Numbers to and from text, with a decimal point whatever the user's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace support {

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// "%.*e" with the three-digit exponent of the package's files and printouts: 1.000000e+000.
std::string exponential(double value, int decimals = 6);

// "%.*f".
std::string fixed(double value, int decimals = 6);

// Takes the decimal number at the start of `text`, after any white space, and leaves the rest in
// `text`; without one, `text` stays as it is. D and d mark an exponent as E does. A number too
// large for a double is infinite, and "inf" and "nan" are read: the caller decides about those.
std::optional<double> scan_real(std::string_view& text);

// The same for a whole number that fits 64 bits.
std::optional<std::int64_t> scan_integer(std::string_view& text);

// The finite number that is all of `text` but for surrounding white space.
std::optional<double> parse_real(std::string_view text);

// The whole number that is all of `text` but for surrounding white space, if it fits an int.
std::optional<int> parse_integer(std::string_view text);

// The number that C's scanf reads with " %f" from the start of `text`: after any white space, a
// decimal or hexadecimal number, an infinity or a NaN, as in the C locale. The rest is ignored.
// The value keeps a double's range and precision.
std::optional<double> scan_as_c(std::string_view text);

} // namespace support
