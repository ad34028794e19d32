/*
 * Checks the department teacher grid, the subgroup matrix and the division screen against a small
 * fixture college held by SmallCollege. Each fixture fills groups, teachers and colours in its
 * constructor. A test then changes the per-screen state kept in the session, calls a click handler
 * and reads cells again, so each check depends on the clicks made before it. Grid checks read
 * cells through DepartmentTeacherGrid. Drawn output is captured by RecordingCanvas and compared by
 * text, position and colour. Dialog answers are queued on ScriptedDialogs and used up in the order
 * the handlers ask.
 */
#include <gtest/gtest.h>

#include "base/file_error.h"
#include "base/numbers.h"
#include "platform/dialogs.h"
#include "platform/recording_canvas.h"
#include "timetable/model_fixture.h"
#include "views/department_view.h"
#include "views/division_screen.h"

namespace {

using Call = RecordingCanvas::Call;

// Three groups and three teachers in department 1, indexed from 1 in the order added.
struct DepartmentView : ::testing::Test, SmallCollege {
    DepartmentView() {
        AddGroups({"101", "102", "103"});
        AddTeachers({"Иванова", "Петров", "Сидоров"});
        // A display name is the surname plus initials, so the phones sub-view can later match a
        // class tutor written either way.
        for (Teacher& t : m().departments[1].teachers) t.displayName = t.surname + " А.Б.";
        // Distinct colour values, so the tests can tell which configured colour a cell background
        // came from.
        m().config.colourB = 0x00FF00;
        m().config.colourC = 0x0000AA;
    }
    // Builds a new grid on every call, so each read reflects the session state at that moment.
    std::string Text(int row, int column) { return DepartmentTeacherGrid(m(), session).cell(row, column).text; }
    // Returns the session's stored state by reference; writes to it change the next grid built.
    DepartmentViewState& State() { return session.Get<DepartmentViewState>(); }
    // Appends a line to group's extract with only the discipline and the two subgroup teachers
    // filled in.
    void Line(int group, const std::string& discipline, const std::string& sub1, const std::string& sub2) {
        ExtractLine line;
        line.discipline = discipline;
        line.teacherSub1 = sub1;
        line.teacherSub2 = sub2;
        m().extracts[group].lines.push_back(line);
    }
};

TEST_F(DepartmentView, RowsOfTheThreeSubViews) {
    // Index 2 is Петров, the second teacher added.
    Teacher& petrov = m().departments[1].teachers[2];
    petrov.kind = 2;
    petrov.presence = 2;
    petrov.practiceHoursBudget = 2.5;
    petrov.homePhone = "123-45";
    petrov.nameAndPatronymic = "Пётр Ильич";
    // The expectations read Put's numbers as group, day, lesson and part: group 102, Tuesday,
    // lesson 3, subgroup 2, room 14.
    Put(2, 2, 3, 3, "Хор", "Петров", "14");
    // Group 2 is 102, the group of the lesson above, which is why its discipline cell is expected
    // in aqua.
    m().dutyGroup = 2;
    // 101 names the tutor by surname and 103 by display name; the phones sub-view lists both
    // groups for Иванова.
    m().groups[1].classTutor = "Иванова";
    m().groups[3].classTutor = "Иванова А.Б.";

    // "Сейчас" with no lesson running: columns 3..5 empty.
    State().now.today = 2;
    State().now.lesson = 0;
    EXPECT_EQ(Text(0, 3), " Группа");
    EXPECT_EQ(Text(2, 3) + Text(2, 4) + Text(2, 5), "");
    // Column 0 holds the row number right-aligned to three characters.
    EXPECT_EQ(Text(2, 0), "  2");
    // kind 2 reads "совм." here and "сов." in the workload sub-view.
    EXPECT_EQ(Text(2, 2), "совм.");
    EXPECT_EQ(DepartmentTeacherGrid(m(), session).cell(2, 2).background, kRed);  // absent
    // During lesson 3 on Tuesday: the group, room and discipline, aqua for the duty group.
    State().now.lesson = 3;
    EXPECT_EQ(Text(2, 3), " 102");
    EXPECT_EQ(Text(2, 4), " 14");
    EXPECT_EQ(Text(2, 5), "Хор");
    EXPECT_EQ(DepartmentTeacherGrid(m(), session).cell(2, 5).background, kAqua);
    EXPECT_EQ(DepartmentTeacherGrid(m(), session).cell(1, 5).background, 0x00FF00u);

    // With ',' as separator, 2.5 prints as "2,5".
    SetDecimalSeparator(',');
    SubViewClick(session, kSubViewWorkload);
    EXPECT_EQ(Text(0, 3), "Педпрактика");
    EXPECT_EQ(Text(2, 2), "сов.");
    // The budget practice hours 2.5 plus 0 give the total of 2,5.
    EXPECT_EQ(Text(2, 3), "2,5 б + 0 д = 2,5 час.");
    EXPECT_EQ(Text(1, 3), "");  // both practice values 0
    EXPECT_EQ(Text(1, 4), "-");
    EXPECT_EQ(Text(1, 5), "0 б + 0 д = 0 час.");
    // Column 1 is expected to be 300 wide in the workload sub-view.
    EXPECT_EQ(DepartmentTeacherGrid(m(), session).widths[1], 300);

    SubViewClick(session, kSubViewPhones);
    EXPECT_EQ(Text(1, 4), " 101 103");  // tutor by surname and by display name
    EXPECT_EQ(Text(2, 3), " 123-45");
    // After the title click, column 1 shows the surname followed by nameAndPatronymic.
    DepartmentTitleClick(session);
    EXPECT_EQ(Text(2, 1), "Петров Пётр Ильич");
}

// A double click on row 3 sets the selected teacher to 3 in every listed case. Only column 0 of
// "now" and column 1 of phones open a screen, and column 5 returns the "paral" report in both
// sub-views that have it. No case shows a dialog.
TEST_F(DepartmentView, DoubleClicksByColumnAndSubView) {
    ScriptedDialogs dialogs;
    struct Case {
        int subView, column;
        ScreenId screen;
        std::string report;
    } cases[] = {
        {kSubViewNow, 0, ScreenId::kTarification, ""},  {kSubViewPhones, 1, ScreenId::kWeekTeacher, ""},
        {kSubViewNow, 5, ScreenId::kNone, "paral"},     {kSubViewWorkload, 5, ScreenId::kNone, "paral"},
        {kSubViewNow, 3, ScreenId::kNone, ""},          {kSubViewNow, 4, ScreenId::kNone, ""},
    };
    for (const Case& c : cases) {
        // The sub-view is switched and the selection reset to 1 before each click, so the check
        // for 3 proves this click set it.
        SubViewClick(session, c.subView);
        session.sel.teacher = 1;
        const DepartmentAction a = DepartmentDoubleClick(m(), session, dialogs, 3, c.column);
        EXPECT_EQ(a.screen, c.screen) << c.subView << " " << c.column;
        EXPECT_EQ(a.report, c.report) << c.subView << " " << c.column;
        EXPECT_EQ(session.sel.teacher, 3);
    }
    EXPECT_EQ(DepartmentDoubleClick(m(), session, dialogs, 0, 0).screen, ScreenId::kNone);  // the header
    EXPECT_EQ(dialogs.shown.size(), 0u);
}

// The matrix for department 1 holds one cell per teacher pair. Иванова with Петров gets 101 (mark
// 1, she has subgroup 1) and 103 (mark 2). The repeated pair in 101 adds no entry. A teacher of
// both subgroups lands on the diagonal with mark 0.
TEST_F(DepartmentView, SubgroupMatrixMarksBothSides) {
    Line(1, "Фортепиано", "Иванова", "Петров");
    Line(1, "Ансамбль", "Иванова", "Петров");  // the same pair again: one entry
    Line(2, "Хор", "Сидоров", "Сидоров");      // one teacher of both subgroups
    Line(3, "Хор", "Петров", "Иванова");
    const SubgroupMatrix mx = BuildSubgroupMatrix(m(), 1);
    ASSERT_EQ(mx.teachers, 3);
    const auto& ab = mx.at(1, 2).entries;
    ASSERT_EQ(ab.size(), 2u);
    EXPECT_EQ(ab[0].group, "101");
    EXPECT_EQ(ab[0].mark, 1);
    EXPECT_EQ(ab[1].group, "103");
    EXPECT_EQ(ab[1].mark, 2);
    ASSERT_EQ(mx.at(3, 3).entries.size(), 1u);
    EXPECT_EQ(mx.at(3, 3).entries[0].mark, 0);
    EXPECT_EQ(mx.at(3, 3).entries[0].group, "102");

    // The plain drawing uses black numbers and no subgroup labels; MatrixTitleClick switches on
    // colours and the labels for the second drawing.
    RecordingCanvas plain, coloured;
    DrawSubgroupMatrix(m(), session, plain);
    EXPECT_EQ(plain.TextsEqual("101")[0].colour, kBlack);
    EXPECT_TRUE(plain.TextsEqual("1 подгр").empty());
    MatrixTitleClick(session);
    DrawSubgroupMatrix(m(), session, coloured);
    // Row Иванова, column Петров: 101 blue (she gives subgroup 1); row Петров: 101 red.
    std::vector<Call> numbers = coloured.TextsEqual("101");
    ASSERT_EQ(numbers.size(), 2u);
    // Traced from the two positions: each teacher row is 50 pixels below the previous one (52,
    // then 102), and each column 100 pixels to the right of the previous one (100, then 200).
    EXPECT_EQ(std::make_tuple(numbers[0].x1, numbers[0].y1, numbers[0].colour), std::make_tuple(200, 52, kBlue));
    EXPECT_EQ(std::make_tuple(numbers[1].x1, numbers[1].y1, numbers[1].colour), std::make_tuple(100, 102, kRed));
    EXPECT_EQ(coloured.TextsEqual("2 подгр").size(), 3u);
}

// Twenty-five teachers and fifty groups all pairing Учитель1 with Учитель2 push both caps. The
// teacher count stops at kMatrixTeachers and one cell's entries stop at kMatrixGroupsPerCell.
// Teachers and groups beyond the caps are not drawn.
TEST_F(DepartmentView, SubgroupMatrixStopsAtItsCapacity) {
    std::vector<std::string> many;
    for (int i = 1; i <= 25; ++i) many.push_back("Учитель" + std::to_string(i));
    AddTeachers(many);
    // Clearing first makes group indices 1..50 line up with numbers 101..150 for the Line calls.
    m().groups.clear();
    std::vector<std::string> numbers;
    for (int g = 1; g <= 50; ++g) numbers.push_back(std::to_string(100 + g));
    AddGroups(numbers);
    for (int g = 1; g <= 50; ++g) Line(g, "Хор", "Учитель1", "Учитель2");
    Line(1, "Хор", "Учитель1", "Учитель25");  // past the twentieth teacher
    const SubgroupMatrix mx = BuildSubgroupMatrix(m(), 2);
    EXPECT_EQ(mx.teachers, kMatrixTeachers);
    EXPECT_EQ(mx.at(1, 2).entries.size(), static_cast<size_t>(kMatrixGroupsPerCell));
    // The drawing reads the department from the session selection, not from the matrix built
    // above.
    session.sel.department = 2;
    RecordingCanvas canvas;
    DrawSubgroupMatrix(m(), session, canvas);
    EXPECT_TRUE(canvas.TextsEqual("Учитель21").empty());
    EXPECT_TRUE(canvas.TextsEqual("113").empty());  // the 13th group of a cell is not drawn
    EXPECT_FALSE(canvas.TextsEqual("112").empty());
}

// ---------------------------------------------------------------- the division screen

struct DivisionView : ::testing::Test, SmallCollege {
    // One division with three columns. Course 1 holds 101. Course 2 holds 201 with 0 students and
    // 202 with 9. Group 202 (index 3) gets a tutor and a code for the display switches, and 201
    // gets a split foreign-language line for the discipline search.
    DivisionView() {
        AddGroups({"101", "201", "202"});
        AddTeachers({"Иванова", "Петров"});
        m().config.colourA = 0xAAAAAA;
        m().config.colourC = 0xCCCCCC;
        Division d;
        d.name = "Фортепианное";
        d.columns = 3;
        d.courses[1].push_back({"101", "Фортепиано", "б", 12});
        d.courses[2].push_back({"201", "Орган", "дог", 0});
        d.courses[2].push_back({"202", "Орган", "б", 9});
        m().divisions.push_back(d);
        m().groups[3].classTutor = "Петров";
        m().groups[3].code = "0501";
        ExtractLine line;
        line.discipline = "Иностранный язык (англ.)";
        line.teacherSub1 = "Иванова";
        line.teacherSub2 = "Петров";
        m().extracts[2].lines.push_back(line);
    }
    // Each drawn text is returned as "x,y text", so the comparisons also pin positions.
    std::vector<std::string> Texts() {
        RecordingCanvas c;
        DrawDivisionGrid(m(), session, c);
        std::vector<std::string> out;
        for (const Call& call : c.calls)
            if (call.kind == Call::Text) out.push_back(std::to_string(call.x1) + "," + std::to_string(call.y1) + " " + call.text);
        return out;
    }
    DivisionScreenState& State() { return session.Get<DivisionScreenState>(); }
};

TEST_F(DivisionView, SwitchesChooseWhatCellsShow) {
    // Row 2 (the 2nd course): 201 with its contract mark and no "0 студ.".
    using V = std::vector<std::string>;
    // Course 2 is drawn above course 1 (y 240 against 360), and the first and second cells of a
    // row start at x 50 and 210.
    EXPECT_EQ(Texts(), (V{"50,240 201", "10,265 Орган", "120,245 дог.", "210,240 202", "170,265 Орган", "170,305 9 студ.",
                          "50,360 101", "10,385 Фортепиано", "10,425 12 студ."}));

    // Field 3 also turns its display switch on; field 5 selects a field without touching any
    // switch.
    EditFieldClick(session, 3);  // "База" turns its display switch on
    EXPECT_EQ(State().showBase, 1);
    EditFieldClick(session, 5);  // "Бюдж/Дог" touches no switch
    EXPECT_EQ(State().showBase, 1);
    EXPECT_EQ(State().editField, 5);
    // Click mode 3 shows the edit labels and mode 1 hides them; the chosen edit field survives
    // both changes.
    ClickModeClick(session, 3);
    EXPECT_TRUE(EditLabelsShown(session));
    ClickModeClick(session, 1);
    EXPECT_FALSE(EditLabelsShown(session));
    EXPECT_EQ(State().editField, 5);

    DisplaySwitchClick(session, kShowCode);
    DisplaySwitchClick(session, kShowTutor);
    // The students switch starts on ("9 студ." was drawn), so this click turns it off; its look
    // goes grey while the code switch is drawn bold.
    DisplaySwitchClick(session, kShowStudents);
    const V texts = Texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 4, texts.begin() + 10),
              (V{"210,240 202", "220,265 Орган", "170,290 Петров", "165,245 9 кл.", "165,265 0501", "50,360 101"}));
    EXPECT_EQ(DisplaySwitchLook(session, kShowStudents).colour, kGrey);
    EXPECT_TRUE(DisplaySwitchLook(session, kShowCode).bold);

    // With 3 columns the grid starts at x 100, and with 6 columns at x 30.
    EXPECT_EQ(DivisionGridLeft(m(), session), 100);
    m().divisions[1].columns = 6;
    EXPECT_EQ(DivisionGridLeft(m(), session), 30);
}

