/*
 * Checks reading, changing and creating a settings file that falls back on a delivered text while
 * no file exists. Each test gets a fresh folder and Profile. The writing calls return an error
 * code, so a false result means success.
 */
#include "platform/profile.h"

#include <gmock/gmock.h>

#include "harness/full_disk.h"
#include "harness/scratch_directory.h"

namespace {

using platform::Profile;
using testing::ElementsAre;
using testing::StartsWith;

const std::string delivered = "; Edit with care\n[models]\nZeta=1,0,1\nNHPP (TBE)=001\nAlpha=7\n";

struct Profiles : testing::Test {
    harness::ScratchDirectory scratch;
    // Uses scratch.path, so scratch must stay declared before it.
    Profile profile{scratch.path / "trelk/TRELK.INI", delivered};
};

TEST_F(Profiles, TheDeliveredTextServesUntilThereIsAFile) {
    EXPECT_EQ(profile.value("MODELS", "zeta"), "1,0,1");
    EXPECT_EQ(profile.integer("models", "Alpha", 5), 7);
    EXPECT_EQ(profile.integer("models", "Beta", 5), 5);
    EXPECT_FALSE(profile.create_if_missing());
    EXPECT_EQ(scratch.read("trelk/TRELK.INI"), delivered);

    // Once a file exists it replaces the delivered text entirely: Zeta and Alpha are gone from the
    // entries.
    scratch.write("trelk/TRELK.INI", "[models]\r\nMine = 2\r\n");
    EXPECT_FALSE(profile.create_if_missing());
    EXPECT_THAT(profile.entries("models"), ElementsAre(platform::ProfileEntry{"Mine", "2"}));
}

TEST_F(Profiles, WritingKeepsOrderAndCommentsAndAddsAtTheEnd) {
    // A change without a value removes the key. Zeta is therefore new in the next write and goes
    // last, while NHPP (TBE) keeps its place.
    ASSERT_FALSE(profile.write({{"models", "Zeta"}, {"B/M é", "Weights", "1,2"}}));
    ASSERT_FALSE(profile.write({{"models", "Zeta", "3"}, {"models", "NHPP (TBE)", "4"}}));
    EXPECT_THAT(profile.keys("models"), ElementsAre("NHPP (TBE)", "Alpha", "Zeta"));
    EXPECT_EQ(profile.value("B/M é", "Weights"), "1,2");
    EXPECT_THAT(scratch.read("trelk/TRELK.INI"), StartsWith("; Edit with care\n"));

    // A change with only a section removes all its keys.
    ASSERT_FALSE(profile.write({{"B/M é"}}));
    EXPECT_THAT(profile.keys("B/M é"), ElementsAre());
}

TEST_F(Profiles, ARefusedOrFailedWriteChangesNothing) {
    ASSERT_FALSE(profile.create_if_missing());
    for (const char* name : {"", " x", "a=b", "[x", "x]", ";x", "#x", "a\nb"}) {
        // The removal of Alpha is valid by itself, but one bad name must stop the whole batch.
        EXPECT_EQ(profile.write({{"models", "Alpha"}, {"models", name, "1"}}),
                  std::errc::invalid_argument)
            << name;
    }
    // Written as it is, the line break would start a new section.
    EXPECT_TRUE(profile.write({{"models", "Alpha", "1\n[applications]"}}));
    {
        const harness::FullDisk full(10);
        EXPECT_TRUE(profile.write({{"models", "Alpha", "8"}}));
    }
    EXPECT_EQ(scratch.read("trelk/TRELK.INI"), delivered);
}

TEST_F(Profiles, AFileThatIsNotTextIsNotOverwritten) {
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string damaged("[a]\nb=1\0\nc=2\n", 13);
    scratch.write("trelk/TRELK.INI", damaged);
    EXPECT_TRUE(profile.write({{"a", "b", "3"}}));
    EXPECT_EQ(scratch.read("trelk/TRELK.INI"), damaged);
}

} // namespace
