/*
 * Lists the CUPS queues and a built-in PDF printer, tells which papers and printable area each one
 * has, and turns drawings into a print job or a PDF in memory. find_device supplies the papers and
 * page_layout picks one of them, so the size that callers ask for and the later output rest on the
 * same choice. Both outputs then go through paint_pages, which pulls one drawing at a time until
 * it gets null.
 */
#include "platform/printers.h"

#include <QBuffer>
#include <QLibrary>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/painting.h"

namespace platform {
namespace {

// Goes with every real queue, but queue_info looks a queue up by its device name alone.
constexpr const char* queue_port = "CUPS:";

// What most printers cannot reach, in points. A PDF file may be printed later, so it has it too.
constexpr double least_edge = 18;

struct Device {
    QList<QPageSize> papers;
    QPageSize default_paper;
};

Device pdf_device() {
    // Only the US system selects Letter. The British imperial system is a separate value in Qt and
    // gets A4, like the metric one.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return {{QPageSize(QPageSize::A4), QPageSize(QPageSize::A3), QPageSize(QPageSize::Letter),
             QPageSize(QPageSize::Legal)},
            QPageSize(letter ? QPageSize::Letter : QPageSize::A4)};
}

QPrinterInfo queue_info(const Printer& queue) {
    return QPrinterInfo::printerInfo(QString::fromStdString(queue.device));
}

std::optional<Device> find_device(const Printer& printer) {
    if (printer == pdf_printer) {
        return pdf_device();
    }
    const QPrinterInfo info = queue_info(printer);
    if (info.isNull()) {
        return std::nullopt;
    }
    // A queue without a driver names no papers.
    const Device device{info.supportedPageSizes(), info.defaultPageSize()};
    // Falling back to the PDF papers means that a device found here has a valid default paper for
    // page_layout to start from.
    return device.papers.isEmpty() || !device.default_paper.isValid() ? pdf_device() : device;
}

QPageLayout page_layout(const Device& device, const PageSetup& setup) {
    QPageSize paper = device.default_paper;
    // Papers are matched by the names that printer_capabilities hands out. An empty or unknown
    // name matches nothing and leaves the default paper.
    for (const QPageSize& offered : device.papers) {
        if (offered.name().toStdString() == setup.paper) {
            paper = offered;
            break;
        }
    }
    // QPageLayout takes margins as points when no unit is given, which is the unit of least_edge.
    return {paper, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF(least_edge, least_edge, least_edge, least_edge)};
}

// False when the queue has gone; the toolkit would then fall back on another.
bool set_up(QPrinter& printer, const Printer& queue, const PageSetup& setup) {
    const std::optional<Device> device = find_device(queue);
    printer.setPrinterName(QString::fromStdString(queue.device));
    // setPrinterName reports no failure, so the name is read back and compared. An empty name
    // would switch QPrinter to PDF output, which the format test catches.
    if (!device || printer.outputFormat() != QPrinter::NativeFormat ||
        printer.printerName().toStdString() != queue.device) {
        return false;
    }
    const QPageLayout layout = page_layout(*device, setup);
    printer.setResolution(printer_dots_per_inch);
    // Paper and orientation go before the margins, because the margins are checked against the
    // limits of the page that is set by then.
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    // Refused by a printer that needs wider edges, which then keeps its own.
    printer.setPageMargins(layout.margins(), QPageLayout::Point);
    return true;
}

Size size_in_dots(const QPageLayout& layout) {
    // The page less its margins. At 600 dots per inch, for example, an edge of 18 points takes 18
    // / 72 * 600 = 150 dots from each side.
    const QRect area = layout.paintRectPixels(printer_dots_per_inch);
    return {area.width(), area.height()};
}

bool paint_pages(QPagedPaintDevice& device, const std::function<const Drawing*()>& next_page) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Drawings count in printer_dots_per_inch. A device that reports twice that resolution gets a
    // scale of 2, so a page keeps its physical size.
    const double scale = static_cast<double>(device.logicalDpiX()) / printer_dots_per_inch;
    painter.scale(scale, scale);
    // The painter starts on a first page, so newPage is called only once a further drawing is at
    // hand, and no blank page trails the document. Each drawing must stay valid until the next
    // call of next_page. If the first call gives null, one empty page results.
    for (int count = 0; const Drawing* page = next_page(); ++count) {
        if (count > 0 && !device.newPage()) {
            return false;
        }
        qt::play(painter, *page);
    }
    return painter.end();
}

// The toolkit drops the print server's answer, but the CUPS library that it has loaded keeps it.
bool last_job_was_refused() {
    constexpr int first_error_status = 0x0400;
    const auto status = reinterpret_cast<int (*)()>(QLibrary::resolve("cups", 2, "cupsLastError"));
    // When the library or the function cannot be found there is no answer to read, and the job
    // counts as accepted.
    return status != nullptr && status() >= first_error_status;
}

} // namespace

std::vector<Printer> installed_printers() {
    std::vector<Printer> printers;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        printers.push_back({name.toStdString(), queue_port});
    }
    // The PDF printer is added last and unconditionally, so the list is never empty.
    printers.push_back(pdf_printer);
    return printers;
}

Printer default_printer() {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdf_printer : Printer{name.toStdString(), queue_port};
}

std::optional<PrinterCapabilities> printer_capabilities(const Printer& printer) {
    const std::optional<Device> device = find_device(printer);
    if (!device) {
        return std::nullopt;
    }
    PrinterCapabilities capabilities{{}, {device->default_paper.name().toStdString()}};
    for (const QPageSize& paper : device->papers) {
        // These are the names that page_layout compares with PageSetup::paper, so they must come
        // from the same QPageSize::name.
        capabilities.papers.push_back(paper.name().toStdString());
    }
    return capabilities;
}

std::optional<Size> printable_size(const Printer& printer, const PageSetup& setup) {
    if (printer == pdf_printer) {
        return size_in_dots(page_layout(pdf_device(), setup));
    }
    QPrinter queue(QPrinter::HighResolution);
    if (!set_up(queue, printer, setup)) {
        return std::nullopt;
    }
    // Read back from the printer and not from page_layout, because a printer that refused the
    // margins has a smaller area.
    return size_in_dots(queue.pageLayout());
}

bool spool_document(const Printer& queue, const PageSetup& setup, const std::string& name,
                    const std::vector<Drawing>& pages) {
    QPrinter printer(QPrinter::HighResolution);
    if (!set_up(printer, queue, setup)) {
        return false;
    }
    printer.setDocName(QString::fromStdString(name));
    auto next = pages.begin();
    // The order matters: paint_pages ends the painter, which hands over the job, and only after
    // that can the printer state and the CUPS status speak for this job.
    return paint_pages(printer, [&] { return next == pages.end() ? nullptr : &*next++; }) &&
           printer.printerState() != QPrinter::Error && !last_job_was_refused();
}

std::string make_pdf(const PageSetup& setup, const std::string& name,
                     const std::function<const Drawing*()>& next_page) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(QString::fromStdString(name));
    writer.setResolution(printer_dots_per_inch);
    writer.setPageLayout(page_layout(pdf_device(), setup));
    // The painter has ended by the time the buffer is read, so the PDF is complete. An empty
    // string means that painting failed.
    return paint_pages(writer, next_page) ? file.data().toStdString() : std::string{};
}

} // namespace platform
