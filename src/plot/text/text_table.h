// The four text displays as tables of strings, for the screen, for paper and for a file.
#pragma once

#include <string>
#include <vector>

#include "execution/finished_results.h"
#include "plot/display_kind.h"
#include "workspace/state.h"

namespace plot {

enum class Medium { screen, paper, file };

using TextRow = std::vector<std::string>;

struct TextTable {
    std::vector<int> columns{}; // where each starts, in characters
    int width = 0;              // in characters
    TextRow headings{};
    TextRow weights{}; // printed ranking details only
    std::vector<TextRow> rows{};
    int rows_per_set = 1; // a page never parts them
};

TextTable make_text_table(PlotDisplayKind kind, Medium medium,
                          const execution::FinishedResults& results,
                          const workspace::RankingWeights& weights);

// The headings, an empty line and the rows.
std::string comma_separated(const TextTable& table);

} // namespace plot
