// The one print job behind the printing of data, plots and tables.
#pragma once

#include <functional>
#include <vector>

#include "printing/page.h"
#include "printing/printer_choice.h"

namespace printing {

// The pages of one entry in the printer's queue, each a drawing of the paper's size.
using Document = std::vector<platform::Drawing>;

// Lays out one copy of all that is to be printed.
using Layout = std::function<std::vector<Document>(const Paper&)>;

// Prints on the purpose's printer, as many copies as chosen, under a dialog that can cancel. The
// PDF printer first asks for a file, and puts everything into it. Failures and a cancelled job are
// reported here. True when everything was printed; false too while no printer is chosen.
//
// `layout` is called at most once, and before any event is delivered, so nothing that happens
// during the job can change what it prints.
bool print(Purpose purpose, const Printers& printers, const Layout& layout);

} // namespace printing
