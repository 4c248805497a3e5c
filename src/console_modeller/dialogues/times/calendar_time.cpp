/*
 * Asks for a test team's resources and a desired MTBNF, then prints the calendar hours needed to
 * get there. Two loops are nested: the inner one tries further MTBNF targets with the same
 * resources, and the outer one asks for all the resources again. The estimate comes from an
 * earlier fit of the same series and is converted to hours once, before either loop. The dialogue
 * only prints; it returns nothing to its caller.
 */
#include "console_modeller/dialogues/times/calendar_time.h"

#include "console_modeller/dialogues/pattern.h"
#include "models/times/musa_calendar_time.h"

namespace qolmar {
namespace {

using models::MbResources;

const Description description{
    .subject = "CALENDAR TIME COMPONENT",
    .pages = {{" ", "    THE CALENDAR TIME COMPONENT (MUSA, 1975) ASSUMES THAT:", "",
               "     1. AT ANY MOMENT ONE OF THREE RESOURCES LIMITS THE PACE OF",
               "        TESTING: THE PERSONNEL WHO IDENTIFY FAILURES, THOSE WHO",
               "        CORRECT THEM, OR THE COMPUTER. THEIR AMOUNTS ARE FIXED.",
               "     2. EACH RESOURCE IS USED UP IN PROPORTION TO THE EXECUTION",
               "        TIME AND TO THE NUMBER OF FAILURES."},
              {" ", "     3. IDENTIFICATION PERSONNEL CAN BE KEPT FULLY BUSY, AND THE",
               "        UTILIZATION OF THE COMPUTER IS CONSTANT.",
               "     4. CORRECTION PERSONNEL ARE KEPT ONLY SO BUSY THAT NO DEBUG-",
               "        GER'S ERROR QUEUE IS LIKELY TO PASS A GIVEN LENGTH. FAIL-",
               "        URES ARRIVE AT RANDOM AND ARE ASSIGNED AT RANDOM."},
              {" ", "    MODEL DATA REQUIREMENTS", "",
               "     1. THE NUMBERS OF IDENTIFICATION AND CORRECTION PERSONNEL.",
               "     2. THE NUMBER OF COMPUTER SHIFTS.",
               "     3. THE COMPUTER TIME AND THE IDENTIFICATION WORK FOR EACH",
               "        UNIT OF EXECUTION TIME.", "     4. THE COMPUTER TIME FOR EACH FAILURE."},
              {" ", "     5. THE IDENTIFICATION AND CORRECTION WORK FOR EACH FAILURE.",
               "     6. THE LONGEST ERROR QUEUE THAT A DEBUGGER SHOULD HAVE, AND",
               "        THE PROBABILITY OF STAYING WITHIN IT.",
               "     7. THE COMPUTER UTILIZATION FACTOR.",
               "     8. THE MTBNF THAT THE PROGRAM IS TO REACH."}},
    .way_out = "SKIP THE CALENDAR TIME MODEL"};

// One question and the place where its answer goes. The pointer to member lets a single loop fill
// every listed field of the resources, so another input needs another row here and no new code.
struct Input {
    double MbResources::*field;
    Allowed allowed;
    Records prompt;
};

// The rows are asked in this order, and their numbers are part of the prompt text. A row that is
// added or moved means renumbering the others, and also the prompt for the desired MTBNF, which
// continues as number 12. Head counts, shifts and queue length must be above zero, while the
// amounts of work and computer time may be zero.
const Input inputs[] = {
    {&MbResources::identification_personnel,
     positive,
     {"      1 NUMBER OF FAILURE IDENTIFICATION PERSONNEL."}},
    {&MbResources::correction_personnel,
     positive,
     {"      2 NUMBER OF FAILURE CORRECTION PERSONNEL."}},
    {&MbResources::computer_shifts,
     positive,
     {"      3 NUMBER OF COMPUTER SHIFTS (EXAMPLE - IF THE WORK WEEK IS 40",
      "        HRS. AND THE COMPUTER IS AVAILABLE 80 HRS. A WEEK, THEN EN-",
      "        TER THE NUMBER 2)."}},
    {&MbResources::computer_per_execution,
     not_negative,
     {"      4 AVERAGE  AMOUNT OF COMPUTER  (WALLCLOCK)  TIME EXPENDED PER",
      "        UNIT OF EXECUTION TIME (CPU)."}},
    {&MbResources::identification_per_execution,
     not_negative,
     {"      5 AVERAGE  AMOUNT OF  IDENTIFICATION  WORK  TIME EXPENDED PER",
      "        UNIT OF EXECUTION TIME."}},
    {&MbResources::computer_per_failure,
     not_negative,
     {"      6 AVERAGE AMOUNT OF COMPUTER TIME (HRS) EXPENDED PER FAILURE."}},
    {&MbResources::identification_per_failure,
     not_negative,
     {"      7 AVERAGE  AMOUNT OF  IDENTIFICATION WORK  (HRS) REQUIRED PER", "        FAILURE."}},
    {&MbResources::correction_per_failure,
     not_negative,
     {"      8 AVERAGE  AMOUNT OF CORRECTION WORK (HRS) REQUIRED PER FAIL-", "        URE."}},
    {&MbResources::max_queue_length,
     positive,
     {"      9 MAXIMUM ERROR QUEUE LENGTH FOR A DEBUGGER."}},
    {&MbResources::queue_probability,
     {.at_least = 0, .below = 1},
     {"     10 ASSOCIATED  PROBABILITY THAT  THE QUEUE  LENGTH  WILL BE NO",
      "        LARGER THAN VALUE JUST INPUT."}},
    {&MbResources::computer_utilisation,
     {.above = 0, .at_most = 1},
     {"     11 COMPUTER UTILIZATION FACTOR (0.LT.X.LE.1)."}}};

// Each answer is checked against the limits of its own row only; the answers are not compared with
// each other.
MbResources ask_resources(Console& console) {
    show(console, {" ", "     ENTER THE APPROPRIATE DATA AFTER EACH PROMPT"});
    MbResources resources;
    for (const Input& input : inputs) {
        resources.*input.field = ask_real(console, input.prompt, input.allowed);
    }
    return resources;
}

// The growth is taken by value because the loop writes the desired MTBNF into it. The caller's
// copy stays untouched, so each new set of resources starts from the same estimate.
void predict_hours(Console& console, models::MbGrowth growth, const MbResources& resources) {
    const Records prompt{"     12 ENTER A DESIRED MTBNF  FOR THE PROGRAM (IN HOURS AND LARGER",
                         "        THAN THE CURRENT ESTIMATED VALUE OF" +
                             short_real(growth.present_mtbnf) + ")."};
    do {
        // The limit is strict: with a present MTBNF of 4 hours, an answer of 4 is refused and 4.5
        // is accepted. The target therefore always lies ahead of the present state.
        growth.desired_mtbnf = ask_real(console, prompt, {.above = growth.present_mtbnf});
        const double hours = models::mb_calendar_time(growth, resources);
        show(console, {" ", "     ADDITIONAL HOURS TO MTBNF" + short_real(hours), ""});
    } while (ask_yes(console, {"     ENTER ONE TO USE A DIFFERENT SPECIFIED MTBNF; ELSE ZERO."}));
}

} // namespace

void calendar_time_component(Console& console, const Series& data,
                             const models::MbEstimateOutputs& estimate) {
    if (!introduce(console, description)) {
        return;
    }
    // The failure and personnel questions are worded in hours, while the series has units of its
    // own, so both mean times are converted here. The total and the number of failures are counts
    // and need no conversion. Without this step the desired MTBNF, typed in hours, would be
    // compared with a value in other units.
    const models::MbGrowth growth{
        .total_faults = estimate.total_faults.value,
        .failures = observations(data).size(),
        .initial_mtbnf = in_units(estimate.initial_mtbnf.value, data.units, Units::hours),
        .present_mtbnf = in_units(estimate.current_mtbnf, data.units, Units::hours)};
    const Records again{" ", "     ENTER ONE FOR ALL NEW CALENDAR TIME MODEL INPUTS; ELSE ZERO."};
    do {
        // The resources are asked for first, as the argument, and stay fixed while the user tries
        // one MTBNF after another.
        predict_hours(console, growth, ask_resources(console));
    } while (ask_yes(console, again));
}

} // namespace qolmar
