// The failure data of a run.
#pragma once

#include "console_modeller/data/units.h"

#include <array>
#include <optional>
#include <span>

namespace qolmar {

inline constexpr std::size_t most_elements = 1000;

enum class DataType { not_set, wall_clock, cpu, wall_clock_and_cpu, intervals };

// "TBF" in the dialogue stands for times between failures: the first two kinds.
enum class Kind { wall_clock, cpu, intervals };

struct Series {
    Kind kind = Kind::wall_clock;
    std::vector<double> values{};  // times between failures, or fault counts
    std::vector<double> lengths{}; // intervals only: the testing length of each
    bool fatality_flag = false;    // times only: the last one ended in a failure
    Units units = Units::not_set;  // intervals have code 1, which means nothing
};

// The program's own file for one kind of data.
struct DataFile {
    std::string name;                   // empty until the user has named it
    std::optional<std::string> written; // what the last save left there; none while nothing is
};

struct ConsoleDataStore {
    DataType data_type = DataType::not_set;
    std::vector<Series> series;    // those of the data type; WC and CPU times pair up one to one
    bool make_files = false;       // keep a data file for each kind
    std::array<DataFile, 3> files; // by kind
};

// An empty store for this type of data.
ConsoleDataStore make_store(DataType data_type);

// Ten characters, with a blank at each end.
std::string kind_name(Kind kind);

// "WC " or "CPU".
std::string clock_name(Kind kind);

// Whether the last element is time without a failure, to which the next time will be added.
bool ends_failure_free(const Series& series);

// What statistics, plots and models work on: all the values but a failure-free last one.
std::span<const double> observations(const Series& series);

// The testing since the last failure.
double failure_free_time(const Series& series);

// Says so if the series has fewer than `needed` observations.
bool has_enough(Console& console, const Series& series, std::size_t needed);

// Asks for the units of a series of times.
void set_units(Console& console, Series& series);

// Asks until the answer is one or two. Prompt and complaint stand `indent` blanks further right.
int ask_one_or_two(Console& console, const Records& prompt, std::size_t indent = 0);

// The only series, or of WC and CPU times the one that the user picks below the `heading`.
Series& choose_series(Console& console, ConsoleDataStore& store, const Records& heading = {},
                      std::size_t indent = 0);

} // namespace qolmar
