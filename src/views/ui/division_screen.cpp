/*
 * Builds the division screen: a painted grid of groups, clickable labels for the title, searches,
 * display switches, click modes, edit fields and division captions, and two Word report buttons.
 * LayOut creates all of them once, and Fill restyles them from the session after
 * ShowDivisionScreen runs. DivisionGridPicture paints with DrawDivisionGrid and turns a left click
 * into a row and column through DivisionCellAt, emitting cellClicked. DivisionScreen::CellClicked
 * passes that on to DivisionCellClick. Most label clicks change the session and then call Again,
 * which redraws through the main window or refills directly.
 */
#include "views/ui/division_screen.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "shell/ui/word_report.h"
#include "views/division_screen.h"

namespace {

// Sets only the text colour, replacing the label's whole style sheet.
void Colourise(QLabel* label, Colour colour) { label->setStyleSheet(QString("color: %1;").arg(ToQ(colour).name())); }

// Keeps the label's current font family and size and changes only its boldness, then applies the
// colour.
void Look(QLabel* label, const SwitchLook& look) {
    QFont f = label->font();
    f.setBold(look.bold);
    label->setFont(f);
    Colourise(label, look.colour);
}

}  // namespace

DivisionGridPicture::DivisionGridPicture(const College& college, const Session& session, QWidget* parent)
    : QWidget(parent), college_(college), session_(session) {
    setCursor(Qt::PointingHandCursor);
}

void DivisionGridPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Fills the whole widget with colourA first, so any area DrawDivisionGrid leaves untouched
    // shows that colour.
    p.fillRect(rect(), ToQ(college_.config.colourA));
    QtCanvas canvas(p);
    DrawDivisionGrid(college_, session_, canvas);
}

void DivisionGridPicture::mousePressEvent(QMouseEvent* e) {
    int row = 0, column = 0;
    // Only left clicks count. row and column are emitted only when DivisionCellAt returns true;
    // the float position is rounded to whole pixels by toPoint.
    if (e->button() == Qt::LeftButton &&
        DivisionCellAt(college_, session_, e->position().toPoint().x(), e->position().toPoint().y(), row, column))
        emit cellClicked(row, column);
}

DivisionScreen::DivisionScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

