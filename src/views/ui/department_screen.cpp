/*
 * Builds the department screen and the subgroup matrix screen, creating their widgets once and
 * then refreshing them from the college model and the session on each Fill. For the department
 * screen, LayOut creates an absence label, a title, numbered department captions with absence
 * cells, sub-view captions, a disciplines-mode caption, the teacher list and nine buttons. Each
 * click goes to a view function that changes the session or college, then redraws. Fill asks the
 * view layer for texts, colours and the grid and applies them. Redraws that may change screens go
 * through Again, which uses the main window's ShowScreen when there is one and otherwise calls
 * Fill. Both screens register a factory by ScreenId when the program's statics are initialised.
 */
#include "views/ui/department_screen.h"

#include <QPainter>

#include "absences/substitution.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "printing/reports.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "shell/ui/word_report.h"
#include "views/department_view.h"

namespace {

// Replaces the label's whole style sheet, so both colours of the cell must be supplied together;
// any styling set earlier on this label is lost.
void Paint(QLabel* label, const Cell& c) {
    label->setText(Q(c.text));
    label->setStyleSheet(QString("color: %1; background-color: %2;").arg(ToQ(c.colour).name(), ToQ(c.background).name()));
}

// Sets only the text colour, and because it replaces the whole style sheet it also clears a
// background colour set earlier.
void Colourise(QLabel* label, Colour colour) { label->setStyleSheet(QString("color: %1;").arg(ToQ(colour).name())); }

// The buttons in three rows of three below the list.
struct ButtonEntry {
    // Serves as both the visible caption and the key: ReportOf, the Word-button check in Fill and
    // DepartmentScreen::button all match on this exact text.
    const char* text;
    // Passed to SetHint for the button built from this entry.
    const char* hint;
};
// Order matters: LayOut places entry i at column i % 3 and row i / 3, and wires clicks by the same
// index 0–8.
const ButtonEntry kButtons[] = {
    {"Word - Дисциплины кафедры", "Дисциплины кафедры по группам"},
    {"Word - Тарификация преподавателя", "Тарификация преподавателя в Word"},
    {"Тарификация преподавателя - F8", "Тарификация преподавателя"},
    {"Word - Недельное расписание преподавателя", "Недельное расписание преподавателя в Word"},
    {"Недельное расписание преподавателя", "Недельное расписание преподавателя"},
    {"Word - Нагрузка (группы/подгруппы)", "Нагрузка преподавателя по группам и подгруппам в Word"},
    {"Составление расписания - F3", "Составление расписания занятий для преподавателя"},
    {"Анализ расписания преподавателя", "Анализ занятости преподавателя на уроках"},
    {"Деление по подгруппам", "Кто с кем на кафедре ведёт занятия по подгруппам?"},
};

// The report each Word button builds, by its template's name.
std::string ReportOf(const std::string& button) {
    if (button == "Word - Дисциплины кафедры") return "tarifkaf";
    if (button == "Word - Тарификация преподавателя") return "tarifprep";
    if (button == "Word - Недельное расписание преподавателя") return "nedprep";
    // Any caption matching none of the three above falls through to "paral". Fill only calls this
    // for captions starting with "Word - ", so "Word - Нагрузка (группы/подгруппы)" maps here,
    // matching the name button 5 passes directly.
    return "paral";
}

// kListLeft is the left edge shared by the title, the sub-view captions, the list and the button
// block; kListTop is the list's top.
constexpr int kListLeft = 150, kListTop = 58;

}  // namespace

// Creates no widgets; they come from LayOut, which Fill calls first.
DepartmentScreen::DepartmentScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

// Linear search on exact caption text; returns nullptr before LayOut has run or when no caption
// matches.
QPushButton* DepartmentScreen::button(const QString& text) const {
    for (QPushButton* b : buttons_)
        if (b->text() == text) return b;
    return nullptr;
}

