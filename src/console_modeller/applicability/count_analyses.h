#pragma once

#include "console_modeller/data/data_store.h"
#include "models/applicability.h"

namespace qolmar {

// The accuracy of the six count models, and at the end their ranking.
void offer_count_analyses(Console& console, const Series& data, models::PrefixRange range);

} // namespace qolmar
