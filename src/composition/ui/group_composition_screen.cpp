/*
 * Qt screen for composing one group's timetable: the extract list, six day tables, room tables and
 * commands, a status area with a compact group chooser, and division tables. LayOut creates and
 * wires every widget once. Each user action goes through Run, which calls a composition function
 * under Guarded, redraws all widgets from College and Session, and shows any refusal note beside
 * the cell. A drag of an extract line or a day-table lesson keeps its state in drag_, is checked
 * on each hover by DropRefusal, and ends in PlaceAt, MoveLessonTo or CancelComposition.
 */
#include "composition/ui/group_composition_screen.h"

#include "shell/ui/screens.h"

#include <QMenu>
#include <QPainter>

#include "platform/qt/elided_text.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/main_window.h"
#include "composition/composition.h"
#include "composition/screen_grids.h"
#include "views/division_screen.h"

namespace {

// Sets both colours through a style sheet, replacing any style the widget had.
void Paint(QWidget* w, Colour background, Colour text) {
    w->setStyleSheet(QString("background-color: %1; color: %2;").arg(ToQ(background).name(), ToQ(text).name()));
}


}  // namespace

// ---------------------------------------------------------------- day grid

DayGrid::DayGrid(const College& college, const Session& session, int day, QWidget* parent)
    : DrawnGrid(parent), college_(college), session_(session), day_(day) {}

// The base grid paints first; then a 6-pixel dot goes in column 0 of each lesson row where
// LimitsCircle supplies a colour, 13 pixels from the cell's left and 5 from its top.
void DayGrid::paintEvent(QPaintEvent* e) {
    DrawnGrid::paintEvent(e);
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 1; row < rowCount(); ++row) {
        Colour c;
        if (!LimitsCircle(college_, session_, day_, row, c)) continue;
        QRect cell = CellRect(row, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(ToQ(c));
        p.drawEllipse(QRect(cell.left() + 13, cell.top() + 5, 6, 6));
    }
}

// ---------------------------------------------------------------- screen

GroupCompositionScreen::GroupCompositionScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

// The redraw runs even when the operation fails inside Guarded; the note is read from the session
// afterwards and shown only when a grid was given.
void GroupCompositionScreen::Run(const std::function<void()>& operation, DrawnGrid* grid, int row, int column) {
    Guarded(operation);
    Redraw();
    // Long enough to read three lines; moving off the cell hides it sooner.
    constexpr int kNoteMilliseconds = 5000;
    const std::string note = CompositionRefusalNote(app_.session);
    if (grid != nullptr && !note.empty()) grid->ShowNote(row, column, Q(note), kNoteMilliseconds);
}

