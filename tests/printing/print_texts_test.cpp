/*
 * Tests for the printable texts: `BuildPrintText` turns the model, the session and a screen id
 * into a `PrintText`, which holds a typeface and lines of text, size and style, and each line seen
 * here starts with a four-blank lead. Session state changes the result: the last typeface, the
 * abbreviation-check mode, the lesson-start toggle and the specialisation form. `InsertAt` places
 * a text into a blank line to build expected rows, and `PrintTextPages` cuts a text into page
 * callbacks drawn on a recording canvas.
 */
#include "printing/print_texts.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "platform/recording_canvas.h"
#include "printing/abbreviations.h"
#include "timetable/model_fixture.h"

namespace {

// Two groups and two teachers in department 1, each with a display name built from the surname.
struct PrintTexts : ::testing::Test, SmallCollege {
    PrintTexts() {
        AddGroups({"101", "102"});
        AddTeachers({"Иванова", "Петров"});
        for (Teacher& t : m().departments[1].teachers) t.displayName = t.surname + " А.Б.";
    }
    static std::vector<std::string> Texts(const PrintText& t) {
        std::vector<std::string> out;
        for (const PrintLine& l : t.lines) out.push_back(l.text);
        return out;
    }
    // The index of the first line equal to text, or -1.
    static int Find(const PrintText& t, const std::string& text) {
        for (size_t i = 0; i < t.lines.size(); ++i)
            if (t.lines[i].text == text) return static_cast<int>(i);
        return -1;
    }
    // Lesson l runs from (8+l).00 to (8+l).45 with a 15-minute break, so lesson 1 is 9.00 - 9.45.
    void Bells(BellSet& set, int count) {
        set.count = count;
        for (int l = 1; l <= count; ++l) {
            set.lessons[l].startText = std::to_string(8 + l) + ".00";
            set.lessons[l].endText = std::to_string(8 + l) + ".45";
            set.lessons[l].breakAfter = 15;
        }
    }
};

TEST_F(PrintTexts, InsertingIntoBlanksMovesTheRestRight) {
    const std::string blanks(10, ' ');
    // Column 3 counts from 1, and the text pushes the blanks right instead of overwriting them: 10
    // + 2 gives 12 characters.
    EXPECT_EQ(InsertAt(blanks, 3, "ab"), "  ab        ");
    // Positions count characters, so a Cyrillic letter at column 1 moves the later column by one.
    EXPECT_EQ(InsertAt(InsertAt(blanks, 1, "Ж"), 3, "ё"), "Ж ё         ");
}

TEST_F(PrintTexts, BellScheduleListsWeekdaysThenSaturday) {
    Bells(m().bells.sets[1], 14);
    Bells(m().bells.sets[2], 12);
    const PrintText t = BuildPrintText(m(), session, ScreenId::kPrintBells);
    EXPECT_EQ(t.typeface, "Times");
    const std::string pad(16, ' ');
    // Each bell line has a 16-blank indent, the lesson number right-aligned to two places, the
    // times and the break after them.
    const int weekday = Find(t, "    " + pad + " 1.    9.00 - 9.45    перерыв 15 минут");
    // Lesson 14 is the last weekday lesson and has no break text.
    const int last = Find(t, "    " + pad + "14.    22.00 - 22.45");
    const int saturday = Find(t, "    " + std::string(11, ' ') + "Расписание звонков по субботам");
    ASSERT_GE(weekday, 0);
    ASSERT_GT(last, weekday);
    ASSERT_GT(saturday, last);
    EXPECT_EQ(t.lines[saturday].size, 24);
    EXPECT_EQ(t.lines[saturday].style, kBold);
    // Saturday: twelve lessons, each followed by its 4-point blank line; the last without a break.
    EXPECT_EQ(t.lines[saturday + 1].text, "    " + pad + " 1.    9.00 - 9.45    перерыв 15 минут");
    EXPECT_EQ(t.lines[saturday + 2].size, 4);
    EXPECT_EQ(t.lines[saturday + 23].text, "    " + pad + "12.    20.00 - 20.45");
    // From the Saturday title at s, lesson k is at s+2k-1 and its blank line at s+2k. Lesson 12 is
    // therefore at s+23, and the text ends with its blank line at s+24.
    EXPECT_EQ(static_cast<int>(t.lines.size()), saturday + 25);
}

TEST_F(PrintTexts, TarificationInCourierColumns) {
    Teacher& t = m().departments[1].teachers[2];
    t.nameAndPatronymic = "Пётр Ильич";
    t.practiceHoursBudget = 1.5;
    session.sel.department = 1;
    session.sel.teacher = 2;
    m().extracts[1].lines.push_back({"Хор", 4, "Петров"});
    m().extracts[1].lines.push_back({"Гармония", 2, "Петров"});
    // Group 2 becomes a contract group, so its subgroup hours go to the second block; group 1
    // stays in the budget block with 4 + 2 = 6 hours.
    m().groups[2].financing = 2;
    ExtractLine split;
    split.discipline = "Ансамбль";
    split.hoursSub1 = 2;
    split.teacherSub1 = "Петров";
    m().extracts[2].lines.push_back(split);

    const PrintText text = BuildPrintText(m(), session, ScreenId::kPrintTarification);
    EXPECT_EQ(text.typeface, "Courier");
    for (const PrintLine& l : text.lines) EXPECT_EQ(l.size, 12);
    const std::vector<std::string> lines = Texts(text);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "    Петров Пётр Ильич");
    EXPECT_EQ(lines[1], "    Бюджетные группы - 6 час.");
    // Sorted by discipline: Гармония before Хор; group right-aligned at column 50, hours at 58.
    const std::string row = lines[2].substr(4);
    EXPECT_EQ(FirstChars(row, 12), " 1. Гармония");
    // Group numbers are right-aligned to end at character 52 of the row, and hours end at 58, in a
    // row of 78 characters.
    EXPECT_EQ(FirstChars(row, 52).substr(FirstChars(row, 49).size()), "101");
    EXPECT_EQ(FirstChars(row, 58).substr(FirstChars(row, 57).size()), "2");
    EXPECT_EQ(CharCount(row), 78);
    EXPECT_NE(lines[3].find("Хор"), std::string::npos);
    EXPECT_EQ(lines[4], "    Договорные группы - 2 час.");
    EXPECT_NE(lines[5].find("Ансамбль"), std::string::npos);
    // Fractional hours use the current decimal separator.
    EXPECT_EQ(lines[6], "    Бюдж.Педпрактика - 1" + std::string(1, DecimalSeparator()) + "5 час.");
}

