// Printing drawn pages: each page is a drawing in its own units that fills a
// sheet of paper of the stated size. The program prints through this interface;
// the desktop adapter shows the preview, prints on the default printer and writes
// PDF files, and tests put a recording one in its place.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

struct PrintPage {
    int width = 0, height = 0;               // drawing units
    int paperWidthMm = 0, paperHeightMm = 0;  // the paper the page fills
    std::function<void(Canvas&)> draw;
};

struct PrintJob {
    std::string title;
    std::vector<PrintPage> pages;
};

class PagePrinter {
public:
    virtual ~PagePrinter() = default;
    // Prints on the default printer. False, with a message for the operator, when
    // there is no printer or the printer refused the job.
    virtual bool Print(const PrintJob& job, std::string& error) = 0;
    // Asks in the desktop's print dialog for the printer, the copies and the
    // pages, then prints. False with an empty error when the operator cancelled.
    virtual bool PrintWithDialog(const PrintJob& job, std::string& error) = 0;
    // Shows the job in a preview window, from which the operator may print it.
    virtual void Preview(const PrintJob& job) = 0;
    // Writes the job as a PDF file; false, with a message naming the file, on failure.
    virtual bool SavePdf(const PrintJob& job, const std::string& path, std::string& error) = 0;
};

// The printer the screens use: the desktop's, or the one a test installs.
PagePrinter& ThePagePrinter();
// Installs `printer` (nullptr: the desktop's again). The desktop adapter installs
// itself at start.
void SetPagePrinter(PagePrinter* printer);
