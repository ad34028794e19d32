/*
 * Implements the print screens: a menu of buttons and grids that picks a sheet or report, sheet
 * screens that draw the chosen sheet's pages at the page's zoom, and a read-only text screen for
 * formatted report lines. Each screen builds its widgets once in LayOut and reloads them from the
 * college and session in Fill. Choices go through session setters before a screen is shown;
 * ShowSheet also opens the preview when the preview option is 1 and the requested screen became
 * current. Printing and PDF output go through one page printer installed at static initialisation,
 * which a test may replace later.
 */
#include "printing/ui/print_screens.h"

#include <QDir>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "college/current.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_page_printer.h"
#include "printing/reports.h"
#include "shell/navigation.h"
#include "shell/ui/main_window.h"
#include "store/groups.h"
#include "shell/ui/screens.h"
#include "shell/ui/word_report.h"

namespace {

// Arial at the given point size, bold unless told otherwise.
QFont Font(int size, bool bold = true) {
    QFont f("Arial");
    f.setPointSize(size);
    f.setBold(bold);
    return f;
}

QPushButton* MakeButton(QWidget* parent, const std::string& caption, QRect at) {
    auto* b = new QPushButton(Q(caption), parent);
    b->setGeometry(at);
    b->setFont(Font(8));
    return b;
}

// Without a main window this does nothing, so the choice functions can run with no window
// attached.
void Show(AppContext& app, ScreenId id) {
    if (app.window) app.window->ShowScreen(id);
}

void ShowSheet(MainWindow& w, ScreenId id) {
    w.ShowScreen(id);
    AppContext& app = w.app();
    // sel.screen is checked after ShowScreen, so no preview opens when the screen shown is not the
    // one asked for; screens that are not SheetScreen fail the cast and get no preview either.
    if (app.session.options.printPreview == 1 && app.session.sel.screen == id)
        if (auto* screen = dynamic_cast<SheetScreen*>(w.ScreenFor(id))) PrintOrPreview(app, screen->Job(), true);
}

void ShowSheet(AppContext& app, ScreenId id) {
    if (app.window) ShowSheet(*app.window, id);
}

// The desktop prints through Qt; a test installs its own printer after this.
QtPagePrinter desktopPrinter;
// The comma expression calls SetPagePrinter during static initialisation and stores true;
// desktopPrinter has static storage, so the installed pointer stays valid for the run.
const bool desktopInstalled = (SetPagePrinter(&desktopPrinter), true);

}  // namespace

void PrintOrPreview(AppContext& app, const PrintJob& job, bool preview) {
    PagePrinter& printer = ThePagePrinter();
    // The preview ignores the default-printer option and reports no errors.
    if (preview) {
        printer.Preview(job);
        return;
    }
    // The print dialog (printer, copies, pages) unless asked to print straight
    // on the default printer; a cancelled dialog says nothing.
    std::string error;
    const bool straight = app.session.options.printToDefaultPrinter == 1;
    // Only the value 1 prints straight away; any other value opens the dialog. A message appears
    // only when the call fails and leaves error text.
    if (!(straight ? printer.Print(job, error) : printer.PrintWithDialog(job, error)) && !error.empty())
        app.dialogs.Message(error);
}

void SaveJobAsPdf(AppContext& app, const PrintJob& job) {
    std::string name = job.title;
    // Path separators, colons and spaces become underscores, e.g. "Преп 1/2" gives "Преп_1_2".
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == ' ') c = '_';
    // The save dialog opens in the output folder with the sheet's name filled in.
    const QString folder = QDir(Q(app.college.config.outputFolder.empty() ? "." : app.college.config.outputFolder))
                               .absolutePath();
    const auto path = app.dialogs.ChooseSaveFile("Сохранение в PDF", QDir(folder).filePath(Q(name + ".pdf")).toStdString(),
                                                 "PDF (*.pdf)");
    // No path and an empty path are both treated as a cancelled dialog.
    if (!path || path->empty()) return;
    std::string error;
    if (ThePagePrinter().SavePdf(job, *path, error))
        app.dialogs.Message("Записано в файл " + *path);
    else
        app.dialogs.Message(error);
}

// ---------------------------------------------------------------- print menu

