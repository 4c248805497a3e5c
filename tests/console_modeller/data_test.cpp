/*
 * Tests how failure data get into the program, are edited there, and are saved and restored. The
 * expected files are built with the same fixed columns that the program writes: a header of count,
 * flag and units, then one value a line. Most tests play a single session in a scratch directory,
 * where each step relies on the data that the steps before it left. Where the disk or another
 * program must interfere, the session is played in turns with an action before each.
 */
#include "console_modeller/console/fields.h"
#include "console_modeller/script.h"
#include "harness/full_disk.h"
#include "support/numbers.h"

#include <gmock/gmock.h>

namespace {

using harness::ScratchDirectory;
using script::play;
using script::play_in_turns;
using testing::HasSubstr;
using testing::StartsWith;

// Ten columns for each number, which the reader insists on: the same numbers separated by single
// blanks are refused as a header.
std::string header(int count, int flag, int units) {
    return support::format("%10d%10d%10d\n", count, flag, units);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

int count(std::string_view text, std::string_view part) {
    int found = 0;
    // The search resumes one character after the last match, so overlapping matches would count as
    // well.
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

TEST(DataFiles, WhatIsWrittenReadsBack) {
    // Every field is 15 characters wide. 9.999999999 rounds up into the next power of ten; an
    // exponent of three digits takes the place of the leading blank, or of the E when a minus sign
    // already needs that column.
    const std::pair<double, const char*> fields[] = {
        {0, " 0.00000000E+00"},        {123.45, " 0.12345000E+03"},
        {-0.00125, "-0.12500000E-02"}, {9.999999999, " 0.10000000E+02"},
        {1.5e120, "0.15000000E+121"},  {-1.5e-120, "-0.15000000-119"}};
    for (const auto& [value, text] : fields) {
        EXPECT_EQ(qolmar::long_real(value), text);
        // The tolerance is relative, so zero must read back exactly.
        EXPECT_NEAR(qolmar::read_long_real(text).value(), value, 1e-8 * std::abs(value));
    }
    // Digits without a point are taken to have eight decimals.
    EXPECT_EQ(qolmar::read_long_real("12345"), 12345e-8);
    // Blanks inside the field are skipped, d works as the exponent letter, and the field ends
    // after 15 characters, so the word behind it is not read.
    EXPECT_EQ(qolmar::read_long_real("- 1 2.5d1      ignored"), -125);
}

TEST(DataFiles, ABadStandardFileEndsTheRunAndIsNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "FILE cpu, LINE 1: THE HEADER IS MISSING"},
        {"2 1 3\n1.\n2.\n", "FILE cpu, LINE 1: THE HEADER IS NOT"},
        {header(1001, 1, 3), "FILE cpu, LINE 1: THE COUNT IS ABOVE 1000"},
        {header(2, 2, 3) + "1.\n2.\n", "FILE cpu, LINE 1: THE FATALITY FLAG"},
        {header(2, 1, 8) + "1.\n2.\n", "FILE cpu, LINE 1: THE UNITS"},
        {header(2, 1, 3) + "1.\n", "FILE cpu, LINE 3: THE FILE ENDS"},
        {header(2, 1, 3) + "1.\nnan\n", "FILE cpu, LINE 3: THE VALUE IS NOT A NUMBER"},
        {header(1, 1, 3) + "1.\n", "FILE cpu, LINE 1: THE COUNT DIFFERS"}};
    for (const auto& [text, message] : cases) {
        const ScratchDirectory directory;
        // This file is good in every case, so the message must name the other one.
        directory.write("wc", header(2, 1, 3) + "1.\n2.\n");
        directory.write("cpu", text);
        EXPECT_THAT(play(directory, {{"0;0;3;1;wc;cpu;4;0;9"}}, 1).err, HasSubstr(message));
    }
}

// A first save that fails leaves nothing, so the next one claims the name again as the first did.
// A file that took the name meanwhile is another program's: it stays, and the user names another.
TEST(DataFiles, ASaveAfterAFailedFirstOneClaimsTheNameAgain) {
    // Adds a third time to the two already stored, closes the list and saves.
    const std::string three_times = "1;2;1;3 1;-1 -1;4";
    for (const bool taken : {false, true}) {
        const ScratchDirectory directory;
        const std::string x = (directory.path / "x.dat").string();
        const std::string y = (directory.path / "y.dat").string();
        // Optional, so that one turn can fill the disk and a later one free it within the same
        // session.
        std::optional<harness::FullDisk> disk;
        const auto fill_disk = [&] { disk.emplace(0); };
        const auto free_disk = [&] {
            // The space must come back first, or the test could not write its own file.
            disk.reset();
            if (taken) {
                directory.write("x.dat", "precious");
            }
        };
        // With the name taken there are two refusals: one for the remembered name, before any is
        // typed, and one for the same name typed again. Only then is y accepted.
        const script::Step again =
            taken ? script::Step{three_times + ";" + x + ";" + y,
                                 {"FILE NAME ERROR; TRY AGAIN", "OUTPUT FILE NAME FOR CPU TBF",
                                  "FILE NAME ERROR; TRY AGAIN", "OUTPUT FILE NAME FOR CPU TBF",
                                  "THE FILE STORAGE OF   3 CPU TBF"}}
                  : script::Step{three_times, {"THE FILE STORAGE OF   3 CPU TBF"}};

        const harness::Outcome outcome = play_in_turns(
            {{fill_disk,
              {"0;0;2;0;2;1;1 1;2 1;-1 -1;4;1;" + x, {"**WRITE ERROR ON FILE " + x + " ("}}},
             {free_disk, again},
             {nullptr, {"9", {"HAS ENDED"}}}},
            1);

        EXPECT_THAT(outcome.err, HasSubstr("SOME OUTPUT IS MISSING"));
        // One prompt belongs to the first save. A free name brings no other, a taken one brings
        // two more.
        EXPECT_EQ(count(outcome.out, "OUTPUT FILE NAME FOR CPU TBF"), taken ? 3 : 1);
        if (taken) {
            EXPECT_EQ(directory.read("x.dat"), "precious");
            EXPECT_THAT(directory.read("y.dat"), StartsWith(header(3, 1, 1)));
        } else {
            EXPECT_THAT(directory.read("x.dat"), StartsWith(header(3, 1, 1)));
        }
    }
}

// Once saved, the file is the program's only while it holds what was saved: a file that another
// program wrote in its place is neither replaced nor restored.
TEST(DataFiles, AFileThatAnotherProgramWroteIsNeitherReplacedNorRestored) {
    const ScratchDirectory directory;
    const std::string x = (directory.path / "x.dat").string();
    const std::string y = (directory.path / "y.dat").string();
    // What is written here is a valid data file, so the program must notice that it is not its own
    // rather than fail to read it.
    const auto overwrite = [&] { directory.write("x.dat", header(1, 1, 1) + "9.\n"); };
    play_in_turns(
        {{nullptr, {"0;0;2;0;2;1;1 1;2 1;-1 -1;4;1;" + x, {"THE FILE STORAGE OF   2 CPU TBF"}}},
         {overwrite,
          {"4;6;8",
           {"**RESTORATION NOT POSSIBLE; FILE " + x + " WAS WRITTEN BY ANOTHER PROGRAM."}}},
         {nullptr,
          {"1;2;1;3 1;-1 -1;4;" + y + ";4;6;8;9",
           {"FILE NAME ERROR; TRY AGAIN", "OUTPUT FILE NAME FOR CPU TBF",
            "THE FILE STORAGE OF   3 CPU TBF", "THE INPUT OF   3 CPU TBF"}}}});
    // The other program's file survives both the restoration and the next save, which goes to y
    // with all three times.
    EXPECT_EQ(directory.read("x.dat"), header(1, 1, 1) + "9.\n");
    EXPECT_THAT(directory.read("y.dat"), StartsWith(header(3, 1, 1)));
}

TEST(DataFiles, AnIntervalFileWithoutUnitsMayHoldEveryPosition) {
    // A file may hold just the values in use or all 1000 positions of both columns, 2 + 998 each.
    // The second column must be found either way.
    for (const std::string& unused : {std::string(), repeated("0.\n", 998)}) {
        const ScratchDirectory directory;
        directory.write("in", header(2, 0, 0) + "3.\n4.\n" + unused + "5.\n6.\n" + unused);
        play(directory, {{"0;0;4;1;in;4;1;out;9"}});
        // Written back, the file holds the used values alone, and the units field of 0 has become
        // 1.
        EXPECT_EQ(directory.read("out"), header(2, 0, 1) + " 0.30000000E+01\n 0.40000000E+01\n"
                                                           " 0.50000000E+01\n 0.60000000E+01\n");
    }
}

TEST(DataInput, FreeFormFilesAppendWholeOrNotAtAll) {
    const ScratchDirectory directory;
    // The -99.0 ends the data, so the file contains two values and the text behind them is not
    // read.
    directory.write("two", "1, 2\n-99.0 3 remarks");
    directory.write("one", "7");
    directory.write("bad", "1\n2 x");
    directory.write("full", repeated("1 ", 1000));
    directory.write("over", repeated("1 ", 1001));
    // Joining puts the first new value onto the last old one: 1, 2 followed by 1, 2 gives 1, 3, 2.
    // The listing ends at element 3, which also shows that none of the refused files in between
    // left a value behind.
    play(directory,
         {{"0;0;3;0;1;missing;two;3;two;1;2;0", {"TRY AGAIN", "CONTAINS   2", "TRY AGAIN"}},
          {"1;1;two;bad", {"FILE bad, LINE 2: A VALUE IS NOT A NUMBER."}},
          {"1;1;two;one", {"DIFFERENT NUMBERS OF VALUES"}},
          {"1;1;full", {"THE ADDITION WILL EXCEED"}},
          {"1;1;over", {"THE NUMBER OF ENTRIES EXCEEDS"}},
          {"1;1;two;two;1;3;4;0;9",
           {"WILL BE ADDED TO THE LAST ELEMENT", "HOURS               SECONDS",
            "       2      0.30000000E+01      0.30000000E+01\n"
            "       3      0.20000000E+01      0.20000000E+01\n\n"}}});
}

// The failure at 0900 comes 30 minutes after 0830 and leaves 75 free of failures until 1015. The
// next session runs from 2350 past midnight to its failure at 0010, 20 minutes, so the second time
// is 75 + 20 = 95 and its CPU time 6 + 7 = 13. The 30 minutes up to 0040 remain as failure-free
// time. 0075 is refused, as no hour has a minute 75.
TEST(DataInput, ClockReadingsCarryFailureFreeTimeAndPassMidnight) {
    play({}, {{"0;0;3;0;2;2;1;0830 1015 1;0900;5;6", {"ENTER LAST FAILURE-FREE CPU."}},
              {"2350 0040 1;0075;0010;7;8;-1 -1 -1", {"TRY AGAIN"}},
              {"3;4;0;9",
               {"       1      0.30000000E+02      0.50000000E+01\n"
                "       2      0.95000000E+02      0.13000000E+02\n"
                "       3      0.30000000E+02      0.80000000E+01      (FAILURE-FREE)\n"}}});
}

// The 4 with flag 0 is no failure and is carried into the next time, which makes the first element
// 4 + 6 = 10. Of the thousand lines that follow, 999 fill the store and the last one exceeds it.
TEST(DataInput, TypedTimesStopAtTheLimitOfTheStore) {
    play({}, {{"0;0;2;0;2;1;4 2;3;0;6 1", {"MUST BE ZERO OR ONE", "MUST BE ZERO OR ONE"}},
              {repeated("1 1;", 1000) + "3;4;0;9",
               {"ENTRIES EXCEEDS", "   1      0.10000000E+02\n", "1000      0.10000000E+01\n\n"}}});
}

TEST(DataEditing, EditsConvertsTransformsAndRestores) {
    const ScratchDirectory directory;
    directory.write("in", header(3, 1, 3) + "1.\n2.\n3.\n");
    const std::string name(80, 'n');
    // The input file's own name is refused for the output, and the name of 80 characters is used
    // in full. The transformations near the end, such as 300 - 400 = -100, touch only the data in
    // memory: after the restoration the total is again 600 + 1800 + 300 = 2700. The last 300 are
    // free of failures, hence the last failure at 2400 and only two entries.
    play(directory, {{"0;0;1;1;in;4;1;in;" + name, {"WERE STORED IN HOURS", "TRY AGAIN"}},
                     {"2;1;1 10;3;1 11;1 2;20;30", {"TRY AGAIN", "ENTER 2 ELEMENT(S) FOR DATA 1."}},
                     {"4;4 5;2;3 9;2;2 2", {"ENSURE THE TBF FATALITY FLAG", "EXCEEDS BOUNDS"}},
                     {"5;7;1", {"FOR THE PREVIOUS DATA POINT", "STORAGE OF   3 WC  TBF  ELEMENTS"}},
                     {"3;8;2;0;1", {"TRY AGAIN", "ARE STORED IN MINUTES"}},
                     {"4;1;1 -600;2;1 0;4;-400;3;0.5;7",
                      {"NEGATIVE OR ZERO", "TOO LARGE", "NEGATIVE X(I).", "3     -0.10000000E+03"}},
                     {"6;8;5;9",
                      {{"TOTAL TESTING TIME OF", 2700},
                       {"LAST FAILURE OF", 2400},
                       "  NUMBER OF ENTRIES    *                     2                   *\n"}}});
    // The edits leave 10, 30 and 5 hours, which the change of units turns into minutes. The flag
    // is 0 because the last time does not end in a failure.
    EXPECT_EQ(directory.read(name),
              header(3, 0, 2) + " 0.60000000E+03\n 0.18000000E+04\n 0.30000000E+03\n");
}

// Deleting an element without saving is undone in both columns. In the last step the two saved
// files end up with different counts, and restoring them would break the pairs, so it is refused.
TEST(DataEditing, RestoringKeepsWallClockAndCpuTimesInPairs) {
    const ScratchDirectory directory;
    directory.write("in", header(2, 1, 3) + "1.\n2.\n");
    play(directory, {{"0;0;3;1;in;in;4;1;wc;cpu"},
                     {"2;2;1 1;7;0;0;4;2;6;7;8", {"2      0.20000000E+01      0.20000000E+01"}},
                     {"2;2;1 1;7;0;1;4;1;6;8;9", {"THE SAVED WC AND CPU COUNTS DIFFER."}}});
}

// Each option that needs data must refuse in turn and lead back to the menu, and without a file
// there is nothing to restore. The file name is asked for once the first intervals, 3 + 5 = 8 in
// total, are stored.
TEST(DataEditing, AnEmptyStoreSaysSoAndGetsItsFileWithItsFirstData) {
    const ScratchDirectory directory;
    const char* const too_few = "**TOO FEW INTERVAL ELEMENTS";
    play(directory,
         {{"0;0;0;0;4;0;4;1;5;6;7;8;1;6", {too_few, too_few, too_few, too_few}},
          {"3;4;1;6;8", {"NOT APPLICABLE FOR INTERVAL DATA", "RESTORATION NOT POSSIBLE"}},
          {"1;2;3 1;5 1;-1 -1;4;late;5", {"EQUAL LENGTHS", {"TOTALING TO", 8}}},
          {"4;2;5;2;8;2;1;2 5;6;7;0;5;9", {"VARYING LENGTHS", {"RATIO OF THE PRIOR   *", 1}}}});
    EXPECT_THAT(directory.read("late"), testing::StartsWith(header(2, 0, 1)));
}

} // namespace
