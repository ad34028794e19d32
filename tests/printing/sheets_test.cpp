#include "printing/sheets.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/recording_canvas.h"
#include "timetable/model_fixture.h"

namespace {

using Call = RecordingCanvas::Call;

struct Sheets : ::testing::Test, SmallCollege {
    Sheets() {
        AddGroups({"101", "102"});
        AddTeachers({"Иванова", "Петров"});
        for (Teacher& t : m().departments[1].teachers) t.initials = "А.Б.";
    }
    // The index of the first text call `text` at (x, y), -1 when none.
    static int IndexAt(const RecordingCanvas& c, const std::string& text, int x, int y) {
        for (size_t i = 0; i < c.calls.size(); ++i) {
            const Call& k = c.calls[i];
            if (k.kind == Call::Text && k.text == text && k.x1 == x && k.y1 == y) return static_cast<int>(i);
        }
        return -1;
    }
    static bool HasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2) {
        for (const Call& k : c.calls)
            if (k.kind == Call::Line && k.x1 == x1 && k.y1 == y1 && k.x2 == x2 && k.y2 == y2) return true;
        return false;
    }
    static int LowestDrawnY(const RecordingCanvas& c) {
        int y = 0;
        for (const Call& k : c.calls)
            if (k.kind == Call::Text) y = std::max(y, k.y1);
        return y;
    }
};

TEST_F(Sheets, TeachersSheetCellsOverlayGroupsSpecialisationAndPractice) {
    // Sheet 1: top 105, teacher rows from row 4; Иванова's row at y = 189, Петров's at 217.
    Put(1, 2, 3, 2, "Хор", "Петров", "12");      // Tuesday, lesson 3, subgroup 1
    Put(2, 2, 3, 3, "Хор", "Петров", "14");      // and subgroup 2 of another group
    Put(1, 1, 1, 1, "Сольфеджио", "Иванова", "12");
    Specialisation s;
    s.day = 1;
    s.course = 3;
    s.cell(1, 1) = {"Иванова", "14", 1};
    m().specialisations.push_back(s);
    m().departments[1].teachers[1].occupancy[1][0] = '1';

    RecordingCanvas c;
    DrawTeachersSheet(m(), 1, true, c);
    EXPECT_GE(c.IndexOfText("РАСПИСАНИЕ"), 0);
    EXPECT_GE(IndexAt(c, "Петров А.Б.", 20, 219), 0);
    // Tuesday's block starts at 225 + 420; lesson 3 at 645 + 60.
    ASSERT_GE(IndexAt(c, "101", 706, 218), 0);
    EXPECT_GE(IndexAt(c, "102", 715, 230), 0);
    EXPECT_EQ(c.calls[IndexAt(c, "101", 706, 218)].font, (CanvasFont{"Times", 9, false}));
    EXPECT_TRUE(HasLine(c, 705, 245, 735, 217));
    // One cell of Monday lesson 1: the group, then "Сп-3", then " пр".
    const int group = IndexAt(c, "101", 230, 194);
    const int specialisation = IndexAt(c, "Сп-3", 226, 190);
    const int practice = IndexAt(c, " пр", 229, 193);
    EXPECT_GE(group, 0);
    EXPECT_LT(group, specialisation);
    EXPECT_LT(specialisation, practice);
}

TEST_F(Sheets, TeachersSheetTopAndSides) {
    m().groups[2].practiceDay = 5;
    struct Case {
        int sheet;
        bool shortened;
        int top;
    } cases[] = {{1, true, 105}, {3, true, -60}, {3, false, 0}, {4, true, -60}, {5, true, 0}};
    for (const Case& k : cases) {
        RecordingCanvas c;
        DrawTeachersSheet(m(), k.sheet, k.shortened, c);
        const bool odd = k.sheet % 2 == 1;
        const int left = odd ? 225 : 10;
        EXPECT_GE(IndexAt(c, "1", left + 10, k.top + 60), 0) << k.sheet << k.shortened;
        EXPECT_GE(IndexAt(c, odd ? "СРЕДА" : "СУББОТА", odd ? 1180 : 980, k.top + 2), 0) << k.sheet;
        EXPECT_GE(IndexAt(c, "ПРАКТИКА", odd ? 50 : 1300, k.top + 37), 0) << k.sheet;
    }
    // Even sheets: Friday's practice groups in the second block, teachers on the right.
    RecordingCanvas c;
    DrawTeachersSheet(m(), 2, true, c);
    EXPECT_GE(IndexAt(c, "    102", 10 + 420 + 15, 105 + 37), 0);
    EXPECT_GE(IndexAt(c, "Иванова А.Б.", 1280, 105 + 84 + 2), 0);
    EXPECT_GE(c.IndexOfText("ЗАНЯТИЙ"), 0);
}

