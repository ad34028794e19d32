#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "shell/ui/main_menu_screen.h"
#include "views/day_tables.h"
#include "views/now_view.h"
#include "views/ui/day_table_screens.h"
#include "views/ui/now_screen.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

std::string Text(DrawnGrid* g, int row, int column) { return g->CellContent(row, column).text; }

// The first room column of the now screen's grids with a lesson at (day, lesson).
bool FindTakenRoom(const College& m, NowScreen* screen, int day, int lesson, size_t& part, int& column) {
    for (part = 0; part < screen->roomGrids().size(); ++part) {
        DrawnGrid* g = screen->roomGrids()[part];
        for (column = 0; column < g->columnCount(); ++column)
            if (!g->CellContent(1, column).text.empty() && g->CellContent(1, column).text != "Спец") {
                const int room = RoomPosition(m, g->CellContent(0, column).text);
                if (room != 0 && m.roomOccupancy.at(room, day, lesson)) return true;
            }
    }
    return false;
}

TEST(NowScreenWidget, LessonPickerAndRoomColumnSetTheBellTable) {
    DemoWindow s;  // a Tuesday, 10.00, during lesson 2
    College& m = *s.model;
    Session& session = s.session;
    s.window->actionFor(MenuCommand::NowPresent)->trigger();
    QApplication::processEvents();
    auto* screen = dynamic_cast<NowScreen*>(s.window->ScreenFor(ScreenId::kNow));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(session.sel.screen, ScreenId::kNow);
    EXPECT_EQ(s.window->windowTitle().toStdString(), "Уроки : Вторник : Сейчас идёт 2 урок");
    EXPECT_EQ(screen->title()->text().toStdString(), "Вторник");
    EXPECT_EQ(screen->dutyLabel()->text().toStdString(), DutyGroupText(m));
    ASSERT_FALSE(screen->roomGrids().empty());
    SaveShot(screen, "now_lesson");

    // Lesson 4 of the shown day: mode "Урок...", the duty group's rooms in the fourth column.
    ClickCell(screen->lessonPicker(), 0, 3);
    EXPECT_EQ(session.Get<NowViewState>().mode, 2);
    EXPECT_EQ(session.sel.lesson, 4);
    EXPECT_EQ(session.sel.day, 2);
    DrawnGrid* bells = screen->bellTable();
    EXPECT_EQ(Text(bells, 0, 3), "Дежурн.Ауд.");
    const LessonCell& duty = m.timetables[m.dutyGroup].at(2, 4);
    if (duty.group.room != "-") {
        EXPECT_EQ(Text(bells, 4, 3), " " + duty.group.room);
    }
    EXPECT_EQ(bells->CellContent(4, 0).background, 0xC0C0C0u);

    // A room column with a lesson: the fourth column names who is there.
    size_t part = 0;
    int column = 0;
    ASSERT_TRUE(FindTakenRoom(m, screen, 2, 4, part, column));
    DrawnGrid* rooms = screen->roomGrids()[part];
    const std::string number = Text(rooms, 0, column);
    const std::string group = Text(rooms, 1, column), teacher = Text(rooms, 2, column);
    ClickCell(rooms, 1, column);
    EXPECT_EQ(Text(bells, 0, 3), number + " - Вт.");
    EXPECT_EQ(Text(bells, 4, 3), group + " - " + teacher);
    EXPECT_EQ(bells->CellContent(1, 3).background, m.config.colourC);
    // Its fourth column deselects the room again.
    ClickCell(bells, 2, 3);
    EXPECT_EQ(Text(bells, 0, 3), "Дежурн.Ауд.");

    // The title shows the free rooms; the clock picture brings the present back.
    Click(screen->title());
    EXPECT_TRUE(Shown(screen->freeRooms()));
    EXPECT_EQ(Text(screen->freeRooms(), 0, 0), "Своб.Ауд.");
    Click(screen->title());
    EXPECT_FALSE(Shown(screen->freeRooms()));
    Click(screen->clock());
    EXPECT_EQ(session.Get<NowViewState>().mode, 1);
    EXPECT_EQ(session.sel.lesson, 2);

    // A double click opens the room's week.
    DoubleClickCell(rooms, 0, column);
    EXPECT_EQ(session.sel.screen, ScreenId::kWeekRoom);
    EXPECT_EQ(m.rooms[session.sel.room].number, number);
}