TEST_F(PrintTexts, AbbreviationCheckInBothModesKeepsTheLastTypeface) {
    m().extracts[1].lines.push_back({"Очень длинное название дисциплины для печати", 2, "Петров"});
    m().extracts[1].lines.push_back({"Ещё одно слишком длинное название предмета", 2, "Петров"});
    m().pseudonyms.push_back({"Ещё одно слишком длинное название предмета", "Ещё одно", "Ещё"});
    // The abbreviation check inherits the last typeface kept in the session.
    session.Get<PrintTextsState>().lastTypeface = "Courier";

    const PrintText all = BuildPrintText(m(), session, ScreenId::kPrintNeedAbbreviations);
    EXPECT_EQ(all.typeface, "Courier");
    ASSERT_FALSE(all.lines.empty());
    EXPECT_EQ(all.lines[0].text, "    Случаи отсутствия сокращений для дисциплин!");
    EXPECT_GE(Find(all, "    " + std::string(11, ' ') + "Очень длинное название дисциплины для печати"), 0);
    // The default mode lists only names without an entry, so the second name is left out.
    EXPECT_EQ(Find(all, "    " + std::string(11, ' ') + "Ещё одно слишком длинное название предмета"), -1);

    ToggleAbbreviationCheckMode(session);
    const PrintText both = BuildPrintText(m(), session, ScreenId::kPrintNeedAbbreviations);
    EXPECT_EQ(both.lines[0].style, kBold);
    EXPECT_EQ(both.lines[0].text, "    Дисциплины, не умещающиеся полностью при печати (все случаи)");
    EXPECT_GE(Find(both, "    " + std::string(11, ' ') + "Ещё одно слишком длинное название предмета"), 0);
    // Mode 1 lists both names, with the second one's form.
    EXPECT_GE(Find(both, "    " + std::string(11, ' ') + "Ещё одно"), 0);
}

