/*
 * Exercises composing a timetable from one teacher's side, against a small college whose files are
 * read back after each step. The tests open the composition for the selected teacher and check the
 * line list's rows, counts and colours, then the clicks that choose a mode. They then cover
 * placing, moving and removing lessons, the whole-day and single-lesson marks, and the day-table
 * cells. Most results are checked in the group ".ras" and teacher ".zan" files as well as in
 * memory. Each placement needs the college opened and a placing click on a line first, because a
 * placement drops the mode back to 0.
 */
#include "composition/teacher_composition.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "composition/composition.h"
#include "platform/dialogs.h"
#include "base/files.h"
#include "common/fixtures.h"
#include "teacher/teacher_fixture.h"

namespace {

constexpr Colour kYellow = 0xFFFF00, kAqua = 0x00FFFF, kCream = 0xFFFBF0, kLime = 0x00FF00, kRed = 0xFF0000;

// Иванова teaches both subgroups of "Фортепиано" and the whole group "Сольфеджио" in 101,
// and subgroup 1 of "Хор" in 102; Петров has no lines.
struct TeacherCollege : TeacherWeekCollege {
    TeacherCollege() {
        AddGroups({"101", "102"});
        Teachers({"Иванова", "Петров"});
        AddRooms({"12"});
        // Zero whole-group hours and one hour for each subgroup give two list entries for Иванова,
        // shown as "1 /" and "/ 1".
        Line(1, "Фортепиано", 0, "-", 1, "Иванова", 1, "Иванова");
        Line(1, "Сольфеджио", 2, "Иванова");
        // Subgroup 2 of Хор belongs to Петров, so Иванова's list holds only the subgroup 1 entry,
        // "2 /", and Петров's holds only "/ 2".
        Line(2, "Хор", 0, "-", 2, "Иванова", 2, "Петров");
        Select("Иванова");
    }
    // Each call uses a fresh ScriptedDialogs, so any message the opening shows is lost; the test
    // that needs the message text calls OpenTeacherComposition itself.
    bool Open() {
        ScriptedDialogs dialogs;
        return OpenTeacherComposition(m(), session, dialogs);
    }
    std::string ListRow(int row) {
        std::string text;
        // Joins columns 0 to 3 with "|", so an entry row reads like "101|1 /|Фортепиано|1".
        for (int col = 0; col < 4; ++col) text += (col ? "|" : "") + TeacherLineCell(m(), session, row, col).text;
        return text;
    }
    std::string Day(int day, int row, int col) { return TeacherDayCell(m(), session, day, row, col).text; }
};

// Row 0 is the header and entries follow group by group in extract order, so the row count is the
// entry count plus one: 4 + 1 = 5 for Иванова and 1 + 1 = 2 for Петров.
TEST(TeacherLineList, EntriesPerPartOverAllGroups) {
    TeacherCollege c;
    ASSERT_TRUE(c.Open());
    EXPECT_EQ(c.ListRow(0), "Группа|Часы|Дисциплина|Ост.");
    EXPECT_EQ(c.ListRow(1), "101|1 /|Фортепиано|1");
    EXPECT_EQ(c.ListRow(2), "101|/ 1|Фортепиано|1");
    EXPECT_EQ(c.ListRow(3), "101|2|Сольфеджио|2");
    EXPECT_EQ(c.ListRow(4), "102|2 /|Хор|2");
    EXPECT_EQ(TeacherLineRows(c.m(), c.session), 5);

    c.Select("Петров");
    ASSERT_TRUE(c.Open());
    EXPECT_EQ(c.ListRow(1), "102|/ 2|Хор|2");
    EXPECT_EQ(TeacherLineRows(c.m(), c.session), 2);
}

// The last column is hours left for that part and teacher: subgroup 1 of Фортепиано has 1 − 1 = 0,
// shown empty, and Сольфеджио has 2 − 1 = 1, because Петров's lesson at 1.2 is not counted.
TEST(TeacherLineList, PlacedLessonsOfThePartAndTeacherCount) {
    TeacherCollege c;
    c.Put(1, 1, 1, 2, "Фортепиано", "Иванова");
    c.Put(1, 1, 2, 3, "Фортепиано", "Иванова");
    c.Put(1, 2, 1, 1, "Сольфеджио", "Иванова");
    c.Put(1, 2, 2, 1, "Сольфеджио", "Петров");  // another teacher's lesson does not count
    ASSERT_TRUE(c.Open());
    EXPECT_EQ(c.ListRow(1), "101|1 /|Фортепиано|");
    EXPECT_EQ(c.ListRow(2), "101|/ 1|Фортепиано|");
    EXPECT_EQ(c.ListRow(3), "101|2|Сольфеджио|1");
    // Column 0 of a complete entry takes config.colourC, while an entry with hours left shows
    // kCream.
    EXPECT_EQ(TeacherLineCell(c.m(), c.session, 1, 0).background, c.m().config.colourC);
    EXPECT_EQ(TeacherLineCell(c.m(), c.session, 3, 0).background, kCream);
    // With completeColour set to 2, column 2 of the complete entry is expected to show 0xC0C0C0.
    c.session.Get<CompositionState>().completeColour = 2;
    EXPECT_EQ(TeacherLineCell(c.m(), c.session, 1, 2).background, 0xC0C0C0u);
}

// Both groups are padded to 30 lines of one hour per subgroup, all for Иванова, which gives well
// over 50 entries; the list is expected to keep 50, plus the header row.
TEST(TeacherLineList, AtMostFiftyEntries) {
    TeacherCollege c;
    for (int g = 1; g <= 2; ++g)
        for (int i = c.m().extracts[g].lines.size(); i < 30; ++i)
            c.Line(g, "Ансамбль " + std::to_string(i), 0, "-", 1, "Иванова", 1, "Иванова");
    ASSERT_TRUE(c.Open());
    EXPECT_EQ(c.session.Get<TeacherComposition>().lines.size(), 50);
    EXPECT_EQ(TeacherLineRows(c.m(), c.session), 51);
}

// With group 102's lines cleared Петров has no entries, so opening fails and shows exactly one
// message built from his displayName.
TEST(TeacherLineList, TeacherWithoutLinesGetsTheMessage) {
    TeacherCollege c;
    c.m().extracts[2].lines.clear();
    c.Select("Петров");
    ScriptedDialogs dialogs;
    EXPECT_FALSE(OpenTeacherComposition(c.m(), c.session, dialogs));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    EXPECT_EQ(dialogs.shown[0].text, "Петров А.А. - нет уроков по выпискам!");
}

// The cases expect column 2 of an incomplete entry to give mode 2 for a whole group, 3 for
// subgroup 1 (row 4) and 4 for subgroup 2 (row 2). Column 0 gives 1 and every other click gives 0.
TEST(TeacherLineList, ClicksChooseModes) {
    TeacherCollege c;
    c.Put(1, 1, 1, 2, "Фортепиано", "Иванова");  // entry 1 complete
    ASSERT_TRUE(c.Open());
    TeacherComposition& tc = c.session.Get<TeacherComposition>();
    struct Case {
        int row, column, mode;
    } cases[] = {
        {3, 2, 2}, {2, 2, 4}, {4, 2, 3}, {3, 0, 1}, {1, 0, 1},  // column 0 of a complete entry: information
        {1, 2, 0},                                             // a complete entry cannot be placed
        {3, 1, 0}, {3, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.row) + ":" + std::to_string(k.column));
        // The mode is reset to 2 before each click, so the mode checked afterwards comes only from
        // that click.
        tc.mode = 2;
        std::string caption = ClickTeacherLine(c.m(), c.session, k.row, k.column);
        // Every case, even one that ends in mode 0, returns the "group - discipline" caption of
        // the clicked entry.
        EXPECT_EQ(caption, k.row == 4 ? "102 - Хор" : k.row == 3 ? "101 - Сольфеджио" : "101 - Фортепиано");
        EXPECT_EQ(tc.mode, k.mode);
        if (k.mode != 0) {
            EXPECT_EQ(tc.selected, k.row);
            // The chosen entry's column 1 is expected in yellow for information mode and in aqua
            // for the placing modes.
            EXPECT_EQ(TeacherLineCell(c.m(), c.session, k.row, 1).background, k.mode == 1 ? kYellow : kAqua);
        }
    }
    // The header row and a row past the last entry return an empty caption and leave the mode as
    // it was.
    tc.mode = 2;
    EXPECT_EQ(ClickTeacherLine(c.m(), c.session, 0, 2), "");
    EXPECT_EQ(ClickTeacherLine(c.m(), c.session, 9, 2), "");
    EXPECT_EQ(tc.mode, 2);
}

