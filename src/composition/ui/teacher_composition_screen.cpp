/*
 * Builds a screen with a list of lines on the left and six day tables laid out three by two.
 * Clicks, double clicks, context-menu picks and drags on these widgets go to the
 * teacher-composition operations, and the screen redraws after each one. LayOut creates the
 * widgets once; Fill opens the composition, falls back to the main menu if that fails, clears the
 * selections and refreshes. Every drag shares one drag_ record: dragStarted fills it, DragMoved
 * shows whether a drop there would be refused, and Drop or DragCancelled clear it, undoing a line
 * choice that placed nothing. A static registration ties the screen and the Автомат menu commands
 * to the main window.
 */
#include "composition/ui/teacher_composition_screen.h"

#include "shell/ui/screens.h"

#include <QCoreApplication>
#include <QMenu>

#include "platform/qt/qt_dialogs.h"
#include "shell/navigation.h"
#include "shell/ui/main_window.h"
#include "composition/auto_composition.h"
#include "composition/composition.h"
#include "composition/teacher_composition.h"
#include "composition/screen_grids.h"

namespace {

// The captions line up by index with kDayMarks below, so MarkDay turns menu item i into
// kDayMarks[i].
const char* const kDayMarkItems[4] = {"Обычный день", "День педпрактики", "Методический день",
                                      "\"Недоступность\" преподавателя"};
constexpr DayMark kDayMarks[4] = {DayMark::Ordinary, DayMark::Practice, DayMark::Methodical, DayMark::Unavailable};

}  // namespace

TeacherCompositionScreen::TeacherCompositionScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void TeacherCompositionScreen::LayOut() {
    // Fill calls LayOut every time; a set list_ means the widgets and their connections already
    // exist, and building them again would duplicate both.
    if (list_) return;
    College& model = app_.college;
    Session& session = app_.session;

    // The title names the teacher; it is to open the department view once that exists.
    title_ = new QLabel(this);
    title_->setGeometry(10, 5, 700, 25);
    title_->setFont(QFont("Times", 12, QFont::Bold));
    title_->setStyleSheet("color: #0000FF;");

    cancel_ = new QPushButton(Q("Отмена"), this);
    cancel_->setGeometry(910, 5, 95, 25);
    // Cancel drops the current composition choice, then Refresh updates the title and list to the
    // state after it.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        CancelTeacherComposition(app_.college, app_.session);
        Refresh();
    });

    list_ = new DrawnGrid(this);
    list_->setGeometry(5, 35, 188, 650);
    list_->SetGrid(TeacherLinesGrid(model, session));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A non-empty caption from ClickTeacherLine becomes the window title; an empty one leaves the
    // title alone.
    connect(list_, &DrawnGrid::cellClicked, this, [this](int row, int column) {
        std::string caption = ClickTeacherLine(app_.college, app_.session, row, column);
        if (!caption.empty() && app_.window) app_.window->setWindowTitle(Q(caption));
        Refresh();
    });
    list_->SetDragEnabled(true);
    ConnectDrag(list_);
    connect(list_, &DrawnGrid::dragStarted, this, [this](int row, int, const QPoint&) {
        // The press chooses the line for placing as a click on its discipline does.
        drag_ = {};
        // Row 0 is the header, which every handler here skips; a drag from it is cancelled and
        // drag_ stays inactive.
        if (row < 1) {
            list_->CancelDrag();
            return;
        }
        // Column 2 is passed whatever column was pressed, so the press acts like a click on the
        // line's discipline cell.
        std::string caption = ClickTeacherLine(app_.college, app_.session, row, 2);
        if (!caption.empty() && app_.window) app_.window->setWindowTitle(Q(caption));
        Refresh();
        const int mode = app_.session.Get<TeacherComposition>().mode;
        // The click has already been applied at this point; the drag continues only in modes 2 to
        // 4 of the TeacherComposition state.
        if (mode < 2 || mode > 4) {
            list_->CancelDrag();
            return;
        }
        // fromDay 0 marks the line list as the source, which Drop and DragCancelled handle apart
        // from a lesson moved between days.
        drag_ = {true, 0, 0, list_};
    });

    for (int day = 1; day <= kDays; ++day) {
        auto* grid = new DrawnGrid(this);
        const int column = (day - 1) % 3, line = (day - 1) / 3;
        grid->setGeometry(196 + column * 273, 35 + line * 277, 271, 272);
        grid->SetGrid(TeacherDayGrid(model, session, day));
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(grid, &DrawnGrid::cellClicked, this, [this, day, grid](int row, int) {
            // The row is kept per day so a later day mark applies to it; a header click keeps the
            // old row but still reaches PlaceTeacherLesson.
            if (row >= 1) {
                selectedRow_[day] = row;
                grid->SetSelected(row, 0);
            }
            bool placed = false;
            // The placing runs inside Guarded, and the screen refreshes only when it reports a
            // lesson placed.
            Guarded([&] { placed = PlaceTeacherLesson(app_.college, app_.session, day, row); });
            if (placed) Refresh();
        });
        connect(grid, &DrawnGrid::cellDoubleClicked, this, [this, day](int row, int) {
            bool removed = false;
            // A double click removes the lesson at that row; the screen refreshes only when a
            // removal is reported.
            Guarded([&] { removed = RemoveTeacherLesson(app_.college, app_.session, day, row); });
            if (removed) Refresh();
        });
        connect(grid, &DrawnGrid::cellContextMenu, this, [this, day, grid](int row, int, const QPoint& at) {
            if (row >= 1) {
                selectedRow_[day] = row;
                grid->SetSelected(row, 0);
            }
            // The menu is built anew for each right click; each action captures its index, and the
            // row is read from selectedRow_ only when the action fires.
            QMenu menu;
            for (int i = 0; i < 4; ++i) {
                QAction* a = menu.addAction(Q(kDayMarkItems[i]));
                connect(a, &QAction::triggered, this, [this, day, i] { MarkDay(day, selectedRow_[day], i); });
            }
            // exec blocks until the menu closes, so the local menu and its actions live through
            // any triggered handler.
            menu.exec(at);
        });
        grid->SetDragEnabled(true);
        ConnectDrag(grid);
        connect(grid, &DrawnGrid::dragStarted, this, [this, day, grid](int row, int, const QPoint&) {
            drag_ = {};
            // A drag from a day table goes on only where a lesson of the teacher is shown at that
            // row; otherwise it is cancelled with drag_ inactive.
            if (!TeacherLessonShownAt(app_.college, app_.session, day, row)) {
                grid->CancelDrag();
                return;
            }
            drag_ = {true, day, row, grid};
        });
        // Tables are stored at their day number, leaving slot 0 empty to match the 1-to-kDays
        // loops.
        days_[day] = grid;
    }
}

