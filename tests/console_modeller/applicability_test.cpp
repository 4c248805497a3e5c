/*
 * Checks the ranking of the models' statistics, first on bare numbers and then through the
 * dialogue. Each step pairs typed answers, separated by semicolons, with texts that the program
 * must print; a text with a number beside it is compared by value. Steps of one play share a
 * session, so later ones build on the choices and results of earlier ones.
 */
#include "console_modeller/applicability/analysis.h"
#include "console_modeller/script.h"
#include "harness/data_sets.h"

#include <gmock/gmock.h>

namespace {

using harness::ntds_times;
using script::play_on_times;

TEST(Applicability, RanksEveryStatisticThatWasComputed) {
    // A missing value gets rank 0 and uses up no place, while infinity is ranked last. Of the two
    // values of 3.0 the later one comes first, so ties still get different ranks.
    EXPECT_THAT(qolmar::ranks({3.0, std::nullopt, -2.0, 0.0, 3.0, models::infinity}),
                testing::ElementsAre(4, 0, 1, 2, 3, 5));
}

// The last column is the mean of a row's ranks: MUS-B has 2, 1, 5 and 5, which makes 3.25 and
// prints as 3.2. A model without statistics, such as JAM, has rank 0 throughout.
TEST(Applicability, FullAnalysisAgreesWithAnIndependentImplementation) {
    play_on_times(ntds_times,
                  {{"7;1;1;26;34;33", {"BETWEEN ELEMENTS  17 AND  33", "TRY AGAIN", "TRY AGAIN"}},
                   {"7;1;1;0;1;1;1;1;0",
                    {"  GEO    0.47574E+02 3 0.36457E+00 3 0.17740E+01 3 0.33615E+00 3 3.0\n",
                     "  JAM    0.00000E+00 0 0.00000E+00 0 0.00000E+00 0 0.00000E+00 0 0.0\n",
                     {"LAV-L", 49.49829},
                     {" 5", 0.4852947},
                     {" 5", 1.096012},
                     {" 1", 0.2696362},
                     " 1 3.0\n",
                     {"LAV-Q", 47.75519},
                     "  MUS-B  0.47028E+02 2 0.34856E+00 1    INFINITY 5 0.43121E+00 5 3.2\n",
                     "  MUS-L  0.46550E+02 1 0.35796E+00 2 0.22073E+01 4 0.33616E+00 4 2.8\n"}}});
}

// The range from 26 to 33 leaves 33 - 26 + 1 = 8 points. The closing table collects what the
// single analyses have left; the one that was not run has rank 0 and stays out of the mean, or GEO
// could not have 1.0.
TEST(Applicability, SingleAnalysesPlotAndAccumulate) {
    const std::string geometric = ";1;1;0;0;0;0;0;0";
    play_on_times(
        ntds_times,
        {{"7;1;26;33;1;0",
          {"BASED ON   8 POINTS", {"NHPP FOR TBF DATA           STATISTIC IS", 47.02753}}},
         {"2" + geometric + ";1", {{"STATISTIC IS", 47.57427}, "CONTINUE THE PROCESSING"}},
         {"4" + geometric + ";1;1",
          {"U-PLOT FOR GEOMETRIC\n", {"DISTANCE IS", 0.3645677}, "BASED ON   8 OF  34 POINTS"}},
         {"6" + geometric + ";1", {"Y-PLOT FOR GEOMETRIC", {"DISTANCE IS", 0.3361466}}},
         {"8",
          {"  GEO    0.47574E+02 1 0.36457E+00 1 0.00000E+00 0 0.33615E+00 1 1.0\n",
           "  NPT    0.00000E+00 0"}}});
}

TEST(Applicability, AFailedFitIsNamedAndItsModelSkipped) {
    play_on_times(ntds_times,
                  {{"7;0;7;0",
                    {" **GEOMETRIC                   FAILED RFLAG  3 ON ITER.   1 (OBS.  17)",
                     "BIAS ANALYSIS.\n **GEOMETRIC                   SKIPPED BECAUSE OF PRIOR"}}});
    // Two times are too few for any range, so the analysis is refused at once.
    play_on_times(std::span(ntds_times).first(2), {{"7;1", {"RANGE MUST BE AT LEAST TWO."}}});
}

// The smaller statistic gets the better rank: 10.103 is first and 13.927 second, while GPN, not
// computed here, has rank 0.
TEST(Applicability, CountModels) {
    script::play_on_counts(
        harness::tandem_counts,
        {{"7;1;12;19;1;0;1;1",
          {"BROOKS AND MOTLEY-BIN  STATISTIC IS",
           "GENERALIZED POISSON    STATISTIC IS",
           {"NHPP FOR INT. DATA     STATISTIC IS", 13.9271},
           {"SCHNEIDEWIND MODEL     STATISTIC IS", 13.9271}}},
         {"2;1;0;0;0;0;0;1;1", {{"STATISTIC IS", 10.10344}, "CONTINUE THE PROCESSING"}},
         {"3;1;0;0;0;1;0;1",
          {"CURRENTLY WORKING", "  GPN    0.00000E+00 0\n  NPI    0.13927E+02 2\n",
           "  SSH    0.10103E+02 1\n"}}});
}

} // namespace