// ---------------------------------------------------------------- placement and removal

TEST(TeacherPlacement, LastHourMakesTheEntryComplete) {
    TeacherCollege c;
    ASSERT_TRUE(c.Open());
    // A column 2 click on Сольфеджио chooses whole-group placing.
    ClickTeacherLine(c.m(), c.session, 3, 2);
    // Placing at day 1, lesson 1 writes the whole-group part of 101.ras and code 3 at position 1
    // of Иванова's Monday string, then drops the mode to 0.
    EXPECT_TRUE(PlaceTeacherLesson(c.m(), c.session, 1, 1));
    EXPECT_EQ(c.RasEntry("101", 1, 1, 1), "Сольфеджио|Иванова|-");
    EXPECT_EQ(c.Zan("Иванова", 1), "30000000000000");
    EXPECT_EQ(c.session.Get<TeacherComposition>().mode, 0);
    EXPECT_EQ(c.ListRow(3), "101|2|Сольфеджио|1");
    EXPECT_FALSE(PlaceTeacherLesson(c.m(), c.session, 1, 2)) << "each lesson needs a new choice";

    ClickTeacherLine(c.m(), c.session, 3, 2);
    // The second hour leaves none, so the left column empties and the entry is marked complete; a
    // later click on it keeps mode 0 and placement is refused.
    EXPECT_TRUE(PlaceTeacherLesson(c.m(), c.session, 4, 7));
    EXPECT_EQ(c.ListRow(3), "101|2|Сольфеджио|");
    EXPECT_TRUE(c.session.Get<TeacherComposition>().lines[3].complete);
    EXPECT_EQ(c.Zan("Иванова", 4), "00000030000000");
    ClickTeacherLine(c.m(), c.session, 3, 2);
    EXPECT_EQ(c.session.Get<TeacherComposition>().mode, 0);
    EXPECT_FALSE(PlaceTeacherLesson(c.m(), c.session, 1, 3));
    EXPECT_EQ(c.RasLessons("101", "Сольфеджио"), (std::vector<std::string>{"1.1", "4.7"}));
}

