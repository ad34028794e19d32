/*
 * Builds and refreshes the specialisation screen. LayOut creates, once, the title, four drawn
 * grids, status lines, command labels and the room tables, and wires each click or context menu to
 * an operation from the specialisation edit code. Fill then rebuilds every grid and text from the
 * College and the Session's SpecialisationScreenState. Most operations go through Run, which
 * passes them to Guarded and then calls Fill, so an action ends with a full redraw. Room tables,
 * their captions and the two room buttons come from a layout loaded during LayOut, and show only
 * in room mode while not editing and in the room-lesson state.
 */
#include "composition/ui/specialisation_screen.h"

#include "shell/ui/screens.h"
#include "composition/specialisation_edit.h"
#include "composition/screen_grids.h"
#include "shell/ui/main_window.h"

#include <QMenu>

#include "platform/qt/qt_dialogs.h"
#include "shell/navigation.h"
#include "shell/ui/main_window.h"
#include "composition/specialisation_edit.h"

namespace {

// Each grid's height below is a row count times kRow + 1, plus a small margin; the list's 13 rows
// take 13 * (kRow + 1) + 2 pixels.
constexpr int kRow = kSpecialisationRow;

// With fixed geometry and both scroll bars off, a grid shows only the rows its height holds.
DrawnGrid* MakeGrid(QWidget* parent, int left, int top, int width, int height) {
    auto* g = new DrawnGrid(parent);
    g->setGeometry(left, top, width, height);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// The label is created as a ClickableLabel and returned as a QLabel; the static_casts for editing_
// and mode_ rely on this.
QLabel* MakeLabel(QWidget* parent, const char* text, int left, int top, int width, const char* style) {
    auto* l = new ClickableLabel(Q(text), parent);
    l->setFont(QFont("Arial", 10, QFont::Bold));
    l->setGeometry(left, top, width, 22);
    l->setStyleSheet(style);
    return l;
}

}  // namespace

SpecialisationScreen::SpecialisationScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

// Fill follows Guarded, so the screen is rebuilt after any operation that Guarded lets return.
void SpecialisationScreen::Run(const std::function<void()>& operation) {
    Guarded(operation);
    Fill();
}

// Commands arrive as ints and are cast back to SpecialisationCommand; menu.exec blocks until an
// action is chosen or the menu is dismissed, and the chosen action runs its command through Run.
void SpecialisationScreen::ContextMenu(const QPoint& pos, std::initializer_list<int> commands) {
    QMenu menu;
    for (int c : commands) {
        auto command = static_cast<SpecialisationCommand>(c);
        QAction* a = menu.addAction(Q(SpecialisationCommandText(command)));
        connect(a, &QAction::triggered, this,
                [this, command] { Run([&] { RunSpecialisationCommand(app_.college, app_.session, app_.dialogs, command); }); });
    }
    menu.exec(pos);
}

void SpecialisationScreen::LayOut() {
    using C = SpecialisationCommand;
    College& m = app_.college;
    title_ = new ClickableLabel(this);
    title_->setFont(QFont("Arial", 11, QFont::Bold));
    title_->setStyleSheet("color: #FF0000;");
    title_->setGeometry(10, 4, 995, 24);
    connect(title_, &ClickableLabel::clicked, this, [this] { Run([this] { SwitchSpecialisationDisplay(app_.college, app_.session); }); });

    list_ = MakeGrid(this, 10, 34, 200, 13 * (kRow + 1) + 2);

    // Row 0 is the header, so clicks on it select nothing.
    connect(list_, &DrawnGrid::cellClicked, this, [this](int r, int) {
        if (r >= 1) Run([this, r] { SelectSpecialisation(app_.college, app_.session, r); });
    });
    // Anywhere on the list, rows or the space below them: an empty list has only its header.
    auto listMenu = [this](const QPoint& pos) {
        // The menu opens only when SpecialisationListMenu allows it for the current session state.
        if (SpecialisationListMenu(app_.session))
            ContextMenu(pos, {int(C::AddSpecialisation), int(C::DeleteSpecialisation), int(C::ChangeDay)});
    };
    connect(list_, &DrawnGrid::cellContextMenu, this, [listMenu](int, int, const QPoint& pos) { listMenu(pos); });
    connect(list_, &DrawnGrid::contextMenuOutsideCells, this, listMenu);

    auto* groupsCaption = new QLabel("Группы:", this);
    groupsCaption->setGeometry(10, 310, 200, 18);
    groups_ = MakeGrid(this, 10, 330, 200, 10 * (kRow + 1) + 2);

    // A nonzero group jumps to the group composition screen with that group selected, but only
    // when the window exists and has that screen; otherwise this screen just redraws. This click
    // does not pass through Guarded.
    connect(groups_, &DrawnGrid::cellClicked, this, [this](int r, int) {
        int group = SpecialisationGroupClick(app_.college, app_.session, r);
        if (group != 0 && app_.window && app_.window->ScreenFor(ScreenId::kGroupComposition)) {
            app_.session.sel.group = group;
            app_.window->ShowScreen(ScreenId::kGroupComposition);
            return;
        }
        Fill();
    });
    connect(groups_, &DrawnGrid::cellContextMenu, this, [this](int r, int, const QPoint& pos) {
        // SpecialisationGroupMenu may change the selection, so Fill runs before the menu appears
        // and the table matches what the menu acts on.
        if (!SpecialisationGroupMenu(app_.college, app_.session, r)) return;
        Fill();
        ContextMenu(pos, {int(C::AddGroup), int(C::RemoveGroup)});
    });

    cells_ = MakeGrid(this, 220, 34, 785, 11 * (kRow + 1) + 2);

    connect(cells_, &DrawnGrid::cellClicked, this, [this](int r, int c) {
        // The edit functions take the column before the row, the reverse of the signal's order.
        if (r >= 1 && c >= 1) Run([this, r, c] { SpecialisationCellClick(app_.college, app_.session, app_.dialogs, c, r); });
    });
    connect(cells_, &DrawnGrid::cellContextMenu, this, [this](int r, int c, const QPoint& pos) {
        if (!SpecialisationCellMenu(app_.college, app_.session, c, r)) return;
        Fill();
        ContextMenu(pos, {int(C::AddVariant), int(C::RemoveVariant), int(C::AddHour), int(C::RemoveHour),
                          int(C::TeacherForCell), int(C::TeacherForVariant)});
    });

    lessons_ = MakeGrid(this, 220, 262, 785, 15 * (kRow + 1) + 4);

    connect(lessons_, &DrawnGrid::cellClicked, this, [this](int r, int c) {
        if (r >= 1 && c >= 1) Run([this, r, c] { SpecialisationLessonClick(app_.college, app_.session, c, r); });
    });
    connect(lessons_, &DrawnGrid::cellDoubleClicked, this, [this](int r, int c) {
        if (r >= 1 && c >= 1) Run([this, r, c] { SpecialisationLessonDoubleClick(app_.college, app_.session, c, r); });
    });

    // The warning stays hidden until Fill gives it text; clicking it cancels, as the Cancel button
    // does.
    warning_ = new ClickableLabel(this);
    warning_->setGeometry(220, 568, 785, 24);
    warning_->setFont(QFont("Times", 12));
    warning_->setStyleSheet("background: #FFFF00; color: #0000FF;");
    warning_->hide();
    connect(warning_, &ClickableLabel::clicked, this, [this] { Run([this] { CancelSpecialisation(app_.college, app_.session); }); });

    // statusMode_ gets no colour here because Fill sets it from the placing flag.
    statusMode_ = MakeLabel(this, "", 10, 540, 200, "");
    statusVariant_ = MakeLabel(this, "", 10, 562, 200, "color: #000000;");
    statusHour_ = MakeLabel(this, "", 10, 584, 200, "color: #000000;");
    statusCell_ = MakeLabel(this, "", 10, 606, 200, "color: #000000;");

    editing_ = static_cast<ClickableLabel*>(MakeLabel(this, "Изменения", 10, 640, 100, ""));
    connect(editing_, &ClickableLabel::clicked, this, [this] { Run([this] { SwitchSpecialisationEditing(app_.college, app_.session); }); });
    mode_ = static_cast<ClickableLabel*>(MakeLabel(this, "Режим...", 115, 640, 100, ""));
    connect(mode_, &ClickableLabel::clicked, this, [this] { Run([this] { SwitchSpecialisationRoomMode(app_.college, app_.session); }); });
    auto* cancel = new QPushButton("Отмена", this);
    cancel->setGeometry(10, 664, 100, 26);
    connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { CancelSpecialisation(app_.college, app_.session); }); });

    // Room tables of room mode, split by audspec.ini.
    Guarded([&] { layout_ = LoadRoomLayout(m, kSpecialisationLayout); });
    // Each part's caption and grid stand where the layout file puts them; its head
    // places "Снять ауд." and "Другая...".
    for (size_t i = 0; i < layout_.parts.size(); ++i) {
        const RoomLayoutPart& part = layout_.parts[i];
        auto* label = new QLabel(Q(part.caption), this);
        label->setGeometry(part.captionLeft, part.captionTop, part.captionWidth, part.captionHeight);
        label->setFont(QFont("Arial", 8, QFont::Bold));
        roomLabels_.push_back(label);
        auto* grid = MakeGrid(this, part.gridLeft, part.gridTop, part.gridWidth, part.gridHeight);
        // The room grids get their contents only here; Fill later calls Redraw on them but never
        // SetGrid.
        grid->SetGrid(SpecialisationRoomGrid(app_.college, app_.session, part));
        connect(grid, &DrawnGrid::cellClicked, this, [this, i](int, int c) {
            // The part index is captured rather than a reference into layout_; a column is an
            // offset from the part's first room, so firstRoom 20 and column 3 give room 23.
            const int room = layout_.parts[i].firstRoom + c;
            Run([this, room] { SpecialisationRoomClick(app_.college, app_.session, room); });
        });
        roomTables_.push_back(grid);
    }
    // Missing head entries become 0: entry 0 is the top and entry 1 the left of "Снять ауд.",
    // entries 2 and 3 those of "Другая...". A head of two values leaves "Другая..." at 0, 0.
    auto head = [this](size_t k) { return k < layout_.head.size() ? layout_.head[k] : 0; };
    removeRoom_ = new QPushButton("Снять ауд.", this);
    removeRoom_->setGeometry(head(1), head(0), 105, 26);
    connect(removeRoom_, &QPushButton::clicked, this, [this] { Run([this] { RemoveSpecialisationRoom(app_.college, app_.session); }); });
    otherRoom_ = new QPushButton("Другая...", this);
    otherRoom_->setGeometry(head(3), head(2), 105, 26);
    connect(otherRoom_, &QPushButton::clicked, this,
            [this] { Run([this] { OtherSpecialisationRoom(app_.college, app_.session, app_.dialogs); }); });
}