void DepartmentScreen::LayOut() {
    // title_ serves as the "already built" flag, so only the first Fill creates widgets and later
    // calls return here at once.
    if (title_) return;
    absence_ = new ClickableLabel(this);
    absence_->setFont(QFont("Arial", 9, QFont::Bold));
    absence_->setGeometry(5, 4, 140, 24);
    absence_->setAlignment(Qt::AlignCenter);
    absence_->setCursor(Qt::PointingHandCursor);
    SetHint(absence_, kAbsenceLabelHint);
    connect(absence_, &ClickableLabel::clicked, this, [this] {
        // The absence click runs under Guarded, and Again runs whether or not that call succeeded.
        Guarded([this] { AbsenceLabelClick(app_.college); });
        Again();
    });

    title_ = new ClickableLabel(this);
    title_->setFont(QFont("Arial", 12, QFont::Bold));
    title_->setStyleSheet("color: #000080;");
    title_->setGeometry(kListLeft, 4, 560, 24);
    title_->setCursor(Qt::PointingHandCursor);
    SetHint(title_, kDepartmentTitleHint);
    connect(title_, &ClickableLabel::clicked, this, [this] {
        DepartmentTitleClick(app_.session);
        // A title click only changes the session, so it refills in place instead of going through
        // the main window.
        Fill();
    });

    // Captions and absence cells are indexed from 1, leaving slot 0 unused; with 13-slot arrays,
    // kDepartmentCaptions must not exceed 12.
    for (int k = 1; k <= kDepartmentCaptions; ++k) {
        auto* caption = new ClickableLabel(this);
        caption->setFont(QFont("Arial", 12));
        // Rows are 40 px apart: k = 1 starts at top 40 and k = 3 at 120. The matching absence cell
        // sits 3 px lower, to the left.
        caption->setGeometry(30, 40 + (k - 1) * 40, 118, 28);
        caption->setCursor(Qt::PointingHandCursor);
        connect(caption, &ClickableLabel::clicked, this, [this, k] {
            DepartmentCaptionClick(app_.college, app_.session, k);
            Again();
        });
        captions_[k] = caption;
        auto* cell = new ClickableLabel(this);
        cell->setFont(QFont("Arial", 10, QFont::Bold));
        cell->setAlignment(Qt::AlignCenter);
        cell->setGeometry(5, 43 + (k - 1) * 40, 22, 22);
        cell->setCursor(Qt::PointingHandCursor);
        SetHint(cell, kDepartmentAbsenceHint);
        connect(cell, &ClickableLabel::clicked, this, [this, k] {
            // Redraws only when DepartmentAbsenceClick reports that something changed.
            if (DepartmentAbsenceClick(app_.college, app_.session, k)) Again();
        });
        absenceCells_[k] = cell;
    }

    for (int v = kSubViewNow; v <= kSubViewPhones; ++v) {
        auto* l = new ClickableLabel(Q(kSubViewCaptions[v]), this);
        // Captions are 100 px apart; for example, v = 2 starts at kListLeft + 100 = 250.
        l->setGeometry(kListLeft + (v - 1) * 100, 32, 95, 22);
        l->setCursor(Qt::PointingHandCursor);
        SetHint(l, kSubViewHints[v]);
        connect(l, &ClickableLabel::clicked, this, [this, v] {
            SubViewClick(app_.session, v);
            Again();
        });
        subViews_[v] = l;
    }
    disciplines_ = new ClickableLabel(this);
    disciplines_->setFont(QFont("Arial", 9, QFont::Bold));
    disciplines_->setStyleSheet("color: #0000FF;");
    disciplines_->setGeometry(700, 32, 300, 22);
    disciplines_->setCursor(Qt::PointingHandCursor);
    SetHint(disciplines_, "Вид таблицы для отчёта \"Word - Дисциплины кафедры\"");
    connect(disciplines_, &ClickableLabel::clicked, this, [this] {
        DisciplinesModeClick(app_.session);
        // Button 0 copies this session mode into the report settings before building its report.
        Fill();
    });

    list_ = new DrawnGrid(this);
    list_->setGeometry(kListLeft, kListTop, kScreenWidth - kListLeft - 5, 470);
    connect(list_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        // The highlight moves only when DepartmentRowClick accepts the row, and it is always put
        // on column 1 whatever column was clicked.
        if (DepartmentRowClick(app_.college, app_.session, row)) {
            list_->SetSelected(row, 1);
            // Menus are refreshed only after a successful selection and only when a main window
            // exists.
            if (app_.window) app_.window->UpdateMenus();
        }
    });
    connect(list_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int column) { DoubleClicked(row, column); });

    int i = 0;
    for (const ButtonEntry& button : kButtons) {
        auto* b = new QPushButton(Q(button.text), this);
        b->setFont(QFont("Arial", 8, QFont::Bold));
        // The block is 288 px per column and 36 px per row; for example, i = 4 is column 1, row 1,
        // at left 438 and top 576.
        b->setGeometry(kListLeft + (i % 3) * 288, 540 + (i / 3) * 36, 282, 30);
        SetHint(b, button.hint);
        buttons_.push_back(b);
        ++i;
    }
    // Connects by position in buttons_, so the index must be below the nine entries of kButtons.
    auto on = [this](int index, std::function<void()> f) { connect(buttons_[index], &QPushButton::clicked, this, f); };
    auto show = [this](ScreenId id) {
        if (app_.window) app_.window->ShowScreen(id);
    };
    // The buttons that act on "the selected row" take the list's selection first.
    auto takeRow = [this] { DepartmentRowClick(app_.college, app_.session, app_.session.sel.teacher); };
    on(0, [this] {
        // The mode shown in the disciplines caption is copied into ReportSettings first, so the
        // report sees the screen's current choice.
        app_.session.Get<ReportSettings>().disciplinesMode = app_.session.Get<DepartmentViewState>().disciplinesMode;
        Report(ReportOf(kButtons[0].text).c_str());
    });
    on(1, [this] { Report(ReportOf(kButtons[1].text).c_str()); });
    on(2, [show] { show(ScreenId::kTarification); });
    // The row is reapplied first so the report is built for the teacher selected in the session.
    on(3, [this, takeRow] {
        takeRow();
        Report("nedprep");
    });
    on(4, [show] { show(ScreenId::kWeekTeacher); });
    on(5, [this, takeRow] {
        takeRow();
        Report("paral");
    });
    // As with buttons 3 and 5, the selected teacher is reapplied before the composition screen
    // opens.
    on(6, [takeRow, show] {
        takeRow();
        show(ScreenId::kTeacherComposition);
    });
    on(7, [show] { show(ScreenId::kAnalysisTeacher); });
    on(8, [show] { show(ScreenId::kDepartmentPairs); });
}