// Every grid sends move, drop and cancel to the same three handlers, so the screen, not the source
// grid, finds the target.
void TeacherCompositionScreen::ConnectDrag(DrawnGrid* grid) {
    connect(grid, &DrawnGrid::dragMoved, this, &TeacherCompositionScreen::DragMoved);
    connect(grid, &DrawnGrid::dragDropped, this, &TeacherCompositionScreen::Drop);
    connect(grid, &DrawnGrid::dragCancelled, this, &TeacherCompositionScreen::DragCancelled);
}

// Tables are tried in day order; the first with a data row under the point gives the day and
// writes the row to lesson. On 0, lesson is left as it was.
int TeacherCompositionScreen::DropTarget(const QPoint& globalPos, int& lesson) const {
    for (int day = 1; day <= kDays; ++day) {
        int row, column;
        if (days_[day]->CellAtGlobal(globalPos, row, column) && row >= 1) {
            lesson = row;
            return day;
        }
    }
    return 0;
}

void TeacherCompositionScreen::DragMoved(const QPoint& globalPos) {
    if (!drag_.active) return;
    int lesson = 0;
    const int day = DropTarget(globalPos, lesson);
    // Only the table under the cursor highlights a row; all others get -1, which clears the
    // highlight from a previous move.
    for (int d = 1; d <= kDays; ++d) days_[d]->SetDropRow(d == day ? lesson : -1);
    std::string refusal;
    if (day != 0) refusal = TeacherDropRefusal(app_.college, app_.session, drag_.fromDay, drag_.fromLesson, day, lesson);
    // The drop shows as refused both outside every table (empty text) and wherever
    // TeacherDropRefusal returns a reason.
    drag_.source->ShowDropState(globalPos, day == 0 || !refusal.empty(), Q(refusal));
}

void TeacherCompositionScreen::Drop(const QPoint& globalPos) {
    if (!drag_.active) return;
    // The drag is copied and then cleared first, so drag_ is inactive on every path below.
    const Drag drag = drag_;
    drag_ = {};
    for (int d = 1; d <= kDays; ++d) days_[d]->SetDropRow(-1);
    int lesson = 0;
    const int day = DropTarget(globalPos, lesson);
    College& m = app_.college;
    Session& session = app_.session;
    if (day == 0) {
        // Dropped outside the day tables: as if the drag had not been.
        if (drag.fromDay == 0) CancelTeacherComposition(m, session);
        Refresh();
        return;
    }
    std::string refusal;
    Guarded([&] {
        // For a line, the refusal is computed before PlaceTeacherLesson runs and the placing
        // result is not checked. For a lesson, the refusal comes from MoveTeacherLesson itself.
        if (drag.fromDay == 0) {
            refusal = TeacherDropRefusal(m, session, 0, 0, day, lesson);
            PlaceTeacherLesson(m, session, day, lesson);
        } else {
            refusal = MoveTeacherLesson(m, session, drag.fromDay, drag.fromLesson, day, lesson);
        }
    });
    Refresh();
    // The screen has no status lines: a refusal is told at the lesson it was dropped on.
    constexpr int kNoteMilliseconds = 5000;
    // The note appears after Refresh, in column 2 of the row the drop landed on, and stays for
    // 5000 ms.
    if (!refusal.empty()) days_[day]->ShowNote(lesson, 2, Q(refusal), kNoteMilliseconds);
}

