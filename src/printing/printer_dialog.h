// "Select and Configure Printers". Each function is true when a choice was made, which the caller
// takes as the sign to enable its Print command.
#pragma once

#include "printing/printer_choice.h"

namespace printing {

bool choose_data_printer(Printers& printers, int observation_count);
bool choose_plot_printer(Printers& printers);
bool choose_table_printer(Printers& printers);

} // namespace printing
