/*
 * Sends a PrintJob's pages to a printer, a preview or a PDF file through one painting routine,
 * PaintJob. Each path sets the first page's layout from LayoutOf, with zero margins, before its
 * painter begins, and PaintJob sets each later page's layout before starting it, so pages of mixed
 * size and orientation each get their own paper. PaintJob stretches each page's own width by
 * height over the device's viewport and scales type by 96 over the device's dots per inch.
 * Failures come back as Russian messages in `error`; a cancelled dialog gives false with no
 * message.
 */
#include "platform/qt/qt_page_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "base/files.h"
#include "platform/qt/qt_canvas.h"

namespace {

// Orientation comes from the longer side: 297 by 210 mm is landscape on a size given short side
// first, and equal sides count as portrait.
QPageLayout LayoutOf(const PrintPage& page) {
    const bool landscape = page.paperWidthMm > page.paperHeightMm;
    const QSizeF portrait(std::min(page.paperWidthMm, page.paperHeightMm), std::max(page.paperWidthMm, page.paperHeightMm));
    // A standard size goes to the printer by its name, so that the queue takes its own paper.
    const QPageSize::PageSizeId id = QPageSize::id(portrait, QPageSize::Millimeter, QPageSize::ExactMatch);
    // An exact match such as 210 by 297 mm becomes its named size; any other size is sent as a
    // custom millimetre size.
    const QPageSize size = id != QPageSize::Custom ? QPageSize(id) : QPageSize(portrait, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

void PaintJob(const PrintJob& job, QPagedPaintDevice& device, QPainter& painter,
              const std::function<bool(int page)>& progress) {
    for (size_t i = 0; i < job.pages.size(); ++i) {
        const PrintPage& page = job.pages[i];
        // progress gets the zero-based index before that page is drawn; a false answer stops at
        // once, leaving earlier pages painted and the painter for the caller to end.
        if (progress && !progress(static_cast<int>(i))) return;
        // The first page's layout was set before the painter began; each later page sets its
        // layout before newPage so the new sheet takes it.
        if (i > 0) {
            device.setPageLayout(LayoutOf(page));
            device.newPage();
        }
        // The drawing fills the paper: its units are stretched to the page.
        const QRect target = painter.viewport();
        painter.save();
        painter.setWindow(0, 0, page.width, page.height);
        painter.setViewport(target);
        // Type sizes are meant as on a 96 dots-per-inch screen where a unit is a pixel.
        QtCanvas canvas(painter, 96.0 / device.logicalDpiY());
        // A page with no draw function still takes a sheet and comes out blank.
        if (page.draw) page.draw(canvas);
        painter.restore();
    }
}

namespace {

// Prints the pages of `job` on a printer already chosen, with a progress window.
bool PrintOn(QPrinter& printer, const PrintJob& job, std::string& error) {
    // An empty job succeeds without opening the printer.
    if (job.pages.empty()) return true;
    printer.setDocName(QString::fromStdString(job.title));
    printer.setPageLayout(LayoutOf(job.pages.front()));
    // Full page puts the painter's origin at the paper's corner rather than the printable area's,
    // matching LayoutOf's zero margins.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = "Принтер " + printer.printerName().toStdString() + " не принял задание.";
        return false;
    }
    // The bar runs from 0 to the page count; a minimum duration of 0 shows it at once.
    QProgressDialog progress("Печать...", "Отмена", 0, static_cast<int>(job.pages.size()));
    progress.setWindowTitle(QString::fromStdString(job.title));
    progress.setMinimumDuration(0);
    PaintJob(job, printer, painter, [&](int page) {
        progress.setValue(page);
        // processEvents lets the window repaint and lets Cancel be clicked between pages.
        QApplication::processEvents();
        // After a cancel the painter is still ended below, so pages already painted go out and the
        // call returns true.
        return !progress.wasCanceled();
    });
    progress.setValue(static_cast<int>(job.pages.size()));
    if (!painter.end()) {
        error = "Принтер " + printer.printerName().toStdString() + " не принял задание.";
        return false;
    }
    return true;
}

}  // namespace

bool QtPagePrinter::Print(const PrintJob& job, std::string& error) {
    // Prints on the system default printer without asking; with no default there is only the
    // error.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = "Нет принтера: печать невозможна.";
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintOn(printer, job, error);
}

bool QtPagePrinter::PrintWithDialog(const PrintJob& job, std::string& error) {
    // A printer is checked for before the empty job, so a machine with none reports it even for an
    // empty job.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        error = "Нет принтера: печать невозможна.";
        return false;
    }
    if (job.pages.empty()) return true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job.title));
    printer.setPageLayout(LayoutOf(job.pages.front()));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle("Печать - " + QString::fromStdString(job.title));
    // Pages in the dialog are numbered from 1 to the page count; the range choice is offered only
    // for more than one page.
    dialog.setMinMax(1, static_cast<int>(job.pages.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, job.pages.size() > 1);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The pages asked for; copies and collation are the printer's own.
    PrintJob chosen{job.title, {}};
    // Any range other than PageRange prints every page. A range 2 to 5 of a 3-page job is clamped
    // to pages 2 and 3, and a range starting past the end leaves chosen empty, which PrintOn
    // treats as success.
    const int from = printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 1;
    const int to = printer.printRange() == QPrinter::PageRange ? printer.toPage() : static_cast<int>(job.pages.size());
    for (int page = std::max(from, 1); page <= std::min<int>(to, job.pages.size()); ++page)
        chosen.pages.push_back(job.pages[page - 1]);
    return PrintOn(printer, chosen, error);
}

void QtPagePrinter::Preview(const PrintJob& job) {
    if (job.pages.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(LayoutOf(job.pages.front()));
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QString::fromStdString(job.title));
    // The preview paints the whole job again on each paintRequested; job is captured by reference,
    // which holds because exec returns before Preview does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&job](QPrinter* p) {
        QPainter painter(p);
        PaintJob(job, *p, painter);
    });
    dialog.exec();
}

bool QtPagePrinter::SavePdf(const PrintJob& job, const std::string& path, std::string& error) {
    // An empty job is an error here, while the printing calls treat it as success.
    if (job.pages.empty()) {
        error = "Нечего записывать в файл " + path;
        return false;
    }
    // The document is made in memory and then replaces the file whole, so that a
    // full disk or a kill leaves the previous file, never a cut one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope, which ends before the buffer's data is read.
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(job.title));
        writer.setCreator("Урокосет");
        // At 300 dots per inch PaintJob's type scale is 96/300 = 0.32.
        writer.setResolution(300);
        writer.setPageLayout(LayoutOf(job.pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "Не удалось записать файл " + path;
            return false;
        }
        PaintJob(job, writer, painter);
        if (!painter.end()) {
            error = "Не удалось записать файл " + path;
            return false;
        }
    }
    try {
        // A FileError from the write becomes the message with its what() text; any other exception
        // passes to the caller.
        WriteFileAtomically(path, buffer.data().toStdString());
    } catch (const FileError& e) {
        error = "Не удалось записать файл " + path + ": " + e.what();
        return false;
    }
    return true;
}
