#pragma once

#include <vector>

namespace harness {

// NTDS, days between failures (Jelinski and Moranda 1972; Goel and Okumoto 1979).
inline const std::vector<double> ntds_times{9, 12, 11, 4,  7,  2, 5,   8,   5,  7,  1, 6,
                                            1, 9,  4,  1,  3,  3, 6,   1,   11, 33, 7, 91,
                                            2, 1,  87, 47, 12, 9, 135, 258, 16, 35};

// Tandem release 1, failures per week (Wood 1996).
inline const std::vector<double> tandem_counts{16, 8, 3, 6, 8, 8, 5, 4, 11, 6,
                                               6,  5, 4, 3, 3, 2, 1, 1, 0,  0};

// 1000 simulated times between failures with steady growth, the same on every call.
std::vector<double> long_times();

} // namespace harness
