#include "console_modeller/plots/character_plots.h"
#include "console_modeller/plots/smoother.h"
#include "console_modeller/script.h"
#include "harness/full_disk.h"

#include <cmath>
#include <gmock/gmock.h>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Values = std::vector<double>;

struct Plots : testing::Test {
    std::istringstream keyboard{"1\n1\n1\n1\n"};
    std::ostringstream screen;
    qolmar::Console console{keyboard, screen};
};

TEST(Smoother, MatchesSeriesWorkedByHand) {
    // The medians and the end rule leave 3 3 3 4 5 6 7; hanning rounds off the bend.
    EXPECT_THAT(qolmar::smooth_3rssh({10, 2, 3, 4, 5, 6, 7}), ElementsAre(3, 3, 3.25, 4, 5, 6, 7));
    // Only splitting removes a peak that is two wide.
    EXPECT_THAT(qolmar::smooth_3rssh({1, 1, 1, 5, 5, 1, 1, 1}), testing::Each(1));
    // The smooth is 0 0 0 1 3 4 4 4. Of the rough, -1 and 1 in the middle, the medians leave
    // nothing.
    EXPECT_THAT(qolmar::smooth_twice(Values{0, 0, 0, 0, 4, 4, 4, 4}),
                ElementsAre(0, 0, 0, 1, 3, 4, 4, 4));
    // Hanning lifts a parabola by 0.5 but for its ends; the rough smooths to -0.5 throughout.
    EXPECT_THAT(qolmar::smooth_twice(Values{1, 4, 9, 16, 25, 36, 49}),
                ElementsAre(0.5, 4, 9, 16, 25, 36, 48.5));
}

TEST_F(Plots, TwoCurvesShareAScaleOfWholeNumbers) {
    qolmar::character_plot(console,
                           {Values{-0.5, 1, 3}, Values{1, 1, -1}, "T", "X", "TIME", "DAYS"});
    for (const char* row : {" 0.30000000E+01 !  *  ", "   TIME         !P$   ",
                            "                !*    ", "-0.10000000E+01 !  P  "}) {
        EXPECT_THAT(screen.str(), HasSubstr(std::string("\n") + row));
    }
}

TEST_F(Plots, ALongSeriesComesInSectionsOfFifty) {
    qolmar::scatter_plot(console, Values(120, 5));
    EXPECT_THAT(screen.str(), HasSubstr(" 0.60000000E+01 !"));
    EXPECT_THAT(screen.str(), HasSubstr("!" + std::string(20, '*') + std::string(30, ' ') + "\n"));
    EXPECT_THAT(screen.str(), HasSubstr("100       110       120       130       140       150\n"));
}

TEST_F(Plots, AnyValuesStayInsideTheGrid) {
    const Values wild{1.7e308, NAN, -1.7e308, INFINITY};
    qolmar::scatter_plot(console, wild);
    EXPECT_THAT(screen.str(), HasSubstr("0.17000000E+309 !*   "));
    EXPECT_THAT(screen.str(), HasSubstr("-0.17000000+309 !  * "));

    // The last point meets the diagonal in the top right corner.
    qolmar::u_y_plot(console, wild, 'U');
    EXPECT_THAT(screen.str(),
                HasSubstr("  1 !" + qolmar::blanks(14) + "U" + qolmar::blanks(44) + "$"));
}

TEST(PlotFile, HoldsDataFitAndResiduals) {
    // Halving counts fit exactly, with 32 faults in all.
    const harness::ScratchDirectory directory;
    directory.write("data", "16 1 8 1 4 1 2 1");
    script::play(directory, {{"0;plot;4;0;1;data;4;0;6;Counts;1;Lengths", {"FAULTS", "LENGTH  "}},
                             {"8;3;0;1;0;3;1;5;1;Halving;6;9", {{"TOTAL NUMBER OF FAULTS", 32}}}});
    EXPECT_THAT(directory.read("plot"),
                testing::StartsWith(" Halving" + qolmar::blanks(42) + "4\n" +
                                    " INTERVAL NUMBER     FAULT COUNT         TESTING LENGTH \n"
                                    " CHI-SQUARE STATISTIC NOT AVAILABLE\n \n \n"
                                    " VALUES FOR RAW DATA PLOT\n"
                                    "  0.16000000E+02 0.10000000E+01\n"
                                    "  0.80000000E+01 0.10000000E+01\n"
                                    "  0.40000000E+01 0.10000000E+01\n"
                                    "  0.20000000E+01 0.10000000E+01\n"
                                    " *** SAMPLE SIZE TOO SMALL TO SMOOTH ***\n"
                                    " VALUES FOR PREDICTED DATA PLOT\n"
                                    "  0.16000000E+02\n  0.80000000E+01\n"
                                    "  0.40000000E+01\n  0.20000000E+01\n"
                                    " VALUES FOR RESIDUAL DATA PLOT\n"));
}

// After its first failed write the plot file ends, and says so once: a later plot would be glued
// onto the cut record, in the middle of a number.
TEST(PlotFile, EndsAtItsFirstFailedWrite) {
    const harness::ScratchDirectory directory;
    const std::string plot = (directory.path / "p.plt").string();
    std::optional<harness::FullDisk> disk;
    const std::string fit = "1;0;1;0;3;1;5"; // Geometric ML, then the analyses
    const harness::Outcome outcome = script::play_in_turns(
        {{[&] { disk.emplace(100); },
          {"0;" + plot + ";2;0;2;1;1 1;2 1;9 1;-1 -1;4;0;8;1;" + fit + ";1;FIRST",
           {"**WRITE ERROR ON FILE " + plot + " (File too large).\n   THE PLOT FILE ENDS HERE."}}},
         {[&] { disk.reset(); }, {fit + ";7;9", {"ENTER ANALYSES OPTION", "HAS ENDED"}}}},
        1);

    EXPECT_EQ(outcome.out.find("PLOT FILE ENDS"), outcome.out.rfind("PLOT FILE ENDS"));
    EXPECT_EQ(outcome.out.find("PLACE THE PLOT"), outcome.out.rfind("PLACE THE PLOT"));
    EXPECT_THAT(outcome.err, HasSubstr("SOME OUTPUT IS MISSING"));
    const std::string written = directory.read("p.plt");
    EXPECT_EQ(written.size(), 100);
    EXPECT_THAT(written, testing::StartsWith(" FIRST "));
}

} // namespace
