/*
 * Reads failure data from the console until a negative number or a full store ends the input. The
 * data type selects one of three loops, and each turns the answers into Entry values for
 * add_data_entry, which does all the writing to the store here. Clock readings take a longer way:
 * each testing period is cut at its failures into several entries. Because a time can continue an
 * unfinished element, entries must arrive in the order in which the testing took place.
 */
#include "console_modeller/data/typed_input.h"

#include "console_modeller/console/questions.h"

#include <algorithm>
#include <cmath>

namespace qolmar {
namespace {

constexpr double midnight = 2400;

// Carries one step of input for every data type; fields that do not apply stay zero, and
// add_data_entry reads those that fit each series.
struct Entry {
    double wall_clock = 0;
    double cpu = 0;
    double faults = 0;
    double length = 0;
    bool ends_in_failure = false;
};

// A time goes on the last element if that is still failure-free. False if the store is full.
bool add_data_entry(Console& console, ConsoleDataStore& store, const Entry& entry) {
    // Decided once, before the loop changes any flag, so that WC and CPU times open or continue an
    // element together. Intervals always open a new one.
    const bool opens_element = !ends_failure_free(store.series.front());
    // The limit matters only for a new element. A store with 1000 times still accepts more time if
    // the last is failure-free.
    if (opens_element && store.series.front().values.size() == most_elements) {
        report_store_full(console);
        return false;
    }
    for (Series& series : store.series) {
        if (series.kind == Kind::intervals) {
            series.values.push_back(entry.faults);
            series.lengths.push_back(entry.length);
            continue;
        }
        if (opens_element) {
            series.values.push_back(0);
        }
        // A new element starts at zero, so adding serves both cases. A failure-free 3 followed by
        // 4 that ends in a failure becomes a single element of 7.
        series.values.back() += series.kind == Kind::cpu ? entry.cpu : entry.wall_clock;
        series.fatality_flag = entry.ends_in_failure;
    }
    return true;
}

void explain_how_to_end(Console& console, const std::string& prompt) {
    show(console, {"    A RESPONSE OF NEGATIVE VALUES FOR THE PROMPT:", "     \"" + prompt + "\"",
                   "    WILL END THE PROCESSING."});
}

bool any_negative(const std::vector<double>& numbers) {
    return std::ranges::any_of(numbers, [](double number) { return number < 0; });
}

double hhmm_reading_to_units(double reading, Units units) {
    // A reading of 1345 gives 13 hours and 45 minutes, so 825 minutes.
    const double hours = std::trunc(reading / 100);
    const double minutes = reading - 100 * hours;
    return in_units(60 * hours + minutes, Units::minutes, units);
}

// A reading earlier than the one before it has passed midnight.
double time_between(double earlier, double later, Units units) {
    // Adding 2400 raises the hours by 24 and leaves the minutes alone. From 2330 to 0015 the later
    // reading becomes 2415, and 1455 less 1410 gives 45 minutes. A period can thus span midnight
    // once, but not a full day or more.
    const double on_first_days_clock = later < earlier ? later + midnight : later;
    return hhmm_reading_to_units(on_first_days_clock, units) -
           hhmm_reading_to_units(earlier, units);
}

bool accept_clock_reading(Console& console, double reading) {
    // The remainder is the minutes: 1275 is refused for its 75 minutes, 2360 for its 60, while
    // 2400 passes.
    const bool valid = reading >= 0 && reading <= midnight && std::fmod(reading, 100) < 60;
    if (!valid) {
        show(console, {"  **A TIME OF DAY IS WRITTEN HHMM, FROM 0000 TO 2400; TRY AGAIN."});
    }
    return valid;
}

double ask_failure_time(Console& console, int number) {
    for (;;) {
        const double reading =
            ask_real(console, {"     ENTER TIME OF FAILURE NUMBER" + integer_field(number) + "."});
        if (accept_clock_reading(console, reading)) {
            return reading;
        }
    }
}

// One stretch of testing, between two clock readings. False if the store is full.
bool type_testing_period(Console& console, ConsoleDataStore& store, double start, double end,
                         int failures) {
    // Cuts the period at each failure and then adds what is left. From 0900 to 1200 with failures
    // at 1000 and 1130, the stretches are 60 and 90 minutes ending in a failure, then 30 minutes
    // without one.
    const std::string associated_cpu = "     ENTER ASSOCIATED CPU EXPENDED.";
    const auto add_time_until = [&](double reading, const std::string& cpu_prompt, bool failed) {
        // Wall clock is the first series for the data types that come here, so its units apply.
        // CPU time is stored as typed.
        Entry entry{.wall_clock = time_between(start, reading, store.series.front().units),
                    .ends_in_failure = failed};
        if (store.data_type == DataType::wall_clock_and_cpu) {
            entry.cpu = ask_real(console, {cpu_prompt}, not_negative);
        }
        // `start` is captured by reference, so the next stretch begins where this one ended. It
        // must move only after the time between has been worked out, or that would be zero.
        start = reading;
        return add_data_entry(console, store, entry);
    };

    for (int done = 0; done < failures; ++done) {
        if (!add_time_until(ask_failure_time(console, done + 1), associated_cpu, true)) {
            return false;
        }
    }
    // The last failure came at the very end, or the period had no length, so no failure-free time
    // remains to be added.
    if (start == end) {
        return true;
    }
    return add_time_until(end, failures == 0 ? associated_cpu : "     ENTER LAST FAILURE-FREE CPU.",
                          false);
}

void type_clock_readings(Console& console, ConsoleDataStore& store) {
    const std::string prompt = "ENTER STARTING & ENDING TIMES; AND NUMBER OF FAILURES.";
    explain_how_to_end(console, prompt);
    for (;;) {
        const std::vector<double> typed =
            ask_numbers(console, {" ", "    " + prompt}, {any_real, any_real, any_integer});
        // Tested before the clock readings are checked; otherwise a negative time would bring a
        // complaint instead of ending the input.
        if (any_negative(typed)) {
            return;
        }
        // The first bad reading brings the complaint, and the whole line is then asked for again.
        if (!accept_clock_reading(console, typed[0]) || !accept_clock_reading(console, typed[1])) {
            continue;
        }
        if (!type_testing_period(console, store, typed[0], typed[1], static_cast<int>(typed[2]))) {
            return;
        }
    }
}

void type_cpu_times(Console& console, ConsoleDataStore& store) {
    const std::string prompt = "ENTER CPU; AND ONE IF A FAILURE HAPPENED, OR ZERO IF NOT.";
    explain_how_to_end(console, prompt);
    show(console, {""});
    for (;;) {
        const std::vector<double> typed =
            ask_numbers(console, {"    " + prompt}, {any_real, any_integer});
        if (any_negative(typed)) {
            return;
        }
        int flag = static_cast<int>(typed[1]);
        // Only the flag is asked for again and the CPU time is kept. A negative answer at this
        // point doesn't end the input; it just repeats the question.
        while (flag != 0 && flag != 1) {
            flag = ask_integer(console,
                               {"  **THE SECOND VALUE MUST BE ZERO OR ONE; RE-ENTER THAT VALUE."});
        }
        if (!add_data_entry(console, store, {.cpu = typed[0], .ends_in_failure = flag == 1})) {
            return;
        }
    }
}

void type_intervals(Console& console, ConsoleDataStore& store) {
    const std::string prompt = "ENTER FAULT COUNT AND TESTING LENGTH.";
    explain_how_to_end(console, prompt);
    show(console, {""});
    for (;;) {
        const std::vector<double> typed =
            ask_numbers(console, {"    " + prompt}, {any_real, any_real});
        // The negative test comes first, so the closing answer is not stored as an interval.
        if (any_negative(typed) ||
            !add_data_entry(console, store, {.faults = typed[0], .length = typed[1]})) {
            return;
        }
    }
}

} // namespace

void typed_data_input(Console& console, ConsoleDataStore& store) {
    if (store.data_type == DataType::intervals) {
        type_intervals(console, store);
    } else if (store.data_type == DataType::cpu) {
        // CPU times alone are typed as durations. With wall clock data, CPU is asked for inside
        // each testing period instead.
        type_cpu_times(console, store);
    } else {
        type_clock_readings(console, store);
    }
}

void report_store_full(Console& console) {
    show(console, {"  **THE NUMBER OF ENTRIES EXCEEDS THE MAXIMUM ARRAY SIZE FOR QOLMAR."});
}

} // namespace qolmar