TEST_F(DivisionView, TeacherAndDisciplineSearches) {
    ScriptedDialogs dialogs;
    TeacherSearchClick(session);
    State().searchedSurname = "Иванова";
    RecordingCanvas c;
    // With a searched surname, a cell whose group has an extract line taught by that teacher gets
    // colourC and the others get colourA.
    DrawDivisionGrid(m(), session, c);
    // Cells in grid order, three per course row: 201 (course 2, first cell) is marked, 202 not.
    std::vector<Colour> fills;
    for (const Call& call : c.calls)
        if (call.kind == Call::Fill) fills.push_back(call.colour);
    // Twelve fills are four course rows of three cells, drawn from the highest course down, so
    // index 6 is course 2's first cell, 201.
    ASSERT_EQ(fills.size(), 12u);
    EXPECT_EQ(fills[6], 0xCCCCCCu);
    EXPECT_EQ(fills[7], 0xAAAAAAu);

    // An exact surname makes that teacher current; another name keeps the current one.
    dialogs.Answer("Петров").Answer("Никто");
    // The answers are used up in order: the first finds Петров and selects teacher 2, and the
    // second matches nobody and leaves the selection as it is.
    SearchedSurnameClick(m(), session, dialogs);
    EXPECT_EQ(session.sel.teacher, 2);
    EXPECT_EQ(SearchedSurnameText(session), " Петров");
    SearchedSurnameClick(m(), session, dialogs);
    EXPECT_EQ(session.sel.teacher, 2);
    EXPECT_EQ(dialogs.shown[0].caption, "Преподаватель?");

    // In discipline search the split line's two teachers replace the students line.
    DisciplineSearchClick(session);
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3,305 Иванова / Петров"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "170,305 9 студ."), texts.end());
    dialogs.Answer("   ").Answer("");
    // A blank and an empty answer both leave the prefix at "Иностранный язык"; the next answer
    // "Хор" is shown with a leading space.
    DisciplinePrefixClick(session, dialogs);
    DisciplinePrefixClick(session, dialogs);
    EXPECT_EQ(State().disciplinePrefix, "Иностранный язык");
    dialogs.Answer("Хор");
    DisciplinePrefixClick(session, dialogs);
    EXPECT_EQ(DisciplinePrefixText(session), " Хор");
}

