// The cells of the reports, sheets, texts and screens beyond their headline, on a
// small college whose figures are worked out by hand: two departments (the last
// one is left out of the orders), a budget group of base 9, a contract group of
// base 11, and one room.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "base/numbers.h"
#include "platform/recording_canvas.h"
#include "platform/word_processor.h"
#include "printing/print_texts.h"
#include "printing/reports.h"
#include "printing/sheets.h"
#include "base/textutil.h"
#include "timetable/model_fixture.h"
#include "views/analysis.h"
#include "workload/tarification.h"

namespace {

// A division as the divisions file gives it: its groups by number, course by course.
Division DivisionOf(const std::string& name, std::initializer_list<std::pair<int, std::string>> groups) {
    Division d{.name = name};
    for (const auto& [course, number] : groups) d.courses[course].push_back(DivisionCell{.group = number});
    return d;
}

using Call = RecordingCanvas::Call;

// The texts a report writes, by (table, row, column); further lines after "\n".
class CellsWord : public WordProcessor {
public:
    void Open(const std::string&) override {}
    void SetText(int t, int r, int c, const std::string& text) override { cells[{t, r, c}] = text; }
    void AddRow(int) override {}
    void InsertRowBefore(int, int) override {}
    void AddLine(int t, int r, int c, const std::string& text) override { cells[{t, r, c}] += "\n" + text; }
    void SaveAs(const std::string&) override {}
    void Show() override {}
    std::string At(int t, int r, int c) const {
        auto it = cells.find({t, r, c});
        return it == cells.end() ? "" : it->second;
    }
    // The row of table t whose column c reads `text`, 0 when none.
    int RowWith(int t, int c, const std::string& text) const {
        for (const auto& [key, value] : cells)
            if (std::get<0>(key) == t && std::get<2>(key) == c && value == text) return std::get<1>(key);
        return 0;
    }
    std::map<std::tuple<int, int, int>, std::string> cells;
};

struct SecondaryOutputs : ::testing::Test, SmallCollege {
    SecondaryOutputs() {
        SetDecimalSeparator(',');
        AddGroups({"101", "102"});
        AddTeachers({"Иванова", "Петров"});
        AddTeachers({"Сидоров"});
        AddRooms({"12"});
        m().departments[1].title = "Кафедра фортепиано";
        for (Department& d : m().departments)
            for (Teacher& t : d.teachers) {
                t.displayName = t.surname + " А.Б.";
                t.initials = "А.Б.";
                t.nameAndPatronymic = "Анна Борисовна";
            }
        m().departments[1].teachers[1].practiceHoursBudget = 1.5;
        Group& budget = m().groups[1];
        budget.course = 2;
        budget.division = "Фортепиано";
        Group& contract = m().groups[2];
        contract.financing = 2;
        contract.base = 11;
        contract.course = 1;
        // 101: a group line of 3 hours and a split line of 2 / 2 shared by Иванова and Петров.
        Line(1, "Хор", 3, "Иванова", 0, "-", 0, "-");
        Line(1, "Английский язык", 0, "-", 2, "Иванова", 2, "Петров");
        // 102 (contract): 4 hours of Иванова.
        Line(2, "Сольфеджио", 4, "Иванова", 0, "-", 0, "-");
        for (int set = 1; set <= 2; ++set) {
            BellSet& b = m().bells.sets[set];
            b.count = 14;
            for (int l = 1; l <= 14; ++l) {
                b.lessons[l].startText = std::to_string(set == 1 ? 8 + l : 7 + l) + (set == 1 ? ".00" : ".30");
                b.lessons[l].endText = std::to_string(8 + l) + ".45";
            }
        }
    }
    void Line(int g, const std::string& discipline, int hg, const std::string& tg, int h1, const std::string& t1, int h2,
              const std::string& t2) {
        m().extracts[g].lines.push_back(ExtractLine{discipline, hg, tg, h1, t1, h2, t2});
    }
    CellsWord Fill(const std::string& report) {
        CellsWord word;
        FindReport(report)->fill(word, m(), session);
        return word;
    }
};

TEST_F(SecondaryOutputs, ReportCellsBeyondTheHeadline) {
    session.sel.department = 1;
    session.sel.teacher = 1;  // Иванова
    session.sel.group = 1;
    {
        // The parallel lines: the split line names the other subgroup's teacher and its own hours.
        const CellsWord word = Fill("paral");
        const int row = word.RowWith(3, 3, "Английский язык");
        ASSERT_GT(row, 0);
        EXPECT_EQ(word.At(3, row, 4), "Петров");
        EXPECT_EQ(word.At(3, row, 5), "2");
        EXPECT_EQ(word.RowWith(2, 3, "Английский язык"), 0);
        EXPECT_GT(word.RowWith(2, 3, "Хор"), 0);
    }
    {
        // The group extract: the split line's hours and teachers, the total 3 + 2.
        const CellsWord word = Fill("vypgrup");
        EXPECT_EQ(word.At(1, 7, 2), "Английский язык");
        EXPECT_EQ(word.At(1, 7, 3), "2 / 2");
        EXPECT_EQ(word.At(1, 7, 4), "Иванова / Петров");
        EXPECT_EQ(word.At(1, 9, 2), "Всего");
        EXPECT_EQ(word.At(1, 9, 3), "5");
        EXPECT_EQ(word.At(1, 2, 2), "Фортепиано  2 курс");
    }
    {
        // The divisions: the contract group marked, the budget group not.
        m().divisions.push_back(DivisionOf("Фортепиано", {{2, "101"}, {1, "102"}}));
        m().groups[2].division = "Фортепиано";
        const CellsWord word = Fill("otdel");
        std::string budget, contract;
        for (const auto& [key, text] : word.cells) {
            if (text.find("101") != std::string::npos) budget = text;
            if (text.find("102") != std::string::npos) contract = text;
        }
        EXPECT_NE(contract.find("102 (11 кл.)  - дог."), std::string::npos) << contract;
        EXPECT_EQ(budget.find("дог."), std::string::npos) << budget;
    }
    {
        // The staff order: Иванова's budget 3 + 2 hours and her 1.5 practice hours; the
        // contract group's 4 hours are not in it; the last department's Сидоров is left out.
        const CellsWord word = Fill("priktar");
        EXPECT_EQ(word.At(1, 3, 1), "Иванова А.Б.");
        EXPECT_EQ(word.At(1, 3, 2), "6,5");
        EXPECT_EQ(word.At(1, 4, 1), "Петров А.Б.");
        EXPECT_EQ(word.At(1, 4, 2), "2");
        EXPECT_EQ(word.RowWith(1, 1, "Сидоров А.Б."), 0);
    }
}

TEST_F(SecondaryOutputs, TarificationGridTitlesCarryTheirTotals) {
    session.sel.department = 1;
    session.sel.teacher = 1;
    RebuildTarification(m(), session);
    EXPECT_EQ(TarificationGrid(m(), session, 1).cell(0, 2).text, "Всего часов (бюджетные группы) - 5");
    EXPECT_EQ(TarificationGrid(m(), session, 2).cell(0, 2).text, "Всего часов (договорные группы) - 4");
    EXPECT_EQ(TarificationHeader(m(), session),
              "Иванова Анна Борисовна : 5 + 4 дог. = 9 час. + 1,50 бюд.педпр. + 0,00 дог.педпр.");
    session.sel.teacher = 2;  // Петров: the second subgroup only
    RebuildTarification(m(), session);
    EXPECT_EQ(TarificationGrid(m(), session, 1).cell(0, 2).text, "Всего часов (бюджетные группы) - 2");
    EXPECT_EQ(TarificationGrid(m(), session, 1).cell(1, 3).text, " / 2");
    EXPECT_EQ(TarificationGrid(m(), session, 2).cell(0, 2).text, "Всего часов (договорные группы) - 0");
}

TEST_F(SecondaryOutputs, GroupTeachersHeadingNamesTheCourseByBase) {
    struct Case {
        int group;
        std::string course;
    } cases[] = {{1, " - 2 курс : "}, {2, " - 2 курс (1 год обучения) : "}};
    for (const Case& c : cases) {
        session.sel.group = c.group;
        const PrintText text = BuildPrintText(m(), session, ScreenId::kPrintGroupTeachers);
        std::string heading;
        for (const PrintLine& l : text.lines)
            if (l.text.find(" группа - ") != std::string::npos) heading = l.text;
        EXPECT_NE(heading.find(m().groups[c.group].number + " группа - "), std::string::npos) << heading;
        EXPECT_NE(heading.find(c.course), std::string::npos) << heading;
    }
}

TEST_F(SecondaryOutputs, AnalysisRoomWeekDrawsAndCountsTheRoomsEntries) {
    Put(1, 2, 3, 1, "Хор", "Иванова", "12");
    Put(2, 4, 1, 3, "Сольфеджио для продвинутых", "Петров", "12");
    Put(2, 4, 2, 1, "Хор", "Иванова", "14");  // another room
    session.sel.room = 1;
    RecordingCanvas canvas;
    EXPECT_EQ(DrawAnalysis(m(), session, ScreenId::kAnalysisRoom, canvas),
              "Занятость аудитории 12 на уроках (включая специализацию) - всего 2");
    struct Case {
        std::string text;
        int x, y;
        Colour colour;
    } cases[] = {
        {"101", 100 + 120 + 3, 60 + 80 + 3, kBlack},
        {"Иванова", 100 + 120 + 35, 60 + 80 + 3, kBlue},
        {"Хор", 100 + 120 + 3, 60 + 80 + 20, kBlack},
        {"/ 102", 100 + 360 + 3, 60 + 3, kBlack},
        {"Петров", 100 + 360 + 35, 60 + 3, kBlue},
        {"Сольфеджио для ", 100 + 360 + 3, 60 + 20, kBlack},
    };
    for (const Case& c : cases) {
        const std::vector<Call> calls = canvas.TextsEqual(c.text);
        ASSERT_EQ(calls.size(), 1u) << c.text;
        EXPECT_EQ(std::make_pair(calls[0].x1, calls[0].y1), std::make_pair(c.x, c.y)) << c.text;
        EXPECT_EQ(calls[0].colour, c.colour) << c.text;
    }
}

// The department day sheet: the next day under the first while the department has
// fewer than ten teachers and the day is not Saturday; the start times of the day's set.
TEST_F(SecondaryOutputs, DepartmentSheetSecondDayAndItsBells) {
    Put(1, 3, 2, 1, "Хор", "Иванова", "12");  // Wednesday, lesson 2
    Put(1, 6, 1, 2, "Хор", "Петров", "12");   // Saturday, lesson 1
    struct Case {
        int day, teachers;
        std::string second;       // the next day's name at (30, 370), "" none
        std::string firstStart;   // lesson 1's start over the first table
        std::string secondStart;  // and over the second
    } cases[] = {
        {2, 2, "Среда", "9.00", "9.00"}, {5, 2, "Суббота", "9.00", "8.30"}, {6, 2, "", "8.30", ""},
        {2, 9, "Среда", "9.00", "9.00"}, {2, 10, "", "9.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day * 100 + c.teachers);
        Department& dep = m().departments[1];
        while (dep.teachers.size() < c.teachers) {
            Teacher spare = dep.teachers[1];
            spare.surname = "Запасной" + std::to_string(dep.teachers.size());
            dep.teachers.push_back(spare);
        }
        dep.teachers.resize(c.teachers);
        RecordingCanvas canvas;
        DrawDepartmentSheet(m(), 1, c.day, canvas);
        int second = 0;
        for (const Call& k : canvas.calls)
            if (k.kind == Call::Text && k.x1 == 30 && k.y1 == 370) {
                ++second;
                EXPECT_EQ(k.text, c.second);
            }
        EXPECT_EQ(second, c.second.empty() ? 0 : 1);
        const int top = c.teachers > 9 ? 50 : 30;
        bool start = false;
        for (const Call& k : canvas.calls)
            if (k.kind == Call::Text && k.x1 == 215 + 2 && k.y1 == top - 25) start = k.text == c.firstStart;
        EXPECT_TRUE(start) << c.firstStart;
        if (!c.secondStart.empty()) {
            bool secondStart = false;
            for (const Call& k : canvas.calls)
                if (k.kind == Call::Text && k.x1 == 215 + 2 && k.y1 == 400 - 25) secondStart = k.text == c.secondStart;
            EXPECT_TRUE(secondStart) << c.secondStart;
        }
        if (c.day == 2 && !c.second.empty()) {
            // Иванова's Wednesday lesson 2 in the second table: top 400, her row under the header.
            bool cell = false;
            for (const Call& k : canvas.calls)
                if (k.kind == Call::Text && k.text == "101-12") cell = cell || (k.x1 == 215 + 60 + 3 && k.y1 == 400 + 32 + 5);
            EXPECT_TRUE(cell);
        }
        if (c.day == 6) EXPECT_EQ(canvas.TextsEqual("101-12").size(), 1u);
    }
}

// Each grid row by what the teacher has: no lines at all, a specialisation row
// under the budget lines, and nothing of it in the contract grid.
TEST_F(SecondaryOutputs, TarificationRowsOfTeachersWithAndWithoutLines) {
    Specialisation sp;
    sp.division = "Фортепиано";
    sp.course = 2;
    sp.hours = 3;
    sp.variants = 1;
    for (int h = 1; h <= 3; ++h) sp.cell(1, h).teacher = "Петров";
    sp.cell(1, 1).lesson = 5;
    m().specialisations.push_back(sp);
    using R = std::vector<std::string>;
    auto row = [&](int which, int r) {
        R out;
        const Grid g = TarificationGrid(m(), session, which);
        for (int c = 0; c < 5; ++c) out.push_back(g.cell(r, c).text);
        return out;
    };
    struct Case {
        int department, teacher;
        int budgetRows, contractRows;  // data rows of the grids
        R budgetLast, contractFirst;
    } cases[] = {
        {2, 1, 1, 1, R(5, ""), R(5, "")},  // Сидоров: no lines
        {1, 2, 2, 1, R{" 2", "", "Специализация - 2 курс Фортепиано", "   3", "  2"}, R(5, "")},  // Петров
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.department * 100 + c.teacher);
        session.sel.department = c.department;
        session.sel.teacher = c.teacher;
        RebuildTarification(m(), session);
        EXPECT_EQ(TarificationGrid(m(), session, kBudgetGrid).rows, c.budgetRows + 1);
        EXPECT_EQ(TarificationGrid(m(), session, kContractGrid).rows, c.contractRows + 1);
        EXPECT_EQ(row(kBudgetGrid, c.budgetRows), c.budgetLast);
        EXPECT_EQ(row(kContractGrid, 1), c.contractFirst);
    }
    EXPECT_EQ(TarificationGrid(m(), session, kBudgetGrid).cell(2, 2).colour, kBlue);
    EXPECT_EQ(TarificationGrid(m(), session, kBudgetGrid).cell(0, 2).text, "Всего часов (бюджетные группы) - 5");
}

// The group sheet's lesson numbers: 1 to 12 in every day block, and nothing else
// in their column.
TEST_F(SecondaryOutputs, GroupSheetNumbersEveryDayBlock) {
    RecordingCanvas canvas;
    DrawGroupSheet(m(), 1, false, false, canvas);
    std::vector<std::pair<int, std::string>> numbers;
    for (const Call& k : canvas.calls)
        if (k.kind == Call::Text && (k.x1 == 33 || k.x1 == 37)) numbers.push_back({k.y1, k.text});
    std::vector<std::pair<int, std::string>> expected;
    for (int d = 1; d <= 6; ++d)
        for (int r = 1; r <= 12; ++r) expected.push_back({30 + 240 * (d - 1) + 20 * (r - 1) + 3, std::to_string(r)});
    EXPECT_EQ(numbers, expected);
}

// The general group data: every division's table lists its own groups, the first
// division's as well as the others.
TEST_F(SecondaryOutputs, GroupListGivesEveryDivisionItsTable) {
    m().divisions.push_back(DivisionOf("Фортепиано", {{2, "101"}}));
    m().divisions.push_back(DivisionOf("Хоровое", {{1, "102"}}));
    m().groups[2].division = "Хоровое";
    const CellsWord word = Fill("spisgrup");
    struct Case {
        int table;
        std::string division, group, contract, course;
    } cases[] = {{1, "Фортепиано", "101", "", "2"}, {2, "Хоровое", "102", "дог.", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        EXPECT_EQ(word.At(c.table, 1, 1), c.division);
        const int row = word.RowWith(c.table, 1, c.group);
        ASSERT_GT(row, 1);
        EXPECT_EQ(word.At(c.table, row, 2), c.contract);
        EXPECT_EQ(word.At(c.table, row, 3), c.course);
    }
    EXPECT_EQ(word.RowWith(1, 1, "102"), 0);
    EXPECT_EQ(word.RowWith(2, 1, "101"), 0);
}

// The teachers' week sheets in Word: the left one Monday to Wednesday, the right one
// Thursday to Saturday, 14 columns a day after the teacher's column.
TEST_F(SecondaryOutputs, TeachersWeekSheetCells) {
    Put(1, 2, 3, 1, "Хор", "Иванова");          // Tuesday 3, whole group
    Put(2, 4, 1, 2, "Сольфеджио", "Иванова");   // Thursday 1, subgroup 1
    Put(2, 6, 14, 3, "Сольфеджио", "Иванова");  // Saturday 14, subgroup 2
    m().departments[1].teachers[1].occupancy[3][4] = '1';  // Wednesday 5: practice
    struct Case {
        const char* report;
        int column;
        std::string text;
    } cases[] = {
        {"osnlist1", 2 + 14 + 2, "101"},   {"osnlist1", 2 + 28 + 4, "пр"},  {"osnlist1", 2, ""},
        {"osnlist2", 2, "102/"},           {"osnlist2", 2 + 28 + 13, "/102"}, {"osnlist2", 2 + 14 + 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " " + std::to_string(c.column));
        const CellsWord word = Fill(c.report);
        const int row = word.RowWith(2, 1, "Иванова А.Б.");
        ASSERT_GT(row, 0);
        EXPECT_EQ(word.At(2, row, c.column), c.text);
    }
}

}  // namespace
