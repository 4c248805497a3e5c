/*
 * Splits sample command lines into words and compares the results with the expected lists.
 */
#include "support/text.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, BlanksSeparateAndDoubleQuotesHoldTogether) {
    // A quote may open inside a word, so --name="a b"c is one word, and an empty pair gives an
    // empty word. A quote left open runs to the end and keeps the last blank.
    const std::pair<std::string, Words> cases[] = {
        {"/bin/tool", {"/bin/tool"}},
        {"  /bin/tool  data.dat\t-n ", {"/bin/tool", "data.dat", "-n"}},
        {"\"/home/me/my tools/tool\" \"two  words\"", {"/home/me/my tools/tool", "two  words"}},
        {"tool --name=\"a b\"c", {"tool", "--name=a bc"}},
        {"tool \"\" x", {"tool", "", "x"}},
        {"tool \"open to the end ", {"tool", "open to the end "}},
        {"tool 'single quotes' $HOME;", {"tool", "'single", "quotes'", "$HOME;"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& [line, words] : cases) {
        EXPECT_EQ(split_command_line(line), words) << line;
    }
}

} // namespace
} // namespace support
