/*
 * Checks the composition screen's cell functions on a fresh CompositionCollege fixture: the
 * extract grid, the day table, the room table, the group choosers, the status lines, the window
 * caption and the refusal note. Each test changes the model or the session through the fixture's
 * helpers (Put, Select, Place, the toggles) and then reads cells back by row and column, comparing
 * text, text colour and background. Put takes the group, day, lesson, who takes the lesson,
 * discipline, teacher and room, and some tests call RedrawGroupComposition after it before reading
 * cells. The last test reads the division plan file and checks how its parse errors are reported.
 */
#include <gtest/gtest.h>

#include "composition/composition_fixture.h"
#include "base/file_error.h"
#include "base/files.h"

namespace {

using C = CompositionCollege;
// Backgrounds compared by several tests below; kFree marks both the still-open columns of a
// half-placed split line and a room free at the chosen lesson.
constexpr Colour kFree = 0x00FF00, kCream = 0xFFFBF0, kAqua = 0x00FFFF, kSilver = 0xC0C0C0;

// With showUnknownTeacher set, each row lists discipline, hours, teacher and remaining hours. A
// split line writes both sides around '/' with surnames cut to three letters (Петров becomes Пет).
// A finished line leaves the last column empty, the practice line leaves teacher and remaining
// empty, and a line of neither shape shows only its discipline.
TEST(ExtractGrid, TextsOfEachShapeOfLine) {
    C c;
    c.session.options.showUnknownTeacher = 1;
    // Header row 0 plus one row per extract line of the fixture's group.
    EXPECT_EQ(ExtractGridRows(c.m(), c.session), 7);
    struct Case {
        int row;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {"101 гр.", "Час", "Препод.", "Ост."}},
        {C::kWhole, {"Сольфеджио", "2", "Иванова", "2"}},
        {C::kSplit, {"Фортепиано", "1/1", "Пет/Сид", "1/1"}},
        {C::kUnknownLine, {"История", "1", "Неизвестный", "1"}},
        {C::kPractice, {"Педпрактика", "6", "", ""}},
        {C::kDone, {"Хор", "1", "Иванова", ""}},
        {C::kSubOnly, {"Ансамбль", "", "", ""}},  // neither shape
    };
    for (const Case& k : cases)
        for (int col = 0; col < 4; ++col) EXPECT_EQ(ExtractGridCell(c.m(), c.session, k.row, col).text, k.texts[col]) << k.row;
    // The header's first cell carries its own text colour.
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, 0, 0).colour, 0x0000FFu);
}

// In hide mode the unknown-teacher name turns into empty text on each side of a split line on its
// own, while the '/' between the sides stays.
TEST(ExtractGrid, HiddenUnknownTeachers) {
    C c;  // hide mode is the default
    // A reference into the model, so each case rewrites the fixture's split line in place before
    // its teacher column is read.
    auto& split = c.m().extracts[1].lines[C::kSplit];
    struct Case {
        const char *t1, *t2, *text;
    } cases[] = {{"Неизвестный", "Неизвестный", "/"},
                 {"Неизвестный", "Сидоров", "/Сид"},
                 {"Петров", "Неизвестный", "Пет/"}};
    for (const Case& k : cases) {
        split.teacherSub1 = k.t1;
        split.teacherSub2 = k.t2;
        EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kSplit, 2).text, k.text);
    }
    // A whole-group line with an unknown teacher shows an empty teacher cell.
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kUnknownLine, 2).text, "");
}

// Placing the first subgroup's only hour (who = 2) leaves '/1'. Columns 0 and 1 then take kFree
// and columns 2 and 3 kCream; ToggleCompleteColour switches the completed colouring to kSilver,
// both on this half-placed line and on the fully placed whole-group line.
TEST(ExtractGrid, SplitLineCompleteOnOneSideOnly) {
    C c;
    c.Put(1, 1, 1, 2, "Фортепиано", "Петров");
    RedrawGroupComposition(c.m(), c.session);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kSplit, 3).text, "/1");
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kSplit, col).background, col <= 1 ? kFree : kCream) << col;
    ToggleCompleteColour(c.m(), c.session);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kSplit, 0).background, kSilver);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kDone, 3).background, kSilver) << "a complete whole-group line";
}

