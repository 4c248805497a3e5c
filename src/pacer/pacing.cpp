#include "pacer/pacing.h"

#include "support/numbers.h"

#include <algorithm>
#include <cmath>

namespace pacer {
namespace {

char escaped(char letter) {
    constexpr std::string_view letters = "benr";
    constexpr std::string_view meanings = " \x1b\n\r";
    const std::size_t index = letters.find(letter);
    return index == std::string_view::npos ? letter : meanings[index];
}

} // namespace

std::optional<double> parse_seconds(std::string_view argument) {
    const std::optional<double> seconds = support::scan_as_c(argument);
    if (!seconds || !std::isfinite(*seconds) || *seconds >= 0x1p31) {
        return std::nullopt;
    }
    return seconds;
}

std::string expand_escapes(std::string_view text) {
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool is_escape = text[i] == '\\' && i + 1 < text.size();
        expanded += is_escape ? escaped(text[++i]) : text[i];
    }
    return expanded;
}

long next_pause(Pace& pace) {
    constexpr unsigned largest_draw = 32767;
    const double whole = std::floor(pace.seconds);
    pace.seconds -= whole;
    const auto draw = static_cast<double>(pace.random() % (largest_draw + 1));
    const double extra = pace.seconds * largest_draw > draw ? 1 : 0;
    return static_cast<long>(std::max(whole + extra, 0.0));
}

} // namespace pacer
