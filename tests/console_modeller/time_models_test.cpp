// Estimates are those of an independent implementation; predictions were worked out from them.
#include "console_modeller/script.h"
#include "harness/data_sets.h"

#include <gmock/gmock.h>

namespace {

using harness::ntds_times;
using script::play_on_times;
using testing::HasSubstr;
using testing::Not;

TEST(TimeModels, GeometricWithItsFitAnalyses) {
    play_on_times(
        ntds_times,
        {{"8;1;0;1;1;0", {"MADE IN DAYS", "7 RETURN TO", "INFINITE NUMBER", "DATA REQUIREMENTS"}},
         {"1;0;1",
          {"ML MODEL ESTIMATES ARE:\n  (THE APPROXIMATE",
           "   PROPORTIONALITY CONSTANT  0.91715E+00 ( 0.",
           {"HAZARD RATE PARAMETER", 0.2624836},
           {"INIT. INTENSITY FUNCTION", 0.286193},
           {"CUR.  INTENSITY FUNCTION", 0.0130014}}},
         {"1;2.4;2.5;1e9;0",
          {{"MTBNF EXPECTED", 150.683}, {"MTBNF EXPECTED", 236.38}, "1000000; TRY AGAIN"}},
         {"2;0.02;0.005;0",
          {"TRY AGAIN", {"TESTING TIME", 1423.29}, {"FAILURES EXPECTED", 11.0503}}},
         {"3;100;0;0", {{"# OF FAILURES EXPECTED", 1.2321}}},
         {"2;0;3", {"LS MODEL ESTIMATES ARE:\n   PROPORTIONALITY CONSTANT  0.88759E+00\n"}},
         {"1;3;1;1", {"TRY AGAIN", {"DISTANCE IS", 0.152464}, "UPON  34 DATA", "IS NOT  SIGNIF"}},
         {"2", {{"   1       0.90000000E+01", 3.80976}, {"", 5.19024}}},
         {"3;Fit;4;Residuals;1;5;7", {"Fit", "P", "Residuals", "FAILURE"}}});
}

TEST(TimeModels, JelinskiMoranda) {
    play_on_times(
        ntds_times,
        {{"8;1;2;1;1;1;1", {{"TOTAL NUMBER OF FAULTS", 34.00297}, "(ROUNDED) NUMBER OF FAULTS"}},
         {"2", {{"CUR.  INTENSITY FUNCTION", 0.0127968}, {"PURIFICATION LEVEL", 34 / 37.84842}}},
         {"1;100;0", {{"FUTURE RELIABILITY", 0.426747}}},
         {"2;4;2;0", {"TRY AGAIN", {"MTBNF EXPECTED", 276.089}}},
         {"3;0.01;1e-9;0",
          {{"TESTING TIME", 111.449},
           {"FAILURES EXPECTED", 1.26394},
           {"FAILURES EXPECTED", 3.84842}}},
         {"4;100;0;0;3;0;7", {{"# OF FAILURES EXPECTED", 1.14799}}}});
}

// The first step allows too few iterations, to see the limit reported, and the next one fits again
// with enough. The expected time to two failures is a sum: 74.6528 is 36.9058 for the next and
// 37.7470 for the one after it.
TEST(TimeModels, LittlewoodVerrall) {
    play_on_times(
        ntds_times,
        {{"8;1;3;1;1;1;1;3;1;0;1", {"TRY AGAIN", "ITERATIONS WAS REACHED", "FINAL ML MODEL"}},
         {"1;1;1;0 1;7 1;1000000;100",
          {"TRY AGAIN",
           "TRY AGAIN",
           {"ALPHA  ", 1.941879},
           {"INIT. INTENSITY FUNCTION", 0.134011},
           {"CUR.  INTENSITY FUNCTION", 0.0259576},
           {"MTBNF", 36.9058}}},
         {"1;2;0", {{"MTBNF EXPECTED", 74.6528}}},
         {"2;0.01;0", {{"TESTING TIME", 5061.46}, {"FAILURES EXPECTED", 73.0768}}},
         {"3;100;0;0", {{"# OF FAILURES EXPECTED", 2.52609}}},
         {"1;2;0;100",
          {{"INIT. INTENSITY FUNCTION", 0.152666}, {"CUR.  INTENSITY FUNCTION", 0.0183417}}},
         {"2;100;0;0", {{"# OF FAILURES EXPECTED", 1.76064}}},
         {"2;1;3;0;7", {"LS MODEL PARAMETERS", {"BETA(0)", -16.96791}, "NEGATIVE ESTIMATE"}}});
}

// Where a time is 0 the likelihood grows without end as psi goes to 0: there is no estimate,
// from the usual start or from one typed next to the corner, in either form.
TEST(TimeModels, LittlewoodVerrallRefusesTimesThatHoldAZero) {
    const std::string refusal = "**THE DATA ARE NOT APPROPRIATE FOR THE ML MODEL.";
    // The zeros open one series and lie inside the other.
    for (const std::vector<double>& times :
         {std::vector<double>{0, 0, 8.1, 31, 0.6, 22.5, 0.9, 0.4},
          std::vector<double>{5, 6, 3, 0, 0, 0, 2, 0, 6, 1, 1, 2, 3, 7}}) {
        // Each expected text is searched for after the one before it, so the three refusals must
        // be three separate messages. Least squares must still give estimates afterwards, on the
        // same data.
        const harness::Outcome outcome = play_on_times(
            times,
            {{"8;1;3;0;1;2;0;500",
              {"INITIAL ESTIMATES TO BE USED", "ENTER MAXIMUM NUMBER OF ITERATIONS", refusal}},
             {"1;1;0;100", {refusal}},
             {"1;2;1;1e-7 1e-7;1000", {"ENTER INITIAL ESTIMATES", refusal}},
             {"2;1", {"LS MODEL ESTIMATES ARE:"}},
             {"0;3;0;7"}});
        // A refusal alone is not enough: no estimates may have been printed on the way to it.
        EXPECT_THAT(outcome.out, Not(HasSubstr("ML MODEL ESTIMATES AFTER")));
    }
}

TEST(TimeModels, LittlewoodVerrallWithoutAUsableMeanOffersNothingMore) {
    // The part that both refusals share; the line after it gives the reason, which differs between
    // the two runs.
    const std::string refusal =
        "**FUTURE PREDICTIONS ARE NOT ALLOWED  BECAUSE THE ESTIMATE FOR THE\n";
    // An alpha of one or less leaves the times between failures without a finite mean.
    const std::vector<double> heavy_tailed{1, 300, 2, 1, 5000, 3, 40, 1, 90000, 7};
    const harness::Outcome infinite = play_on_times(
        heavy_tailed, {{"8;1;3;0;1;1;1;1 1;500;3;7",
                        {{"ALPHA  ", 0.282215},
                         "   MTBNF                        INFINITY\n",
                         refusal + "  MTBNF IS INFINITE.\n  (WITH AN ALPHA OF ONE OR LESS"}}});
    // Each run must give its own reason and not the other one as well.
    EXPECT_THAT(infinite.out, Not(HasSubstr("LESS THAN ZERO")));

    // Least squares takes alpha 2 and the line of the times on i, 86.714 - 14.75 i: at i = 8 the
    // mean is below zero.
    const std::vector<double> worsening{90, 60, 30, 10, 2, 1, 1};
    // The seven times average 27.714 at i = 4, and their slope is -413 / 28 = -14.75, hence 86.714
    // at i = 0. The next failure is the eighth: 86.714 - 118 = -31.286.
    const harness::Outcome negative = play_on_times(
        worsening,
        {{"8;1;3;0;2;1;3;7",
          {{"ALPHA  ", 2}, {"MTBNF   ", -31.286}, refusal + "  MTBNF IS LESS THAN ZERO.\n"}}});
    EXPECT_THAT(negative.out, Not(HasSubstr("INFINITE")));

    // With no usable mean, neither the list of predictions nor the analyses of the fit may be
    // offered, whichever the reason.
    for (const harness::Outcome& outcome : {infinite, negative}) {
        EXPECT_THAT(outcome.out, Not(HasSubstr("THE AVAILABLE FUTURE PREDICTIONS")));
        EXPECT_THAT(outcome.out, Not(HasSubstr("ANALYSIS OF THE MODEL FIT")));
    }
}

// The figures check each other. The 0.294617 failures expected in 100 days give the reliability,
// exp(-0.294617) = 0.744817. An MTBNF of 500 is an intensity of 0.002, so options 3 and 4 must
// agree; 200 is refused, being below the current 274.521. The calendar time part works in hours,
// hence the factor of 24.
TEST(TimeModels, MusaBasicWithCalendarTime) {
    play_on_times(
        ntds_times,
        {{"8;1;4;1;1;1",
          {{"CUR.  MTBNF", 274.521}, {"FAULTS REMAINING", 0.82678}, " ( 0.0000E+00,"}},
         {"1;100;0", {{"FUTURE RELIABILITY", 0.744817}}},
         {"2;1;0", {{"MTBNF EXPECTED", 274.521}}},
         {"3;0.002;0", {{"TESTING TIME", 136.086}, {"FAILURES EXPECTED", 0.372842}}},
         {"4;200;500;0", {"TRY AGAIN", {"TESTING TIME", 136.086}, {"FAILURES EXPECTED", 0.372842}}},
         {"5;100;0;0", {{"# OF FAILURES EXPECTED", 0.294617}}},
         // With these resources the computer sets the pace throughout.
         {"1;1;1;1;1;1;2;3;1.5;1.2;0.5;4;6;8;5;0.9;1.1;0.8;12000",
          {"TRY AGAIN", {"ESTIMATED VALUE OF", 24 * 274.521}, {"HOURS TO MTBNF", 3267.3}}},
         {"0;0;0;7"}});
}

// The NHPP fit repeats the Musa basic results on these data: 34.82678 faults are the 34 found and
// 0.82678 remaining. For a reliability of 0.9 over 100 days, the expected failures must fall from
// 0.294617 to -ln 0.9 = 0.105361, which at 0.004405894 a day takes ln(2.7963) / 0.004405894 =
// 233.39 days. A reliability of 1 is refused.
TEST(TimeModels, MusaLogarithmicAndNhpp) {
    play_on_times(
        ntds_times,
        {{"8;1;5;1;1;1", {{"BETA0 PARAMETER", 11.60807}, {"CUR.  MTBNF", 225.193}}},
         {"1;100;0;2;2;0", {{"FUTURE RELIABILITY", 0.293174}, {"MTBNF EXPECTED", 330.974}}},
         {"3;0.01;0", {{"TESTING TIME", 263.865}, {"FAILURES EXPECTED", 2.99348}}},
         {"4;100;0;0;0", {{"# OF FAILURES EXPECTED", 1.22699}}},
         {"6;1;1;1", {{"PROPORTIONALITY CONSTANT", 0.004405894}, {"NUMBER OF FAULTS", 34.82678}}},
         {"1;100;0", {{"FUTURE RELIABILITY", 0.744817}}},
         {"2;1;0.9;100;0", {"TRY AGAIN", {"ADDITIONAL TESTING TIME", 233.389}}},
         {"3;0.002;0;4;100;0;0", {{"TESTING TIME", 136.086}, {"# OF FAILURES EXPECTED", 0.294617}}},
         {"1;2;5;7", {"   2       0.12000000E+02"}}});
}

TEST(TimeModels, OnlyTheMusaModelsCountFailureFreeTime) {
    std::vector<double> times = ntds_times;
    // A last stretch of 100 days lowers the Musa basic total from 34.82678 to 34.4515 and BETA0
    // from 11.60807 to 10.8729, while the NHPP total stays as it was.
    times.push_back(100);
    play_on_times(times, {{"2;5;7;8;1"},
                          {"4;0;0", {{"TOTAL NUMBER OF FAULTS", 34.4515}, "(ROUNDED)"}},
                          {"5;0;0;0", {{"BETA0 PARAMETER", 10.8729}}},
                          {"6;0;0;0;7", {{"TOTAL NUMBER OF FAULTS", 34.82678}}}});
}

// The first 20 times alone show too little growth for a fit. A refusal must lead back to the menu,
// since the models are tried one after another in a single run.
TEST(TimeModels, RefuseDataWithoutGrowth) {
    play_on_times(
        std::span(ntds_times).first(20),
        {{"8;1;2;0;1;3", {"**THE DATA ARE NOT APPROPRIATE FOR THE ML MODEL."}},
         {"4;0;5;0;6;0;7", {"FOR THE MODEL.\n", "FOR THE MODEL.\n", "FOR THE MODEL. \n"}}});
}

} // namespace