void GroupCompositionScreen::LayOut() {
    // Keeps repeated Fill calls from creating the widgets twice.
    if (laidOut_) return;
    laidOut_ = true;
    College& m = app_.college;
    Session& session = app_.session;

    extract_ = new DrawnGrid(this);
    extract_->setGeometry(0, 0, 187, 600);
    extract_->SetGrid(CompositionExtractGrid(m, session));
    extract_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header clicks are ignored; a line click may return another screen, which is shown only when
    // the window has a widget for it.
    connect(extract_, &DrawnGrid::cellClicked, this, [this](int row, int column) {
        if (row == 0) return;
        ScreenId screen = ScreenId::kNone;
        Run([&] { screen = SelectExtractLine(app_.college, app_.session, row, column); }, extract_, row, column);
        if (screen != ScreenId::kNone && app_.window != nullptr && app_.window->ScreenFor(screen) != nullptr)
            app_.window->ShowScreen(screen);
    });
    extract_->SetDragEnabled(true);
    ConnectDrag(extract_);
    connect(extract_, &DrawnGrid::dragStarted, this,
            [this](int row, int column, const QPoint&) { StartLineDrag(row, column); });
    extract_->setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(extract_, &DrawnGrid::cellContextMenu, this,
            [this](int, int, const QPoint& at) { ExtractMenu(at); });

    for (int day = 1; day <= kDays; ++day) {
        DayGrid* g = new DayGrid(m, session, day, this);
        const int k = day - 1;
        // Three tables to a row, in two rows: day 5 gives k 4, left 190 + 274 = 464 and top 230.
        g->setGeometry(190 + (k % 3) * 274, (k / 3) * 230, 272, 228);
        g->SetGrid(CompositionDayGrid(m, session, day));
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(g, &DrawnGrid::cellClicked, this, [this, day, g](int row, int column) {
            Run([&] { PlaceAt(app_.college, app_.session, day, row, column); }, g, row, column);
        });
        connect(g, &DrawnGrid::cellDoubleClicked, this,
                [this, day](int row, int column) { Run([&] { RemoveAt(app_.college, app_.session, day, row, column); }); });
        connect(g, &DrawnGrid::cellContextMenu, this,
                [this, day](int row, int, const QPoint& at) { DayMenu(day, row, at); });
        g->SetDragEnabled(true);
        ConnectDrag(g);
        connect(g, &DrawnGrid::dragStarted, this, [this, day](int row, int column, const QPoint& inCell) {
            StartLessonDrag(day, row, column, inCell);
        });
        days_[k] = g;
    }

    // Room tables and the positions of the room commands.
    RoomLayout layout = LoadRoomLayout(m, kCompositionLayout);
    // Each layout part gives a caption, a grid and the first room of that grid.
    for (size_t i = 0; i < layout.parts.size(); ++i) {
        const RoomLayoutPart& part = layout.parts[i];
        ClickableLabel* caption = new ClickableLabel(Q(part.caption), this);
        caption->setGeometry(part.captionLeft, part.captionTop, part.captionWidth, part.captionHeight);
        caption->setFont(Font("Arial", 9, true));
        caption->setVisible(part.captionShown == 1);
        if (i == 4) {
            // The fifth part's label switches the group chooser.
            caption->setCursor(Qt::PointingHandCursor);
            connect(caption, &ClickableLabel::clicked, this, [this] { Run([&] { ToggleChooserMode(app_.college, app_.session); }); });
        }
        roomCaptions_.push_back(caption);
        DrawnGrid* g = new DrawnGrid(this);
        g->setGeometry(part.gridLeft, part.gridTop, part.gridWidth, part.gridHeight);
        g->SetGrid(CompositionRoomGrid(m, session, part));
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVisible(part.gridShown == 1);
        const int first = part.firstRoom;
        // A click in column c assigns room first + c, so each grid covers consecutive rooms from
        // its part's firstRoom.
        connect(g, &DrawnGrid::cellClicked, this, [this, first, g](int row, int column) {
            Run([&] { AssignRoom(app_.college, app_.session, app_.dialogs, first + column); }, g, row, column);
        });
        roomGrids_.push_back(g);
        roomFirst_.push_back(first);
    }
    // Head values that the layout lacks fall back one by one to fixed positions; a head of two
    // values moves only the command frame.
    const int frameTop = layout.head.size() > 0 ? layout.head[0] : 525;
    const int frameLeft = layout.head.size() > 1 ? layout.head[1] : 550;
    const int otherTop = layout.head.size() > 2 ? layout.head[2] : 527;
    const int otherLeft = layout.head.size() > 3 ? layout.head[3] : 820;

    commands_ = new QWidget(this);
    commands_->setGeometry(frameLeft, frameTop, 270, 72);
    const char* const subLabels[3] = {"Группа", "1-я подгр", "2-я подгр"};
    const int order[3] = {2, 1, 3};  // left to right: subgroup 1, group, subgroup 2
    for (int row = 0; row < 2; ++row) {
        QLabel* head = new QLabel(row == 0 ? "Став.ауд." : "Снять ауд.", commands_);
        head->setGeometry(0, row * 24, 72, 20);
        head->setFont(Font("Arial", 8, true));
        for (int k = 0; k < 3; ++k) {
            const int part = order[k];
            // Labels and the placeRoom_ and removeRoom_ arrays are indexed by part - 1, so the
            // screen order and the array order differ.
            ClickableLabel* l = new ClickableLabel(subLabels[part - 1], commands_);
            l->setGeometry(74 + k * 64, row * 24, 62, 20);
            l->setFont(Font("Arial", 8));
            l->setAlignment(Qt::AlignCenter);
            l->setCursor(Qt::PointingHandCursor);
            Paint(l, kSkyBlue, 0x000000);
            if (row == 0) {
                placeRoom_[part - 1] = l;
                connect(l, &ClickableLabel::clicked, this, [this, part] { Run([&] { BeginRoomChoice(app_.college, app_.session, part); }); });
            } else {
                removeRoom_[part - 1] = l;
                connect(l, &ClickableLabel::clicked, this, [this, part] { Run([&] { RemoveRoom(app_.college, app_.session, part); }); });
            }
        }
    }
    cancel_ = new QPushButton("Отмена", commands_);
    cancel_->setGeometry(74, 48, 126, 22);
    connect(cancel_, &QPushButton::clicked, this, [this] { Run([&] { CancelComposition(app_.college, app_.session); }); });

    otherRoom_ = new ClickableLabel("Другая...", this);
    otherRoom_->setGeometry(otherLeft, otherTop, 70, 20);
    otherRoom_->setFont(Font("Arial", 8, true));
    otherRoom_->setAlignment(Qt::AlignCenter);
    otherRoom_->setCursor(Qt::PointingHandCursor);
    connect(otherRoom_, &ClickableLabel::clicked, this,
            [this] { Run([&] { AssignOtherRoom(app_.college, app_.session, app_.dialogs); }); });

    // Mode 2: the status lines and the compact chooser.
    for (int i = 0; i < 3; ++i) {
        // A click on any status line cancels the current composition step.
        status_[i] = new ClickableLabel(this);
        status_[i]->setGeometry(5, 607 + i * 20, 520, 20);
        status_[i]->setFont(Font("Times", 10));
        connect(status_[i], &ClickableLabel::clicked, this, [this] { Run([&] { CancelComposition(app_.college, app_.session); }); });
    }
    compact_ = new DrawnGrid(this);
    // Sized for 13 columns of 36 pixels and 4 rows of 16, plus a 2-pixel border.
    compact_->setGeometry(535, 607, 13 * 36 + 2, 4 * 16 + 2);
    compact_->SetGrid(CompactChooserGrid(m, session));
    compact_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    compact_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(compact_, &DrawnGrid::cellClicked, this, [this](int row, int column) {
        const int g = CompactChooserGroup(app_.college, app_.session, row, column);
        // Cells without a group give 0 and are ignored.
        if (g != 0) Run([&] { ChooseCompositionGroup(app_.college, app_.session, g); });
    });

    // Mode 1: the division tables where the division plan puts them.
    for (int d = 1; d <= kPlanDivisions; ++d) {
        const DivisionPlanEntry& plan = m.divisionPlan.entries[d];
        // Plan positions past the defined divisions still get a placeholder label and a zero-width
        // grid, so both vectors hold kPlanDivisions entries for Redraw's indexing.
        const bool defined = d <= m.divisions.size();
        const int columns = defined ? m.divisions[d].columns : 0;
        ClickableLabel* label = new ClickableLabel(this);
        label->setGeometry(plan.labelLeft, 625, 70, 20);
        label->setFont(Font("Times", 10, true));
        SetElidedText(label, Q(defined ? m.divisions[d].name : "Отд-" + std::to_string(d)));
        label->setStyleSheet("color: #FF0000;");
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickableLabel::clicked, this, [this, d] {
            // The caption click only stores the division and switches screens, without Run.
            DivisionCaptionClick(app_.session, d);
            if (app_.window != nullptr && app_.window->ScreenFor(ScreenId::kDivision) != nullptr) app_.window->ShowScreen(ScreenId::kDivision);
        });
        DrawnGrid* g = new DrawnGrid(this);
        // Division 6 uses 29 pixels a column, the others 28.
        g->setGeometry(plan.labelLeft + 80, 605, columns * (d == 6 ? 29 : 28), 68);
        g->SetGrid(CompositionDivisionGrid(m, session, d));
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(g, &DrawnGrid::cellClicked, this, [this, d](int row, int column) {
            const int group = DivisionTableGroup(app_.college, app_.session, d, row, column);
            if (group != 0) Run([&] { ChooseCompositionGroup(app_.college, app_.session, group); });
        });
        divisionLabels_.push_back(label);
        divisionGrids_.push_back(g);
    }
}

