/*
 * Builds empty stores and answers what other code needs to know of a series: which values are
 * observations, what failure-free time follows them, and which series the user means. Everything
 * about an unfinished last element rests on ends_failure_free: observations drops the last value
 * exactly when failure_free_time returns it, so together they account for the whole series.
 */
#include "console_modeller/data/data_store.h"

#include "console_modeller/console/questions.h"

namespace qolmar {

ConsoleDataStore make_store(DataType data_type) {
    ConsoleDataStore store{.data_type = data_type};
    // Wall clock is pushed before CPU. With both, index 0 is WC and index 1 is CPU, and
    // choose_series depends on that order.
    if (data_type == DataType::wall_clock || data_type == DataType::wall_clock_and_cpu) {
        store.series.push_back({.kind = Kind::wall_clock});
    }
    if (data_type == DataType::cpu || data_type == DataType::wall_clock_and_cpu) {
        store.series.push_back({.kind = Kind::cpu});
    }
    if (data_type == DataType::intervals) {
        store.series.push_back({.kind = Kind::intervals, .units = Units::seconds});
    }
    return store;
}

std::string kind_name(Kind kind) {
    return kind == Kind::intervals ? " INTERVAL " : " " + clock_name(kind) + " TBF  ";
}

std::string clock_name(Kind kind) {
    return kind == Kind::cpu ? "CPU" : "WC ";
}

bool ends_failure_free(const Series& series) {
    // The test for emptiness also keeps observations from subtracting one from zero and
    // failure_free_time from calling back() on an empty vector.
    return series.kind != Kind::intervals && !series.fatality_flag && !series.values.empty();
}

std::span<const double> observations(const Series& series) {
    // Times 5, 3, 2 with the flag off give a span over 5 and 3. It points into `values`, so it
    // must not be used after they grow.
    return {series.values.data(), series.values.size() - (ends_failure_free(series) ? 1 : 0)};
}

double failure_free_time(const Series& series) {
    return ends_failure_free(series) ? series.values.back() : 0;
}

bool has_enough(Console& console, const Series& series, std::size_t needed) {
    const std::size_t usable = observations(series).size();
    if (usable < needed) {
        show(console, {"  **TOO FEW" + kind_name(series.kind) + "ELEMENTS: " +
                       std::to_string(usable) + " USABLE, " + std::to_string(needed) + " NEEDED."});
    }
    return usable >= needed;
}

void set_units(Console& console, Series& series) {
    series.units = ask_units(console, {" ", "    THE AVAILABLE UNITS FOR TBF DATA PROCESSING ARE:"},
                             "    ENTER CODE NUMBER FOR THE" + kind_name(series.kind) + "DATA.");
}

int ask_one_or_two(Console& console, const Records& prompt, std::size_t indent) {
    Records indented;
    for (const std::string& record : prompt) {
        indented.push_back(blanks(indent) + record);
    }
    for (;;) {
        const int answer = ask_integer(console, indented);
        if (answer == 1 || answer == 2) {
            return answer;
        }
        show(console, {blanks(indent) + " **DATA TYPE ERROR; TRY AGAIN (AFTER THE PROMPT)."});
    }
}

Series& choose_series(Console& console, ConsoleDataStore& store, const Records& heading,
                      std::size_t indent) {
    if (store.series.size() == 1) {
        return store.series.front();
    }
    const Records prompt = heading + Records{"   ENTER ONE FOR WC TBF OR TWO FOR CPU TBF."};
    // The answer is one or two, so the index is 0 or 1; this needs a store with two series.
    return store.series[ask_one_or_two(console, prompt, indent) - 1];
}

} // namespace qolmar
