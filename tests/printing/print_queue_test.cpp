#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "harness/scratch_directory.h"
#include "printing/pdf_files.h"
#include "printing/print_job.h"
#include "printing/printer_dialog.h"
#include "resources/printing.h"

namespace printing {
namespace {

using testing::ElementsAre;

// A print server of our own that keeps the files of its jobs. "Laser" takes jobs, "Shut" none.
struct PrintServer {
    PrintServer() {
        const std::string root = directory.path;
        const std::string socket = root + "/socket";
        std::filesystem::permissions(root, std::filesystem::perms{0755});
        const std::string settings =
            directory.write("cupsd.conf", "Listen " + socket +
                                              "\nPreserveJobFiles Yes\nBrowsing No\n"
                                              "<Policy default>\n<Limit All>\nOrder deny,allow\n"
                                              "</Limit>\n</Policy>\n");
        std::filesystem::create_directory(root + "/TempDir");
        std::string places = "FileDevice Yes\nServerRoot " + root + "\n";
        for (const char* key : {"RequestRoot", "CacheDir", "StateDir", "TempDir", "AccessLog",
                                "ErrorLog", "PageLog"}) {
            places += key + (" " + root + "/") + key + "\n";
        }
        const std::string files = directory.write("cups-files.conf", places);
        directory.write("printers.conf", "<DefaultPrinter Laser>\nDeviceURI file:///dev/null\n"
                                         "State Idle\nAccepting Yes\n</DefaultPrinter>\n"
                                         "<Printer Shut>\nDeviceURI file:///dev/null\n"
                                         "State Idle\nAccepting No\n</Printer>\n");
        const char* command[] = {"/usr/sbin/cupsd", "-f",   "-c", settings.c_str(), "-s",
                                 files.c_str(),     nullptr};
        posix_spawn(&process, command[0], nullptr, nullptr, const_cast<char**>(command), environ);
        for (int wait = 0; wait < 1000 && !std::filesystem::exists(socket); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        setenv("CUPS_SERVER", socket.c_str(), 1);
    }

    ~PrintServer() {
        if (process > 0) {
            kill(process, SIGTERM);
            waitpid(process, nullptr, 0);
        }
    }

    harness::ScratchDirectory directory;
    pid_t process = 0;
};

// The CUPS library reads the server's address once, so this test comes first in its program.
TEST(PrintQueue, IsListedAndReceivesTheJobOrIsReportedAsRefusingIt) {
    const PrintServer server;
    ASSERT_GT(server.process, 0);
    driver::Desktop desktop;
    Printers printers;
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
    EXPECT_THAT(harness::pdf_pages(server.directory.path / "RequestRoot/d00001-001"),
                ElementsAre(ElementsAre("Hello")));

    printers.table.printer->device = "Shut";
    desktop.expect_message("General Error.");
    EXPECT_FALSE(print(Purpose::table, printers, hello));
}

} // namespace
} // namespace printing
