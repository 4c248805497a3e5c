#pragma once

#include "console_modeller/console/console.h"
#include "models/applicability.h"

namespace qolmar {

// The accuracy, bias, noise and trend of the seven time models, and at the end their ranking.
void offer_time_analyses(Console& console, models::Series times, models::PrefixRange range);

} // namespace qolmar