// Every fill redraws; returning to idle is the screen switch's reset, so a menu
// item that only redraws keeps a placing or room-choice mode.
void GroupCompositionScreen::Fill() {
    LayOut();
    Redraw();
}

void GroupCompositionScreen::Redraw() {
    College& m = app_.college;
    Session& session = app_.session;
    RedrawGroupComposition(m, session);
    const CompositionState& st = session.Get<CompositionState>();

    Paint(otherRoom_, OtherRoomColour(m, session), 0x000000);
    // chooserMode 2 shows the status lines and compact chooser and hides every division table;
    // otherwise a division shows when its plan entry's shown is 1.
    const bool statusMode = st.chooserMode == 2;
    for (int i = 0; i < 3; ++i) {
        status_[i]->setVisible(statusMode);
        status_[i]->setText(Q(st.lines[i]));
        status_[i]->setStyleSheet(QString("color: %1;").arg(ToQ(StatusLineColour(st.shownStatus, i + 1)).name()));
    }
    compact_->setVisible(statusMode);
    for (int d = 1; d <= kPlanDivisions; ++d) {
        const bool shown = !statusMode && m.divisionPlan.entries[d].shown == 1;
        divisionLabels_[d - 1]->setVisible(shown);
        divisionGrids_[d - 1]->setVisible(shown);
        if (shown) divisionGrids_[d - 1]->Redraw();
    }
    extract_->SetGrid(CompositionExtractGrid(m, session));
    for (DayGrid* g : days_) g->Redraw();
    for (int part = 1; part <= 3; ++part) Paint(placeRoom_[part - 1], RoomCommandColour(m, session, part), 0x000000);
    for (DrawnGrid* g : roomGrids_) g->Redraw();
    compact_->Redraw();
    // The title changes only when group composition is the current screen.
    if (app_.window != nullptr && session.sel.screen == ScreenId::kGroupComposition) app_.window->setWindowTitle(Q(CompositionWindowCaption(m, session)));
}