// After Select(kSplit, 3), column 1 of the split row keeps kCream while column 2 takes kAqua.
// Selecting the whole line at column 0 gives its hours cell another background, and the practice
// row keeps its own text and background colours.
TEST(ExtractGrid, SelectedRowColours) {
    C c;
    c.Select(C::kSplit, 3);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kSplit, 1).background, kCream);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kSplit, 2).background, kAqua);
    c.Select(C::kWhole, 0);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kWhole, 1).background, 0xFFFF00u);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kPractice, 0).colour, 0xFF0000u);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kPractice, 0).background, 0xA6CAF0u);
}

// Group 2 has no extract lines, yet the grid keeps one empty row under the header rather than
// showing the header alone.
TEST(ExtractGrid, EmptyExtractShowsHeaderAndOneRow) {
    C c;
    c.session.sel.group = 2;
    EXPECT_EQ(ExtractGridRows(c.m(), c.session), 2);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, 1, 0).text, "");
}

// The fourth Put argument picks who takes the lesson: 1 the whole group, 2 the first subgroup, 3
// the second, as the expected texts show. DayTableCell takes day, lesson and column, with column 1
// discipline, 2 room and 3 teacher. A subgroup lesson fills its side of '/' and pads the other
// side with blanks, disciplines are cut to six letters and teachers and rooms to five, and two
// subgroup lessons share the cell.
TEST(DayTable, TextsOfWholeGroupAndSubgroups) {
    C c;
    c.Put(1, 1, 1, 1, "Сольфеджио", "Иванова", "10");
    c.Put(1, 1, 2, 2, "Фортепиано", "Петровская", "Класс12");
    c.Put(1, 1, 3, 3, "Фортепиано", "Сидоров", "11");
    c.Put(1, 1, 4, 2, "Ансамбль", "Петров", "10");
    c.Put(1, 1, 4, 3, "Хор", "Сидоров", "11");
    struct Case {
        int lesson;
        const char *discipline, *room, *teacher;
    } cases[] = {
        {1, "Сольфеджио", "10", "Иванова"},
        {2, "Фортеп /", "Класс /", "Петро /"},
        {3, "            / Фортеп", " / 11", "         / Сидор"},
        {4, "Ансамб / Хор", "10/11", "Петро/Сидор"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(DayTableCell(c.m(), c.session, 1, k.lesson, 1).text, k.discipline);
        EXPECT_EQ(DayTableCell(c.m(), c.session, 1, k.lesson, 2).text, k.room);
        EXPECT_EQ(DayTableCell(c.m(), c.session, 1, k.lesson, 3).text, k.teacher);
    }
    // Lesson 0 is the header row: the day's name in column 1 and the teacher heading in column 3.
    EXPECT_EQ(DayTableCell(c.m(), c.session, 1, 0, 1).text, "Понедельник");
    EXPECT_EQ(DayTableCell(c.m(), c.session, 6, 0, 1).text, "Суббота");
    EXPECT_EQ(DayTableCell(c.m(), c.session, 1, 0, 3).text, "Преподаватель");
}

// The second subgroup's lesson on day 2, lesson 3 has no room. While nothing is chosen, column 4
// of that row alone shows '?' on its own background. Once Place chooses that lesson the mark goes,
// column 1 takes kAqua, and the status lines describe the lesson with '-' for the room.
TEST(DayTable, MissingRoomMarkOnlyWhileIdle) {
    C c;
    c.Put(1, 2, 3, 3, "Фортепиано", "Сидоров");
    RedrawGroupComposition(c.m(), c.session);
    Cell idle = DayTableCell(c.m(), c.session, 2, 3, 4);
    EXPECT_EQ(idle.text, "?");
    EXPECT_EQ(idle.background, 0x808000u);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 2, 4, 4).text, "");
    c.Place(2, 3, 1);  // a lesson is chosen
    EXPECT_EQ(DayTableCell(c.m(), c.session, 2, 3, 4).text, "");
    EXPECT_EQ(DayTableCell(c.m(), c.session, 2, 3, 1).background, kAqua);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 2, 3, 4).background, 0xFFFFFFu);
    EXPECT_EQ(c.state().lines[0], "Вторник - 3 урок");
    EXPECT_EQ(c.state().lines[2], "2 : Фортепиано - Сидоров - ауд. -");
    EXPECT_EQ(StatusLineColour(c.shown(), 1), 0xFF00FFu);
}

