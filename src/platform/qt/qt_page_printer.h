// The desktop's page printer over Qt Print Support: the print preview dialog,
// the system's default printer with a progress window, and PDF files.
#pragma once
#include "platform/page_printer.h"

class QPagedPaintDevice;
class QPainter;

class QtPagePrinter : public PagePrinter {
public:
    bool Print(const PrintJob& job, std::string& error) override;
    bool PrintWithDialog(const PrintJob& job, std::string& error) override;
    void Preview(const PrintJob& job) override;
    bool SavePdf(const PrintJob& job, const std::string& path, std::string& error) override;
};

// Paints the job's pages onto a printer or PDF writer that has begun with `painter`,
// each page scaled to fill the device's page. `progress` is told each page.
void PaintJob(const PrintJob& job, QPagedPaintDevice& device, QPainter& painter,
              const std::function<bool(int page)>& progress = nullptr);
