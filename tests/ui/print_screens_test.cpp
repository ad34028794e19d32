/*
 * Checks the print screens against RecordingPrinter, which the PrintScreens fixture installs
 * through SetPagePrinter and removes again when the fixture is destroyed. Tests open the print
 * menu with Menu(), click its buttons into sheet and text screens, press their print and PDF
 * buttons, and then read what the recorder kept: jobs, previews, dialog counts and PDF paths.
 * Dialog answers are queued on the demo's dialogs before the click that asks for them. A separate
 * test writes real PDFs with QtPagePrinter while a disk-full fault is injected.
 */
#include <gtest/gtest.h>

#include "clicks.h"
#include "demo_window.h"
#include "platform/grid.h"
#include "platform/page_printer.h"
#include "printing/print_menu.h"
#include "printing/ui/print_screens.h"
#include "platform/qt/qt_page_printer.h"

namespace {

// Takes the jobs instead of a printer; "no printer" on demand.
class RecordingPrinter : public PagePrinter {
public:
    // With available false it sets the no-printer message and returns false without recording the
    // job.
    bool Print(const PrintJob& job, std::string& error) override {
        if (!available) {
            error = "Нет принтера: печать невозможна.";
            return false;
        }
        printed.push_back(job);
        return true;
    }
    // The print dialog, answered at once: the default printer, or Cancel.
    bool PrintWithDialog(const PrintJob& job, std::string& error) override {
        // Counted even when cancelled. A cancel returns false and leaves error untouched, which
        // the cancel test below relies on when it sees no box.
        ++printDialogs;
        return !cancelDialog && Print(job, error);
    }
    void Preview(const PrintJob& job) override { previewed.push_back(job); }
    // Records only the path and never fails, so the PDF test checks only the dialog flow.
    bool SavePdf(const PrintJob& job, const std::string& path, std::string&) override {
        pdfs.push_back(path);
        return true;
    }
    bool available = true;
    bool cancelDialog = false;
    int printDialogs = 0;
    std::vector<PrintJob> printed, previewed;
    std::vector<std::string> pdfs;
};

// The desktop's PDF writer: a write that fails (the disk full) is an error naming
// the file, and the PDF there before stays whole; a write that succeeds replaces it.
TEST(QtPdf, AFailedWriteKeepsThePreviousFile) {
    TempFolder dir;
    const std::string path = dir / "sheet.pdf";
    PrintJob job{"Лист", {{1000, 700, 297, 210, [](Canvas& c) { c.Text(10, 10, "Понедельник", CanvasFont{}, 0); }}}};
    QtPagePrinter printer;
    std::string error;
    // The first write must succeed, so that there is a previous file to protect.
    ASSERT_TRUE(printer.SavePdf(job, path, error)) << error;
    const std::string old = ReadFileBytes(path);
    EXPECT_EQ(old.substr(0, 5), "%PDF-");
    {
        // While this object is in scope, every write fails with ENOSPC; the closing brace ends the
        // fault before the file is read back.
        const WriteFaults full([](const std::string&) { return ENOSPC; });
        EXPECT_FALSE(printer.SavePdf(job, path, error));
    }
    // The error names the target path and the reason "Disk full".
    EXPECT_EQ(error, "Не удалось записать файл " + path + ": Disk full");
    EXPECT_EQ(ReadFileBytes(path), old);
    // No temporary files remain in the folder after the failed write.
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());
}

