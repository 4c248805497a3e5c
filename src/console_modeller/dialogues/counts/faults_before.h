#pragma once

#include "models/estimation.h"

#include <numeric>

namespace qolmar {

// For each period, the faults of all the periods before it.
inline std::vector<double> faults_before(models::Series faults) {
    std::vector<double> totals(faults.size());
    std::exclusive_scan(faults.begin(), faults.end(), totals.begin(), 0.0);
    return totals;
}

} // namespace qolmar