// The occupancy string gives one digit per lesson, lesson l reading character l - 1. With a
// whole-group line selected, lessons 2 and 3 (digits 1 and 2) share a background, lessons 4 and 5
// (digits 4 and 5) each get another, and lessons 1 and 6 (digit 0) stay plain.
TEST(DayTable, TeacherOccupancyWhilePlacing) {
    C c;
    c.teacher(1).occupancy[1] = "01245000000000";
    c.Select(C::kWhole, 2);
    const Colour expected[] = {0xFFFFFF, 0xFF0000, 0xFF0000, 0xFF00FF, 0x800080, 0xFFFFFF};
    for (int l = 1; l <= 6; ++l) EXPECT_EQ(DayTableCell(c.m(), c.session, 1, l, 4).background, expected[l - 1]) << l;
}

// The limits set lesson 2 as first and lesson 7 as last for the day-1 cells read below. With the
// display off column 0 is plain. ToggleLimitsDisplay colours both limit cells, and
// ToggleLimitsForm then trades those backgrounds for a circle.
TEST(DayTable, LimitsMarksInBothForms) {
    C c;
    c.m().lessonLimits[1].first[1] = 2;
    c.m().lessonLimits[1].last[1] = 7;
    EXPECT_EQ(DayTableCell(c.m(), c.session, 1, 2, 0).background, 0xFFFFFFu) << "display off";
    ToggleLimitsDisplay(c.m(), c.session);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 1, 2, 0).background, 0x0000FFu);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 1, 7, 0).background, 0x800000u);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 1, 7, 0).colour, 0xFFFFFFu);
    Colour circle = 0;
    // In the cell form LimitsCircle reports no circle, even on a limit lesson.
    EXPECT_FALSE(LimitsCircle(c.m(), c.session, 1, 2, circle));
    ToggleLimitsForm(c.m(), c.session);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 1, 2, 0).background, 0xFFFFFFu);
    // In the circle form LimitsCircle returns true at limit lesson 7, filling circle with its
    // colour, and false at lesson 3, which is no limit.
    ASSERT_TRUE(LimitsCircle(c.m(), c.session, 1, 7, circle));
    EXPECT_EQ(circle, 0x800000u);
    EXPECT_FALSE(LimitsCircle(c.m(), c.session, 1, 3, circle));
}

// Group 2's choir stands on day 1, lesson 5 in room 11, and room 3 has a note for that lesson.
// RoomTableCell takes a row of the room list: while idle, row 2 shows room 11 on the plain
// background. Once Place chooses day 1, lesson 5, row 1 is free, row 2 is taken with its own
// background and text colour, row 3 shows its note as kSilver, and row 5 lies past the list.
TEST(RoomTable, ColoursAtTheChosenLesson) {
    C c;
    c.Put(2, 1, 5, 1, "Хор", "Иванова", "11");
    c.m().rooms[3].notes.note2[1][5] = "ремонт";
    RedrawGroupComposition(c.m(), c.session);
    EXPECT_EQ(RoomTableCell(c.m(), c.session, 2).background, 0xFFFFFFu) << "idle";
    EXPECT_EQ(RoomTableCell(c.m(), c.session, 2).text, "11");
    c.Place(1, 5, 1);
    EXPECT_EQ(RoomTableCell(c.m(), c.session, 1).background, kFree);
    EXPECT_EQ(RoomTableCell(c.m(), c.session, 2).background, 0xFF0000u);
    EXPECT_EQ(RoomTableCell(c.m(), c.session, 2).colour, 0xFFFFFFu);
    EXPECT_EQ(RoomTableCell(c.m(), c.session, 3).background, kSilver) << "a note at that lesson";
    EXPECT_EQ(RoomTableCell(c.m(), c.session, 5).text, "") << "beyond the room list";
    EXPECT_EQ(OtherRoomColour(c.m(), c.session), kFree);
}

