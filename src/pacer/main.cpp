// pacer SECONDS [TEXT...]: waits, or writes the text a character at a time with pauses.

#include "pacer/pacing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <thread>

namespace {

int refuse(const char* message) {
    std::fputs(message, stdout);
    return EXIT_FAILURE;
}

void wait_seconds(long seconds) {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

// The bytes of one UTF-8 character go out together.
std::size_t first_character_length(std::string_view text) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    return std::find_if_not(text.begin() + 1, text.end(), continues) - text.begin();
}

bool write_paced(std::string_view text, pacer::Pace& pace) {
    while (!text.empty()) {
        const std::size_t length = first_character_length(text);
        if (std::fwrite(text.data(), 1, length, stdout) != length || std::fflush(stdout) != 0) {
            return false;
        }
        text.remove_prefix(length);
        wait_seconds(pacer::next_pause(pace));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return refuse("ERROR: You need at least one command line argument.\n");
    }
    const std::optional<double> seconds = pacer::parse_seconds(argv[1]);
    if (!seconds) {
        return refuse("ERROR: Cannot parse first argument, must be a number.\n");
    }

    const std::span texts(argv + 2, argv + argc);
    if (texts.empty()) {
        wait_seconds(static_cast<long>(std::max(*seconds, 0.0)));
    }

    pacer::Pace pace{.seconds = *seconds};
    for (const char* text : texts) {
        if (!write_paced(pacer::expand_escapes(text), pace)) {
            std::perror("ERROR: Cannot write the text");
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