// Every label built here gets the pointing-hand cursor and this screen as its parent.
ClickableLabel* DivisionScreen::Label(const QString& text, int left, int top, int width, int height, const QFont& font) {
    auto* l = new ClickableLabel(text, this);
    l->setGeometry(left, top, width, height);
    l->setFont(font);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

void DivisionScreen::LayOut() {
    // title_ marks that the widgets already exist, so later Fill calls do not rebuild them.
    if (title_) return;
    title_ = Label("", 100, 30, 300, 50, QFont("Arial", 16, QFont::Bold));
    title_->setStyleSheet("color: #FF0000;");
    SetHint(title_, "Составление расписания группы");
    connect(title_, &ClickableLabel::clicked, this, [this] {
        // The session decides the next screen. Without a main window, nothing is shown or redrawn.
        const ScreenId next = DivisionTitleClick(app_.session);
        if (app_.window) app_.window->ShowScreen(next);
    });

    auto* structure = new QPushButton("Word - Структура отделений", this);
    structure->setGeometry(400, 5, 260, 20);
    structure->setFont(QFont("Times", 8));
    connect(structure, &QPushButton::clicked, this, [this] { ProduceWordReport(app_, "otdel"); });
    auto* general = new QPushButton("Word - Общие сведения о группах колледжа", this);
    general->setGeometry(680, 5, 330, 20);
    general->setFont(QFont("Times", 8));
    connect(general, &QPushButton::clicked, this, [this] { ProduceWordReport(app_, "spisgrup"); });

    disciplineSearch_ = Label(Q(kDisciplineSearchCaption), 750, 30, 60, 20, QFont("Arial", 10));
    SetHint(disciplineSearch_, "Поиск преподавателей дисциплины");
    connect(disciplineSearch_, &ClickableLabel::clicked, this, [this] {
        DisciplineSearchClick(app_.session);
        Again();
    });
    prefix_ = Label("", 810, 30, 200, 20, QFont("Arial", 8));
    SetHint(prefix_, "Другая дисциплина");
    connect(prefix_, &ClickableLabel::clicked, this, [this] {
        // Receives the dialog service along with the session, then the screen is redrawn.
        DisciplinePrefixClick(app_.session, app_.dialogs);
        Again();
    });
    teacherSearch_ = Label(Q(kTeacherSearchCaption), 750, 55, 60, 20, QFont("Arial", 10));
    SetHint(teacherSearch_, "Группы преподавателя");
    connect(teacherSearch_, &ClickableLabel::clicked, this, [this] {
        TeacherSearchClick(app_.session);
        Again();
    });
    surname_ = Label("", 810, 55, 200, 20, QFont("Arial", 10));
    SetHint(surname_, "Другой преподаватель");
    connect(surname_, &ClickableLabel::clicked, this, [this] {
        SearchedSurnameClick(app_.college, app_.session, app_.dialogs);
        Again();
    });

    // Course captions run from "4 курс" at the top down to "1 курс", 120 px apart: i = 0 is at 130
    // and i = 3 at 490.
    const char* courses[4] = {"4 курс", "3 курс", "2 курс", "1 курс"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(courses[i], this);
        l->setGeometry(10, 130 + i * 120, 80, 40);
        l->setFont(QFont("Arial", 14, QFont::Bold));
    }

    // The grid's geometry is set in Fill rather than here, because its left edge and width depend
    // on the session.
    grid_ = new DivisionGridPicture(app_.college, app_.session, this);
    connect(grid_, &DivisionGridPicture::cellClicked, this, [this](int r, int c) { CellClicked(r, c); });

    for (int i = kShowTutor; i <= kShowNow; ++i) {
        // Switches are indexed from kShowTutor to kShowNow, 30 px apart, starting at top 120.
        switches_[i] = Label(Q(kDisplaySwitchCaptions[i]), 930, 120 + (i - 1) * 30, 70, 20, QFont("Arial", 10));
        connect(switches_[i], &ClickableLabel::clicked, this, [this, i] {
            DisplaySwitchClick(app_.session, i);
            Again();
        });
    }
    for (int i = 1; i <= 3; ++i) {
        // Click modes use slots 1–3; slot 0 stays empty.
        modes_[i] = Label(Q(kClickModeCaptions[i]), 930, 300 + (i - 1) * 30, 85, 20, QFont("Arial", 9, QFont::Bold));
        connect(modes_[i], &ClickableLabel::clicked, this, [this, i] {
            ClickModeClick(app_.session, i);
            Again();
        });
    }
    for (int i = 1; i <= 5; ++i) {
        // Edit-field labels use slots 1–5; Fill shows or hides all five together.
        edits_[i] = Label(Q(kEditFieldCaptions[i]), 930, 420 + (i - 1) * 30, 70, 20, QFont("Arial", 10, QFont::Bold));
        connect(edits_[i], &ClickableLabel::clicked, this, [this, i] {
            EditFieldClick(app_.session, i);
            Again();
        });
    }
    for (int k = 1; k <= kDivisionCaptions; ++k) {
        // The caption text is read only here; Fill later changes only its colour. Captions are 150
        // px apart, so k = 2 starts at left 260.
        divisions_[k] = Label(Q(DivisionCaption(app_.college, k)), 110 + (k - 1) * 150, 600, 100, 40,
                              QFont("Arial", 14, QFont::Bold));
        divisions_[k]->setWordWrap(true);
        connect(divisions_[k], &ClickableLabel::clicked, this, [this, k] {
            DivisionCaptionClick(app_.session, k);
            Again();
        });
    }
}

void DivisionScreen::Fill() {
    LayOut();
    College& m = app_.college;
    Session& s = app_.session;
    // Runs before the reads below, so they see whatever it updates.
    ShowDivisionScreen(m, s, app_.clock);
    title_->setText(Q(DivisionTitle(m, s)));
    // Each column is 163 px wide; for example, five columns give a grid 815 px wide.
    grid_->setGeometry(DivisionGridLeft(m, s), kDivisionGridTop, DivisionColumns(m, s) * 163, kDivisionGridHeight);
    grid_->update();
    surname_->setText(Q(SearchedSurnameText(s)));
    // The surname label is hidden when there is no searched surname; the prefix label below
    // follows the same rule.
    surname_->setVisible(!SearchedSurnameText(s).empty());
    surname_->setStyleSheet(QString("color: #000000; background-color: %1;").arg(ToQ(m.config.colourC).name()));
    Look(teacherSearch_, TeacherSearchLook(s));
    prefix_->setText(Q(DisciplinePrefixText(s)));
    prefix_->setVisible(!DisciplinePrefixText(s).empty());
    prefix_->setStyleSheet(QString("color: #FF0000; background-color: %1;").arg(ToQ(m.config.colourC).name()));
    Look(disciplineSearch_, DisciplineSearchLook(s));
    for (int i = kShowTutor; i <= kShowNow; ++i) Look(switches_[i], DisplaySwitchLook(s, i));
    for (int i = 1; i <= 3; ++i) Colourise(modes_[i], ClickModeColour(s, i));
    for (int i = 1; i <= 5; ++i) {
        // The five edit labels are shown or hidden as one group.
        edits_[i]->setVisible(EditLabelsShown(s));
        Colourise(edits_[i], EditFieldColour(s, i));
    }
    for (int k = 1; k <= kDivisionCaptions; ++k) Colourise(divisions_[k], DivisionCaptionColour(s, k));
    // The window caption is refreshed only while this is the session's current screen.
    if (app_.window && s.sel.screen == ScreenId::kDivision) app_.window->RefreshCaption();
}

void DivisionScreen::Again() {
    // Redraws through ShowScreen when a main window exists; otherwise refills in place.
    if (app_.window) app_.window->ShowScreen(ScreenId::kDivision);
    else Fill();
}

void DivisionScreen::CellClicked(int row, int column) {
    // Starts as kNone, so if the guarded call fails the screen just refills.
    ScreenId next = ScreenId::kNone;
    Guarded([&] { next = DivisionCellClick(app_.college, app_.session, app_.dialogs, row, column); });
    // Both kDivision and kNone refill in place. Any other screen opens only when a main window
    // exists; without one, nothing is redrawn.
    if (next == ScreenId::kDivision || next == ScreenId::kNone) Fill();
    else if (app_.window) app_.window->ShowScreen(next);
}

namespace {
// Maps kDivision to a factory that builds this screen.
const ScreenWidgetRegistration kDivisionWidget({{ScreenId::kDivision}, [](AppContext& app) -> Screen* {
    return new DivisionScreen(app);
}});
}  // namespace
