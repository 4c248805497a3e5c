/*
 * A job travels through a local CUPS server and is read back from the file the server received,
 * then a second queue refuses the same job. The server is started before anything looks for
 * printers, and the dialog's choice carries over into both prints.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/print_server.h"
#include "printing/pdf_files.h"
#include "printing/print_job.h"
#include "printing/printer_dialog.h"
#include "resources/printing.h"

namespace printing {
namespace {

using testing::ElementsAre;

// The CUPS library reads the server's address once, so this test comes first in its program.
TEST(PrintQueue, IsListedAndReceivesTheJobOrIsReportedAsRefusingIt) {
    const harness::PrintServer server;
    ASSERT_GT(server.process, 0);
    driver::Desktop desktop;
    Printers printers;
    // The handler is registered first, because the dialog opens inside the call to
    // `choose_table_printer`.
    desktop.expect_dialog("Select and Configure Printers", [](driver::Dialog& dialog) {
        EXPECT_THAT(dialog->items(resources::printer_dialog::printers),
                    ElementsAre("Laser on CUPS:", "Shut on CUPS:", "PDF on FILE:"));
        EXPECT_EQ(dialog->text(resources::printer_dialog::printers), "Laser on CUPS:");
        dialog.ok();
    });
    ASSERT_TRUE(choose_table_printer(printers));

    const Layout hello = [](const Paper& paper) {
        TextPage page(paper, paper.font);
        page.centre(1, "Hello");
        return std::vector<Document>{{page.drawing()}};
    };
    ASSERT_TRUE(print(Purpose::table, printers, hello));
    EXPECT_THAT(harness::pdf_pages(server.job_file(1)), ElementsAre(ElementsAre("Hello")));

    // The printer is set by now, since the test stops above if the choice failed.
    printers.table.printer->device = "Shut";
    desktop.expect_message("General Error.");
    EXPECT_FALSE(print(Purpose::table, printers, hello));
}

} // namespace
} // namespace printing