void SpecialisationScreen::Fill() {
    // title_ is created first in LayOut, so a null title_ means LayOut has not run and there are
    // no widgets to fill yet.
    if (!title_) return;
    College& m = app_.college;
    Session& session = app_.session;
    const SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    // Occupancy is recomputed before any grid is built, so the tables below reflect the current
    // placements.
    ComputeRoomOccupancy(m);
    // The window caption is refreshed only while this screen is the current one.
    if (app_.window && session.sel.screen == ScreenId::kSpecialisation) app_.window->RefreshCaption();
    title_->setText(Q(SpecialisationTitle(m, session)));

    list_->SetGrid(SpecialisationListGrid(m, session));
    cells_->SetGrid(SpecialisationCellsGrid(m, session));
    lessons_->SetGrid(SpecialisationLessonsGrid(m, session));
    groups_->SetGrid(SpecialisationGroupsGrid(m, session));

    // The leading space only pads the text; an empty warning hides the line.
    warning_->setText(Q(" " + st.warning));
    warning_->setVisible(!st.warning.empty());

    const SpecialisationStatus status = SpecialisationStatusTexts(m, session);
    statusMode_->setText(Q(status.mode));
    // Red marks placing, blue any other status.
    statusMode_->setStyleSheet(status.placing ? "color: #FF0000;" : "color: #0000FF;");
    statusVariant_->setText(Q(status.variant));
    statusHour_->setText(Q(status.hour));
    statusCell_->setText(Q(status.cell));

    editing_->setStyleSheet(st.editing ? "color: #0000FF;" : "color: #808080;");
    // The hours/rooms switch is hidden while editing.
    mode_->setVisible(!st.editing);
    mode_->setText(st.roomMode ? "Аудитории" : "Часы");
    mode_->setStyleSheet(st.roomMode ? "color: #000000;" : "color: #FF0000;");

    // Room widgets need room mode, no editing and the kSpecRoomLesson state together; a part's
    // caption or grid also needs its shown flag to equal exactly 1.
    const bool rooms = !st.editing && st.roomMode && st.state == kSpecRoomLesson;
    for (size_t i = 0; i < roomTables_.size(); ++i) {
        roomLabels_[i]->setVisible(rooms && layout_.parts[i].captionShown == 1);
        roomTables_[i]->setVisible(rooms && layout_.parts[i].gridShown == 1);
        // Hidden room tables are redrawn too, so they are current when they reappear.
        roomTables_[i]->Redraw();
    }
    removeRoom_->setVisible(rooms);
    otherRoom_->setVisible(rooms);
    for (DrawnGrid* g : {list_, cells_, lessons_, groups_}) g->Redraw();
}

namespace {
// Registers the screen id with a factory for this screen and a hook that adds the specialisation
// editing command to the main window.
const ScreenWidgetRegistration kSpecialisation({{ScreenId::kSpecialisation},
                                                [](AppContext& app) -> Screen* { return new SpecialisationScreen(app); },
                                                [](MainWindow& window) {
                                                    window.AddCommand(MenuCommand::SpecialisationEditing, [&window] {
                                                        // Editing is entered before the screen is shown, so
                                                        // the first Fill already sees the editing state.
                                                        EnterSpecialisationEditing(window.app().college,
                                                                                   window.app().session);
                                                        window.ShowScreen(ScreenId::kSpecialisation);
                                                    });
                                                }});
}  // namespace
