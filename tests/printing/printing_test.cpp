/*
 * Printer choice and printing are driven through their dialogs, with PDF files as output that can
 * be read back. The fixture holds the printers, which keep the settings from one step to the next,
 * and `print_two_pages` sends a plot job of two pages. Expected dialogs and messages are
 * registered before the call that brings them up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/scratch_directory.h"
#include "printing/pdf_files.h"
#include "printing/print_job.h"
#include "printing/printer_dialog.h"
#include "resources/printing.h"

namespace printing {
namespace {

namespace id = resources::printer_dialog;
using testing::ElementsAre;

constexpr const char* printer_dialog = "Select and Configure Printers";

struct Printing : testing::Test {
    bool print_two_pages() {
        return print(Purpose::plot, printers, [&](const Paper& paper) {
            // Kept so that a test can check the paper size after the job is done.
            sheet = paper.size;
            Document pages;
            for (const char* text : {"one", "two"}) {
                TextPage page(paper, paper.font);
                page.put(3, 0, text);
                pages.push_back(page.drawing());
            }
            return std::vector<Document>{pages};
        });
    }

    driver::Desktop desktop;
    harness::ScratchDirectory directory;
    // Uses `directory`, which therefore has to be declared before it.
    std::filesystem::path file = directory.path / "out.pdf";
    Printers printers{.plot = {.printer = platform::pdf_printer}};
    platform::Size sheet;
};

TEST_F(Printing, CopiesAndPageSetupHoldForTheJob) {
    desktop.expect_dialog(printer_dialog, [&](driver::Dialog& dialog) {
        dialog.type(id::copies, "2");
        // The nested dialog is registered while the outer one is being handled, before the click
        // on setup opens it.
        desktop.expect_dialog("Print Setup", [](driver::Dialog& setup) {
            setup.select(resources::page_dialog::paper, "A4");
            setup.click(resources::page_dialog::landscape);
            setup.ok();
        });
        dialog.click(id::setup);
        // The double click both picks the printer and accepts the dialog, so no ok() follows.
        dialog.double_click(id::printers, "PDF on FILE:");
    });
    ASSERT_TRUE(choose_plot_printer(printers));
    harness::expect_pdf_file_dialog(desktop, file);
    ASSERT_TRUE(print_two_pages());
    const auto one = ElementsAre("one");
    const auto two = ElementsAre("two");
    // Copies come as whole sets, not page by page.
    EXPECT_THAT(harness::pdf_pages(file), ElementsAre(one, two, one, two));
    // A4 is 297 mm wide in landscape. Less half an inch of margins, at 600 dots per inch, that is
    // (11.693 - 0.5) * 600, about 6716.
    EXPECT_NEAR(sheet.width, (297 / 25.4 - 0.5) * 600, 5);

    // The number of copies is still 2, but now it is left to the driver, so the pages are sent
    // once. The file from the first job exists, hence the question about replacing it.
    printers.plot.copies_set_in = CopiesSetIn::driver;
    harness::expect_pdf_file_dialog(desktop, file);
    desktop.expect_message("already exists", platform::Answer::yes);
    ASSERT_TRUE(print_two_pages());
    EXPECT_THAT(harness::pdf_pages(file), ElementsAre(one, two));
}

TEST_F(Printing, DialogRefusesBadNumbersAndChangesNothingOnCancel) {
    desktop.expect_dialog(printer_dialog, [&](driver::Dialog& dialog) {
        const auto refused = [&](int field, const char* text, const char* message) {
            dialog.type(field, text);
            desktop.expect_message(message);
            dialog.ok();
        };
        EXPECT_FALSE(dialog->enabled(id::first_observation));
        refused(id::copies, "0", "The number of copies  must");
        EXPECT_EQ(dialog->text(id::copies), "1");
        // Until this click the observation fields are disabled.
        dialog.click(id::selected_observations);
        // There are 30 observations, so 31 is too high. The next entry, 30, passes as first
        // observation, and it stays in its field to make 29 too low for the last one.
        refused(id::first_observation, "31", "The first observation must be an integer greater");
        refused(id::first_observation, "30", "The last observation must");
        refused(id::last_observation, "29", "equal to or less than the last");
        dialog.cancel();
    });
    EXPECT_FALSE(choose_data_printer(printers, 30));
    EXPECT_FALSE(printers.data.printer);
    EXPECT_EQ(printers.data.observations, ObservationRange::modelling_range);
}

TEST_F(Printing, CancelledJobPrintsNothingAndSaysSoOnce) {
    harness::expect_pdf_file_dialog(desktop, file);
    desktop.expect_dialog("Plot Printing In Progress",
                          [](driver::Dialog& dialog) { dialog.cancel(); });
    desktop.expect_message("Print job cancelled from TRELK.");
    EXPECT_FALSE(print_two_pages());
    // A cancelled job must not leave a partly written file behind.
    EXPECT_TRUE(directory.names().empty());
    EXPECT_EQ(desktop.messages().at(0).caption, "Print plot error");
}

TEST_F(Printing, ReportsAFileThatCannotBeWrittenAndAPrinterThatHasGone) {
    // Ordinary files cannot be created in /proc, not even by root, so this fails whoever runs the
    // test.
    harness::expect_pdf_file_dialog(desktop, "/proc/out.pdf");
    desktop.expect_message("Cannot write \"/proc/out.pdf\"");
    EXPECT_FALSE(print_two_pages());

    printers.plot.printer = platform::Printer{"no-such-queue", "CUPS:"};
    desktop.expect_message("\"no-such-queue\" is not available");
    EXPECT_FALSE(print_two_pages());
}

} // namespace
} // namespace printing