// Each case builds a fresh college, adds one obstacle at day 2, lesson 5, then tries to place
// there. A refusal must create neither 101.ras nor Иванова's ".zan".
TEST(TeacherPlacement, RefusedClicksChangeNothing) {
    struct Case {
        const char* name;
        int row;  // 1 sub1 Фортепиано, 2 sub2 Фортепиано, 3 whole Сольфеджио
        std::function<void(TeacherCollege&)> setup;
        bool placed;
    } cases[] = {
        {"practice day", 3, [](TeacherCollege& c) { c.m().groups[1].practiceDay = 2; }, false},
        {"specialisation day", 3, [](TeacherCollege& c) { c.m().specialisationDay[1] = 2; }, false},
        {"other group's practice day", 3, [](TeacherCollege& c) { c.m().groups[2].practiceDay = 2; }, true},
        {"whole group over subgroup 2", 3, [](TeacherCollege& c) { c.Put(1, 2, 5, 3, "Хор", "Петров"); }, false},
        {"subgroup 1 beside subgroup 2", 1, [](TeacherCollege& c) { c.Put(1, 2, 5, 3, "Хор", "Петров"); }, true},
        {"subgroup 2 beside subgroup 2", 2, [](TeacherCollege& c) { c.Put(1, 2, 5, 3, "Хор", "Петров"); }, false},
        {"subgroup 1 under a whole group", 1, [](TeacherCollege& c) { c.Put(1, 2, 5, 1, "Хор", "Петров"); }, false},
        {"teacher better not", 3, [](TeacherCollege& c) { c.T("Иванова").occupancy[2] = "00004000000000"; }, false},
        {"teacher's specialisation", 3, [](TeacherCollege& c) { c.T("Иванова").occupancy[2] = "00005000000000"; },
         false},
        {"teacher's lesson elsewhere", 1, [](TeacherCollege& c) { c.T("Иванова").occupancy[2] = "00003000000000"; },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TeacherCollege c;
        k.setup(c);
        ASSERT_TRUE(c.Open());
        ClickTeacherLine(c.m(), c.session, k.row, 2);
        // A drop from position 0, 0 is expected to agree with the click: its refusal text is empty
        // exactly when the placement succeeds.
        EXPECT_EQ(TeacherDropRefusal(c.m(), c.session, 0, 0, 2, 5).empty(), k.placed) << "a drop there as the click";
        EXPECT_EQ(PlaceTeacherLesson(c.m(), c.session, 2, 5), k.placed);
        EXPECT_EQ(FileExists(c.m().config.timetableFolder + "101.ras"), k.placed);
        EXPECT_EQ(c.ZanExists("Иванова"), k.placed);
        if (k.placed) {
            // Lesson 5 sets code 3 at index 4 of the day string.
            EXPECT_EQ(c.Zan("Иванова", 2), "00003000000000");
        }
    }
}

// The teacher's room "12" goes into the lesson only when autoRoom is 1 and the room is free at the
// moment of placing.
TEST(TeacherPlacement, TeachersRoomOnlyWhenFreeAtThatMoment) {
    struct Case {
        const char* name;
        bool option;
        bool takenSinceLastRedraw;
        const char* room;
    } cases[] = {
        {"free room", true, false, "12"},
        {"room taken after the last recount", true, true, "-"},
        {"option off", false, false, "-"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TeacherCollege c;
        c.T("Иванова").room = "12";
        c.session.Get<CompositionState>().autoRoom = k.option ? 1 : 2;
        ComputeRoomOccupancy(c.m());
        // The lesson taking room 12 is added after ComputeRoomOccupancy, and the expected "-"
        // shows that placement sees this later lesson as well.
        if (k.takenSinceLastRedraw) c.Put(2, 3, 2, 1, "Хор", "Петров", "12");
        ASSERT_TRUE(c.Open());
        ClickTeacherLine(c.m(), c.session, 3, 2);
        ASSERT_TRUE(PlaceTeacherLesson(c.m(), c.session, 3, 2));
        EXPECT_EQ(c.RasEntry("101", 3, 2, 1), std::string("Сольфеджио|Иванова|") + k.room);
    }
}

// A lesson of the teacher dragged elsewhere stays in its group and part, takes its
// room along, and moves as one change or, refused or failing, not at all.
TEST(TeacherPlacement, AMovedLessonMovesAsOneChangeOrNotAtAll) {
    TeacherCollege c;
    c.Put(1, 5, 3, 3, "Фортепиано", "Иванова", "12");
    // Code 3 at index 2 of Friday matches the placed lesson at 5.3, so the move must clear it and
    // set code 3 on the target day.
    c.T("Иванова").occupancy[5] = "00300000000000";
    c.m().groups[1].practiceDay = 4;
    // Saving first makes the snapshot below describe files that match memory.
    SaveGroupTimetable(c.m(), 1);
    SaveOccupancy(c.m(), 1, 1);
    ASSERT_TRUE(c.Open());
    const std::string ras = c.m().config.timetableFolder + "101.ras";
    auto files = [&] { return ReadFileBytes(ras) + c.Zan("Иванова", 5) + c.Zan("Иванова", 2); };
    const std::string before = files();

    // Day 4 is group 101's practice day. Both the move and the drop check give the same refusal
    // text, and no file changes.
    EXPECT_EQ(MoveTeacherLesson(c.m(), c.session, 5, 3, 4, 1), "День педпрактики группы 101");
    EXPECT_EQ(TeacherDropRefusal(c.m(), c.session, 5, 3, 4, 1), "День педпрактики группы 101");
    EXPECT_EQ(files(), before);
    for (int failing : {1, 2}) {
        int zans = 0;
        // The first or the second ".zan" write fails with EIO; the move must throw FileError and
        // leave files, the entry and the occupancy string as they were.
        WriteFaults faults([&](const std::string& path) { return path.ends_with(".zan") && ++zans == failing ? EIO : 0; });
        EXPECT_THROW(MoveTeacherLesson(c.m(), c.session, 5, 3, 2, 6), FileError) << failing;
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(c.Entry(1, 5, 3, 3).discipline, "Фортепиано");
    EXPECT_EQ(c.T("Иванова").occupancy[5], "00300000000000");

    // The successful move clears the subgroup 2 entry at 5.3 and puts it with room 12 at 2.6. Code
    // 3 moves from Friday index 2 to Tuesday index 5.
    EXPECT_EQ(MoveTeacherLesson(c.m(), c.session, 5, 3, 2, 6), "");
    EXPECT_EQ(c.RasEntry("101", 5, 3, 3), "-|-|-");
    EXPECT_EQ(c.RasEntry("101", 2, 6, 3), "Фортепиано|Иванова|12");
    EXPECT_EQ(c.Zan("Иванова", 5), "00000000000000");
    EXPECT_EQ(c.Zan("Иванова", 2), "00000300000000");
}

TEST(TeacherRemoval, DoubleClickRemovesOneLessonOfTheTeacher) {
    TeacherCollege c;
    c.Put(1, 5, 3, 3, "Фортепиано", "Иванова", "12");
    c.Put(2, 5, 3, 1, "Хор", "Иванова");
    c.Put(1, 5, 4, 1, "Сольфеджио", "Петров");
    c.T("Иванова").occupancy[5] = "00300000000000";
    ASSERT_TRUE(c.Open());

    // The lesson at 5.4 belongs to Петров, so there is nothing of Иванова's to remove.
    EXPECT_FALSE(RemoveTeacherLesson(c.m(), c.session, 5, 4)) << "another teacher's lesson stays";
    ClickTeacherLine(c.m(), c.session, 3, 2);
    // A placing click leaves mode 2, where removal is refused; CancelTeacherComposition is relied
    // on to return to mode 0.
    EXPECT_FALSE(RemoveTeacherLesson(c.m(), c.session, 5, 3)) << "only in mode 0";
    CancelTeacherComposition(c.m(), c.session);

    // Two of Иванова's lessons share 5.3; the first removal takes the one in 101 and does not
    // write 102.ras.
    EXPECT_TRUE(RemoveTeacherLesson(c.m(), c.session, 5, 3));
    EXPECT_EQ(c.RasEntry("101", 5, 3, 3), "-|-|-");
    EXPECT_EQ(c.Zan("Иванова", 5), "00000000000000");
    EXPECT_FALSE(FileExists(c.m().config.timetableFolder + "102.ras"));
    // Removing the subgroup 2 lesson gives its hour back, so the left column returns to 1.
    EXPECT_EQ(c.ListRow(2), "101|/ 1|Фортепиано|1");

    // The second removal takes the lesson in 102, and a third finds none of hers left.
    EXPECT_TRUE(RemoveTeacherLesson(c.m(), c.session, 5, 3));
    EXPECT_EQ(c.RasEntry("102", 5, 3, 1), "-|-|-");
    EXPECT_FALSE(RemoveTeacherLesson(c.m(), c.session, 5, 3));
}

// ---------------------------------------------------------------- day marks

TEST(TeacherDayMarks, WholeDaysAndUnavailableLessons) {
    // Whole-day marks fill all 14 codes with 2 (Methodical) or 1 (Practice) and Ordinary clears
    // them, but any code 3 refuses. Unavailable toggles code 4 at one 1-based lesson (5 gives
    // index 4) and is refused on code 3, on a practice day, or at lesson 0.
    struct Case {
        const char* before;
        DayMark mark;
        int lesson;
        const char* after;  // nullptr: refused
    } cases[] = {
        {"00000000000000", DayMark::Methodical, 0, "22222222222222"},
        {"00000000000000", DayMark::Practice, 0, "11111111111111"},
        {"22222222222222", DayMark::Ordinary, 0, "00000000000000"},
        {"00005500000000", DayMark::Practice, 0, "11111111111111"},  // specialisation codes are overwritten
        {"00300000000000", DayMark::Methodical, 0, nullptr},         // a placed lesson blocks the day
        {"00300000000000", DayMark::Ordinary, 0, nullptr},
        {"22232222222222", DayMark::Practice, 0, nullptr},
        {"00300000000000", DayMark::Unavailable, 5, "00304000000000"},
        {"00000000000000", DayMark::Unavailable, 14, "00000000000004"},
        {"00040000000000", DayMark::Unavailable, 4, "00000000000000"},
        {"11111111111111", DayMark::Unavailable, 4, nullptr},
        {"00300000000000", DayMark::Unavailable, 3, nullptr},
        {"00000000000000", DayMark::Unavailable, 0, nullptr},  // the header row
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.before) + " mark " + std::to_string(static_cast<int>(k.mark)));
        TeacherCollege c;
        c.T("Иванова").occupancy[3] = k.before;
        bool changed = MarkTeacherDay(c.m(), c.session, 3, k.mark, k.lesson);
        EXPECT_EQ(changed, k.after != nullptr);
        if (k.after) {
            // A change writes the ".zan" with only day 3 altered; day 1 stays all zeros.
            EXPECT_EQ(c.Zan("Иванова", 3), k.after);
            EXPECT_EQ(c.Zan("Иванова", 1), "00000000000000");
        } else {
            // A refusal writes no file and leaves the in-memory string unchanged.
            EXPECT_FALSE(c.ZanExists("Иванова"));
            EXPECT_EQ(c.T("Иванова").occupancy[3], k.before);
        }
    }
}

// ---------------------------------------------------------------- day table cells

TEST(TeacherDayTable, CellsShowTheTeachersWeek) {
    TeacherCollege c;
    c.Put(1, 1, 1, 2, "Фортепиано", "Иванова", "12");
    c.Put(1, 1, 2, 3, "Фортепиано", "Иванова");
    c.Put(2, 1, 3, 1, "Хор", "Иванова", "31");
    Teacher& t = c.T("Иванова");
    // Codes for lessons 1 to 8 are 3,3,3,0,1,2,4,5; the cases expect 1, 2, 4 and 5 to show as
    // practice, methodical day, dashes and specialisation text.
    t.occupancy[1] = "33301245000000";
    Specialisation s;
    s.division = "ФО";
    s.course = 2;
    s.day = 1;
    // The specialisation cell gives lesson 8 its room "40" and the "2 к. ФО" text, built from
    // course and division.
    s.cell(1, 1) = {"Иванова", "40", 8};
    c.m().specialisations.push_back(s);
    ASSERT_TRUE(c.Open());

    // Row 0 gives the day name in column 2 and "Груп" in column 1.
    EXPECT_EQ(c.Day(1, 0, 2), "Понедельник");
    EXPECT_EQ(c.Day(6, 0, 2), "Суббота");
    EXPECT_EQ(c.Day(1, 0, 1), "Груп");
    struct Case {
        int lesson;
        const char* group;
        const char* discipline;
        const char* room;
    } cases[] = {
        {1, "101/", "Фортепиано", "12"},
        {2, "/101", "Фортепиано", "-"},
        {3, "102", "Хор", "31"},
        {4, "", "", ""},
        {5, "", " Педпрактика", ""},
        {6, "", " Методический день", ""},
        {7, "", " -------", ""},
        {8, "", "Специализация - 2 к. ФО", "40"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lesson);
        EXPECT_EQ(c.Day(1, k.lesson, 0), std::to_string(k.lesson));
        // The group column marks subgroup 1 as "101/", subgroup 2 as "/101" and a whole group
        // plainly.
        EXPECT_EQ(c.Day(1, k.lesson, 1), k.group);
        EXPECT_EQ(c.Day(1, k.lesson, 2), k.discipline);
        EXPECT_EQ(c.Day(1, k.lesson, 3), k.room);
    }
}

TEST(TeacherDayTable, Colours) {
    TeacherCollege c;
    c.Put(1, 2, 1, 1, "Сольфеджио", "Иванова");
    c.Put(1, 2, 2, 3, "Хор", "Петров");
    c.Put(1, 2, 3, 2, "Хор", "Петров");
    // Codes 3,0,0,1,2,5 for lessons 1 to 6 map in turn to colourD, lime, lime, red, yellow and
    // 0x808080 once the occupancy check is on.
    c.T("Иванова").occupancy[2] = "30012500000000";
    c.m().groups[1].practiceDay = 4;
    c.m().specialisationDay[1] = 5;
    ASSERT_TRUE(c.Open());

    // Column 0 follows the teacher's codes only with the occupancy check on.
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 1, 0).background, 0xFFFFFFu);
    c.session.options.teacherOccupancyCheck = 1;
    const Colour codes[] = {c.m().config.colourD, kLime, kLime, kRed, kYellow, 0x808080};
    for (int l = 1; l <= 6; ++l) EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, l, 0).background, codes[l - 1]) << l;
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 3, 1, 0).background, kLime);

    // Information mode marks the selected line's lessons.
    ClickTeacherLine(c.m(), c.session, 3, 0);
    // In information mode Сольфеджио's lesson at 2.1 is yellow in column 2, while column 4 stays
    // white.
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 1, 2).background, kYellow);
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 1, 4).background, 0xFFFFFFu);

    // Placing modes show the selected group's week in column 4.
    ClickTeacherLine(c.m(), c.session, 1, 2);  // subgroup 1
    // After a placing click the column 2 mark goes away and column 4 shows group 101's week for
    // subgroup 1. A whole-group or subgroup 1 lesson is red and a subgroup 2 lesson alone is lime.
    // Practice day 4 shows 0x800080 and specialisation day 5 shows 0xFF00FF.
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 1, 2).background, 0xFFFFFFu);
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 1, 4).background, kRed);
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 2, 4).background, kLime) << "subgroup 2 only: free for subgroup 1";
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 3, 4).background, kRed);
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 4, 4).background, 0xFFFFFFu);
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 4, 1, 4).background, 0x800080u);
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 5, 9, 4).background, 0xFF00FFu);
    // For subgroup 2 the two subgroup lessons swap: 2.2 turns red and 2.3 turns lime.
    ClickTeacherLine(c.m(), c.session, 2, 2);  // subgroup 2
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 2, 4).background, kRed);
    EXPECT_EQ(TeacherDayCell(c.m(), c.session, 2, 3, 4).background, kLime);
}

}  // namespace