// Full departments: every teacher keeps a row. The teachers' sheet shrinks its rows
// and goes on to a second page; the department sheet shrinks its rows.
TEST_F(Sheets, FullDepartmentsKeepEveryTeacher) {
    std::vector<std::string> many;
    for (int i = 1; i <= kMaxTeachers; ++i) many.push_back("Учитель" + std::to_string(i));
    AddTeachers(many);
    AddTeachers(many);
    m().departments[1] = m().departments[2];
    for (Department& d : m().departments)
        for (Teacher& t : d.teachers) t.initials = "А.Б.", t.displayName = t.surname + " А.Б.";
    ASSERT_EQ(TeachersSheetPages(m(), 1, true), 2);
    std::multiset<std::string> names;
    for (int page = 1; page <= 2; ++page) {
        RecordingCanvas teachers;
        DrawTeachersSheet(m(), 1, true, teachers, page);
        EXPECT_LE(LowestDrawnY(teachers) + 18, TeachersSheetPage().height);
        for (const Call& k : teachers.calls)
            if (k.kind == Call::Text && k.x1 == 20) names.insert(k.text);
        // Each page has its day names and lesson numbers.
        EXPECT_GE(teachers.IndexOfText("ПОНЕДЕЛЬНИК"), 0);
        EXPECT_EQ(teachers.IndexOfText("РАСПИСАНИЕ") >= 0, page == 1);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(3 * kMaxTeachers));
    EXPECT_EQ(names.count("Учитель30 А.Б."), 3u);
    EXPECT_EQ(TeachersSheetPages(m(), 3, true), 1);  // no departments: one empty page

    RecordingCanvas department;
    DrawDepartmentSheet(m(), 1, 1, department);
    EXPECT_EQ(department.IndexOfText("Учитель30 А.Б.") >= 0, true);
    EXPECT_LE(LowestDrawnY(department) + 20, DepartmentSheetPage().height);
    for (const Call& k : department.calls)
        if (k.kind == Call::Line) {
            EXPECT_LE(std::max(k.y1, k.y2), DepartmentSheetPage().height);
        }
}

TEST_F(Sheets, GroupSheetMovesLateLessonsAndMarksPractice) {
    TimetableSheet plan;
    plan.groups = {"", "101", "999", "102", "-"};  // 999 names no group
    m().sheets.push_back(plan);
    Put(1, 1, 13, 1, "Хор", "Петров", "12");     // lesson 1 empty: 13 moves up
    Put(1, 1, 2, 1, "Сольфеджио", "Петров", "12");
    Put(1, 1, 14, 1, "Ритмика", "Петров", "12");  // lesson 2 taken: 14 is not shown
    m().groups[2].practiceDay = 2;
    Put(2, 2, 1, 2, "Гармония", "Иванова", "12");  // lesson 1 of the practice day, before the empty ones

    RecordingCanvas c;
    DrawGroupSheet(m(), 1, false, false, c);
    EXPECT_EQ(GroupSheetName(m(), 1), "101 999 102");
    EXPECT_GE(IndexAt(c, "* 13. Хор", 57, 33), 0);
    EXPECT_EQ(c.IndexOfText("* 14. Ритмика"), -1);
    EXPECT_TRUE(c.TextsEqual("999").empty());
    // Column 3 (x = 552): wiped, "ПЕДПРАКТИКА" letter by letter, the lesson over it.
    int fill = -1;
    for (size_t i = 0; i < c.calls.size(); ++i)
        if (c.calls[i].kind == Call::Fill && c.calls[i].x1 == 555 && c.calls[i].y1 == 273) fill = static_cast<int>(i);
    ASSERT_GE(fill, 0);
    EXPECT_GT(IndexAt(c, "П", 560, 278), fill);
    EXPECT_GE(IndexAt(c, "А", 560 + 22 * 10, 278 + 20 * 10), 0);
    EXPECT_GT(IndexAt(c, "Гармония", 557, 273), fill);
    // Nothing of 101's column is wiped: it has no practice day.
    for (const Call& k : c.calls) EXPECT_FALSE(k.kind == Call::Fill && k.x1 == 305);
}

