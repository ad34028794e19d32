// The extract view's cells, day loads and clicks, and the teachers-by-discipline grid.
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "composition/composition.h"
#include "platform/dialogs.h"
#include "timetable/model_fixture.h"
#include "views/extract_screens.h"
#include "views/main_disciplines.h"

namespace {

// Five lines on group 101: a whole-group line, a split line whose subgroup 2 teacher is unknown,
// practice, additional disciplines, and Ритмика with no subgroup 2 hours. Wednesday is the
// practice day and Friday the specialisation day.
struct View : SmallCollege {
    View() {
        SetDecimalSeparator(',');
        AddGroups({"101", "102"});
        AddTeachers({"Иванова", "Смит", "Шульц"});
        Line(1, {"Хор", 3, "Иванова"});
        Line(1, {"Иностранный язык", 0, "-", 2, "Смит", 2, "Неизвестный"});
        Line(1, {"Педагогическая практика", 6, "-"});
        Line(1, {"Дисциплины допподготовки", 4, "-"});
        Line(1, {"Ритмика", 0, "-", 2, "Смит", 0, "-"});  // neither shape
        m().groups[1].practiceDay = 3;
        m().specialisationDay[1] = 5;
        session.sel.group = 1;
    }
    void Line(int g, ExtractLine x) {
        m().extracts[g].lines.push_back(x);
        // Only group and subgroup 1 hours are summed, so a split line counts once: 3 + 2 + 6 + 4 +
        // 2 = 17, the header's "17 ч.".
        m().extracts[g].totalHours += x.hoursGroup + x.hoursSub1;
    }
    std::string Text(int row, int column) { return CellPrintText(ExtractViewCell(m(), session, row, column)); }
    std::vector<std::string> Row(int row) {
        std::vector<std::string> out;
        // Eleven columns: number, discipline, hours, teacher, six days and the remainder.
        for (int c = 0; c < 11; ++c) out.push_back(Text(row, c));
        return out;
    }
};

TEST(ExtractView, RowsOfEachShape) {
    View v;
    v.Put(1, 1, 1, 1, "Хор", "Иванова");
    v.Put(1, 1, 2, 1, "Хор", "Иванова");
    v.Put(1, 2, 1, 2, "Иностранный язык", "Смит");
    v.Put(1, 3, 1, 1, "Педагогическая практика", "-");  // a count on the practice day hides the "+"
    v.Put(1, 4, 1, 2, "Ритмика", "Смит");
    // The day and remainder columns read counts computed here, so it must run after all Put calls.
    ComputePlacedCounts(v.m());
    using R = std::vector<std::string>;
    EXPECT_EQ(v.Row(0), (R{" №", " Дисциплина", "17 ч.", " Преподаватель", "П", "В", "С", "Ч", "П", "С", "Остат."}));
    // Two Monday lessons out of 3 hours leave 1.
    EXPECT_EQ(v.Row(1), (R{" 1", "Хор", "  3", "Иванова", "2", "", "", "", "", "", "  1"}));
    // One Tuesday lesson for subgroup 1 and none for subgroup 2 leave 2 - 1 = 1 and 2.
    EXPECT_EQ(v.Row(2), (R{" 2", "Иностранный язык", "2 / 2", "Смит / ", "", "1/ | 0", "", "", "", "", "1 / 2"}));
    EXPECT_EQ(v.Row(3), (R{" 3", "Педагогическая практика", "  6", "-", "", "", "1", "", "", "", "  5"}));
    // The "+" stands in the Friday column, the group's specialisation day.
    EXPECT_EQ(v.Row(4), (R{" 4", "Дисциплины допподготовки", "  4", "-", "", "", "", "", "+", "", "  4"}));
    EXPECT_EQ(v.Row(5), (R{" 5", "Ритмика", "", "", "", "", "", "", "", "", ""}));
    // The split line's counts in small type, one at the top left and one at the bottom right.
    const Cell split = ExtractViewCell(v.m(), v.session, 2, 5);
    EXPECT_LT(split.size, 10);
    EXPECT_LT(split.top, split.top2);
    EXPECT_LT(split.left, split.left2);

    // With Wednesday's practice lesson cleared, the practice day shows "+" again.
    v.m().timetables[1].at(3, 1) = LessonCell{};
    EXPECT_EQ(v.Text(3, 6), "+");
    // An empty extract still has one empty row.
    v.session.sel.group = 2;
    // Group 2 has an empty extract: the header plus one empty row.
    EXPECT_EQ(ExtractViewRows(v.m(), v.session), 2);
    EXPECT_EQ(v.Text(0, 2), "0 ч.");
}

// Mode 2 blanks teachers that are not in the college, and the editor cell is the same text with a
// leading space; mode 1 prints every name.
TEST(ExtractView, UnknownTeacherShownOrHidden) {
    View v;
    struct Case {
        std::string sub1, sub2;
        const char* hidden;
        const char* shown;
    } cases[] = {
        {"Смит", "Шульц", "Смит / Шульц", "Смит / Шульц"},
        {"Неизвестный", "Неизвестный", " / ", "Неизвестный / Неизвестный"},
        {"Неизвестный", "Шульц", " / Шульц", "Неизвестный / Шульц"},
        {"Смит", "Неизвестный", "Смит / ", "Смит / Неизвестный"},
    };
    for (const Case& k : cases) {
        ExtractLine& x = v.m().extracts[1].lines[2];
        x.teacherSub1 = k.sub1;
        x.teacherSub2 = k.sub2;
        v.session.options.showUnknownTeacher = 2;
        EXPECT_EQ(v.Text(2, 3), k.hidden);
        EXPECT_EQ(CellPrintText(ExtractEditorCell(v.m(), v.session, 2, 3)), std::string(" ") + k.hidden);
        v.session.options.showUnknownTeacher = 1;
        EXPECT_EQ(v.Text(2, 3), k.shown);
    }
    // A hidden whole-group teacher leaves the teacher cell empty rather than showing a separator.
    v.m().extracts[1].lines[1].teacherGroup = "Неизвестный";
    v.session.options.showUnknownTeacher = 2;
    EXPECT_EQ(v.Text(1, 3), "");
    v.session.options.showUnknownTeacher = 1;
    EXPECT_EQ(v.Text(1, 3), "Неизвестный");
}

// Day loads traced from index 1 (Monday). Monday: 1 for Иванова's lesson plus 0.5 for the subgroup
// lesson, while Шульц's lesson is not this line's. Tuesday: 0.5 for the subgroup lesson with the
// unknown teacher. Wednesday, the practice day: the practice line's 6. Thursday: 2 from the last
// specialisation 101 attends, not the earlier 3 on Saturday.
TEST(ExtractView, DayLoadsCountTeachersHalvesPracticeAndSpecialisation) {
    View v;
    v.Put(1, 1, 1, 1, "Хор", "Иванова");
    v.Put(1, 1, 2, 1, "Хор", "Шульц");              // another teacher: not this line's lesson
    v.Put(1, 1, 3, 2, "Иностранный язык", "Смит");  // half
    v.Put(1, 2, 4, 3, "Иностранный язык", "Неизвестный");
    Specialisation s;
    s.day = 6;
    s.hours = 3;
    s.groups.push_back("101");
    v.m().specialisations.push_back(s);
    s.day = 4;
    s.hours = 2;
    v.m().specialisations.push_back(s);  // the last one the group attends counts
    const std::array<double, 7> load = ExtractDayLoads(v.m(), 1);
    EXPECT_EQ(load, (std::array<double, 7>{0, 1.5, 0.5, 6, 2, 0, 0}));
    std::vector<std::string> texts;
    for (int r = 0; r < kDays; ++r)
        texts.push_back(CellPrintText(ExtractDayLoadCell(v.m(), v.session, r, 0)) + "=" +
                        CellPrintText(ExtractDayLoadCell(v.m(), v.session, r, 1)));
    // "##.#" writes no digit before the separator of a half alone.
    EXPECT_EQ(texts, (std::vector<std::string>{" Понедельник=1,5", " Вторник=,5", " Среда=6", " Четверг=2",
                                               " Пятница=", " Суббота="}));
}

// Base 9 prints the course as stored. Base 11 prints course 2 as "3 курс (2 год обучения)", and
// financing 2 adds "(дог.)". A group index outside the list gives the generic editor heading.
TEST(ExtractView, HeadingByBaseAndFinancing) {
    View v;
    Group& g = v.m().groups[1];
    g.division = "ФО";
    g.specialty = "Фортепиано";
    g.course = 2;
    g.base = 9;
    EXPECT_EQ(ExtractViewHeading(v.m(), v.session), "Группа 101 - ФО - 2 курс : Фортепиано");
    g.base = 11;
    g.financing = 2;
    EXPECT_EQ(ExtractViewHeading(v.m(), v.session), "Группа 101 (дог.)  - ФО - 3 курс (2 год обучения) : Фортепиано");
    g.base = 10;
    EXPECT_EQ(ExtractEditorHeading(v.m(), v.session), "!!! Изменение выписки - Группа 101 (дог.)  - ФО - Фортепиано");
    v.session.sel.group = 9;
    EXPECT_EQ(ExtractEditorHeading(v.m(), v.session), " Изменение выписки по группе");
}

TEST(ExtractView, Clicks) {
    View v;
    // A day column: the colouring switches, the info line names the line, the selection goes to column 0.
    EXPECT_EQ(ExtractViewClick(v.m(), v.session, 2, 6), ScreenId::kNone);
    const ExtractViewState& st = v.session.Get<ExtractViewState>();
    EXPECT_EQ(st.dayColouring, 2);
    EXPECT_EQ(st.info, "Иностранный язык");
    EXPECT_EQ(st.column, 0);
    EXPECT_EQ(ExtractViewCell(v.m(), v.session, 1, 5).background, kExtractCellColour);
    ExtractViewClick(v.m(), v.session, 1, 1);
    EXPECT_EQ(st.info, "Хор");
    EXPECT_EQ(st.dayColouring, 2);
    ExtractViewClick(v.m(), v.session, 1, 9);
    EXPECT_EQ(ExtractViewCell(v.m(), v.session, 1, 5).background, kSkyBlue);

    // The remaining hours lead to the composition with the line selected there.
    EXPECT_EQ(ExtractViewClick(v.m(), v.session, 2, 10), ScreenId::kGroupComposition);
    PreselectCompositionLine(v.m(), v.session, 2);
    EXPECT_EQ(v.session.Get<CompositionState>().line, 2);
    EXPECT_EQ(v.session.Get<CompositionState>().status, kStatusLineInfo);

    // A teacher's double click leads to the tarification screen where there is one.
    const bool tarification = RegisteredScreen(ScreenId::kTarification) != nullptr;
    v.session.sel.teacher = 1;
    EXPECT_EQ(ExtractViewDoubleClick(v.m(), v.session, 2, 2), tarification ? ScreenId::kTarification : ScreenId::kNone);
    EXPECT_EQ(v.session.sel.teacher, tarification ? 2 : 1);
    EXPECT_EQ(ExtractViewDoubleClick(v.m(), v.session, 2, 3), ScreenId::kNone);  // the whole-group teacher is "-"
    EXPECT_EQ(ExtractViewDoubleClick(v.m(), v.session, 2, 4), ScreenId::kNone);  // "Неизвестный" is nobody

    // A group of the list: the selection back to row 1.
    ChooseExtractViewGroup(v.m(), v.session, 2);
    EXPECT_EQ(v.session.sel.group, 2);
    EXPECT_EQ(st.row, 1);
    EXPECT_EQ(ExtractGroupListCell(v.m(), v.session, 2, 0).background, kBlue);
}

// A foreign-language line split into subgroups fills the English column with the subgroup 1
// teacher and the German column with the subgroup 2 teacher. A whole-group one puts "-" in both.
// Both physical-education spellings feed one column, where the later line replaces the earlier.
TEST(MainDisciplines, TeachersOfTheCommonDisciplines) {
    SmallCollege c;
    c.AddGroups({"101", "102", "103"});
    auto& x1 = c.m().extracts[1].lines;
    x1.push_back({"Иностранный язык", 0, "-", 2, "Смит", 2, "Шульц"});
    x1.push_back({"Физкультура", 2, "Петрова"});
    x1.push_back({"Физическая культура", 0, "-", 1, "Орлов", 1, "Петрова"});  // later line wins
    x1.push_back({"КГУМС", 1, "Иванова"});
    auto& x2 = c.m().extracts[2].lines;
    x2.push_back({"Иностранный язык", 2, "Смит"});  // taught to the whole group
    x2.push_back({"Математика", 3, "Ершова"});
    auto row = [&](int r) {
        std::vector<std::string> out;
        for (int col = 0; col < 8; ++col) out.push_back(MainDisciplinesCell(c.m(), c.session, r, col).text);
        return out;
    };
    using R = std::vector<std::string>;
    EXPECT_EQ(row(0), (R{" Группа", "КГУМС", " Английский", " Немецкий", " Физкультура", " Информатика",
                         " Русский язык", " Математика"}));
    EXPECT_EQ(row(1), (R{"   101", " Иванова", " Смит", " Шульц", " Орлов / Петрова", "", "", ""}));
    EXPECT_EQ(row(2), (R{"   102", "", " -", " -", "", "", "", " Ершова"}));
    EXPECT_EQ(row(3), (R{"   103", "", "", "", "", "", "", ""}));

    ScriptedDialogs dialogs;
    dialogs.Answer("-").Answer("").Answer("Иностранный язык");
    // Three questions about column 1: "-" and an empty answer leave "КГУМС", which is offered
    // again as the default, and "Иностранный язык" replaces it, so 101 then shows both subgroup
    // teachers.
    for (int k = 0; k < 3; ++k) AskMainDiscipline(c.m(), c.session, dialogs);
    EXPECT_EQ(dialogs.shown[0].caption, "Изменение дисциплины по 1 столбцу?");
    EXPECT_EQ(dialogs.shown[1].def, "КГУМС");
    EXPECT_EQ(row(0)[1], "Иностранный язык");
    EXPECT_EQ(row(1)[1], " Смит / Шульц");
}

}  // namespace