void DepartmentScreen::Report(const char* name) { ProduceWordReport(app_, name); }

void DepartmentScreen::Fill() {
    // Ensures the widgets exist before any of them is written.
    LayOut();
    College& m = app_.college;
    Session& s = app_.session;
    // Runs before the reads below, so they see whatever it updates in the college or session.
    ShowDepartmentView(m, s, app_.clock);
    title_->setText(Q(DepartmentTitle(m, s)));
    Paint(absence_, AbsenceLabelCell(m));
    for (int k = 1; k <= kDepartmentCaptions; ++k) {
        const std::string text = DepartmentCaption(m, k);
        captions_[k]->setText(Q(text));
        // Captions with empty text are hidden rather than left blank.
        captions_[k]->setVisible(!text.empty());
        Colourise(captions_[k], DepartmentCaptionColour(s, k));
        Paint(absenceCells_[k], DepartmentAbsenceCell(m, k));
        // Absence cells are shown only up to the number of departments, unlike captions, which go
        // by their text.
        absenceCells_[k]->setVisible(k <= m.departments.size());
    }
    for (int v = kSubViewNow; v <= kSubViewPhones; ++v) {
        subViews_[v]->setFont(QFont("Arial", SubViewCaptionSize(s, v), QFont::Bold));
        Colourise(subViews_[v], SubViewCaptionColour(s, v));
    }
    disciplines_->setText(Q(DisciplinesModeCaption(s)));
    // A report whose template the engine does not know yet leaves its button disabled.
    for (QPushButton* b : buttons_)
        if (b->text().startsWith("Word - ")) b->setEnabled(FindReport(ReportOf(b->text().toStdString())) != nullptr);
    list_->SetGrid(DepartmentTeacherGrid(m, s));
    // Restores the highlight from session.sel.teacher, always in column 1.
    list_->SetSelected(s.sel.teacher, 1);
    list_->setFocus();
    // The window caption is refreshed only while this is the session's current screen.
    if (app_.window && s.sel.screen == ScreenId::kDepartment) app_.window->RefreshCaption();
}

