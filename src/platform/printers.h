// The system's print queues, and a printer that makes PDF files. An Application must exist.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing.h"

namespace platform {

// Pages are drawn in dots of this size, whatever the printer.
inline constexpr int printer_dots_per_inch = 600;

struct Printer {
    std::string device;
    std::string port;
    bool operator==(const Printer&) const = default;
};

inline const Printer pdf_printer{"PDF", "FILE:"};

// The system's queues, then the PDF printer.
std::vector<Printer> installed_printers();

// The system's default queue; the PDF printer when there is none.
Printer default_printer();

struct PageSetup {
    std::string paper; // one of the printer's papers
    bool landscape = false;
    bool operator==(const PageSetup&) const = default;
};

struct PrinterCapabilities {
    std::vector<std::string> papers;
    PageSetup default_setup;
};

// None when the printer has gone.
std::optional<PrinterCapabilities> printer_capabilities(const Printer& printer);

// The part of the sheet that the printer can reach, in dots; none when the printer has gone.
std::optional<Size> printable_size(const Printer& printer, const PageSetup& setup);

// Hands a document to a queue, after which it cannot be called back. False when that failed.
[[nodiscard]] bool spool_document(const Printer& queue, const PageSetup& setup,
                                  const std::string& name, const std::vector<Drawing>& pages);

// The bytes of a PDF file with the pages that `next_page` gives until it gives null; none
// at all when that failed.
std::string make_pdf(const PageSetup& setup, const std::string& name,
                     const std::function<const Drawing*()>& next_page);

} // namespace platform
