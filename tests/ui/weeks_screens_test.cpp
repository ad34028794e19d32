/*
 * Drives the week, large-day and specialisation screens of a demo college through the main window,
 * clicking their widgets as an operator would. It checks both the widgets and the session and
 * college model the clicks change. Each test builds its own Demo, and screens draw from the
 * selection in session.sel, so helpers such as FindTeacherWith and FirstCell set or look up that
 * selection before a screen is shown. Dialog answers are queued on the demo's scripted dialogs
 * before the click that asks for them. Right-click menus are caught by arming a NextMenu before
 * the click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "common/fixtures.h"
#include "demo/demo.h"
#include "shell/navigation.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "composition/specialisation_edit.h"
#include "composition/ui/specialisation_screen.h"
#include "timetable/specialisation.h"
#include "views/large_day.h"
#include "views/ui/large_day_screen.h"
#include "views/ui/week_screen.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

// Adds the helpers these tests repeat to DemoWindow: showing a screen by id, saving a shot and
// reading the window caption.
struct Demo : DemoWindow {
    // Events are processed between showing and casting so pending layout runs before the checks;
    // dynamic_cast gives nullptr when the screen for `id` is not an S, which callers catch with
    // ASSERT_NE.
    template <class S>
    S* Show(ScreenId id) {
        window->ShowScreen(id);
        QApplication::processEvents();
        return dynamic_cast<S*>(window->ScreenFor(id));
    }
    void Shot(QWidget* w, const char* name) { SaveShot(w, name); }
    // The title is converted to std::string so tests can search it with find.
    std::string Caption() const { return window->windowTitle().toStdString(); }
};

// The first (department, teacher) holding a lesson, or the first with a code "5".
bool FindTeacherWith(College& m, Session& session, char code) {
    // Searches departments, then teachers, then days 1 to 6, all counted from 1, and stops at the
    // first occupancy string that contains `code`. That match sets department, teacher and day
    // together, so the week screen opens on that teacher with that day chosen.
    for (int d = 1; d <= m.departments.size(); ++d)
        for (int t = 1; t <= m.departments[d].teachers.size(); ++t)
            for (int day = 1; day <= 6; ++day)
                if (m.departments[d].teachers[t].occupancy[day].find(code) != std::string::npos) {
                    session.sel.department = d;
                    session.sel.teacher = t;
                    session.sel.day = day;
                    return true;
                }
    // When nothing matches, session.sel is left as it was.
    return false;
}

// The first cell (variant v, hour h) of `sp` that is placed or, as asked, not; false when none.
bool FirstCell(const Specialisation& sp, bool placed, int& v, int& h) {
    // v and h are the caller's variables, so on success they are left at the first matching cell,
    // found variant before hour.
    for (v = 1; v <= sp.variants; ++v)
        for (h = 1; h <= sp.hours; ++h)
            if (sp.cell(v, h).placed() == placed) return true;
    // On no match both are reset to 0 instead of being left one past the last variant, so callers
    // can read 0 as no cell.
    v = h = 0;
    return false;
}

// Opens the teacher, room and group weeks and the large-day views, checking their tables, titles
// and buttons, and the selection each click leaves in the session.
TEST(WeekScreens, DemoWeeksShowTheirTablesAndSwitch) {
    Demo s;
    College& m = *s.model;
    Session& session = s.session;
    // The teacher and day are chosen before the screen is shown because the week screen reads them
    // from session.sel.
    FindTeacherWith(m, session, '3');
    auto* teacher = s.Show<WeekScreen>(ScreenId::kWeekTeacher);
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(session.sel.screen, ScreenId::kWeekTeacher);
    EXPECT_EQ(teacher->dayTable(6)->rowCount(), 15);
    EXPECT_EQ(teacher->switchButton()->text().toStdString(), "Преподаватель...");
    EXPECT_TRUE(teacher->wordButton()->isEnabled());
    // The title is compared with what WeekTitle computes from the same model and session, not with
    // a fixed string.
    EXPECT_EQ(teacher->title()->text().toStdString(), WeekTitle(m, session, WeekView::Teacher));
    s.Shot(teacher, "teacher_week");

    // The switch button asks and shows the week again; Cancel keeps the teacher.
    const int department = session.sel.department, position = session.sel.teacher;
    // Cancel is queued before the click, so it answers the prompt the switch button opens. The
    // department and teacher saved just above must then be unchanged, and the last dialog shown
    // must carry the switch caption.
    s.dialogs.Cancel();
    Click(teacher->switchButton());
    EXPECT_EQ(session.sel.department, department);
    EXPECT_EQ(session.sel.teacher, position);
    EXPECT_EQ(s.dialogs.shown.back().caption, "Переход к другому преподавателю");

    // A day caption opens the large view of that day; its title leads back.
    Click(teacher->dayCaption(2));
    EXPECT_EQ(session.sel.screen, ScreenId::kLargeTeacher);
    EXPECT_EQ(session.sel.day, 2);
    // The large-day screen is taken straight from the window, not through Show, because the click
    // has already made it current.
    auto* large = dynamic_cast<LargeDayScreen*>(s.window->ScreenFor(ScreenId::kLargeTeacher));
    EXPECT_EQ(large->title()->text().toStdString(), LargeDayTitle(m, session, WeekView::Teacher, 2));
    s.Shot(large, "large_teacher");
    // Clicking another day caption inside the large view moves the selection to that day. The
    // chosen caption turns #FF0000 and the one it left turns #0000FF.
    Click(large->dayCaption(3));
    EXPECT_EQ(session.sel.day, 3);
    EXPECT_EQ(large->dayCaption(3)->styleSheet().toStdString(), "color: #FF0000;");
    EXPECT_EQ(large->dayCaption(2)->styleSheet().toStdString(), "color: #0000FF;");
    Click(large->title());
    EXPECT_EQ(session.sel.screen, ScreenId::kWeekTeacher);

    // The room title toggles its option.
    auto* room = s.Show<WeekScreen>(ScreenId::kWeekRoom);
    // The full title is read before toggling so that the second click can be checked to restore
    // exactly this text.
    const std::string withTexts = room->title()->text().toStdString();
    Click(room->title());
    // The first click sets roomTitleOption to 2, and the title shrinks to "Аудитория " followed by
    // the selected room's number.
    EXPECT_EQ(session.Get<WeekViewState>().roomTitleOption, 2);
    EXPECT_EQ(room->title()->text().toStdString(), "Аудитория " + m.rooms[session.sel.room].number);
    Click(room->title());
    EXPECT_EQ(room->title()->text().toStdString(), withTexts);
    // A note typed by double-click shows and is written.
    s.dialogs.Answer("Ремонт рояля");
    // The answer queued just above is the note typed for cell (14, 2) of day 1's table. It lands
    // in notes.note1[1][14] of the selected room, indexed by day and then by that 14.
    DoubleClickCell(room->dayTable(1), 14, 2);
    EXPECT_EQ(m.rooms[session.sel.room].notes.note1[1][14], "Ремонт рояля");
    s.Shot(room, "room_week");

    auto* group = s.Show<WeekScreen>(ScreenId::kWeekGroup);
    // The caption is searched, not compared, because it may hold more than this phrase.
    EXPECT_NE(s.Caption().find("Неделя : Расписание группы " + m.groups[session.sel.group].number), std::string::npos);
    s.Shot(group, "group_week");
    s.Shot(s.Show<LargeDayScreen>(ScreenId::kLargeGroup), "large_group");
}

// Gives an unplaced cell a known teacher in editing mode and places it at a lesson that is free
// for that teacher and for every group of the block. The teacher's week must then show the lesson
// as a specialisation.
TEST(SpecialisationScreenWidget, PlacedLessonShowsOnTheTeachersWeek) {
    Demo s;
    College& m = *s.model;
    Session& session = s.session;
    // At least one specialisation is needed, since the screen and the checks index the list with
    // session.sel.specialisation.
    ASSERT_GT(m.specialisations.size(), 0);
    auto* screen = s.Show<SpecialisationScreen>(ScreenId::kSpecialisation);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(s.Caption().find("Специализация : "), std::string::npos) << s.Caption();
    s.Shot(screen, "specialisation");

    // Give hour 1 of variant 1 a known teacher and an unlisted room, then place it
    // at a lesson where no group of the block has a lesson.
    Click(screen->editingLabel());
    ASSERT_TRUE(session.Get<SpecialisationScreenState>().editing);
    int v = 0, h = 0;
    // The first unplaced cell is taken so that placing it later visibly sets its lesson.
    ASSERT_TRUE(FirstCell(m.specialisations[session.sel.specialisation], false, v, h));
    const Teacher& t = m.departments[1].teachers[1];
    const std::string surname = t.surname;
    s.dialogs.Answer(surname);
    // The cell table is addressed as (hour, variant); the queued surname answers the prompt this
    // menu item opens.
    ASSERT_TRUE(ChooseInContextMenu(screen->cellTable(), h, v, "Преподаватель - на 1 урок"));
    EXPECT_EQ(m.specialisations[session.sel.specialisation].cell(v, h).teacher, surname);
    // Editing is switched off again because placing, checked below as kSpecPlacingCell, is started
    // outside editing mode.
    Click(screen->editingLabel());
    ASSERT_FALSE(session.Get<SpecialisationScreenState>().editing);
    const int day = m.specialisations[session.sel.specialisation].day;
    int lesson = 0;
    // Tries lessons from 14 down to 1 and stops at the first free one, so the highest free lesson
    // is used. For example, with 14 and 13 taken and 12 free, lesson becomes 12. A lesson is free
    // when the teacher's occupancy holds '0' at index l - 1, when no block group found by
    // GroupPosition has a group or subgroup entry there, and when no hour of variant v already
    // sits there.
    for (int l = 14; l >= 1 && !lesson; --l) {
        bool free = m.departments[1].teachers[1].occupancy[day][l - 1] == '0';
        for (const std::string& g : m.specialisations[session.sel.specialisation].groups) {
            int p = GroupPosition(m, g);
            // A group that GroupPosition returns 0 for has no timetable to check and does not
            // block the lesson.
            if (p != 0) {
                const LessonCell& c = m.timetables[p].at(day, l);
                if (!c.group.empty() || !c.sub1.empty() || !c.sub2.empty()) free = false;
            }
        }
        for (int hh = 1; hh <= m.specialisations[session.sel.specialisation].hours; ++hh)
            if (m.specialisations[session.sel.specialisation].cell(v, hh).lesson == l) free = false;
        if (free) lesson = l;
    }
    ASSERT_NE(lesson, 0);
    ClickCell(screen->cellTable(), h, v);
    EXPECT_EQ(session.Get<SpecialisationScreenState>().state, kSpecPlacingCell);
    // Clicking (lesson, v) in the lesson table places the chosen cell. On failure, the screen's
    // warning is printed to show why it refused.
    ClickCell(screen->lessonTable(), lesson, v);
    EXPECT_EQ(m.specialisations[session.sel.specialisation].cell(v, h).lesson, lesson) << session.Get<SpecialisationScreenState>().warning;
    s.Shot(screen, "specialisation_placed");

    // Department 1 and teacher 1 are the ones the cell now names, so their week must show the
    // placed lesson.
    session.sel.department = 1;
    session.sel.teacher = 1;
    s.Show<WeekScreen>(ScreenId::kWeekTeacher);
    const Cell shown = WeekTableCell(m, session, WeekView::Teacher, day, lesson, 2);
    // rfind with start 0 returns 0 only when the text begins with the phrase, so this is a prefix
    // check.
    EXPECT_EQ(shown.text.rfind("Специализация - ", 0), 0u) << shown.text;
}

}  // namespace

// Showing the screen directly leaves placing mode on. Only the SpecialisationEditing menu command
// opens it in editing mode, which the test shows by going to the main menu first.
TEST(SpecialisationScreenWidget, ChangesMenuItemOpensEditingMode) {
    Demo s;
    s.window->ShowScreen(ScreenId::kSpecialisation);
    EXPECT_FALSE(s.session.Get<SpecialisationScreenState>().editing) << "the button and F9 keep placing mode";
    s.window->ShowScreen(ScreenId::kMainMenu);
    s.window->actionFor(MenuCommand::SpecialisationEditing)->trigger();
    EXPECT_EQ(s.session.sel.screen, ScreenId::kSpecialisation);
    EXPECT_TRUE(s.session.Get<SpecialisationScreenState>().editing);
}

// Room mode: a click on a placed lesson enters kSpecRoomLesson and shows one room table for each
// part of the specialisation layout, each at its part's grid rectangle.
TEST(SpecialisationScreenWidget, RoomModeShowsTheRoomTablesOfItsLayout) {
    Demo s;
    College& m = *s.model;
    Session& session = s.session;
    auto* screen = s.Show<SpecialisationScreen>(ScreenId::kSpecialisation);
    ASSERT_NE(screen, nullptr);
    const Specialisation& sp = m.specialisations[session.sel.specialisation];
    int v = 0, lesson = 0;
    // Finds the first placed cell, variant before hour, keeping its variant and lesson. The `!v`
    // conditions stop both loops once a cell is found.
    for (int vv = 1; vv <= sp.variants && !v; ++vv)
        for (int h = 1; h <= sp.hours && !v; ++h)
            if (sp.cell(vv, h).placed()) v = vv, lesson = sp.cell(vv, h).lesson;
    ASSERT_NE(v, 0);
    Click(screen->modeLabel());
    ClickCell(screen->lessonTable(), lesson, v);
    EXPECT_EQ(session.Get<SpecialisationScreenState>().state, kSpecRoomLesson);
    RoomLayout layout = LoadRoomLayout(m, kSpecialisationLayout);
    ASSERT_EQ(screen->roomTables().size(), layout.parts.size());
    ASSERT_FALSE(layout.parts.empty());
    EXPECT_TRUE(screen->roomTables()[0]->isVisible());
    // The first room table must sit exactly on the grid rectangle its layout part gives.
    EXPECT_EQ(screen->roomTables()[0]->geometry(),
              QRect(layout.parts[0].gridLeft, layout.parts[0].gridTop, layout.parts[0].gridWidth,
                    layout.parts[0].gridHeight));
    ExpectRoomTablesFit(screen, screen->roomTables());
    s.Shot(screen, "specialisation_rooms");
}

namespace {

// The texts of the context menu that the next right-click opens; `inMenu` runs on
// it before it is closed. A right-click that opens no menu leaves `texts` empty.
struct NextMenu {
    std::vector<std::string> texts;
    std::function<void(QMenu&)> inMenu;
    QObject alive;  // a timer that has not fired when this ends is dropped with it
    void Arm() {
        // Must be armed before the right-click. The zero-delay call runs at the next pass of an
        // event loop after the click, which is when the menu the click opened is the active popup.
        QTimer::singleShot(0, &alive, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no popup open nothing is recorded, so `texts` stays empty.
            if (!menu) return;
            for (QAction* a : menu->actions()) texts.push_back(a->text().toStdString());
            if (inMenu) inMenu(*menu);
            // Closing the menu lets the right-click return, after `inMenu` has had its chance to
            // trigger an item.
            menu->close();
        });
    }
};

// The click goes to the grid's viewport, so `at` is in viewport coordinates. Events are processed
// afterwards so that the menu and the armed call get to run.
void RightClick(DrawnGrid* grid, QPoint at) {
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
    QApplication::processEvents();
}

// The bytes of "spec.set" and of specialisation `index`'s file.
using SpecialisationFiles = std::pair<std::string, std::string>;
// Both files are read as bytes, so a test can prove that an action wrote nothing by comparing them
// before and after.
SpecialisationFiles ReadSpecialisationFiles(const College& m, int index) {
    return {ReadFileBytes(m.config.specialisationFolder + "spec.set"),
            ReadFileBytes(m.config.specialisationFolder + m.specialisations[index].key + ".spe")};
}

}  // namespace

// Outside editing, a right-click on a cell opens no menu, starts no state, shows no dialog and
// writes no file, in both hour and room mode. In editing mode, the same click chooses the cell and
// opens its six-item menu, still writing nothing.
TEST(SpecialisationScreenWidget, RightClickOnTheCellTableOutsideEditingDoesNothing) {
    Demo s;
    College& m = *s.model;
    Session& session = s.session;
    auto* screen = s.Show<SpecialisationScreen>(ScreenId::kSpecialisation);
    ASSERT_NE(screen, nullptr);
    const Specialisation& sp = m.specialisations[session.sel.specialisation];
    int v = 0, h = 0;
    ASSERT_TRUE(FirstCell(sp, false, v, h));
    const SpecialisationFiles before = ReadSpecialisationFiles(m, session.sel.specialisation);
    const std::string room = sp.cell(v, h).room;
    // `st` is a reference, so each check reads the state as the clicks have left it.
    const SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    // Hour mode, then room mode, where a click would open "Изменение аудитории".
    s.dialogs.Answer("Зал 99");
    for (bool roomMode : {false, true}) {
        // The mode is switched only when it differs, so one pass runs in each mode whatever the
        // screen started in; Fill then redraws after the direct state change.
        if (st.roomMode != roomMode) SwitchSpecialisationRoomMode(m, session);
        screen->Fill();
        NextMenu menu;
        menu.Arm();
        RightClick(screen->cellTable(), screen->cellTable()->CellRect(h, v).center());
        EXPECT_TRUE(menu.texts.empty()) << "room mode " << roomMode;
        EXPECT_EQ(st.state, kSpecIdle) << "room mode " << roomMode;
    }
    EXPECT_TRUE(s.dialogs.shown.empty()) << s.dialogs.shown.front().caption;
    EXPECT_EQ(ReadSpecialisationFiles(m, session.sel.specialisation), before);
    EXPECT_EQ(sp.cell(v, h).room, room);

    // In editing mode the right-click chooses the cell and opens the cell table's menu.
    SwitchSpecialisationEditing(m, session);
    screen->Fill();
    NextMenu menu;
    menu.Arm();
    RightClick(screen->cellTable(), screen->cellTable()->CellRect(h, v).center());
    // The menu must have six items, and the fifth is the one-lesson teacher item.
    ASSERT_EQ(menu.texts.size(), 6u);
    EXPECT_EQ(menu.texts[4], "Преподаватель - на 1 урок");
    EXPECT_EQ(st.state, kSpecEditCell);
    EXPECT_EQ(st.variant, v);
    EXPECT_EQ(st.hour, h);
    EXPECT_TRUE(s.dialogs.shown.empty());
    EXPECT_EQ(ReadSpecialisationFiles(m, session.sel.specialisation), before);
}

// With no specialisations, the list shows only its header. A right-click below the header opens
// nothing outside editing, while in editing mode it opens a three-item menu whose first item adds
// a specialisation.
TEST(SpecialisationScreenWidget, AnEmptyListsMenuAddsTheFirstSpecialisation) {
    Demo s;
    College& m = *s.model;
    Session& session = s.session;
    // A list file holding the count 0 is written and reloaded, leaving no specialisations.
    WriteFileAtomically(m.config.specialisationFolder + "spec.set", "0\r\n---\r\n");
    LoadSpecialisations(m);
    ASSERT_EQ(m.specialisations.size(), 0);
    auto* screen = s.Show<SpecialisationScreen>(ScreenId::kSpecialisation);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->list()->rowCount(), 1);  // the header alone
    // Below the header there is no cell, and the menu opens all the same.
    const QRect header = screen->list()->CellRect(0, 1);
    // Aims three header heights below the header's bottom edge, where the list has no row, so the
    // click lands on empty grid.
    const QPoint below(header.center().x(), header.bottom() + 3 * header.height());

    NextMenu outside;  // outside editing mode, nothing
    outside.Arm();
    RightClick(screen->list(), below);
    EXPECT_TRUE(outside.texts.empty());

    SwitchSpecialisationEditing(m, session);
    screen->Fill();
    // Queues, in order, a confirmation and three answers for the prompts the add command shows.
    // The answers "Фортепиано" and "2" produce the key "Фортепиано-2" checked below, and Pending()
    // at 0 shows that all were used.
    s.dialogs.ConfirmWith(true).Answer("Фортепиано").Answer("2").Answer(m.groups[1].number);
    NextMenu menu;
    // The add item is triggered from inside the open menu, and only if it is enabled, before
    // NextMenu closes the menu.
    menu.inMenu = [](QMenu& shown) {
        for (QAction* a : shown.actions())
            if (a->text() == QString::fromUtf8("Добавить ещё одну специализацию") && a->isEnabled()) a->trigger();
    };
    menu.Arm();
    RightClick(screen->list(), below);
    ASSERT_EQ(menu.texts.size(), 3u);
    EXPECT_EQ(menu.texts[0], "Добавить ещё одну специализацию");
    ASSERT_EQ(m.specialisations.size(), 1);
    EXPECT_EQ(m.specialisations[1].key, "Фортепиано-2");
    EXPECT_EQ(session.sel.specialisation, 1);
    EXPECT_EQ(screen->list()->rowCount(), 2);
    // After the addition, the first line of spec.set holds the new count, 1.
    EXPECT_EQ(ReadLines(m.config.specialisationFolder + "spec.set")[0], "1");
    EXPECT_EQ(s.dialogs.Pending(), 0u);
    s.Shot(screen, "specialisation_first");
}