PrintMenuScreen::PrintMenuScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void PrintMenuScreen::LayOut() {
    // plan_ is created after all the buttons, so a non-null plan_ means LayOut has already run.
    if (plan_) return;
    // The buttons in columns of their groups, each group under its heading.
    int x = 10, y = 10;
    for (const PrintMenuButton& b : PrintMenuButtons()) {
        // An empty heading string means the button continues the previous group. For a later group
        // the heading drops 8 units, and past y = 560 a new column starts 215 units to the right;
        // e.g. a heading at y = 10 puts its first button at 32 and the next at 58.
        if (*b.heading) {
            if (y > 10) {
                y += 8;
                if (y > 560) {
                    x += 215;
                    y = 10;
                }
            }
            auto* heading = new QLabel(Q(b.heading), this);
            heading->setFont(Font(8));
            heading->setGeometry(x, y, 210, 20);
            y += 22;
        }
        QPushButton* button = MakeButton(this, b.caption, {x, y, 205, 24});
        // The caption is copied into the lambda and keys buttons_; a repeated caption keeps only
        // the last button in the map, although every copy stays connected.
        const std::string caption = b.caption;
        connect(button, &QPushButton::clicked, this, [this, caption] { Pressed(caption); });
        buttons_[caption] = button;
        y += 26;
    }

    plan_ = new DrawnGrid(this);
    plan_->setGeometry(450, 10, 260, 400);
    connect(plan_, &DrawnGrid::cellClicked, this, [this](int row, int column) {
        // Grid rows count from 0 and the plan functions from 1, hence row + 1. Column 0 opens that
        // row's group sheet, and any other column edits that cell.
        if (column == 0) {
            ChooseGroupSheetRow(app_.session, row + 1);
            ShowSheet(app_, ScreenId::kPrintGroupSheet);
            return;
        }
        // The cell stays highlighted while the edit runs, then the highlight is cleared and Fill
        // reloads the plan.
        plan_->SetSelected(row, column);
        Guarded([&] { EditSheetCell(app_.college, app_.dialogs, row + 1, column); });
        plan_->SetSelected(-1, -1);
        Fill();
    });
    specialisations_ = new DrawnGrid(this);
    specialisations_->setGeometry(720, 10, 285, 400);
    connect(specialisations_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        // Row 0 is ignored, as in the other lists.
        if (row == 0) return;
        ChooseSpecialisation(app_.college, app_.session, row);
        Show(app_, ScreenId::kPrintSpecialisation);
    });
    lessonNumbers_ = new ClickableLabel(this);
    lessonNumbers_->setFont(Font(10));
    lessonNumbers_->setGeometry(450, 430, 260, 24);
    connect(lessonNumbers_, &ClickableLabel::clicked, this, [this] {
        ToggleLessonNumbers(app_.session);
        Fill();
    });
    shortening_ = new ClickableLabel(this);
    shortening_->setFont(Font(10));
    shortening_->setGeometry(450, 460, 260, 24);
    connect(shortening_, &ClickableLabel::clicked, this, [this] {
        ToggleShortening(app_.session);
        Fill();
    });
}

void PrintMenuScreen::Fill() {
    LayOut();
    plan_->SetGrid(SheetPlanGrid(app_.college));
    specialisations_->SetGrid(PrintSpecialisationGrid(app_.college));
    lessonNumbers_->setText(Q(LessonNumbersLabel(app_.session)));
    shortening_->setText(Q(ShorteningLabel(app_.session)));
}

QPushButton* PrintMenuScreen::button(const std::string& caption) const {
    auto it = buttons_.find(caption);
    return it == buttons_.end() ? nullptr : it->second;
}

void PrintMenuScreen::Pressed(const std::string& caption) {
    Session& s = app_.session;
    // Index 0 is empty so that days 1..6 index directly; the loops start at 1, so the empty
    // caption is never compared.
    static const char* const kDays[7] = {"", "ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ"};
    for (int k = 1; k <= kTeacherSheets; ++k)
        if (caption == "Преп-" + std::to_string(k)) {
            ChooseTeacherSheet(s, k);
            // Teacher sheets share the extract screen; Fill tells the two apart by
            // PrintSheetsState::mainSheet.
            return ShowSheet(app_, ScreenId::kPrintExtract);
        }
    for (int k = 1; k <= kRoomSheetVariants; ++k)
        if (caption == "Ауд-" + std::to_string(k)) {
            ChooseRoomSheet(s, k);
            return ShowSheet(app_, ScreenId::kPrintRooms);
        }
    for (int d = 1; d <= 6; ++d) {
        if (caption == std::string("Расписание кафедры - ") + kDays[d]) {
            ChooseDepartmentDay(s, d);
            return ShowSheet(app_, ScreenId::kPrintDepartmentDay);
        }
        // A bare day caption produces the "allrasp" Word report for that day through sel.day.
        if (caption == kDays[d]) {
            s.sel.day = d;
            ProduceWordReport(app_, "allrasp");
            return;
        }
    }
    if (caption == "Выписка по группе") {
        ChooseExtractSheet(s);
        return ShowSheet(app_, ScreenId::kPrintExtract);
    }
    if (caption == "Расписание преподавателя") return Show(app_, ScreenId::kPrintTeacherWeek);
    if (caption == "Тарификация преподавателя") return Show(app_, ScreenId::kPrintTarification);
    if (caption == "Преподаватели группы") return Show(app_, ScreenId::kPrintGroupTeachers);
    if (caption == "Расписание группы") return Show(app_, ScreenId::kPrintGroupWeek);
    if (caption == "Расписание звонков") return Show(app_, ScreenId::kPrintBells);
    // These three do not return, but their captions differ, so at most one report runs.
    if (caption == "Преп: ПН - ВТ - СР") ProduceWordReport(app_, "osnlist1");
    if (caption == "Преп: ЧТ - ПТ - СБ") ProduceWordReport(app_, "osnlist2");
    if (caption == "Общие сведения о группах") ProduceWordReport(app_, "spisgrup");
}

