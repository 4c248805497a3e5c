#include "platform/help.h"

#include "support/numbers.h"
#include "support/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool answers(const std::string& topic_name, int context) {
    for (const std::string_view word : support::split_words(topic_name, "-")) {
        const std::optional<int> number = support::parse_integer(word);
        if (!number || number == context) {
            return number.has_value();
        }
    }
    return false;
}

} // namespace

std::optional<fs::path> find_help_topic(const fs::path& folder, int context) {
    std::error_code error;
    for (fs::directory_iterator file(folder, error), end; file != end; file.increment(error)) {
        if (file->path().extension() == ".md" && answers(file->path().stem(), context)) {
            return file->path();
        }
    }
    return std::nullopt;
}

} // namespace platform