// Row and column pick a course row and a cell in the order drawn: row 2 column 1 is 202 (group 3),
// row 3 column 0 is 101. Mode 1 opens the group composition. Mode 2 opens the large group and
// copies today, 4, into the selected day.
TEST_F(DivisionView, CellClicksByMode) {
    ScriptedDialogs dialogs;
    State().now.today = 4;
    EXPECT_EQ(DivisionCellClick(m(), session, dialogs, 2, 1), ScreenId::kGroupComposition);
    EXPECT_EQ(session.sel.group, 3);
    ClickModeClick(session, 2);
    EXPECT_EQ(DivisionCellClick(m(), session, dialogs, 3, 0), ScreenId::kLargeGroup);
    EXPECT_EQ(session.sel.group, 1);
    EXPECT_EQ(session.sel.day, 4);
    EXPECT_EQ(DivisionCellClick(m(), session, dialogs, 0, 0), ScreenId::kNone);  // no group there

    // A students answer that is no number: the conversion message, nothing changed.
    ClickModeClick(session, 3);
    // Edit mode 3 with field 2 asks for the students count. A non-number throws FileError before
    // anything is stored, so 12 stays.
    EditFieldClick(session, 2);
    dialogs.Answer("двенадцать");
    EXPECT_THROW(DivisionCellClick(m(), session, dialogs, 3, 0), FileError);
    EXPECT_EQ(m().divisions[1].courses[1][1].students, 12);
}

}  // namespace