// ---------------------------------------------------------------- sheet screens

void SheetPicture::SetSheet(const SheetDrawing& sheet) {
    sheet_ = sheet;
    // Pages are stacked with kSheetPageGap between them and scaled by the zoom; e.g. two pages
    // 1000 units high at 60 % give (2000 + kSheetPageGap) × 0.6 pixels, truncated.
    const double zoom = sheet.page.zoomPercent / 100.0;
    const int pages = static_cast<int>(sheet.pages.size());
    const int height = pages * sheet.page.height + std::max(0, pages - 1) * kSheetPageGap;
    setFixedSize(static_cast<int>(sheet.page.width * zoom), static_cast<int>(height * zoom));
    update();
}

void SheetPicture::paintEvent(QPaintEvent*) {
    // A sheet with no pages leaves the widget unpainted.
    if (sheet_.pages.empty()) return;
    QPainter p(this);
    const double zoom = sheet_.page.zoomPercent / 100.0;
    p.scale(zoom, zoom);
    // The pages one below the other, each clipped to its paper, the gaps dark.
    for (size_t i = 0; i < sheet_.pages.size(); ++i) {
        // This offset must agree with the height formula in SetSheet, or the last page would be
        // cut off or leave empty space.
        const int top = static_cast<int>(i) * (sheet_.page.height + kSheetPageGap);
        // save and restore keep each page's translate and clip from piling onto the next.
        p.save();
        p.translate(0, top);
        p.setClipRect(0, 0, sheet_.page.width, sheet_.page.height);
        QtCanvas canvas(p);
        sheet_.pages[i](canvas);
        p.restore();
    }
}

SheetScreen::SheetScreen(AppContext& app, ScreenId id, QWidget* parent) : Screen(app, parent), id_(id) {}

// The sheet and caption are rebuilt at call time, so a print shows the current data and moment
// rather than what Fill last drew.
PrintJob SheetScreen::Job() const {
    return SheetJob(CurrentSheet(app_.college, app_.session, id_),
                    CaptionFor(app_.college, app_.session, id_, NowMoment{}));
}