// Adding groups 201 and 301 gives four groups. Compact chooser column c holds group c + 1 (column
// 3 gives group 4) and column 4 gives 0. The current group's cell is bold with its own colours.
TEST(GroupChoosers, CompactChooserAndDivisionTables) {
    C c;
    c.AddGroups({"201", "301"});
    EXPECT_EQ(CompactChooserGroup(c.m(), c.session, 0, 3), 4);
    EXPECT_EQ(CompactChooserGroup(c.m(), c.session, 0, 4), 0);
    EXPECT_EQ(CompactChooserCell(c.m(), c.session, 0, 0).background, 0x0000FFu);
    EXPECT_EQ(CompactChooserCell(c.m(), c.session, 0, 0).colour, 0xFFFF00u);
    EXPECT_TRUE(CompactChooserCell(c.m(), c.session, 0, 0).bold);
    Division d;
    d.name = "Фортепиано";
    d.columns = 2;
    d.courses[4].push_back({"301", "", "", 0});
    d.courses[1].push_back({"101", "", "", 0});
    d.courses[1].push_back({"102", "", "", 0});
    c.m().divisions.push_back(d);
    // Division rows run from the highest course down: row = 4 - course, so the two course-1 groups
    // sit in row 3 and column 1 there is group 102, number 2. Row 2 (course 2) has no entries and
    // gives 0.
    EXPECT_EQ(DivisionTableGroup(c.m(), c.session, 1, 0, 0), 4) << "row 0 holds the 4th course";
    EXPECT_EQ(DivisionTableGroup(c.m(), c.session, 1, 3, 1), 2);
    EXPECT_EQ(DivisionTableGroup(c.m(), c.session, 1, 2, 0), 0);
    ChooseCompositionGroup(c.m(), c.session, DivisionTableGroup(c.m(), c.session, 1, 0, 0));
    EXPECT_EQ(c.session.sel.group, 4);
    // The chosen group's division cell takes the same background as the current group's cell in
    // the compact chooser.
    EXPECT_EQ(DivisionTableCell(c.m(), c.session, 1, 0, 0).background, 0x0000FFu);
}

// Each case selects a line and column on a fresh fixture. Column 2 tries to place for the whole
// group, column 3 for the second subgroup, and column 0 only informs. The caption repeats the
// first status line, except that choosing a subgroup keeps the whole line's text.
TEST(StatusTexts, LinesAndCaptionRepeats) {
    struct Case {
        int line, column;
        std::array<std::string, 3> lines;
        std::string caption;
    } cases[] = {
        {C::kWhole, 2,
         {"Сольфеджио - Иванова", "Постановка дисциплины в расписание",
          "Сейчас нужно щёлкнуть мышью в нужном месте в таблице расписания"},
         "Сольфеджио - Иванова"},
        {C::kSplit, 2,
         {"Фортепиано - Петров / Сидоров", "Попытка постановки дисциплины в расписание для группы",
          "Эта дисциплина ставится в расписание только по подгруппам!"},
         "Фортепиано - Петров / Сидоров"},
        {C::kSplit, 3,
         {"Фортепиано - Сидоров", "Постановка дисциплины в расписание (2-я подгруппа)",
          "Сейчас нужно щёлкнуть мышью в нужном месте в таблице расписания"},
         "Фортепиано - Петров / Сидоров"},
        {C::kDone, 2,
         {"Хор - Иванова", "Попытка постановки дисциплины в расписание",
          "Все часы этой дисциплины уже поставлены в расписание!"},
         "Хор - Иванова"},
        {C::kSplit, 0, {"Фортепиано - Петров / Сидоров", "", "В расписание ставить по ПОДгруппам."},
         "Фортепиано - Петров / Сидоров"},
        {C::kWhole, 0, {"Сольфеджио - Иванова", "", "В расписание ставить по группам."}, "Сольфеджио - Иванова"},
    };
    for (const Case& k : cases) {
        C c;
        c.Select(k.line, k.column);
        EXPECT_EQ(c.state().lines, k.lines) << k.line << "/" << k.column;
        EXPECT_EQ(CompositionWindowCaption(c.m(), c.session), k.caption);
    }
    // Once a lesson is placed, the status lines are empty and the caption becomes the full title
    // from the group's number, division, course and specialty.
    C c;
    c.m().groups[1].division = "Фортепиано";
    c.m().groups[1].course = 2;
    c.m().groups[1].specialty = "Инструментальное исполнительство";
    c.Select(C::kWhole, 2);
    c.Place(1, 1, 1);
    EXPECT_EQ(c.state().lines, (std::array<std::string, 3>{})) << "a placed lesson shows nothing";
    EXPECT_EQ(CompositionWindowCaption(c.m(), c.session),
              "Составление расписания - Группа 101 - Фортепиано - 2 курс : Инструментальное исполнительство");
}

