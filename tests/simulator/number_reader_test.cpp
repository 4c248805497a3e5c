/*
 * Feeds short texts to the number reader and collects numbers until it returns none, to pin down
 * how it treats comments in braces, stray signs, separators and a long line.
 */
#include "simulator/number_reader.h"

#include <gtest/gtest.h>

namespace simulator {
namespace {

TEST(NumberReader, CommentsAndSeparators) {
    // Letters end a number without spoiling it: 0x10 reads as 0 and 10, and 1d2 as 1 and 2.
    const std::pair<std::string, std::vector<double>> cases[] = {
        {"{time step} 0.5 {next} 1.5e-3\r\n7", {0.5, 0.0015, 7}},
        {"0.5 {comes too late}\n3", {3}},
        {"{a 1\n2\nb} 3", {3}},
        {"{a} {b 2} 3", {2, 3}},
        {"1\n{never closed 2\n3", {1}},
        {"- . +x -inf +4,-.5;6.", {4, -0.5, 6}},
        {"0x10 1d2 3e", {0, 10, 1, 2, 3}},
        {std::string(145, ' ') + "123456", {123456}},
    };
    for (const auto& [text, expected] : cases) {
        NumberReader reader{.later_lines = text};
        std::vector<double> numbers;
        while (const std::optional<double> number = read_number(reader)) {
            numbers.push_back(*number);
        }
        EXPECT_EQ(numbers, expected) << text;
    }
}

} // namespace
} // namespace simulator