// ---------------------------------------------------------------- dragging

void GroupCompositionScreen::ConnectDrag(DrawnGrid* grid) {
    connect(grid, &DrawnGrid::dragMoved, this, &GroupCompositionScreen::DragMoved);
    connect(grid, &DrawnGrid::dragDropped, this, &GroupCompositionScreen::Drop);
    connect(grid, &DrawnGrid::dragCancelled, this, &GroupCompositionScreen::DragCancelled);
}

void GroupCompositionScreen::StartLineDrag(int row, int column) {
    // Cleared first so that any early return leaves no active drag.
    drag_ = {};
    if (row == 0) {
        extract_->CancelDrag();
        return;
    }
    // The press chooses the line as a click on it does; only a placing mode drags on.
    ScreenId screen = ScreenId::kNone;
    Run([&] { screen = SelectExtractLine(app_.college, app_.session, row, column); }, extract_, row, column);
    const CompositionStatus status = app_.session.Get<CompositionState>().status;
    // The drag goes on only with no screen switch and one of the three placing statuses; otherwise
    // it is cancelled and any switch made.
    if (screen != ScreenId::kNone ||
        (status != kStatusPlaceGroup && status != kStatusPlaceSub1 && status != kStatusPlaceSub2)) {
        extract_->CancelDrag();
        if (screen != ScreenId::kNone && app_.window != nullptr && app_.window->ScreenFor(screen) != nullptr)
            app_.window->ShowScreen(screen);
        return;
    }
    // Part 0 with day and lesson 0 marks a line drag from the extract list.
    drag_ = {true, 0, 0, 0, extract_};
}

void GroupCompositionScreen::StartLessonDrag(int day, int row, int column, const QPoint& inCell) {
    drag_ = {};
    DayGrid* grid = days_[day - 1];
    // Which half of the cell was pressed lets DraggedLessonPart pick a subgroup of a split lesson;
    // 0 means nothing to drag.
    const bool rightHalf = inCell.x() >= grid->CellRect(row, column).width() / 2;
    const int part = DraggedLessonPart(app_.college, app_.session, day, row, column, rightHalf);
    if (part == 0) {
        grid->CancelDrag();
        return;
    }
    drag_ = {true, day, row, part, grid};
}

DayGrid* GroupCompositionScreen::DropTarget(const QPoint& globalPos, int& day, int& lesson) const {
    for (int d = 1; d <= kDays; ++d) {
        int row, column;
        // Row 0 is the header, so a drop there finds no target.
        if (days_[d - 1]->CellAtGlobal(globalPos, row, column) && row >= 1) {
            day = d;
            lesson = row;
            return days_[d - 1];
        }
    }
    return nullptr;
}

void GroupCompositionScreen::DragMoved(const QPoint& globalPos) {
    if (!drag_.active) return;
    int day = 0, lesson = 0;
    DayGrid* target = DropTarget(globalPos, day, lesson);
    // Only the target table marks the hovered row; -1 clears the others.
    for (DayGrid* g : days_) g->SetDropRow(g == target ? lesson : -1);
    std::string refusal;
    if (target != nullptr)
        refusal = DropRefusal(app_.college, app_.session, drag_.fromDay, drag_.fromLesson, drag_.part, day, lesson);
    // Shown as refused when off the day tables or when DropRefusal gives a reason, which becomes
    // the text.
    drag_.source->ShowDropState(globalPos, target == nullptr || !refusal.empty(), Q(refusal));
}

