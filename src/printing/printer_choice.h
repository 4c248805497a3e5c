// What the user has chosen for printing. Data, plots and tables each have a printer of their own.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/printers.h"

namespace printing {

enum class Purpose { data, plot, table };

// The values are those of the radio buttons.
enum class CopiesSetIn { program = 118, driver = 121 };
enum class ObservationRange { selected = 122, all = 123, modelling_range = 124 };
enum class ResultsToPrint { current = 123, all = 124 };

struct PrinterChoice {
    std::optional<platform::Printer> printer; // none until the dialog has ended with OK
    int copies = 1;
    CopiesSetIn copies_set_in = CopiesSetIn::program;

    // For data only.
    ObservationRange observations = ObservationRange::modelling_range;
    int first_observation = 0;
    int last_observation = 0;

    // For tables only.
    ResultsToPrint results = ResultsToPrint::all;
};

// The program has one of these.
struct Printers {
    PrinterChoice data;
    PrinterChoice plot;
    PrinterChoice table;

    // Paper and orientation belong to the printer, whatever it prints. By describe(printer).
    std::map<std::string, platform::PageSetup> setups;
};

// "Laser on CUPS:", as the list of printers shows it.
std::string describe(const platform::Printer& printer);

// What was last set up for the printer, or else its default; none when the printer has gone.
std::optional<platform::PageSetup> page_setup(const Printers& printers,
                                              const platform::Printer& printer);

} // namespace printing