TEST_F(Sheets, GroupSheetSubgroupHalvesAndSharedLines) {
    TimetableSheet plan;
    plan.groups = {"", "Звонки", "101", "", ""};
    m().sheets.push_back(plan);
    m().roomPrintNames.push_back({"12", "Зал"});
    m().specialGroupLines.push_back("Иностранный язык");
    m().pseudonyms.push_back({"Сольфеджио и ритмика", "Сольфеджио", "Сольф."});
    m().bells.sets[2].count = 1;
    m().bells.sets[2].lessons[1] = {"9.00", "9.45", 540, 585, 10};
    Put(1, 1, 1, 2, "Сольфеджио и ритмика", "Петров", "12");   // halves: sub1 form, "/", sub2 form
    Put(1, 1, 1, 3, "Гармоническое сольфеджио", "Иванова", "7");
    Put(1, 1, 2, 2, "Иностранный язык", "Петров", "12");       // both halves, a shared line: once
    Put(1, 1, 2, 3, "Иностранный язык", "Иванова", "14");

    RecordingCanvas c;
    DrawGroupSheet(m(), 1, true, true, c);
    // Column 2 starts at 302; Monday's rows at 33 and 53.
    EXPECT_GE(IndexAt(c, "Сольф.", 307, 33), 0);
    EXPECT_GE(IndexAt(c, "/", 407, 33), 0);
    EXPECT_GE(IndexAt(c, "Гармоническ", 412, 33), 0);  // cut to 11 characters
    EXPECT_GE(IndexAt(c, "Зал", 302 + 204, 33), 0);
    EXPECT_GE(IndexAt(c, "7", 302 + 235, 33), 0);       // a short room stands further right
    EXPECT_EQ(c.calls[IndexAt(c, "Сольф.", 307, 33)].font, (CanvasFont{"Times", 12, true}));
    EXPECT_GE(IndexAt(c, "Иностранный язык", 307, 53), 0);
    EXPECT_EQ(IndexAt(c, "/", 407, 53), -1);
    // ... with both subgroups' rooms.
    EXPECT_GE(IndexAt(c, "Зал", 302 + 204, 53), 0);
    EXPECT_GE(IndexAt(c, "14", 302 + 235, 53), 0);
    // The bell column: weekday times, and Saturday's own in the sixth block.
    EXPECT_GE(IndexAt(c, "9.00 - 9.45", 52 + 40, 30 + 5 * 240 + 3), 0);
    EXPECT_GE(IndexAt(c, "Звонки", 52 + 50, 3), 0);
}

TEST_F(Sheets, RoomSheetTakesItsHalfOfThePrintNames) {
    for (int i = 1; i <= 40; ++i) m().roomPrintNames.push_back({std::to_string(100 + i), "к" + std::to_string(100 + i)});
    Put(1, 3, 2, 3, "Хор", "Петров", "138");  // Wednesday, lesson 2, room 38: column 2 of variant 4
    Specialisation s;
    s.day = 4;
    s.course = 2;
    s.cell(1, 1) = {"Петров", "137", 5};
    m().specialisations.push_back(s);

    RecordingCanvas right;
    DrawRoomSheet(m(), 4, right);
    EXPECT_GE(IndexAt(right, "к137", 43, 42), 0);
    EXPECT_GE(IndexAt(right, "к140", 163, 42), 0);
    EXPECT_EQ(right.IndexOfText("к141"), -1);
    EXPECT_EQ(right.IndexOfText("к101"), -1);
    EXPECT_GE(IndexAt(right, "101", 83, 40 + 56 + 5), 0);
    EXPECT_GE(IndexAt(right, "Сп2", 43, 520 + 140 + 5), 0);
    RecordingCanvas left;
    DrawRoomSheet(m(), 3, left);
    EXPECT_GE(IndexAt(left, "к101", 43, 42), 0);
    EXPECT_EQ(left.IndexOfText("к137"), -1);
}

// A specialisation or group lesson without a room is written without "-room".
TEST_F(Sheets, DepartmentSheetLeavesOutAMissingRoom) {
    Put(1, 1, 1, 1, "Хор", "Иванова", "-");
    Put(2, 1, 2, 1, "Хор", "Иванова", "12");
    Specialisation s;
    s.day = 1;
    s.course = 1;
    s.cell(1, 1) = {"Петров", "-", 3};
    s.cell(1, 2) = {"Петров", "14", 4};
    s.hours = 2;
    m().specialisations.push_back(s);
    RecordingCanvas c;
    DrawDepartmentSheet(m(), 1, 1, c);
    EXPECT_EQ(c.TextsEqual("101").size(), 1u);
    EXPECT_EQ(c.TextsEqual("102-12").size(), 1u);
    EXPECT_EQ(c.TextsEqual("Сп1").size(), 1u);
    EXPECT_EQ(c.TextsEqual("Сп1-14").size(), 1u);
    for (const Call& k : c.calls) EXPECT_EQ(k.text.find("--"), std::string::npos) << k.text;
}

}  // namespace