void GroupCompositionScreen::Drop(const QPoint& globalPos) {
    if (!drag_.active) return;
    // Copied and cleared before the operation, so the drag is over whatever Run does.
    const Drag drag = drag_;
    drag_ = {};
    for (DayGrid* g : days_) g->SetDropRow(-1);
    int day = 0, lesson = 0;
    DayGrid* target = DropTarget(globalPos, day, lesson);
    College& m = app_.college;
    Session& session = app_.session;
    if (target == nullptr) {
        // Dropped outside the day tables: as if the drag had not been.
        if (drag.part == 0) Run([&] { CancelComposition(m, session); });
        return;
    }
    // A line is placed as a click on column 1 of the target row would place it; a lesson moves
    // with its part.
    if (drag.part == 0)
        Run([&] { PlaceAt(m, session, day, lesson, 1); }, target, lesson, 1);
    else
        Run([&] { MoveLessonTo(m, session, drag.fromDay, drag.fromLesson, drag.part, day, lesson); }, target, lesson, 1);
}

void GroupCompositionScreen::DragCancelled() {
    if (!drag_.active) return;
    const bool line = drag_.part == 0;
    drag_ = {};
    for (DayGrid* g : days_) g->SetDropRow(-1);
    // As with a drop outside, only a line drag cancels its placing mode.
    if (line) Run([&] { CancelComposition(app_.college, app_.session); });
}

void GroupCompositionScreen::ExtractMenu(const QPoint& at) {
    QMenu menu(this);
    QAction* colour = menu.addAction("Изменение цвета маркировки полностью проставленных дисциплин");
    QAction* room = menu.addAction("Автоматически ставить аудиторию завкабинетами");
    room->setCheckable(true);
    // The check mark mirrors autoRoom, so the menu shows the current state.
    room->setChecked(app_.session.Get<CompositionState>().autoRoom == 1);
    QAction* chosen = menu.exec(at);
    if (chosen == colour) Run([&] { ToggleCompleteColour(app_.college, app_.session); });
    if (chosen == room) Run([&] { ToggleAutoRoom(app_.college, app_.session); });
}

void GroupCompositionScreen::DayMenu(int day, int row, const QPoint& at) {
    // Both tables are indexed by day 1..6; entry 0 is unused.
    static const char* const kPractice[7] = {"", "Педпрактика в понедельник", "Педпрактика во вторник",
                                             "Педпрактика в среду", "Педпрактика в четверг",
                                             "Педпрактика в пятницу", "Педпрактика в субботу"};
    static const char* const kClear[7] = {"", "Снять все уроки с понедельника", "Снять все уроки со вторника",
                                          "Снять все уроки со среды", "Снять все уроки с четверга",
                                          "Снять все уроки с пятницы", "Снять все уроки с субботы"};
    QMenu menu(this);
    QAction* practice = menu.addAction(kPractice[day]);
    QAction* noPractice = menu.addAction("Снять педпрактику");
    menu.addSeparator();
    QAction* first = menu.addAction("Первый урок в режиме \"Автомат\"");
    QAction* last = menu.addAction("Последний урок в режиме \"Автомат\"");
    // The first- and last-lesson items need a lesson row and are disabled on the header.
    first->setEnabled(row >= 1);
    last->setEnabled(row >= 1);
    menu.addSeparator();
    QAction* clear = menu.addAction(kClear[day]);
    QAction* chosen = menu.exec(at);
    College& m = app_.college;
    Session& session = app_.session;
    if (chosen == practice) Run([&] { SetPracticeDay(m, session, day); });
    // Practice day 0 removes the group's practice day.
    if (chosen == noPractice) Run([&] { SetPracticeDay(m, session, 0); });
    if (chosen == first) Run([&] { SetFirstLesson(m, session, day, row); });
    if (chosen == last) Run([&] { SetLastLesson(m, session, day, row); });
    if (chosen == clear) Run([&] { ClearDay(m, session, app_.dialogs, day); });
}

namespace {
const ScreenWidgetRegistration kGroupComposition({{ScreenId::kGroupComposition}, [](AppContext& app) -> Screen* {
    return new GroupCompositionScreen(app);
}});
}  // namespace