// With the status lines hidden by the division tables a refusal becomes a note at
// the clicked cell; modes and results are no refusals, and mode 2 shows the lines.
TEST(StatusTexts, RefusalNoteWhileTheStatusLinesAreHidden) {
    struct Case {
        int line, column;
        bool placeOnTakenLesson;
        int chooserMode;
        const char* note;
    } cases[] = {
        {C::kSplit, 2, false, 1,
         "Фортепиано - Петров / Сидоров\nПопытка постановки дисциплины в расписание для группы\n"
         "Эта дисциплина ставится в расписание только по подгруппам!"},
        {C::kWhole, 2, true, 1, "Сольфеджио - Иванова\nПопытка постановки дисциплины в расписание\nЭтот урок уже занят!"},
        {C::kWhole, 2, true, 2, ""},
        {C::kWhole, 2, false, 1, ""},  // placing mode
        {C::kWhole, 0, false, 1, ""},  // line information
    };
    for (const Case& k : cases) {
        C c;
        c.state().chooserMode = k.chooserMode;
        c.Select(k.line, k.column);
        if (k.placeOnTakenLesson) c.Place(6, 1, 2);  // the choir of the fixture stands there
        // The note joins the three status lines with '\n', with none after the last.
        EXPECT_EQ(CompositionRefusalNote(c.session), k.note) << k.line << "/" << k.column << " mode " << k.chooserMode;
    }
}

TEST(StatusLines, Colours) {
    EXPECT_EQ(StatusLineColour(kStatusPlaceSub1, 2), 0x0000FFu);
    EXPECT_EQ(StatusLineColour(kStatusRoomForSub2, 2), 0x0000FFu);
    EXPECT_EQ(StatusLineColour(kStatusPlaceSub1, 3), 0x000000u);
    EXPECT_EQ(StatusLineColour(kStatusLessonTaken, 2), 0xFF0000u);
    EXPECT_EQ(StatusLineColour(kStatusOnlySubgroups, 3), 0xFF0000u);
    EXPECT_EQ(StatusLineColour(kStatusLineInfo, 2), 0x000000u);
    EXPECT_EQ(StatusLineColour(kStatusRoomTooSmall, 1), 0x000000u);
}

// The plan file holds a count, a separator, then a label and a shown value per entry. Entries are
// indexed from 1 and at most six are read even when the count says 8.
TEST(DivisionPlan, ReadsAtMostSixEntries) {
    C c;
    // The folder ends in '/' because paths are built by plain concatenation.
    c.m().config.groupsFolder = c.dir.path() + "/";
    const std::string path = c.m().config.groupsFolder + "otdelplan.ini";
    WriteLines(path, {"8", "-------", "10", "1", "200", "2", "300", "1", "400", "1", "500", "1", "600", "1", "700",
                      "1", "800", "1", "-------"});
    LoadDivisionPlan(c.m());
    EXPECT_EQ(c.m().divisionPlan.count, 6);
    EXPECT_EQ(c.m().divisionPlan.entries[2].labelLeft, 200);
    EXPECT_EQ(c.m().divisionPlan.entries[2].shown, 2);
    EXPECT_EQ(c.m().divisionPlan.entries[6].labelLeft, 600);

    // Reloading with a count of 2 resets every entry past the listed ones, so entry 3 drops from 1
    // to 0.
    WriteLines(path, {"2", "-------", "10", "1", "200", "1", "-------"});
    LoadDivisionPlan(c.m());
    EXPECT_EQ(c.m().divisionPlan.entries[3].shown, 0) << "unlisted divisions are hidden";

    struct Bad {
        std::vector<std::string> lines;
        const char* message;
    } bad[] = {{{"2", "-------", "10", "да", "-------"}, "Invalid numeric input"},
               {{"x", "-------"}, "Invalid numeric input"},
               {{"-1", "-------"}, "Invalid numeric input"}};
    // A non-numeric value, a non-numeric count and a negative count each throw FileError with the
    // same message and the plan file's path.
    for (const Bad& b : bad) {
        WriteLines(path, b.lines);
        try {
            LoadDivisionPlan(c.m());
            ADD_FAILURE() << b.lines[0];
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(), b.message);
            EXPECT_EQ(e.path(), path);
        }
    }
    // Without the file, loading throws instead of keeping the last plan.
    RemoveFile(path);
    try {
        LoadDivisionPlan(c.m());
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

}  // namespace