void TeacherCompositionScreen::DragCancelled() {
    if (!drag_.active) return;
    // The source kind is read before drag_ is cleared on the next line.
    const bool line = drag_.fromDay == 0;
    drag_ = {};
    for (int d = 1; d <= kDays; ++d) days_[d]->SetDropRow(-1);
    if (line) CancelTeacherComposition(app_.college, app_.session);
    Refresh();
}

void TeacherCompositionScreen::MarkDay(int day, int row, int item) {
    // Items outside 0..3 are ignored, which keeps the kDayMarks index in range.
    if (item < 0 || item > 3) return;
    bool changed = false;
    Guarded([&] { changed = MarkTeacherDay(app_.college, app_.session, day, kDayMarks[item], row); });
    if (changed) Refresh();
}

void TeacherCompositionScreen::Fill() {
    LayOut();
    // When opening fails, the screen hands over to the main menu without clearing or refreshing.
    if (!OpenTeacherComposition(app_.college, app_.session, app_.dialogs)) {
        if (app_.window) ShowMainMenu(*app_.window);
        return;
    }
    // Selections are reset on each Fill, so a row chosen for an earlier opening does not carry
    // over.
    selectedRow_.fill(0);
    for (int day = 1; day <= kDays; ++day) days_[day]->SetSelected(-1, -1);
    Refresh();
}

void TeacherCompositionScreen::Refresh() {
    // The list grid is rebuilt from the model on each refresh, while the day tables keep the grids
    // set in LayOut and are only redrawn.
    title_->setText(Q(TeacherCompositionTitle(app_.college, app_.session)));
    list_->SetGrid(TeacherLinesGrid(app_.college, app_.session));
    for (int day = 1; day <= kDays; ++day) days_[day]->Redraw();
}

// ---------------------------------------------------------------- the "Автомат" menu

void AddAutomatCommands(MainWindow& window) {
    using C = MenuCommand;
    MainWindow* w = &window;
    College& m = window.app().college;
    Session& session = window.app().session;
    Dialogs& dialogs = window.app().dialogs;
    // Commands that act on the group composition use this to check that it is the current screen.
    auto onComposition = [&m, &session] { return session.sel.screen == ScreenId::kGroupComposition; };

    window.AddCommand(C::LimitsShown, [w, &m, &session] {
        ToggleLimitsDisplay(m, session);
        // After the toggle, the menu check mark follows limitsDisplay == 1.
        if (QAction* a = w->actionFor(C::LimitsShown)) a->setChecked(session.Get<CompositionState>().limitsDisplay == 1);
        // The group composition screen is shown after the toggle, from whatever screen was
        // current.
        w->ShowScreen(ScreenId::kGroupComposition);
    });
    window.AddCommand(C::LimitsForm, [w, &m, &session, onComposition] {
        ToggleLimitsForm(m, session);
        if (onComposition()) w->Redraw();
    });
    window.AddCommand(C::FirstLessonAllDays, [w, &m, &session, &dialogs] {
        if (FirstLessonAllDays(m, session, dialogs)) w->Redraw();
    });
    window.AddCommand(C::LastLessonAllDays, [w, &m, &session, &dialogs] {
        if (LastLessonAllDays(m, session, dialogs)) w->Redraw();
    });
    window.AddCommand(C::ComposeWholeGroup, [w, &m, &session, onComposition] {
        if (!onComposition()) return;
        // The caption shows each line as it is placed; user input waits until the end.
        ComposeWholeGroupLines(m, session, [w](const std::string& caption) {
            w->setWindowTitle(Q(caption));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // Once composing ends, the caption is set again and the window redrawn.
        w->RefreshCaption();
        w->Redraw();
    });
    window.AddCommand(C::ClearWholeGroup, [w, &m, &session, &dialogs] {
        if (ClearWholeGroupLessons(m, session, dialogs)) w->ShowScreen(ScreenId::kGroupComposition);
    });
    window.AddCommand(C::ClearSubgroups, [w, &m, &session, &dialogs] {
        if (ClearSubgroupLessons(m, session, dialogs)) w->ShowScreen(ScreenId::kGroupComposition);
    });
}

namespace {
// A namespace-scope object binds ScreenId::kTeacherComposition to a factory making this screen and
// to AddAutomatCommands.
const ScreenWidgetRegistration kTeacherComposition({{ScreenId::kTeacherComposition},
                                                    [](AppContext& app) -> Screen* {
                                                        return new TeacherCompositionScreen(app);
                                                    },
                                                    AddAutomatCommands});
}  // namespace
