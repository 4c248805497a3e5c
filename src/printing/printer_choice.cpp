/*
 * Saved page setups are filed under the text that describe() builds, so page_setup() finds one
 * again while the printer's device and port both stay the same.
 */
#include "printing/printer_choice.h"

namespace printing {

std::string describe(const platform::Printer& printer) {
    return printer.device + " on " + printer.port;
}

std::optional<platform::PageSetup> page_setup(const Printers& printers,
                                              const platform::Printer& printer) {
    const auto capabilities = platform::printer_capabilities(printer);
    if (!capabilities) {
        return std::nullopt;
    }
    const auto saved = printers.setups.find(describe(printer));
    return saved == printers.setups.end() ? capabilities->default_setup : saved->second;
}

} // namespace printing
