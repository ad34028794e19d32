/*
 * Holds the printer the screens use. ThePagePrinter returns the one SetPagePrinter installed, or,
 * while none is installed, a built-in one that refuses every job with a message for the operator.
 */
#include "platform/page_printer.h"

namespace {

// Without a desktop nothing can be printed; the companion and the tests start here.
class NoPagePrinter : public PagePrinter {
public:
    bool Print(const PrintJob&, std::string& error) override {
        error = "Нет принтера: печать невозможна.";
        return false;
    }
    // There is no dialog to show, so this fails as Print does, with a non-empty error.
    bool PrintWithDialog(const PrintJob& job, std::string& error) override { return Print(job, error); }
    void Preview(const PrintJob&) override {}
    bool SavePdf(const PrintJob&, const std::string& path, std::string& error) override {
        error = "Не удалось записать файл " + path;
        return false;
    }
};

NoPagePrinter noPrinter;
PagePrinter* current = nullptr;

}  // namespace

PagePrinter& ThePagePrinter() { return current ? *current : noPrinter; }
void SetPagePrinter(PagePrinter* printer) { current = printer; }
