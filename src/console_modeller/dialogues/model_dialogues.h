// The eleven model dialogues. Each needs a series of two observations or more.
#pragma once

#include "console_modeller/run_state.h"

namespace qolmar {

// For times between failures.
void geometric_menu(RunState& run, const Series& data);
void jelinski_moranda_menu(RunState& run, const Series& data);
void littlewood_verrall_menu(RunState& run, const Series& data);
void musa_basic_menu(RunState& run, const Series& data);
void musa_log_poisson_menu(RunState& run, const Series& data);
void nhpp_tbf_menu(RunState& run, const Series& data);

// For fault counts.
void brooks_motley_menu(RunState& run, const Series& data);
void generalized_poisson_menu(RunState& run, const Series& data);
void nhpp_counts_menu(RunState& run, const Series& data);
void schneidewind_menu(RunState& run, const Series& data);
void s_shaped_menu(RunState& run, const Series& data);

} // namespace qolmar
