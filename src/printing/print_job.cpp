/*
 * Runs a print job from layout to output. print picks the printer and texts by purpose, has the
 * caller's layout build the documents for that paper, and sends them to the queue or, for the PDF
 * printer, to a file the user chooses. Steps report trouble as a Failure, which is empty on
 * success, and print alone shows it, under the job's caption. Both outputs keep a progress dialog
 * open and treat its closing as a cancellation.
 */
#include "printing/print_job.h"

#include "platform/application.h"
#include "resources/printing.h"
#include "support/files.h"
#include "support/numbers.h"
#include "ui/file_dialog.h"

namespace printing {
namespace {

namespace print_error = resources::print_error;
using platform::Printer;

// The text to show for a job that did not print.
using Failure = std::optional<std::string>;

// progress_dialog is a reference, so the resource must outlive the job. setup and documents stay
// empty until lay_out fills them.
struct Job {
    PrinterChoice choice;
    const platform::DialogResource& progress_dialog;
    std::string name;
    std::string error_caption;
    platform::PageSetup setup = {};
    std::vector<Document> documents = {};

    // When the program is not the one to make the copies, the job is sent just once, whatever
    // number was chosen.
    int copies() const { return choice.copies_set_in == CopiesSetIn::program ? choice.copies : 1; }
};

Job job_for(Purpose purpose, const Printers& printers) {
    if (purpose == Purpose::data) {
        return {printers.data, resources::PRINTTEXTDLG, "TRELK: Printing Data", "Print text error"};
    }
    if (purpose == Purpose::plot) {
        return {printers.plot, resources::PRINTPLOTDLG, "TRELK: Printing Plot", "Print plot error"};
    }
    return {printers.table, resources::PRINTTBLDLG, "TRELK: Printing Results Table",
            "Print table error"};
}

Failure printer_gone(const Printer& printer) {
    return support::format(print_error::printer_gone, printer.device.c_str());
}

Failure lay_out(Job& job, const Printers& printers, const Layout& layout) {
    const platform::WaitCursor wait;
    const Printer& printer = *job.choice.printer;
    const auto setup = page_setup(printers, printer);
    // A printer without a page setup or a printable size is reported as gone, and the layout is
    // not called.
    const auto size = setup ? platform::printable_size(printer, *setup) : std::nullopt;
    if (!size) {
        return printer_gone(printer);
    }
    job.setup = *setup;
    job.documents = layout(make_paper(*size, platform::desktop_area().height()));
    // Dropped before the test below, so a layout that returns only empty documents counts as
    // nothing to print.
    std::erase_if(job.documents, [](const Document& document) { return document.empty(); });
    return job.documents.empty() ? Failure{print_error::nothing_to_print} : std::nullopt;
}

// Lets the user reach the Cancel button; true once it has been pressed.
bool cancelled(const ui::Dialog& progress) {
    platform::pump_messages();
    return !progress.is_open();
}

Failure print_to_queue(const Job& job) {
    const auto progress = ui::open_dialog(job.progress_dialog, platform::Modality::modal);
    // Copies are collated: two copies of documents A and B are spooled as A, B, A, B. Cancelling
    // takes effect between documents and does not recall those already spooled.
    for (int copy = 0; copy < job.copies(); ++copy) {
        for (const Document& document : job.documents) {
            if (cancelled(*progress)) {
                return print_error::cancelled;
            }
            if (!platform::spool_document(*job.choice.printer, job.setup, job.name, document)) {
                return print_error::general;
            }
        }
    }
    return std::nullopt;
}

Failure print_to_file(const Job& job, const std::filesystem::path& path) {
    std::vector<const platform::Drawing*> pages;
    for (const Document& document : job.documents) {
        for (const platform::Drawing& page : document) {
            // These point into job.documents, which must stay unchanged until the PDF is made.
            pages.push_back(&page);
        }
    }
    const auto progress = ui::open_dialog(job.progress_dialog, platform::Modality::modal);
    std::size_t printed = 0;
    const std::string pdf = platform::make_pdf(job.setup, job.name, [&] {
        // Hands out one page per call and a null pointer at the end. With 3 pages and 2 copies,
        // printed runs from 0 to 5 and gives pages 0, 1, 2, 0, 1, 2; at 6 the job is done.
        const bool done = cancelled(*progress) || printed == pages.size() * job.copies();
        return done ? nullptr : pages[printed++ % pages.size()];
    });
    // Tested before the PDF is looked at: a cancellation ends the pages early, and what was made
    // up to then must not replace the file.
    if (!progress->is_open()) {
        return print_error::cancelled;
    }
    if (pdf.empty()) {
        return print_error::general;
    }
    const std::error_code error = support::replace_file(path, pdf);
    if (error == std::errc::no_space_on_device) {
        return print_error::disk_full;
    }
    if (error) {
        return support::format(print_error::file_not_written, path.c_str(),
                               error.message().c_str());
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> choose_pdf_file() {
    const platform::DialogResource dialog = resources::pdf_file_dialog();
    const auto path = ui::choose_file(dialog);
    // Cancelling the dialog and declining to overwrite both come back as no path.
    return path && ui::may_overwrite(*path, dialog.caption) ? path : std::nullopt;
}

} // namespace

bool print(Purpose purpose, const Printers& printers, const Layout& layout) {
    Job job = job_for(purpose, printers);
    // No message here; the caller learns of it only by the false result.
    if (!job.choice.printer) {
        return false;
    }
    Failure failure;
    // Covers the layout as well as the output, since building the pages can also run out of
    // memory.
    try {
        failure = lay_out(job, printers, layout);
        if (!failure && *job.choice.printer != platform::pdf_printer) {
            failure = print_to_queue(job);
        } else if (!failure) {
            // Asked only after the layout has succeeded, so the user does not name a file for a
            // job with nothing to print.
            const auto path = choose_pdf_file();
            if (!path) {
                // Backing out at this point is not a failure, so no message follows.
                return false;
            }
            failure = print_to_file(job, *path);
        }
    } catch (const std::bad_alloc&) {
        failure = print_error::no_memory;
    }
    if (failure) {
        platform::show_message({*failure, job.error_caption});
    }
    return !failure;
}

} // namespace printing
