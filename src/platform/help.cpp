#include "platform/help.h"

#include "support/numbers.h"
#include "support/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct ContextRange {
    int first = 0;
    int last = 0;
};

// A word of a topic's name: one context number, or a range such as "2..65".
std::optional<ContextRange> contexts_named(std::string_view word) {
    const std::size_t dots = word.find("..");
    const std::optional<int> first = support::parse_integer(word.substr(0, dots));
    const std::optional<int> last =
        dots == std::string_view::npos ? first : support::parse_integer(word.substr(dots + 2));
    if (!first || !last) {
        return std::nullopt;
    }
    return ContextRange{*first, *last};
}

bool answers(const std::string& topic_name, int context) {
    for (const std::string_view word : support::split_words(topic_name, "-")) {
        const std::optional<ContextRange> range = contexts_named(word);
        if (!range || (range->first <= context && context <= range->last)) {
            return range.has_value();
        }
    }
    return false;
}

} // namespace

std::vector<fs::path> find_help_topics(const fs::path& folder, int context) {
    std::vector<fs::path> topics;
    std::error_code error;
    for (fs::directory_iterator file(folder, error), end; file != end; file.increment(error)) {
        if (file->path().extension() == ".md" && answers(file->path().stem(), context)) {
            topics.push_back(file->path());
        }
    }
    return topics;
}

std::optional<fs::path> find_help_topic(const fs::path& folder, int context) {
    std::vector<fs::path> topics = find_help_topics(folder, context);
    if (topics.empty()) {
        return std::nullopt;
    }
    return std::move(topics.front());
}

} // namespace platform
