// Estimates are those of an independent implementation; predictions were worked out from them.
#include "console_modeller/script.h"
#include "harness/data_sets.h"

#include <gtest/gtest.h>

namespace {

using harness::tandem_counts;
using script::play_on_counts;

TEST(CountModels, BrooksMotley) {
    play_on_counts(
        tandem_counts,
        {{"8;1;1;1;1;1;1;0", {"LAMDA(I)"}},
         {"1;0;1.5;1;100",
          {{"TOTAL NUMBER OF FAULTS", 101},
           "TRY AGAIN",
           "THE BINOMIAL MODEL ESTIMATES",
           {"DETECTING FAULTS", 0.1075186},
           {"FAULTS REMAINING", 10.9536}}},
         {"1;2;1;2;0.5;52;0", {{"# OF FAULTS EXPECTED", 2.22881}, {"FAULTS EXPECTED", 0.707449}}},
         {"2;5;1;1;0;0", {{"# OF PERIODS EXPECTED", 6}}},
         {"2;1;0.1;99;110;1;100;0",
          {"TRY AGAIN", "THE POISSON  MODEL", {"TOTAL NUMBER OF FAULTS", 111.0229}}},
         {"3;1;1;2;5;6", {"BASED ON BINOMIAL", {"0.16000000E+02", 110.9536 * 0.1075186}}}});
}

// The first period found 16 faults, so 17 is refused as the number found before the second. With
// half of the program tested each time, the estimated total is twice that of the Poisson model on
// the whole program.
TEST(CountModels, BrooksMotleyOnAFractionOfTheProgram) {
    // The half that is tested holds what the whole program did before.
    std::string coverage = "0.5;0.5 17";
    double found = 0;
    for (const double count : std::span(tandem_counts).first(19)) {
        // The running sum grows inside the call, so each period is given the faults of all the
        // periods before it.
        coverage += ";0.5 " + std::to_string(found += count);
    }
    play_on_counts(
        tandem_counts,
        {{"8;1;0;0;1;" + coverage + ";2;0;1;100;0;3;0;6",
          {"AT MOST 16; TRY AGAIN", "AFTER", {"TOTAL NUMBER OF FAULTS", 2 * 111.0229}}}});
}

// The fit itself is then refused, so what counts here is that the offered values are finite and
// inside the bounds.
TEST(CountModels, BrooksMotleyOffersAStartWithinTheBoundsOfTheFit) {
    // Nothing was found in the last period, nor before in its half of the program: the mean share
    // found is infinite, and the start of q is the bound of 0.999.
    play_on_counts(std::vector<double>{10, 5, 3, 0},
                   {{"8;1;0;0;1;0.5;0.5 0;0.5 0;0.5 0;1",
                     {{"PROB. OF DETECTING FAULTS", 0.999F}, {"TOTAL NUMBER OF FAULTS", 21}}},
                    {"0;1;100;3;0;6", {"NOT APPROPRIATE FOR THE BINOMIAL MODEL"}}});
}

// The expectation is linear in the number of periods: 0.214717 * 11.0229 is 2.3668 faults for one
// and 4.73361 for two. Five faults take 2.11 periods, rounded up to 3.
TEST(CountModels, GeneralizedPoisson) {
    play_on_counts(
        tandem_counts,
        {{"8;2;1;1;1;0;1;3;1;0;100",
          {"* ALPHA CANNOT BE ESTIMATED", {"CONSTANT", 0.214717}, {"FAULTS REMAINING", 11.0229}}},
         {"1;2;0;2;5;1;0;0", {{"# OF FAULTS EXPECTED", 4.73361}, " (", {"PERIODS EXPECTED", 3}}},
         {"2;1;0;3;0;6", {"TYPE 1 ARE:\n   PROPORTIONALITY CONSTANT  0.18739E+00\n"}}});
}

// The answers after the first fit are the faults corrected in each period, never more than are
// open. Of the 16 found first, 17 cannot be corrected but 10 can; that leaves 6, and with the 11
// of the second period the limit becomes 17, so 18 is refused. The corrections add up to 99, which
// is why 109.02 in total leaves 10.02 remaining.
TEST(CountModels, GeneralizedPoissonWithVaryingLengthsAndLateCorrections) {
    const std::vector<double> counts{16, 11, 6, 21, 4, 17, 15, 3, 5, 2};
    const std::vector<double> lengths{1, 2, 1, 3, 1, 2, 3, 1, 2, 4};
    play_on_counts(counts,
                   {{"8;2;0;0;1;3;1;110;1;100;0",
                     {"TYPE 3,  AFTER", {"FAULTS REMAINING", 11.84971}, {"AND ALPHA", 0.8657955}}},
                    {"3;1;1;-1;0;5", {"WITH     6 DEGREES-"}},
                    {"2;0;1;17;10;18;14;9;15;10;12;15;8;4;2;1;2;1",
                     {"AT MOST 16; TRY AGAIN",
                      "AT MOST 17; TRY AGAIN",
                      {"TOTAL NUMBER OF FAULTS", 109.02},
                      {"FAULTS REMAINING", 10.0198}}},
                    {"1;1;0;0;3;0;6", {{"# OF FAULTS EXPECTED", 0.997594}}}},
                   lengths);
}

// The offered start is one fault above the 28 counted, with alpha exactly on the face. A search
// that never leaves the face would end at the wrong estimate.
TEST(CountModels, GeneralizedPoissonFromTheOfferedStartLeavesTheFaceAlphaZero) {
    // The face alpha = 0 holds a minimum of its own; the maximum, by a dense profile of the
    // likelihood, is at N 81.506 and alpha 1.570.
    const std::vector<double> counts{2, 8, 4, 8, 1, 3, 2, 0};
    const std::vector<double> lengths{2.87352, 2.5555,  2.8834,  3.01448,
                                      2.13057, 1.55156, 1.57582, 1.39419};
    play_on_counts(counts,
                   {{"8;2;0;0;1;3;0;100;0;3;0;6",
                     {{"TOTAL NUMBER OF FAULTS", 29},
                      {"ALPHA", 0},
                      "TYPE 3,  AFTER",
                      {"TOTAL NUMBER OF FAULTS", 81.506},
                      {"AND ALPHA", 1.570}}}},
                   lengths);
}

// Without a decline in the rate of finding faults there is no finite total to estimate, and the
// models must say so instead of printing one.
TEST(CountModels, RefuseCountsThatShowNoGrowth) {
    play_on_counts(std::vector<double>{1, 2, 4, 8, 16, 32},
                   {{"8;1;1;1;1;1;1;0", {"LAMDA(I)"}},
                    {"1;0;1;100", {"THE DATA ARE NOT APPROPRIATE FOR THE BINOMIAL MODEL."}},
                    {"2;0;1;100;3;6", {"THE DATA ARE NOT APPROPRIATE FOR THE POISSON  MODEL."}}});
    // Each count is four times its length, so the rate is constant although the counts themselves
    // go up and down.
    const std::vector<double> lengths{1, 2, 1.5, 3, 2.5, 4};
    play_on_counts(std::vector<double>{4, 8, 6, 12, 10, 16},
                   {{"8;2;0;0;1;3;1;100;1;100;3;6",
                     {"THE DATA ARE NOT APPROPRIATE  FOR THE ML MODEL, USING THE WEIGH-\n"
                      "  TING FUNCTION TYPE 3."}}},
                   lengths);
}

// Twelve of the 12.4836 remaining faults take ln(12.4836 / 0.4836) / 0.1099195 = 29.58 periods of
// full length, or 1479 of length 0.02. That is above the first limit of 1000, so a higher one is
// asked for; 1e12 is refused and 5000 accepted. The S-shaped model later reports 5000 as exceeded
// without having been given it, so both use the same limit.
TEST(CountModels, NhppAndSShapedShareTheProgramMaximum) {
    play_on_counts(
        tandem_counts,
        {{"8;3;1;1;1;1", {{"CONSTANT", 0.1099195}, {"FAULTS REMAINING", 12.4836}}},
         {"1;2;0", {{"# OF FAULTS EXPECTED", 2.46367}}},
         {"2;0.02;12;1;1e12;5000;12;0;0",
          {{"PERIODS EXCEEDS", 1000}, "TRY AGAIN", "PERIODS EXPECTED     0.14790E+04"}},
         {"2;0;3", {{"TOTAL NUMBER OF FAULTS", 118.3824}}},
         {"1;1;1;-1;1;60;0;5",
          {{"STATISTIC  IS", 22.5073}, "WITH    17 DEGREES-", "CANNOT BE CALCULATED"}},
         {"5;1;1;1", {{"CONSTANT", 0.284956}, {"FAULTS REMAINING", 2.295}}},
         {"1;2;0;3;2;0", {{"# OF FAULTS EXPECTED", 0.886567}, {"FAILURE IN PERIOD", 0.412068}}},
         {"2;1;1;0;2;1e-6;1;0;0;0;0;6", {{"# OF PERIODS EXPECTED", 3}, {"EXCEEDS", 5000}}}});
}

// Alpha / beta is 12.36414 / 0.1099195 = 112.4836, which less the 100 faults found leaves 12.4836,
// as for the NHPP model. Five more take 4.65526 periods, but 13 are more than remain, so no
// prediction can be made. Treatment 2 from period 8 skips the 54 faults of the first seven
// periods: 49.1968 less the other 46 leaves 3.1968.
TEST(CountModels, Schneidewind) {
    play_on_counts(
        tandem_counts,
        {{"8;4;1;1;1;1;1;9 8;8 20;0", {"TRY AGAIN", {"\n     8", 0.2102829}, {"", 10.345246}}},
         {"1", {{"BETA  ", 0.1099195}, {"ALPHA", 12.36414}, {"FAULTS REMAINING", 12.4836}}},
         {"1;2;0;2;5;13;0;0",
          {{"# OF FAULTS EXPECTED", 2.46367}, {"PERIODS EXPECTED", 4.65526}, "CANNOT BE MADE"}},
         {"2;20;8;0",
          {"TRY AGAIN",
           {"NUMBER OF FAULTS", 49.1968},
           {"SKIPPED", 54},
           {"THROUGH", 7},
           {"FAULTS REMAINING", 3.1968}}},
         {"3;1", {"NOT APPROPRIATE FOR THE TREATMENT NUMBER 3 MODEL."}},
         {"4;1;3;2;2;5", {"TRY AGAIN", {"SHIFTED BY", 7}, "   1       0.40000000E+01"}},
         {"4;0;0;0;3;4;0;4;1;2;5;6",
          {{"SHIFTED BY", 2}, "   1       0.27000000E+02", "   2       0.60000000E+01"}}});
}

} // namespace
