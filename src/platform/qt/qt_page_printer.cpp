#include "platform/qt/qt_page_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "base/files.h"
#include "platform/qt/qt_canvas.h"

namespace {

QPageLayout LayoutOf(const PrintPage& page) {
    const bool landscape = page.paperWidthMm > page.paperHeightMm;
    const QSizeF portrait(std::min(page.paperWidthMm, page.paperHeightMm), std::max(page.paperWidthMm, page.paperHeightMm));
    // A standard size goes to the printer by its name, so that the queue takes its own paper.
    const QPageSize::PageSizeId id = QPageSize::id(portrait, QPageSize::Millimeter, QPageSize::ExactMatch);
    const QPageSize size = id != QPageSize::Custom ? QPageSize(id) : QPageSize(portrait, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

void PaintJob(const PrintJob& job, QPagedPaintDevice& device, QPainter& painter,
              const std::function<bool(int page)>& progress) {
    for (size_t i = 0; i < job.pages.size(); ++i) {
        const PrintPage& page = job.pages[i];
        if (progress && !progress(static_cast<int>(i))) return;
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
        if (page.draw) page.draw(canvas);
        painter.restore();
    }
}

bool QtPagePrinter::Print(const PrintJob& job, std::string& error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = "Нет принтера: печать невозможна.";
        return false;
    }
    if (job.pages.empty()) return true;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job.title));
    printer.setPageLayout(LayoutOf(job.pages.front()));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = "Принтер " + info.printerName().toStdString() + " не принял задание.";
        return false;
    }
    QProgressDialog progress("Печать...", "Отмена", 0, static_cast<int>(job.pages.size()));
    progress.setWindowTitle(QString::fromStdString(job.title));
    progress.setMinimumDuration(0);
    PaintJob(job, printer, painter, [&](int page) {
        progress.setValue(page);
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.setValue(static_cast<int>(job.pages.size()));
    if (!painter.end()) {
        error = "Принтер " + info.printerName().toStdString() + " не принял задание.";
        return false;
    }
    return true;
}

void QtPagePrinter::Preview(const PrintJob& job) {
    if (job.pages.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(LayoutOf(job.pages.front()));
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QString::fromStdString(job.title));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&job](QPrinter* p) {
        QPainter painter(p);
        PaintJob(job, *p, painter);
    });
    dialog.exec();
}

bool QtPagePrinter::SavePdf(const PrintJob& job, const std::string& path, std::string& error) {
    if (job.pages.empty()) {
        error = "Нечего записывать в файл " + path;
        return false;
    }
    // The document is made in memory and then replaces the file whole, so that a
    // full disk or a kill leaves the previous file, never a cut one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(job.title));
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
        WriteFileAtomically(path, buffer.data().toStdString());
    } catch (const FileError& e) {
        error = "Не удалось записать файл " + path + ": " + e.what();
        return false;
    }
    return true;
}
