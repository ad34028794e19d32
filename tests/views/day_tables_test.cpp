/*
 * Checks the day and cross tables, which turn the college model, the session's selected day and
 * the display modes into Grids of cell texts and column widths. The fixture makes three groups,
 * two departments of two teachers, and two rooms, marks one teacher part-time, gives the first
 * room a keeper and each teacher a display name. Tests add lessons, specialisations, occupancy
 * marks and room notes, set modes in the DayTablesState kept in the session, rebuild the grid and
 * compare single cells. DepartmentRow and CrossDayRow give the rows where blocks begin, so
 * expectations follow the layout.
 */
#include "views/day_tables.h"

#include <gtest/gtest.h>

#include "timetable/model_fixture.h"

namespace {

struct DayTables : ::testing::Test, SmallCollege {
    DayTables() {
        AddGroups({"101", "102", "103"});
        AddTeachers({"Иванова", "Петров"});
        AddTeachers({"Сидоров", "Кузнецова"});
        AddRooms({"12", "14"});
        m().rooms[1].keeper = "Иванова Анна";
        // kind 2 adds the " - совм." suffix to this teacher's row label in mode 1.
        m().departments[1].teachers[2].kind = 2;  // part-time
        for (Department& d : m().departments)
            for (Teacher& t : d.teachers) t.displayName = t.surname + " А.Б.";
    }
    // Row first, then column.
    std::string Text(const Grid& g, int row, int column) { return g.cell(row, column).text; }
    // Modes persist in the session between builds, so each case sets its mode before building the
    // grid.
    DayTablesState& State() { return session.Get<DayTablesState>(); }
};

// Seven rows: one heading, then for each department its own row and two teacher rows, so
// department 2 begins at row 4; a lesson's column equals its number.
TEST_F(DayTables, TeacherTableListsEveryDepartmentAndItsLessons) {
    Put(1, 1, 2, 1, "Хор", "Петров", "12");
    Put(2, 1, 2, 2, "Хор", "Петров", "14");  // the later group at the same lesson wins
    Put(3, 1, 3, 1, "Сольфеджио", "Кузнецова", "-");
    m().departments[1].teachers[1].occupancy[1][4] = '1';  // practice at lesson 5
    m().departments[2].teachers[1].occupancy[1][5] = '5';  // specialisation at lesson 6
    Specialisation s;
    s.day = 1;
    s.course = 2;
    s.cell(1, 1) = {"Сидоров", "14", 6};
    m().specialisations.push_back(s);
    session.sel.day = 1;

    // Rows: heading, department 1 with two teachers, department 2 with two teachers.
    const Grid g = DayTeachersGrid(m(), session);
    ASSERT_EQ(g.rows, 7);
    EXPECT_EQ(Text(g, 0, 0), "Преподаватели");
    EXPECT_EQ(Text(g, 0, 14), " 14");
    EXPECT_EQ(Text(g, 1, 0), "");  // the department's own row
    EXPECT_EQ(Text(g, 3, 0), "Петров А.Б. - совм.");
    EXPECT_EQ(Text(g, 6, 0), "Кузнецова А.Б.");  // the last department's teachers are listed too
    EXPECT_EQ(DepartmentRow(m(), 2), 4);

    struct Case {
        int mode, row, column;
        std::string text;
    } cases[] = {
        {1, 3, 2, "102"}, {2, 3, 2, "14"}, {3, 3, 2, "102-14"},
        {1, 6, 3, "103"}, {2, 6, 3, ""},   {3, 6, 3, "103-"},
        {1, 2, 5, "  пр"}, {1, 5, 6, "Сп2"}, {2, 5, 6, "14"}, {3, 5, 6, "С2-14"},
        {1, 2, 1, ""},
    };
    for (const Case& c : cases) {
        State().teacherMode = c.mode;
        const Grid grid = DayTeachersGrid(m(), session);
        EXPECT_EQ(Text(grid, c.row, c.column), c.text) << c.mode << " " << c.row << " " << c.column;
    }
    // In mode 3 the part-time teacher's label loses its suffix and the first column is 116 wide.
    State().teacherMode = 3;
    EXPECT_EQ(DayTeachersGrid(m(), session).cell(3, 0).text, "Петров А.Б.");
    EXPECT_EQ(DayTeachersGrid(m(), session).widths[0], 116);
}

// Rows from CrossDayRow(d): the day's heading row, then one row for each lesson; column 2 is room
// 12 and column 3 room 14.
TEST_F(DayTables, RoomCrossTableMarksStrangersAndShowsNotes) {
    Put(1, 1, 1, 1, "Хор", "Иванова", "12");    // the keeper's own lesson
    Put(2, 1, 2, 1, "Хор", "Петров", "12");     // a stranger
    Put(3, 1, 3, 1, "Хор", "??", "12");         // nobody yet
    Put(1, 2, 1, 2, "Хор", "Петров", "14");     // a subgroup in a room without keeper
    Put(2, 2, 4, 1, "Хор", "Петров", "12");
    Specialisation s;
    s.day = 2;
    s.course = 3;
    s.cell(1, 1) = {"Сидоров", "12", 4};  // overrides the group lesson in the same room
    m().specialisations.push_back(s);
    m().rooms[1].notes.note1[1][5] = "ремонт";
    m().bells.sets[1].lessons[1] = {"8.00", "8.45", 480, 525, 5};

    State().others = 1;
    const int mon = CrossDayRow(1), tue = CrossDayRow(2);
    struct Case {
        int mode, row, column;
        std::string text;
    } cases[] = {
        {1, 0, 2, " 12"}, {2, 0, 2, "    12"}, {3, 0, 3, "      14"},
        {1, mon, 1, " Понедельник"}, {1, mon, 2, "----------"},
        {1, mon + 1, 0, "  1"}, {1, mon + 1, 1, "8.00 - 8.45"},
        {1, mon + 1, 2, " 101"}, {1, mon + 2, 2, " * 102"}, {1, mon + 3, 2, " 103"},
        {2, mon + 2, 2, " * Петров"}, {3, mon + 2, 2, " * 102 - Петров"},
        {1, mon + 5, 2, "ремонт"},
        {1, tue + 1, 3, " * 101"},
        {1, tue + 4, 2, "* Сп-3"}, {2, tue + 4, 2, "*  Сидоров"}, {3, tue + 4, 2, "* Сп-3 - Сидоров"},
    };
    for (const Case& c : cases) {
        State().crossMode = c.mode;
        const Grid g = CrossRoomsGrid(m(), session);
        EXPECT_EQ(Text(g, c.row, c.column), c.text) << c.mode << " " << c.row << " " << c.column;
    }
    // Others set to 2 drops the marks, and keepers set to 1 replaces the heading row's dashes with
    // the first word of the keeper. 91 rows is consistent with one heading row plus six days of a
    // day row and 14 lesson rows.
    State().crossMode = 1;
    State().others = 2;
    EXPECT_EQ(Text(CrossRoomsGrid(m(), session), mon + 2, 2), " 102");
    EXPECT_EQ(Text(CrossRoomsGrid(m(), session), tue, 2), "----------");
    State().keepers = 1;
    EXPECT_EQ(Text(CrossRoomsGrid(m(), session), tue, 2), "Иванова");
    EXPECT_EQ(CrossRoomsGrid(m(), session).rows, 91);
}

// In the day grid a group is a row and lesson L is column 4 + L; in the week grid lesson L of
// Monday is row mon + L and group g column 1 + g.
TEST_F(DayTables, GroupTablesShowTheWholeGroupRoomOverPracticeAndSpecialisation) {
    // Group 101 has Monday practice, yet its whole-group lesson 3 shows the room. Group 102, with
    // practice day 1 and specialisationDay[2] set to 1, shows "Спец". Group 103 has only a
    // subgroup lesson, so both its cells stay empty.
    m().groups[1].practiceDay = 1;
    m().specialisationDay[2] = 1;
    m().groups[2].practiceDay = 1;
    Put(1, 1, 3, 1, "Хор", "Петров", "12");
    Put(3, 1, 2, 2, "Хор", "Петров", "14");  // a subgroup: not in these tables
    session.sel.day = 1;
    const Grid day = DayGroupsGrid(m(), session);
    const Grid week = CrossGroupsGrid(m(), session);
    const int mon = CrossDayRow(1);
    struct Case {
        int group, lesson;
        std::string text;
    } cases[] = {
        {1, 1, "Практ"}, {1, 3, " 12"}, {2, 1, "Спец"}, {3, 2, ""}, {3, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(day, c.group, 4 + c.lesson), c.text) << c.group << " " << c.lesson;
        EXPECT_EQ(Text(week, mon + c.lesson, 1 + c.group), c.text) << c.group << " " << c.lesson;
    }
    EXPECT_EQ(Text(week, 0, 2), " 101");
    EXPECT_EQ(Text(day, 1, 0), " 101");
}

// Room 14 is row 2, and lesson L is column L + 1; the note for day 3, lesson 5 fills column 6.
TEST_F(DayTables, RoomTablePutsTheBlankBeforeGroupAndTeacherAlike) {
    Put(1, 3, 2, 1, "Хор", "Петров", "14");
    Put(2, 3, 2, 3, "Хор", "Сидоров", "14");  // the last match wins
    m().rooms[2].notes.note1[3][5] = "занято";
    m().rooms[2].keeper = "Петров";
    m().rooms[2].name = "Хоровой класс";
    session.sel.day = 3;
    // Mode 1 heads column 1 with the keeper and lists groups; mode 2 shows the room's name and
    // teachers. Either way the later group's lesson at lesson 2 replaces the earlier one.
    State().roomMode = 1;
    Grid g = DayRoomsGrid(m(), session);
    EXPECT_EQ(Text(g, 0, 1), " Зав.Кабинетом");
    EXPECT_EQ(Text(g, 2, 0), " 14");
    EXPECT_EQ(Text(g, 2, 1), " Петров");
    EXPECT_EQ(Text(g, 2, 3), " 102");
    EXPECT_EQ(Text(g, 2, 6), "занято");
    State().roomMode = 2;
    g = DayRoomsGrid(m(), session);
    EXPECT_EQ(Text(g, 0, 1), " Кабинет");
    EXPECT_EQ(Text(g, 2, 1), " Хоровой класс");
    EXPECT_EQ(Text(g, 2, 3), " Сидоров");
}

}  // namespace