std::vector<std::string> PageTexts(const PrintPage& page) {
    std::vector<std::string> out;
    // Gathers the text items drawn by the page's draw function, in drawing order.
    for (const PictureText& t : PictureTexts(page.draw)) out.push_back(t.text);
    return out;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct PrintScreens : ::testing::Test, DemoWindow {
    // Installed in the body after the printer member is built, and removed in the destructor, so
    // no later test reaches a destroyed recorder.
    PrintScreens() { SetPagePrinter(&printer); }
    ~PrintScreens() override { SetPagePrinter(nullptr); }
    PrintMenuScreen* Menu() {
        // Triggers the action on every call, so that it returns to the print menu from whatever
        // sheet is showing.
        window->actionForScreen(ScreenId::kPrintMenu)->trigger();
        return dynamic_cast<PrintMenuScreen*>(window->ScreenFor(ScreenId::kPrintMenu));
    }
    RecordingPrinter printer;
};

TEST_F(PrintScreens, MenuOpensSheetsThatPrintOnTheirPaper) {
    PrintMenuScreen* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(session.sel.screen, ScreenId::kPrintMenu);
    for (const PrintMenuButton& b : PrintMenuButtons()) EXPECT_NE(menu->button(b.caption), nullptr) << b.caption;
    // The sheet plan has one row for each sheet in the model.
    EXPECT_EQ(menu->sheetPlan()->rowCount(), model->sheets.size());
    SaveShot(menu, "print_menu");

    struct Case {
        std::string button;
        ScreenId screen;
        int paperWidth, paperHeight;
        std::string text;
    } cases[] = {
        {"Преп-3", ScreenId::kPrintExtract, 420, 297, "СРЕДА"},
        {"Ауд-2", ScreenId::kPrintRooms, 420, 297, "Понедельник"},
        {"Выписка по группе", ScreenId::kPrintExtract, 210, 297, "Дисциплина"},
        {"Расписание кафедры - СБ", ScreenId::kPrintDepartmentDay, 297, 210, "Суббота"},
    };
    // For each case, the button must open its screen, and printing must give one page of the given
    // paper size whose drawn texts include the expected word.
    for (const Case& c : cases) {
        Menu()->button(c.button)->click();
        ASSERT_EQ(session.sel.screen, c.screen) << c.button;
        auto* sheet = dynamic_cast<SheetScreen*>(window->ScreenFor(c.screen));
        ASSERT_NE(sheet, nullptr);
        SaveShot(sheet, QString::fromStdString("sheet_" + std::to_string(static_cast<int>(c.screen))));
        sheet->printButton()->click();
        ASSERT_FALSE(printer.printed.empty()) << c.button;
        const PrintJob& job = printer.printed.back();
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].paperWidthMm, c.paperWidth) << c.button;
        EXPECT_EQ(job.pages[0].paperHeightMm, c.paperHeight) << c.button;
        EXPECT_TRUE(Contains(PageTexts(job.pages[0]), c.text)) << c.button;
    }

    // Every button that is not a Word report opens its sheet or text, which shows something.
    for (const PrintMenuButton& b : PrintMenuButtons()) {
        const std::string caption = b.caption;
        // Skips captions of 4 bytes or fewer, those starting with "Преп:", and "Общие сведения о
        // группах". size() counts UTF-8 bytes, so "Преп-3", four Cyrillic letters at 2 bytes each
        // plus 2 bytes, measures 10 and is kept.
        if (caption.size() <= 4 || caption.rfind("Преп:", 0) == 0 || caption == "Общие сведения о группах") continue;
        Menu()->button(caption)->click();
        EXPECT_NE(session.sel.screen, ScreenId::kPrintMenu) << caption;
        const ScreenEntry* entry = RegisteredScreen(session.sel.screen);
        ASSERT_NE(entry, nullptr) << caption;
        // The view is built straight from the registered entry, without drawing the widget.
        const ScreenView view = entry->view(*model, session);
        EXPECT_GE(view.pictures.size() + view.labels.size(), 3u) << caption;  // a text: typeface, button, a line
    }

    // The sheet plan's first column opens that row's group sheet.
    Menu();
    ClickCell(menu->sheetPlan(), 1, 0);
    EXPECT_EQ(session.sel.screen, ScreenId::kPrintGroupSheet);
    // Clicking grid row 1 is expected to select group sheet row 2.
    EXPECT_EQ(session.Get<PrintSheetsState>().groupSheetRow, 2);
}

TEST_F(PrintScreens, PreviewWhenAskedAndNoPrinterSaysSo) {
    session.options.printPreview = 1;
    // With preview on, opening the sheet goes straight to a preview and prints nothing.
    window->actionFor(MenuCommand::TeacherSheet4)->trigger();  // "Лист 2" of Thursday to Saturday
    EXPECT_EQ(session.sel.screen, ScreenId::kPrintExtract);
    EXPECT_EQ(session.Get<PrintSheetsState>().teacherSheet, 4);
    ASSERT_EQ(printer.previewed.size(), 1u);
    EXPECT_TRUE(printer.printed.empty());

    // Printing on this sheet now fails in the recorder, and its message reaches the operator as
    // the last box.
    printer.available = false;
    auto* sheet = dynamic_cast<SheetScreen*>(window->ScreenFor(ScreenId::kPrintExtract));
    sheet->printButton()->click();
    EXPECT_TRUE(printer.printed.empty());
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "Нет принтера: печать невозможна.");
}

// Screen 401 shows the group buttons only with the group extract sheet, and says
// how many pages the sheet has.
TEST_F(PrintScreens, ExtractButtonsOnlyOnTheExtractSheet) {
    Menu()->button("Преп-1")->click();
    auto* sheet = dynamic_cast<SheetScreen*>(window->ScreenFor(ScreenId::kPrintExtract));
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->groupButton(), nullptr);
    EXPECT_FALSE(sheet->groupButton()->isVisible());
    EXPECT_FALSE(sheet->wordButton()->isVisible());
    // This sheet has a single page.
    EXPECT_EQ(sheet->pagesLabel()->text().toStdString(), "Страниц: 1");
    Menu()->button("Выписка по группе")->click();
    // Switching to the group extract on the same screen shows both buttons; Преп-2 hides the word
    // button again.
    EXPECT_TRUE(sheet->groupButton()->isVisible());
    EXPECT_TRUE(sheet->wordButton()->isVisible());
    Menu()->button("Преп-2")->click();
    EXPECT_FALSE(sheet->wordButton()->isVisible());
}

