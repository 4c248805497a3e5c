/*
 * Each test scripts the steps of a user before opening the file dialog, then compares the returned
 * path and the process's current directory with a scratch tree. The fixture makes that tree the
 * current directory, since the dialog starts there, and restores the old one afterwards.
 */
#include "ui/file_dialog.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "harness/scratch_directory.h"
#include "resources/file_dialogs.h"

namespace {

namespace fs = std::filesystem;
namespace id = resources::file_dialog;
using testing::ElementsAre;

// The start path is recorded by a member initializer, before the constructor body moves away. The
// destructor body moves back before the scratch directory member is destroyed. The canonical top
// is needed because the dialog and current_path report paths with symbolic links resolved.
struct FileDialog : testing::Test {
    FileDialog() {
        for (const char* name : {"b.dat", "A.dat", ".hidden", "old/c.dat"}) {
            scratch.write(name, "");
        }
        fs::current_path(scratch.path);
    }
    ~FileDialog() override { fs::current_path(start); }

    // The step is registered first because choose_file returns only once the dialog has ended.
    std::optional<fs::path> choose(const ui::DialogResource& resource, driver::DialogStep step) {
        desktop.expect_dialog(resource.caption, std::move(step));
        return ui::choose_file(resource);
    }

    const fs::path start = fs::current_path();
    harness::ScratchDirectory scratch;
    const fs::path top = fs::canonical(scratch.path);
    driver::Desktop desktop;
};

TEST_F(FileDialog, BrowsesToAFileAndStartsThereNextTime) {
    const auto chosen = choose(resources::FILEOPEN, [&](driver::Dialog& dialog) {
        EXPECT_THAT(dialog->items(id::files), ElementsAre("A.dat", "b.dat"));
        EXPECT_THAT(dialog->items(id::directories), ElementsAre("..", "old"));
        dialog.select(id::files, "b.dat");
        EXPECT_EQ(dialog->text(id::name), "b.dat");

        dialog.select(id::directories, "old");
        dialog.press("Return");
        EXPECT_EQ(dialog->text(id::directory), top / "old");
        dialog.double_click(id::files, "c.dat");
    });
    EXPECT_EQ(chosen, top / "old/c.dat");
    // Choosing a file moves the process to its directory, which is where the next dialog would
    // start.
    EXPECT_EQ(fs::current_path(), top / "old");
}

TEST_F(FileDialog, TakesTypedNamesOfAnyLengthAndEntersTypedDirectories) {
    const std::string name = std::string(200, 'x') + " é.dat";
    const auto chosen = choose(resources::SAVEAS, [&](driver::Dialog& dialog) {
        desktop.expect_message("A required field");
        dialog.ok();
        dialog.type(id::name, "old");
        dialog.ok();
        // The typed path is relative to the directory just entered, so the ".." leads from old
        // back to top, and the result comes back without it.
        dialog.type(id::name, "../" + name);
        dialog.ok();
    });
    EXPECT_EQ(chosen, top / name);
}

// Names from a system that does not write them in UTF-8.
TEST_F(FileDialog, ANameThatIsNotUtf8IsChosenAsTheBytesItIs) {
    const std::string latin_1 = "caf\xe9.dat";
    const std::string folder = "d\xe9j\xe0";
    scratch.write(folder + "/" + latin_1, "");
    scratch.write(latin_1, "");
    const auto chosen = choose(resources::FILEOPEN, [&](driver::Dialog& dialog) {
        EXPECT_THAT(dialog->items(id::files), ElementsAre("A.dat", "b.dat", latin_1));
        dialog.double_click(id::directories, folder);
        EXPECT_EQ(dialog->text(id::directory), top / folder);
        dialog.select(id::files, latin_1);
        EXPECT_EQ(dialog->text(id::name), latin_1);
        dialog.ok();
    });
    EXPECT_EQ(chosen, top / folder / latin_1);
}

TEST_F(FileDialog, CancelAndAVanishedDirectoryChangeNothing) {
    const auto chosen = choose(resources::SAVE_TABLE, [&](driver::Dialog& dialog) {
        // The directory goes after the dialog has listed it, so the failure comes on entering it.
        fs::remove_all(top / "old");
        desktop.expect_message("Cannot open directory");
        dialog.double_click(id::directories, "old");
        EXPECT_EQ(dialog->text(id::directory), top);

        // This browses above top before cancelling, so an unchanged current directory shows that
        // browsing alone does not move the process.
        dialog.double_click(id::directories, "..");
        dialog.type(id::name, "results.txt");
        dialog.cancel();
    });
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(fs::current_path(), top);
}

} // namespace