TEST(NowScreenWidget, PhotographsAndABreak) {
    DemoWindowOptions o;
    o.at = DateTime{2024, 9, 3, 2, 9, 17, 0};  // Tuesday, in the break after lesson 1
    DemoWindow s(o);
    College& m = *s.model;
    s.window->actionFor(MenuCommand::NowPresent)->trigger();
    QApplication::processEvents();
    auto* screen = dynamic_cast<NowScreen*>(s.window->ScreenFor(ScreenId::kNow));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(s.session.Get<NowViewState>().now.breakAfter, 1);
    SaveShot(screen, "now_break");

    // With photographs on, the first room's photograph stands in place of the clock.
    s.window->actionFor(MenuCommand::RoomPhotographs)->trigger();
    ASSERT_EQ(s.session.options.roomPhotographs, 1);
    DrawnGrid* first = screen->roomGrids().front();
    ASSERT_EQ(Text(first, 0, 0), m.rooms[1].number);
    ClickCell(first, 0, 0);
    EXPECT_TRUE(Shown(screen->photograph()));
    EXPECT_FALSE(Shown(screen->clock()));
    EXPECT_FALSE(Shown(screen->dutyLabel()));
    SaveShot(screen, "now_photograph");
    Click(screen->photograph());
    EXPECT_TRUE(Shown(screen->clock()));
    EXPECT_EQ(s.session.Get<NowViewState>().room, 1) << "the room stays selected";
    // Showing the screen again brings the clock picture back too.
    ClickCell(first, 0, 0);
    ASSERT_TRUE(Shown(screen->photograph()));
    s.window->actionFor(MenuCommand::NowPresent)->trigger();
    EXPECT_TRUE(Shown(screen->clock()));
    EXPECT_FALSE(Shown(screen->photograph()));

    // A damaged photograph leaves the clock picture.
    WriteFileAtomically(RoomPhotographPath(m, 1), std::string("\xFF\xD8\xFF\xE0 not a picture", 20));
    ClickCell(first, 0, 0);
    EXPECT_FALSE(Shown(screen->photograph()));
    EXPECT_TRUE(Shown(screen->clock()));
}

TEST(DayTableWidgets, CaptionsSetTheDayModeAndOptions) {
    DemoWindow s;
    Session& session = s.session;
    auto* menu = dynamic_cast<MainMenuScreen*>(s.window->ScreenFor(ScreenId::kMainMenu));
    ASSERT_NE(menu, nullptr);
    Click(menu->button("Преподаватели - F11"));
    auto* teachers = dynamic_cast<DayTableScreen*>(s.window->ScreenFor(ScreenId::kDayTeachers));
    ASSERT_EQ(session.sel.screen, ScreenId::kDayTeachers);
    Click(teachers->dayCaption(3));
    Click(teachers->captions()[2]);  // "Гр - Ауд"
    EXPECT_EQ(session.sel.day, 3);
    EXPECT_EQ(session.Get<DayTablesState>().teacherMode, 3);
    EXPECT_EQ(teachers->dayCaption(3)->styleSheet().toStdString(), "color: #ff0000;");
    EXPECT_EQ(teachers->grid()->columnWidth(0), 116);
    EXPECT_EQ(s.window->windowTitle().toStdString(), "День : Среда : Преподаватели / Группы");
    Click(teachers->buttons()[1]);
    EXPECT_EQ(teachers->grid()->firstScrolledRow(), DepartmentRow(*s.model, 2));
    SaveShot(teachers, "day_teachers");

    Click(teachers->link(3));  // "Табл : Аудитории"
    auto* cross = dynamic_cast<DayTableScreen*>(s.window->ScreenFor(ScreenId::kTableRooms));
    ASSERT_EQ(session.sel.screen, ScreenId::kTableRooms);
    Click(cross->captions()[1]);  // "Ауд / Преп"
    Click(cross->captions()[5]);  // "Другие"
    EXPECT_EQ(session.Get<DayTablesState>().crossMode, 2);
    EXPECT_EQ(session.Get<DayTablesState>().others, 1);
    EXPECT_EQ(s.window->windowTitle().toStdString(), "Таблица : Аудитории / Преподаватели");
    Click(cross->buttons()[4]);
    EXPECT_EQ(cross->grid()->firstScrolledRow(), CrossDayRow(5));
    // Scrolled to the right, the lesson and time columns stay and take the clicks.
    cross->grid()->horizontalScrollBar()->setValue(600);
    int row = 0, column = 0;
    ASSERT_TRUE(cross->grid()->CellAt(cross->grid()->CellRect(0, 1).center(), row, column));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(cross->grid()->CellRect(0, 1).left(), 31);
    EXPECT_EQ(cross->grid()->CellContent(row, column).text, " Время");
    SaveShot(cross, "table_rooms");
    Click(cross->captions()[3]);  // "Груп / Ауд"
    EXPECT_EQ(session.sel.screen, ScreenId::kTableGroups);
    SaveShot(s.window->ScreenFor(ScreenId::kTableGroups), "table_groups");
    // Ctrl+F3 and Ctrl+F4 open the other two day tables; their captions follow the day.
    s.window->actionForScreen(ScreenId::kDayRooms)->trigger();
    auto* rooms = dynamic_cast<DayTableScreen*>(s.window->ScreenFor(ScreenId::kDayRooms));
    Click(rooms->captions()[1]);  // "Кабинет"
    EXPECT_EQ(session.Get<DayTablesState>().roomMode, 2);
    EXPECT_EQ(Text(rooms->grid(), 0, 1), " Кабинет");
    EXPECT_EQ(s.window->windowTitle().toStdString(), "День : Пятница : Аудитории / Группы");
    SaveShot(rooms, "day_rooms");
    Click(rooms->link(2));  // "Все группы"
    EXPECT_EQ(session.sel.screen, ScreenId::kDayGroups);
    SaveShot(s.window->ScreenFor(ScreenId::kDayGroups), "day_groups");
}

}  // namespace