void SheetScreen::LayOut() {
    if (scroll_) return;
    scroll_ = new QScrollArea(this);
    scroll_->setGeometry(0, 0, 895, kScreenHeight);
    scroll_->setBackgroundRole(QPalette::Dark);
    picture_ = new SheetPicture(scroll_);
    scroll_->setWidget(picture_);
    print_ = MakeButton(this, "Печать", {905, 10, 100, 28});
    connect(print_, &QPushButton::clicked, this, [this] { PrintOrPreview(app_, Job(), false); });
    pages_ = new QLabel(this);
    pages_->setGeometry(905, 42, 110, 20);
    pages_->setFont(Font(8, false));
    pdf_ = MakeButton(this, "PDF...", {905, 655, 100, 28});
    connect(pdf_, &QPushButton::clicked, this, [this] { SaveJobAsPdf(app_, Job()); });
    // Only the extract screen gets the group and Word buttons; only the department-day screen gets
    // the day buttons and the department list.
    if (id_ == ScreenId::kPrintExtract) {
        group_ = MakeButton(this, "Группа...", {905, 90, 100, 28});
        connect(group_, &QPushButton::clicked, this, [this] {
            const std::string answer = app_.dialogs.Input("Переход к другой группе", "Номер группы?",
                                                          CurrentGroup(app_.college, app_.session).number);
            // An empty answer, or a number for which GroupPosition returns 0, leaves the group
            // unchanged; the screen is shown again either way.
            if (const int g = answer.empty() ? 0 : GroupPosition(app_.college, answer)) app_.session.sel.group = g;
            Show(app_, id_);
        });
        word_ = MakeButton(this, "Word", {905, 122, 100, 28});
        connect(word_, &QPushButton::clicked, this, [this] { ProduceWordReport(app_, "vypgrup"); });
    }
    if (id_ == ScreenId::kPrintDepartmentDay) {
        static const char* const kDays[7] = {"", "ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ"};
        for (int d = 1; d <= 6; ++d) {
            // days_ is indexed 1..6; slot 0 stays null, so dayButton(0) returns null.
            days_[d] = MakeButton(this, kDays[d], {910, 60 + 30 * (d - 1), 90, 26});
            connect(days_[d], &QPushButton::clicked, this, [this, d] {
                ChooseDepartmentDay(app_.session, d);
                Show(app_, id_);
            });
        }
        departments_ = new DrawnGrid(this);
        departments_->setGeometry(905, 250, 100, 355);
        connect(departments_, &DrawnGrid::cellClicked, this, [this](int row, int) {
            // List rows count from 0 and the department rows from 1.
            ChooseDepartmentRow(app_.college, app_.session, row + 1);
            Show(app_, id_);
        });
        auto* word = MakeButton(this, "Word", {905, 615, 100, 28});
        connect(word, &QPushButton::clicked, this, [this] {
            // The Word report reads sel.day, so the department day is copied there first.
            app_.session.sel.day = app_.session.Get<PrintSheetsState>().departmentDay;
            ProduceWordReport(app_, "kafrasp");
        });
    }
}

void SheetScreen::Fill() {
    LayOut();
    // Each Fill builds the sheet afresh, and the label counts its pages.
    const SheetDrawing sheet = CurrentSheet(app_.college, app_.session, id_);
    picture_->SetSheet(sheet);
    pages_->setText(Q("Страниц: " + std::to_string(sheet.pages.size())));
    // Screen 401 is also the teachers' main sheet, which has no group to change.
    const bool extract = !app_.session.Get<PrintSheetsState>().mainSheet;
    // group_ and word_ exist only on the extract screen, hence the null checks.
    if (group_) group_->setVisible(extract);
    if (word_) word_->setVisible(extract);
    if (departments_) departments_->SetGrid(DepartmentListGrid(app_.college, app_.session));
}

// ---------------------------------------------------------------- print-text screen

PrintTextScreen::PrintTextScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

ScreenId PrintTextScreen::Shown() const {
    // When the current screen is not a print-text screen, the bell timetable is shown.
    return IsPrintText(app_.session.sel.screen) ? app_.session.sel.screen : ScreenId::kPrintBells;
}

void PrintTextScreen::LayOut() {
    if (area_) return;
    area_ = new QTextEdit(this);
    area_->setReadOnly(true);
    area_->setGeometry(0, 0, 895, kScreenHeight);
    area_->setLineWrapMode(QTextEdit::NoWrap);
    print_ = MakeButton(this, "Печать", {905, 10, 100, 28});
    // As with the sheets, the text is rebuilt at click time for the screen currently shown.
    connect(print_, &QPushButton::clicked, this, [this] {
        const ScreenId id = Shown();
        PrintOrPreview(app_, TextJob(BuildPrintText(app_.college, app_.session, id),
                                     CaptionFor(app_.college, app_.session, id, NowMoment{})),
                       false);
    });
    pdf_ = MakeButton(this, "PDF...", {905, 42, 100, 28});
    connect(pdf_, &QPushButton::clicked, this, [this] {
        const ScreenId id = Shown();
        SaveJobAsPdf(app_, TextJob(BuildPrintText(app_.college, app_.session, id),
                                   CaptionFor(app_.college, app_.session, id, NowMoment{})));
    });
    other_ = MakeButton(this, "Другой...", {905, 90, 100, 28});
    connect(other_, &QPushButton::clicked, this, [this] {
        const ScreenId id = Shown();
        // The screen is refreshed only when PressOther returns true.
        if (PressOther(app_.college, app_.session, app_.dialogs, id)) Show(app_, id);
    });
    starts_ = MakeButton(this, "Начало урока", {905, 122, 100, 28});
    connect(starts_, &QPushButton::clicked, this, [this] {
        ToggleLessonStarts(app_.session);
        Fill();
    });
}

