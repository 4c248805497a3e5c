// A text display in its window and on paper.
#pragma once

#include "platform/window.h"
#include "plot/text/text_table.h"
#include "printing/print_job.h"

namespace plot {

// Draws the headings and the rows in view, and fits the window's scroll bars.
void draw_text_display(platform::Window& window, platform::Canvas& canvas, const TextTable& table);

// Every page has the title, the headings and its number.
printing::Document print_text_display(const printing::Paper& paper, const std::string& title,
                                      const TextTable& table);

} // namespace plot
