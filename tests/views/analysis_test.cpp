/*
 * Checks the analysis pictures by drawing them onto a recording canvas and inspecting the recorded
 * text, fill and line calls: where they land, their colour, font and drawing order, and the title
 * each draw returns. The fixture builds a small college of two groups, three teachers and two
 * rooms, gives each teacher a display name and sets the colour that specialisation variant cells
 * are filled with. Each test places lessons with Put (group, day, lesson first), selects a
 * teacher, group or day in the session and draws one screen. The busy counts and weekly room use
 * behind the bar charts are also checked directly.
 */
#include "views/analysis.h"

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/recording_canvas.h"
#include "platform/text_width.h"
#include "timetable/model_fixture.h"

namespace {

using Call = RecordingCanvas::Call;

// Tests reach the model through m() and the selection through session; colourB is the fill colour
// the group-week test looks for.
struct Analysis : ::testing::Test, SmallCollege {
    Analysis() {
        AddGroups({"101", "102"});
        AddTeachers({"Иванова", "Петров", "Сидоров"});
        AddRooms({"12", "14"});
        for (Teacher& t : m().departments[1].teachers) t.displayName = t.surname + " А.Б.";
        m().config.colourB = 0x00FF00;
    }
    std::string Draw(ScreenId id) {
        // Clearing comes first because one test may draw twice, and TextsEqual would otherwise
        // also match texts left from the previous picture.
        canvas.calls.clear();
        return DrawAnalysis(m(), session, id, canvas);
    }
    RecordingCanvas canvas;
};

// Two lessons of the selected teacher at Tuesday lesson 3 in different groups share one cell, and
// the title's total counts both, so with the Thursday lesson it reads 3.
TEST_F(Analysis, TeacherClashIsDrawnInOneCellAndCountedTwice) {
    Put(1, 2, 3, 1, "Хор", "Иванова", "12");
    Put(2, 2, 3, 2, "Сольфеджио", "Иванова", "14");  // the same lesson in another group
    Put(1, 4, 1, 1, "Хор", "Иванова", "12");
    session.sel.teacher = 1;
    const std::string title = Draw(ScreenId::kAnalysisTeacher);
    EXPECT_EQ(title, "Занятость преподавателя Иванова А.Б. на уроках (включая специализацию) - всего 3");

    // Both lessons at Tuesday 3: group texts at the same place, the later drawn last.
    const int x = 100 + 120 + 3, y = 60 + 40 * 2 + 3;
    // Worked position: lesson 3 lies two rows of 40 below the first row at 60, so y = 143, and x =
    // 223. Group 101 matches twice, for its Tuesday and its Thursday lesson.
    const std::vector<Call> first = canvas.TextsEqual("101"), second = canvas.TextsEqual("102 /");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(std::make_pair(second[0].x1, second[0].y1), std::make_pair(x, y));
    // Drawing order is what makes the later group's text end up on top of the earlier one.
    EXPECT_LT(canvas.IndexOfText("101"), canvas.IndexOfText("102 /"));
    // The room text starts 80 into the cell, at x 300.
    EXPECT_EQ(canvas.TextsEqual("14")[0].x1, 100 + 120 + 80);  // the room, in blue
    EXPECT_EQ(canvas.TextsEqual("14")[0].colour, kBlue);

    // Tuesday's count of 2 in red size 14 over a red day name; Monday in small black type, no count.
    const std::vector<Call> two = canvas.TextsEqual("2");
    // Of the texts equal to "2", the last one drawn is taken as Tuesday's count.
    ASSERT_FALSE(two.empty());
    EXPECT_EQ(two.back().font, (CanvasFont{"Arial", 14, true}));
    EXPECT_EQ(two.back().colour, kRed);
    EXPECT_EQ(canvas.TextsEqual("Вторник")[0].colour, kRed);
    // Monday has no lesson of this teacher, so it keeps the plain small black type and gets no
    // count.
    const Call monday = canvas.TextsEqual("Понедельник")[0];
    EXPECT_EQ(monday.colour, kBlack);
    EXPECT_EQ(monday.font, (CanvasFont{"Arial", 9, false}));
}

// Occupancy character '1' at day 5, slot 0 marks practice in lesson 1; the mark is written one
// letter per row, so a letter that occurs twice has copies 3 rows of 40 apart.
TEST_F(Analysis, PracticeDayIsWrittenDownwardsAndHeadedBlue) {
    m().departments[1].teachers[1].occupancy[5][0] = '1';
    session.sel.teacher = 1;
    Draw(ScreenId::kAnalysisTeacher);
    const std::vector<Call> letters = canvas.TextsEqual("Е");
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(canvas.TextsEqual("П")[1].y1 - canvas.TextsEqual("П")[0].y1, 3 * 40);
    EXPECT_EQ(canvas.TextsEqual("Пятница")[0].colour, kBlue);
}

// Counts are per slot, not per distinct teacher or room. Monday lesson 2 has three group lessons
// with teachers plus one placed specialisation cell, giving 4 teachers; rooms 12, 14 and 14 give
// 3, as the lesson with "-" has no room. A cell whose third value is 0 is not placed and adds
// nothing.
TEST_F(Analysis, BarsCountEverySlotAndSpecialisationCells) {
    Put(1, 1, 2, 2, "Хор", "Иванова", "12");
    Put(1, 1, 2, 3, "Хор", "Петров", "14");  // a split group: two teachers at one lesson
    Put(2, 1, 2, 1, "Хор", "Сидоров", "-");  // no room
    Specialisation s;
    s.day = 1;
    s.cell(1, 1) = {"Иванова", "14", 2};
    s.cell(1, 2) = {"Петров", "14", 0};  // not placed: not counted
    m().specialisations.push_back(s);

    const BusyCounts counts = CountBusy(m());
    EXPECT_EQ(counts.teachers[1][2], 4);
    EXPECT_EQ(counts.rooms[1][2], 3);

    Draw(ScreenId::kAnalysisTeachers);
    // The bar of lesson 2 on Monday: 4 units of 3 pixels, its number in blue above it.
    const int left = 10 + 20, base = 290;
    // Bar geometry from left 30 and base 290: a value of 4 at 3 pixels a unit rises 12, so the
    // bar's top line runs from x 30 to 50 at y 278, and its blue number sits 20 higher at (33,
    // 258).
    std::vector<std::pair<int, int>> blue;
    for (const Call& c : canvas.calls)
        if (c.kind == Call::Text && c.colour == kBlue) blue.emplace_back(c.x1, c.y1);
    ASSERT_EQ(blue.size(), 1u);  // one bar only
    EXPECT_EQ(canvas.calls[canvas.IndexOfText("4")].colour, kBlack);  // the lesson number comes first
    EXPECT_EQ(blue[0], std::make_pair(left + 3, base - 12 - 20));
    bool bar = false;
    for (const Call& c : canvas.calls)
        bar = bar || (c.kind == Call::Line && c.x1 == left && c.y1 == base - 12 && c.x2 == left + 20 && c.y2 == base - 12);
    EXPECT_TRUE(bar);
    // The rooms picture has no total in its title; its bar for Monday lesson 2 carries the count
    // 3.
    EXPECT_EQ(Draw(ScreenId::kAnalysisRooms), "Занятость аудиторий (включая специализацию)");
    EXPECT_FALSE(canvas.TextsEqual("3").empty());

    // Indexed by room: room 12 is used once; room 14 twice, by one group lesson and the placed
    // specialisation cell, while the unplaced cell is left out.
    const std::vector<int> use = WeeklyRoomUse(m());
    EXPECT_EQ(use[1], 1);
    EXPECT_EQ(use[2], 2);
}

// A specialisation with 4 variants splits its cell into four parts of 35 pixels, and its 3 hours
// join the two group lessons in the title total.
TEST_F(Analysis, GroupWeekSplitsSpecialisationVariants) {
    Put(1, 3, 1, 1, "Сольфеджио и теория музыки", "Иванова", "12");
    Put(1, 3, 2, 2, "Фортепиано", "Петров", "14");
    Specialisation s;
    s.day = 2;
    s.hours = 3;
    s.variants = 4;
    s.groups.push_back("101");
    s.cell(3, 1) = {"Сидоров", "12", 5};
    m().specialisations.push_back(s);
    session.sel.group = 1;
    EXPECT_EQ(Draw(ScreenId::kAnalysisGroup), "Расписание группы 101 - всего 5");  // 2 lessons + 3 hours

    // Variant 3 of 4: 35 pixels wide, the teacher cut to two characters, in Arial 6.
    const int x = 45 + 140 + 35 * 2;
    // Only the first two characters of the teacher fit the narrow variant part.
    const std::vector<Call> teacher = canvas.TextsEqual("Си");
    ASSERT_EQ(teacher.size(), 1u);
    EXPECT_EQ(teacher[0].font.size, 6);
    // Worked: the third part starts at 45 + 140 + 70 = 255, so its fill must run from 256 to 288,
    // inset 1 on the left and 2 on the right.
    bool part = false;
    for (const Call& c : canvas.calls)
        part = part || (c.kind == Call::Fill && c.colour == 0x00FF00 && c.x1 == x + 1 && c.x2 == x + 35 - 2);
    EXPECT_TRUE(part);
    EXPECT_FALSE(canvas.TextsEqual("Сольфеджио и те").empty());  // 15 characters on the whole-group line
    EXPECT_FALSE(canvas.TextsEqual("Фортепиа").empty());         // 8 on a subgroup's half
}

// The set lists room 14 before room 12, so room 12 is the second column; the Wednesday lesson is
// absent because only the selected day is drawn.
TEST_F(Analysis, RoomSetDayAndSwitchPrompts) {
    m().roomSets.push_back(RoomSet{"Теория", {"14", "12"}});
    Put(1, 2, 4, 1, "Хор", "Петров", "12");
    Put(1, 3, 4, 1, "Хор", "Петров", "12");  // another day: not on the picture
    session.sel.day = 9;                       // taken as Monday
    EXPECT_EQ(Draw(ScreenId::kAnalysisRoomSet), "Занятость кабинетов - Теория - Понедельник");
    // A day click replaces the selected day, here with Tuesday.
    AnalysisDayClick(session, 2);
    EXPECT_EQ(Draw(ScreenId::kAnalysisRoomSet), "Занятость кабинетов - Теория - Вторник");
    ASSERT_EQ(canvas.TextsEqual("101").size(), 1u);
    EXPECT_EQ(canvas.TextsEqual("101")[0].x1, 100 + 120 + 3);  // the second room's column
    EXPECT_EQ(canvas.TextsEqual("12")[0].x1, 100 + 120 + 40);  // its header

    // Answers are consumed in order: "102" selects group 2; the unknown number leaves the
    // selection unchanged. The second prompt offers the current group, "102", as its default.
    ScriptedDialogs dialogs;
    dialogs.Answer("102").Answer("нет такой");
    AnalysisSwitchClick(m(), session, dialogs, ScreenId::kAnalysisGroup);
    EXPECT_EQ(session.sel.group, 2);
    AnalysisSwitchClick(m(), session, dialogs, ScreenId::kAnalysisGroup);
    EXPECT_EQ(session.sel.group, 2);
    EXPECT_EQ(dialogs.shown[0].caption, "Другая группа");
    EXPECT_EQ(dialogs.shown[0].text, "Номер группы?");
    EXPECT_EQ(dialogs.shown[1].def, "102");
    // The room-set screen has no switch button, hence the empty caption.
    EXPECT_EQ(AnalysisSwitchCaption(ScreenId::kAnalysisRoomSet), "");
}

// A set of ten rooms: the columns narrow so that every room's column, header and
// lesson stay inside the picture, each text inside its column.
TEST_F(Analysis, RoomSetOfTenRoomsFitsThePicture) {
    // Ten rooms named М-1 to М-10, with a lesson of group 101 in the last one.
    RoomSet set{"Музкорпус", {}};
    for (int r = 1; r <= kMaxRoomsPerSet; ++r) set.rooms.push_back("М-" + std::to_string(r));
    m().roomSets.push_back(set);
    Put(1, 1, 3, 1, "Музыкальная литература", "Сидоров", "М-10");
    session.sel.day = 1;
    Draw(ScreenId::kAnalysisRoomSet);
    // Column width is the picture width after the 100-pixel left margin, shared equally among
    // kMaxRoomsPerSet rooms.
    const int column = (kAnalysisWidth - 100) / kMaxRoomsPerSet;
    ASSERT_EQ(canvas.TextsEqual("М-10").size(), 1u);
    // The header offset scales with the column: 40 of a 120-pixel column in the two-room picture
    // becomes 40 × column / 120 here, computed left to right in integers.
    EXPECT_EQ(canvas.TextsEqual("М-10")[0].x1, 100 + column * 9 + 40 * column / 120);
    ASSERT_EQ(canvas.TextsEqual("101").size(), 1u);
    const int left = 100 + column * 9;
    EXPECT_EQ(canvas.TextsEqual("101")[0].x1, left + 3);
    // Each text below y 60 must end inside its area: texts starting left of the last column end by
    // x 100, the lesson's texts by that column's right edge; every fill stays within the picture
    // width.
    for (const Call& k : canvas.calls) {
        if (k.kind == Call::Text && k.y1 > 60) {
            EXPECT_LE(k.x1 + TextWidth(k.text, k.font), k.x1 < left ? 100 : left + column) << k.text;
        }
        if (k.kind == Call::Fill) EXPECT_LE(k.x2, kAnalysisWidth);
    }
    // rfind with position 0 tests for a prefix, so these loops check that the teacher and
    // discipline are shortened to fit rather than left out.
    bool teacher = false, discipline = false;
    for (const Call& k : canvas.calls) {
        teacher = teacher || (k.kind == Call::Text && k.text.rfind("Сидор", 0) == 0);
        discipline = discipline || (k.kind == Call::Text && k.text.rfind("Музык", 0) == 0);
    }
    EXPECT_TRUE(teacher && discipline);
}

}  // namespace
