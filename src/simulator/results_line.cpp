/*
 * Formats a simulation state as one line of text and checks that its values are fit to be written.
 * One table of names and member pointers drives the heading, the lines and the check, so a column
 * added to it appears in all three. Overloads for counts and reals, picked through std::visit,
 * decide how each value is treated.
 */
#include "simulator/results_line.h"

#include "support/numbers.h"

#include <cmath>
#include <span>
#include <variant>

namespace simulator {
namespace {

using S = SimulationState;

// The type of the member pointer also sets the width and the format of the column.
struct Column {
    std::string_view name;
    std::variant<Count S::*, double S::*> field;
};

// The order here is the order of the cells in the output.
constexpr Column columns[] = {
    {"t", &S::t},       {"DU", &S::DU},         {"DU_n", &S::DU_n}, {"DU_r", &S::DU_r},
    {"DI_t", &S::DI_t}, {"DI_n", &S::DI_n},     {"DI_r", &S::DI_r}, {"DH", &S::DH},
    {"DH_n", &S::DH_n}, {"DH_r", &S::DH_r},     {"E_d", &S::E_d},   {"E_dn", &S::E_dn},
    {"E_dr", &S::E_dr}, {"D", &S::D},           {"d", &S::d},       {"CU_t", &S::CU_t},
    {"CU_n", &S::CU_n}, {"CU_r", &S::CU_r},     {"CI_t", &S::CI_t}, {"CI_n", &S::CI_n},
    {"CI_r", &S::CI_r}, {"CH", &S::CH},         {"CH_n", &S::CH_n}, {"CH_r", &S::CH_r},
    {"E_f", &S::E_f},   {"E_fn", &S::E_fn},     {"E_fr", &S::E_fr}, {"e", &S::e},
    {"h", &S::h},       {"C", &S::C},           {"c", &S::c},       {"F", &S::F},
    {"A", &S::A},       {"f", &S::f},           {"R", &S::R},       {"V", &S::V},
    {"RT", &S::RT},     {"r", &S::r},           {"rr", &S::rr},     {"u", &S::u},
    {"w", &S::w},       {"outage", &S::outage},
};

// These appear in no column but must stay within 32 bits as well.
constexpr Column unwritten_counts[] = {
    {"DU_del", &S::DU_del}, {"DU_add", &S::DU_add}, {"DU_mod", &S::DU_mod},
    {"CU_del", &S::CU_del}, {"CU_add", &S::CU_add}, {"CU_mod", &S::CU_mod},
};

// A wider value widens the line.
void append_cell(std::string& line, const Column& column, std::string_view text) {
    // Names are padded like values, so the heading lines up. A t of 12.5 becomes "  12.5", and a
    // DU of 7 after it adds a space and "    7".
    const std::size_t width = std::holds_alternative<double S::*>(column.field) ? 6 : 5;
    if (!line.empty()) {
        line += ' ';
    }
    if (text.size() < width) {
        line.append(width - text.size(), ' ');
    }
    line += text;
}

std::string cell_text(Count count) {
    return std::to_string(count);
}

std::string cell_text(double real) {
    return support::fixed(real, 1);
}

void check_range(std::string_view name, Count count) {
    // Called for its exception alone; the converted value is dropped. Rounding in the double does
    // no harm, since counts within 32 bits convert exactly.
    to_count(static_cast<double>(count), name);
}

void check_range(std::string_view name, double real) {
    // Catches NaN as well as both infinities, which no later arithmetic would turn back into a
    // usable value.
    if (!std::isfinite(real)) {
        throw Refusal{std::string(name) + " is not a finite number."};
    }
}

} // namespace

std::string column_names_line() {
    std::string line;
    for (const Column& column : columns) {
        append_cell(line, column, column.name);
    }
    return line + '\n';
}

std::string results_line(const SimulationState& state) {
    std::string line;
    for (const Column& column : columns) {
        append_cell(line, column,
                    std::visit([&](auto field) { return cell_text(state.*field); }, column.field));
    }
    return line + '\n';
}

void check_ranges(const SimulationState& state) {
    // The written columns come first, so if several values are out of range the refusal names the
    // leftmost column.
    for (const std::span<const Column> fields :
         {std::span<const Column>(columns), {unwritten_counts}}) {
        for (const Column& column : fields) {
            std::visit([&](auto field) { check_range(column.name, state.*field); }, column.field);
        }
    }
}

} // namespace simulator