void PrintTextScreen::Fill() {
    LayOut();
    const ScreenId id = Shown();
    const PrintText text = BuildPrintText(app_.college, app_.session, id);
    area_->clear();
    QTextCursor cursor(area_->document());
    bool first = true;
    for (const PrintLine& l : text.lines) {
        // The first line goes into the document's existing empty block, so the text has no blank
        // line at its top.
        if (!first) cursor.insertBlock();
        first = false;
        QTextCharFormat f;
        // All lines share one typeface; size, bold and italic come from each line.
        f.setFontFamilies({Q(text.typeface)});
        f.setFontPointSize(l.size);
        f.setFontWeight((l.style & kBold) ? QFont::Bold : QFont::Normal);
        f.setFontItalic((l.style & kItalic) != 0);
        cursor.insertText(Q(l.text), f);
    }
    // Moving the cursor to the start scrolls the view back to the top after refilling.
    area_->moveCursor(QTextCursor::Start);
    const std::string other = OtherButtonCaption(id);
    other_->setText(Q(other));
    // A screen with an empty caption has no "other" button; the lesson-start toggle appears only
    // on the teacher week.
    other_->setVisible(!other.empty());
    starts_->setVisible(id == ScreenId::kPrintTeacherWeek);
}

// ---------------------------------------------------------------- registrations

namespace {

// The sheet screens open the preview themselves when "Просмотр перед печатью" is on.
template <ScreenId Id>
Screen* MakeSheet(AppContext& app) {
    // The template gives each sheet id a plain function pointer that creates a SheetScreen for
    // that id.
    return new SheetScreen(app, Id);
}

void Commands(MainWindow& w) {
    using C = MenuCommand;
    // Entry k - 1 is sheet k, so the menu commands open the same eight sheets as the "Преп-k"
    // buttons.
    const C teacherSheets[kTeacherSheets] = {C::TeacherSheet1, C::TeacherSheet2, C::TeacherSheet3, C::TeacherSheet4,
                                             C::TeacherSheet5, C::TeacherSheet6, C::TeacherSheet7, C::TeacherSheet8};
    for (int k = 1; k <= kTeacherSheets; ++k)
        w.AddCommand(teacherSheets[k - 1], [&w, k] {
            ChooseTeacherSheet(w.app().session, k);
            ShowSheet(w, ScreenId::kPrintExtract);
        });
    const C roomSheets[kRoomSheetVariants] = {C::RoomSheet1, C::RoomSheet2, C::RoomSheet3,
                                              C::RoomSheet4, C::RoomSheet5, C::RoomSheet6};
    for (int k = 1; k <= kRoomSheetVariants; ++k)
        w.AddCommand(roomSheets[k - 1], [&w, k] {
            ChooseRoomSheet(w.app().session, k);
            ShowSheet(w, ScreenId::kPrintRooms);
        });
    w.AddCommand(C::GroupSheet, [&w] {
        ChooseGroupSheetOfCurrentGroup(w.app().college, w.app().session);
        ShowSheet(w, ScreenId::kPrintGroupSheet);
    });
    w.AddCommand(C::ExtractSheet, [&w] {
        ChooseExtractSheet(w.app().session);
        ShowSheet(w, ScreenId::kPrintExtract);
    });
    w.AddCommand(C::SpecialisationText, [&w] { w.ShowScreen(ScreenId::kPrintSpecialisation); });
}

const ScreenWidgetRegistration kPrintMenu({{ScreenId::kPrintMenu},
                                           [](AppContext& app) -> Screen* { return new PrintMenuScreen(app); },
                                           &Commands});
const ScreenWidgetRegistration kExtractSheet({{ScreenId::kPrintExtract}, &MakeSheet<ScreenId::kPrintExtract>});
const ScreenWidgetRegistration kGroupSheet({{ScreenId::kPrintGroupSheet}, &MakeSheet<ScreenId::kPrintGroupSheet>});
const ScreenWidgetRegistration kRoomSheet({{ScreenId::kPrintRooms}, &MakeSheet<ScreenId::kPrintRooms>});
const ScreenWidgetRegistration kDepartmentSheet({{ScreenId::kPrintDepartmentDay},
                                                 &MakeSheet<ScreenId::kPrintDepartmentDay>});
// One PrintTextScreen factory serves these eight ids; Shown picks the text from the session's
// current screen.
const ScreenWidgetRegistration kPrintTexts(
    {{ScreenId::kPrintGroupTeachers, ScreenId::kPrintTeacherWeek, ScreenId::kPrintTarification,
      ScreenId::kPrintSpecialisation, ScreenId::kPrintGroupWeek, ScreenId::kPrintBells, ScreenId::kPrintNoRooms,
      ScreenId::kPrintNeedAbbreviations},
     [](AppContext& app) -> Screen* { return new PrintTextScreen(app); }});

}  // namespace