// With a main window the redraw goes through ShowScreen for the department id; without one it
// refills in place.
void DepartmentScreen::Again() {
    if (app_.window) app_.window->ShowScreen(ScreenId::kDepartment);
    else Fill();
}

void DepartmentScreen::DoubleClicked(int row, int column) {
    DepartmentAction action;
    // When the guarded call fails, the screen is refilled and action is not read.
    if (!Guarded([&] { action = DepartmentDoubleClick(app_.college, app_.session, app_.dialogs, row, column); })) {
        Fill();
        return;
    }
    // A report name takes precedence over any screen in the action. Then kDepartment redraws,
    // another screen opens if a window exists, and otherwise only the highlight is restored.
    if (!action.report.empty()) {
        list_->SetSelected(app_.session.sel.teacher, 1);
        Report(action.report.c_str());
    } else if (action.screen == ScreenId::kDepartment) {
        Again();
    } else if (action.screen != ScreenId::kNone && app_.window) {
        app_.window->ShowScreen(action.screen);
    } else {
        list_->SetSelected(app_.session.sel.teacher, 1);
    }
}

// ---------------------------------------------------------------- the subgroup matrix

SubgroupMatrixPicture::SubgroupMatrixPicture(const College& college, const Session& session, QWidget* parent)
    : QWidget(parent), college_(college), session_(session) {}

// Draws through a QtCanvas on every paint, reading the college and session by reference, so
// update() after a state change is enough to show it.
void SubgroupMatrixPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QtCanvas canvas(p);
    DrawSubgroupMatrix(college_, session_, canvas);
}

SubgroupMatrixScreen::SubgroupMatrixScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void SubgroupMatrixScreen::LayOut() {
    // title_ again marks that the widgets already exist.
    if (title_) return;
    title_ = new ClickableLabel(this);
    title_->setFont(QFont("Arial", 12, QFont::Bold));
    title_->setStyleSheet("color: #000080;");
    title_->setGeometry(5, 4, 700, 26);
    title_->setCursor(Qt::PointingHandCursor);
    SetHint(title_, "Цветное / чёрно-белое изображение");
    connect(title_, &ClickableLabel::clicked, this, [this] {
        MatrixTitleClick(app_.session);
        Fill();
    });
    auto* back = new QPushButton("Кафедры", this);
    back->setFont(QFont("Arial", 9, QFont::Bold));
    back->setGeometry(880, 4, 125, 26);
    SetHint(back, "Возврат к списку преподавателей кафедры");
    connect(back, &QPushButton::clicked, this, [this] {
        if (app_.window) app_.window->ShowScreen(ScreenId::kDepartment);
    });
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setGeometry(5, 35, kScreenWidth - 5, kScreenHeight - 35);
    // Created without a parent; setWidget makes the scroll area own it and scroll it.
    picture_ = new SubgroupMatrixPicture(app_.college, app_.session, nullptr);
    scroll_->setWidget(picture_);
}

void SubgroupMatrixScreen::Fill() {
    LayOut();
    title_->setText(Q(DepartmentTitle(app_.college, app_.session)));
    const int side = SubgroupMatrixSide(app_.college, app_.session);
    // The height divides before it multiplies, so the remainder is dropped. For example, with side
    // 410, a cell width of 20 and a height of 15, this gives 410 / 20 = 20 and then 20 × 15 = 300.
    picture_->setFixedSize(side, side / kMatrixCellWidth * kMatrixCellHeight);
    picture_->update();
}

namespace {
// Maps ScreenId values to factories. kDepartmentPairs, which button 8 opens, builds the subgroup
// matrix screen.
const ScreenWidgetRegistration kDepartmentWidget({{ScreenId::kDepartment}, [](AppContext& app) -> Screen* {
    return new DepartmentScreen(app);
}});
const ScreenWidgetRegistration kMatrixWidget({{ScreenId::kDepartmentPairs}, [](AppContext& app) -> Screen* {
    return new SubgroupMatrixScreen(app);
}});
}  // namespace