TEST_F(PrintTexts, TeacherWeekGivesEveryEntryItsLine) {
    session.sel.department = 1;
    session.sel.teacher = 2;
    Put(1, 1, 3, 2, "Хор", "Петров", "12");
    Put(2, 1, 3, 3, "Хор", "Петров", "14");
    m().departments[1].teachers[2].occupancy[2][0] = '2';
    Bells(m().bells.sets[1], 14);
    // In a 78-blank row, the lesson number goes at column 3, the group at 8, and the discipline
    // with its room at 14.
    const std::string numberOff = InsertAt(InsertAt(InsertAt(std::string(78, ' '), 3, " 3."), 8, " 101"), 14,
                                           "-  Хор - 12");
    PrintText t = BuildPrintText(m(), session, ScreenId::kPrintTeacherWeek);
    EXPECT_GE(Find(t, "    " + numberOff), 0);
    // A second entry in the same lesson gets its own line, with the group at the same column 8
    // behind the four-blank lead.
    EXPECT_EQ(t.lines[Find(t, "    " + numberOff) + 1].text.find("102"), 4u + 8u);
    // The '2' placed in the teacher's occupancy brings out this line.
    EXPECT_GE(Find(t, "       Методический день"), 0);

    ToggleLessonStarts(session);
    t = BuildPrintText(m(), session, ScreenId::kPrintTeacherWeek);
    const std::string withStart = InsertAt(
        InsertAt(InsertAt(InsertAt(std::string(78, ' '), 3, " 3."), 7, "11.00 -"), 15, " 101"), 24, "-  Хор - 12");
    EXPECT_GE(Find(t, "    " + withStart), 0);
}

TEST_F(PrintTexts, PagesFlowDownAndBreak) {
    PrintText t;
    for (int i = 0; i < 100; ++i) t.Add(12, i % 4, "строка " + std::to_string(i));
    const auto pages = PrintTextPages(t);
    // 100 lines at 52 per page need two pages.
    ASSERT_EQ(pages.size(), 2u);  // 20 units a line: 52 lines fit between the margins
    RecordingCanvas first;
    pages[0](first);
    const auto line3 = first.TextsEqual("    строка 3");
    ASSERT_EQ(line3.size(), 1u);
    EXPECT_TRUE(line3[0].font.bold && line3[0].font.italic);
    for (const auto& c : first.calls)
        if (c.kind == RecordingCanvas::Call::Text) EXPECT_LE(c.y1 + 20, kTextPageHeight - kTextPageMargin);
}

// A long first text never runs into the second one's fixed column: the second
// starts two blanks after it.
TEST_F(PrintTexts, SecondTextsStartAfterALongFirstOne) {
    session.sel.group = 1;
    Put(1, 1, 4, 2, "Методика преподавания", "Гусельников", "Акт.зал");
    Put(1, 1, 4, 3, "Информатика", "Домрачёва", "105");
    Put(1, 1, 5, 2, "Хор", "Петров", "1");
    Put(1, 1, 5, 3, "Ритмика", "Иванова", "2");
    const PrintText week = BuildPrintText(m(), session, ScreenId::kPrintGroupWeek);
    const std::string first = "Методика препода - Акт.зал - Гусельников";
    // "Методика преподавания" is cut to 16 characters, and the second text follows two blanks
    // later.
    const std::string line = " 4." + first + "  Информатика - 105 - Домрачёва";
    bool found = false;
    for (const PrintLine& l : week.lines) found = found || l.text.rfind("    " + line + " ", 0) == 0;
    EXPECT_TRUE(found) << testing::PrintToString(Texts(week));
    // A short first text leaves the second at its column.
    const std::string shortLine = InsertAt(InsertAt(InsertAt(std::string(100, ' '), 1, " 5."), 4, "Хор - 1 - Петров"), 40,
                                           "Ритмика - 2 - Иванова");
    EXPECT_GE(Find(week, "    " + shortLine), 0);

    Specialisation sp;
    sp.day = 1, sp.course = 2, sp.variants = 2, sp.hours = 1;
    sp.cell(1, 1) = {"Преподавателева-Длиннофамильная", "Актовый зал", 3};
    sp.cell(2, 1) = {"Петров", "12", 3};
    m().specialisations.push_back(sp);
    session.sel.specialisation = 1;
    // Form 2 prints each cell as its number, teacher and room.
    session.Get<PrintTextsState>().specialisationForm = 2;
    const PrintText form = BuildPrintText(m(), session, ScreenId::kPrintSpecialisation);
    found = false;
    for (const PrintLine& l : form.lines)
        found = found || l.text.find(" 3 - Преподавателева-Длиннофамильная - Актовый зал   3 - Петров - 12") != std::string::npos;
    EXPECT_TRUE(found) << testing::PrintToString(Texts(form));
}

}  // namespace
