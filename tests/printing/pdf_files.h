// Printing to a PDF file, and reading it back.
#pragma once

#include <regex>

#include "driver/driver.h"
#include "harness/programs.h"
#include "resources/file_dialogs.h"
#include "support/text.h"

namespace harness {

inline void expect_pdf_file_dialog(driver::Desktop& desktop, const std::filesystem::path& file) {
    desktop.expect_dialog("Print To File", [file](driver::Dialog& dialog) {
        dialog.type(resources::file_dialog::name, file);
        dialog.ok();
    });
}

// The lines of each page that hold something, with single blanks between their words.
inline std::vector<std::vector<std::string>> pdf_pages(const std::filesystem::path& file) {
    const std::string text = run_program({.command = {"pdftotext", "-layout", file, "-"}}).out;
    std::vector<std::vector<std::string>> pages;
    for (const std::string_view page : support::split_words(text, "\f")) {
        pages.emplace_back();
        for (const std::string_view line : support::split_words(page, "\n")) {
            static const std::regex blanks("\\s+");
            pages.back().push_back(
                std::regex_replace(std::string(support::trim(line)), blanks, " "));
        }
    }
    return pages;
}

} // namespace harness