TEST_F(PrintScreens, PrintAsksForThePrinterUnlessToldNotToAndPdfGoesThroughTheSaveDialog) {
    window->actionFor(MenuCommand::TeacherSheet1)->trigger();
    auto* sheet = dynamic_cast<SheetScreen*>(window->ScreenFor(ScreenId::kPrintExtract));
    ASSERT_NE(sheet, nullptr);
    // The print dialog first; cancelled, nothing is printed and nothing said.
    printer.cancelDialog = true;
    const size_t boxes = dialogs.shown.size();
    sheet->printButton()->click();
    EXPECT_EQ(printer.printDialogs, 1);
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(dialogs.shown.size(), boxes);
    // "Печать сразу на принтер по умолчанию" skips the dialog.
    window->actionFor(MenuCommand::PrintToDefaultPrinter)->trigger();
    EXPECT_TRUE(window->actionFor(MenuCommand::PrintToDefaultPrinter)->isChecked());
    sheet->printButton()->click();
    // With the default-printer option checked, the dialog count stays at 1 while the job is
    // printed.
    EXPECT_EQ(printer.printDialogs, 1);
    EXPECT_EQ(printer.printed.size(), 1u);

    // "PDF..." proposes the output folder and the sheet's name, and says where it wrote.
    const std::string chosen = dir.path() + "/лист.pdf";
    // Queued for the save dialog that the PDF button opens.
    dialogs.Answer(chosen);
    sheet->pdfButton()->click();
    ASSERT_GE(dialogs.shown.size(), 2u);
    // The save dialog is second to last, since the confirmation box follows it.
    const auto& save = dialogs.shown[dialogs.shown.size() - 2];
    EXPECT_EQ(save.kind, "save");
    EXPECT_EQ(save.def.rfind(model->config.outputFolder, 0), 0u) << save.def;
    EXPECT_EQ(save.def.substr(save.def.size() - 4), ".pdf");
    EXPECT_EQ(printer.pdfs, std::vector<std::string>{chosen});
    EXPECT_EQ(dialogs.shown.back().text, "Записано в файл " + chosen);
    // A cancelled save writes nothing, and no queued answer is left over.
    dialogs.Cancel();
    sheet->pdfButton()->click();
    EXPECT_EQ(printer.pdfs.size(), 1u);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(PrintScreens, TogglesShowTheirSetting) {
    PrintMenuScreen* menu = Menu();
    EXPECT_EQ(menu->shorteningLabel()->text().toStdString(), "Сокращение");
    // Each click flips the setting, and the label shows its new state.
    Click(menu->shorteningLabel());
    EXPECT_EQ(menu->shorteningLabel()->text().toStdString(), "Без сокращений");
    EXPECT_FALSE(session.Get<PrintSheetsState>().shortened);
    EXPECT_EQ(menu->lessonNumbersLabel()->text().toStdString(), "Номера уроков");
    Click(menu->lessonNumbersLabel());
    EXPECT_EQ(menu->lessonNumbersLabel()->text().toStdString(), "Без номеров уроков");
}

TEST_F(PrintScreens, PrintTextsShowPrintAndAskForAnother) {
    Menu()->button("Расписание звонков")->click();
    ASSERT_EQ(session.sel.screen, ScreenId::kPrintBells);
    auto* text = dynamic_cast<PrintTextScreen*>(window->ScreenFor(ScreenId::kPrintBells));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->area()->toPlainText().toStdString().find("Расписание звонков по субботам"), std::string::npos);
    // This text has no button for choosing another item.
    EXPECT_FALSE(text->otherButton()->isVisibleTo(text));
    SaveShot(text, "print_text_bells");
    text->printButton()->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].pages[0].paperWidthMm, 210);

    Menu()->button("Расписание преподавателя")->click();
    ASSERT_EQ(session.sel.screen, ScreenId::kPrintTeacherWeek);
    EXPECT_TRUE(text->startsButton()->isVisibleTo(text));
    const std::string surname = model->departments[2].teachers[1].surname;
    // The surname answers the prompt opened by the other button, which moves the selection to that
    // teacher's department and shows the display name in the text.
    dialogs.Answer(surname);
    text->otherButton()->click();
    EXPECT_EQ(session.sel.department, 2);
    EXPECT_NE(text->area()->toPlainText().toStdString().find(model->departments[2].teachers[1].displayName),
              std::string::npos);
}

}  // namespace
