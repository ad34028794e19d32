// The workload of one teacher: the lines and their kinds, the totals, the placed and
// remaining hours, the written-work sums and the limit of a list.
#include <gtest/gtest.h>

#include "demo/demo.h"
#include "shell/startup.h"
#include "timetable/model_fixture.h"
#include "workload/workload.h"

namespace {

// The teacher whose workload every test builds; Сидоров is the second teacher, whose lines and
// lessons must stay out of kT's figures.
const char* const kT = "Петров";

// Two groups: 101 keeps its default financing and counts as budget, and 102 is set to 2 and counts
// as contract, as the cases of LinesKindsAndTotals show.
struct WorkloadCollege : SmallCollege {
    WorkloadCollege() {
        AddGroups({"101", "102"});
        model->groups[2].financing = 2;
        AddTeachers({kT, "Сидоров"});
    }
    // Appends an extract line to the group. The fields run: discipline, whole-group hours and
    // teacher, then the hours and teacher of subgroup 1, then those of subgroup 2.
    void Line(int group, ExtractLine line) { model->extracts[group].lines.push_back(line); }
    TeacherWorkload Build() { return BuildWorkload(m(), kT); }
};

// "hoursText kind", one per line of a list.
std::vector<std::string> Shown(const Table<TeacherLoadLine, kMaxLoadLines>& lines) {
    std::vector<std::string> out;
    for (const TeacherLoadLine& l : lines) out.push_back(l.hoursText + " #" + std::to_string(l.loadKind));
    return out;
}

TEST(Workload, LinesKindsAndTotals) {
    // budget and contract hold the expected Shown() texts of each list. Kind 1 is the whole group,
    // 2 subgroup 1, 3 subgroup 2, and 4 both subgroups with the same teacher, shown as "2 / 3". In
    // the choir case kT takes the whole 2 and subgroup 1's 1, a total of 3, while subgroup 2
    // belongs to Сидоров.
    struct Case {
        const char* what;
        int group;  // 1 budget, 2 contract
        ExtractLine line;
        std::vector<std::string> budget, contract;
        int budgetTotal, contractTotal;
    } cases[] = {
        {"both subgroups, budget", 1, {"Фортепиано", 0, "-", 2, kT, 3, kT}, {"2 / 3 #4"}, {}, 5, 0},
        {"both subgroups, contract", 2, {"Фортепиано", 0, "-", 2, kT, 3, kT}, {}, {"2 / 3 #4"}, 0, 5},
        {"whole group and subgroup 1", 1, {"Хор", 2, kT, 1, kT, 1, "Сидоров"}, {"2 #1", "1 / #2"}, {}, 3, 0},
        {"subgroup 2 only", 1, {"Ансамбль", 0, "-", 1, "Сидоров", 1, kT}, {"/ 1 #3"}, {}, 1, 0},
        {"contract whole group", 2, {"Сольфеджио", 4, kT, 0, "-", 0, "-"}, {}, {"4 #1"}, 0, 4},
        {"somebody else's line", 1, {"Сольфеджио", 4, "Сидоров", 0, "-", 0, "-"}, {}, {}, 0, 0},
    };
    // Each case gets a fresh college, so earlier lines do not add up. The totals are checked
    // twice, from the full build and from WorkloadTotalsOf, and the two must agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkloadCollege w;
        w.Line(c.group, c.line);
        const TeacherWorkload load = w.Build();
        EXPECT_EQ(Shown(load.budgetLines), c.budget);
        EXPECT_EQ(Shown(load.contractLines), c.contract);
        EXPECT_EQ(load.budgetTotal, c.budgetTotal);
        EXPECT_EQ(load.contractTotal, c.contractTotal);
        const WorkloadTotals totals = WorkloadTotalsOf(w.m(), kT);
        EXPECT_EQ(totals.budgetTotal, c.budgetTotal);
        EXPECT_EQ(totals.contractTotal, c.contractTotal);
    }
}

// The 4 Сольфеджио hours sit in contract group 102 and go to contractTotal. The specialisation's 3
// hours go to budgetTotal, although they come from no group.
TEST(Workload, SpecialisationHoursAlwaysCountAsBudget) {
    WorkloadCollege w;
    w.Line(2, {"Сольфеджио", 4, kT, 0, "-", 0, "-"});
    Specialisation s;
    s.division = "Фортепиано";
    s.course = 2;
    s.hours = 3;
    s.variants = 2;
    for (int h = 1; h <= 3; ++h) s.cell(1, h).teacher = kT;
    // One of kT's three cells has a lesson, so remaining is 3 - 1 = 2. Сидоров's single cell in
    // variant 2 gives him 1 hour and takes none from kT.
    s.cell(1, 1).lesson = 5;
    s.cell(2, 1).teacher = "Сидоров";
    w.model->specialisations.push_back(s);
    const TeacherWorkload load = w.Build();
    EXPECT_EQ(load.budgetTotal, 3);
    EXPECT_EQ(load.contractTotal, 4);
    ASSERT_EQ(load.specialisationRows.size(), 1);
    EXPECT_EQ(load.specialisationRows[1].label, "Специализация - 2 курс Фортепиано");
    EXPECT_EQ(load.specialisationRows[1].hours, 3);
    EXPECT_EQ(load.specialisationRows[1].remaining, 2);
    EXPECT_EQ(WorkloadTotalsOf(w.m(), kT).budgetTotal, 3);
    // Another teacher of the same specialisation gets only his own cell.
    EXPECT_EQ(BuildWorkload(w.m(), "Сидоров").specialisationRows[1].hours, 1);
}

// Placed lessons need both the teacher and the discipline; what is left shows per kind.
TEST(Workload, PlacedAndRemaining) {
    WorkloadCollege w;
    w.Line(1, {"Хор", 3, kT, 0, "-", 0, "-"});
    w.Line(1, {"Фортепиано", 0, "-", 2, kT, 2, kT});
    w.Line(1, {"Ансамбль", 0, "-", 2, kT, 2, "Сидоров"});
    w.Line(1, {"Оркестр", 0, "-", 2, "Сидоров", 2, kT});
    w.Line(1, {"Чтение с листа", 0, kT, 0, "-", 0, "-"});
    w.Line(1, {"Сольфеджио", 1, kT, 0, "-", 0, "-"});
    // By the placed arrays checked below, a whole-group lesson counts in placed[1] and the two
    // subgroup lessons in placed[2] and placed[3].
    w.Put(1, 1, 1, 1, "Хор", kT);
    w.Put(1, 1, 2, 1, "Хор", "Сидоров");        // another teacher's lesson does not count
    w.Put(1, 1, 3, 1, "Сольфеджио", kT);
    w.Put(1, 1, 4, 1, "Сольфеджио", kT);        // placed more often than its hours
    w.Put(1, 2, 1, 2, "Фортепиано", kT);
    w.Put(1, 2, 1, 3, "Фортепиано", kT);
    w.Put(1, 2, 2, 2, "Ансамбль", kT);
    const TeacherWorkload load = w.Build();
    ASSERT_EQ(load.budgetLines.size(), 6);
    // Traced per line: Хор 3 - 1 = 2; Фортепиано has 2 + 2 hours less two placed, so 2; Ансамбль
    // subgroup 1 has 2 - 1 = 1 left; Оркестр subgroup 2 has all 2 left; Чтение с листа has no
    // hours; Сольфеджио, 1 hour placed twice, shows nothing rather than a negative.
    const std::vector<std::string> remaining = {"  2", "  2", "1 /", "/ 2", "", ""};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(RemainingText(load.budgetLines[i]), remaining[i - 1]) << i;
    EXPECT_EQ(load.budgetLines[1].placed, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(load.budgetLines[2].placed, (std::array<int, 4>{0, 0, 1, 1}));
}

TEST(Workload, WrittenWorkSums) {
    WorkloadCollege w;
    w.model->writtenWorkRules.push_back({"Сольфеджио", 1, 10});
    w.model->writtenWorkRules.push_back({"Сольф", 2, 10});
    w.model->writtenWorkRules.push_back({"Гармония", 2, 15});
    w.model->writtenWorkRules.push_back({"История", 1, 20});
    w.model->writtenWorkRules.push_back({"Сол", 2, 13});  // no such percent: never counts
    // Per case, sums holds the budget figures per percent. Each budget line has 2 hours, so one
    // matching rule adds 2 and two matching rules add 4.
    struct Case {
        const char* discipline;
        std::array<int, 3> sums;  // 10, 15, 20 %
    } cases[] = {
        {"Сольфеджио", {4, 0, 0}},        // matched by two rules: twice
        {"Сольфеджио ДМШ", {2, 0, 0}},    // begins with the pattern
        {"Соль", {0, 0, 0}},              // shorter than the pattern
        {"Гармония джаза", {0, 2, 0}},
        {"История искусств", {0, 0, 0}},  // match 1 needs the whole name
        {"История", {0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discipline);
        WorkloadCollege one;
        // The rules are copied into a fresh college, so only this case's two lines are summed.
        one.model->writtenWorkRules = w.model->writtenWorkRules;
        one.Line(1, {c.discipline, 2, kT, 0, "-", 0, "-"});
        one.Line(2, {c.discipline, 0, "-", 1, kT, 0, "-"});  // the contract sums have their own half
        const TeacherWorkload load = one.Build();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(load.writtenWork[k], c.sums[k]) << k;
            // The contract line has 1 hour against the budget line's 2, so each contract sum is
            // half the budget one; for Сольфеджио that is 4 / 2 = 2.
            EXPECT_EQ(load.writtenWork[3 + k], c.sums[k] / 2) << k;
        }
    }
}

// The 81st line of a list is refused; its hours still count in the total.
TEST(Workload, ListHoldsEightyLines) {
    // Groups 101 and 103 get 30 one-hour lines each and 102 gets 21, 81 in all. With 102 switched
    // to budget, all 81 are budget lines: 80 fit, one is refused, and the total still counts every
    // hour.
    WorkloadCollege w;
    w.AddGroups({"103"});
    for (int g : {1, 3})
        for (int j = 1; j <= 30; ++j) w.Line(g, {"Д" + std::to_string(j), 1, kT, 0, "-", 0, "-"});
    for (int j = 1; j <= 21; ++j) w.Line(2, {"Д" + std::to_string(j), 1, kT, 0, "-", 0, "-"});
    // Switched back to budget financing, so 102's 21 lines join the budget list instead of the
    // contract one.
    w.model->groups[2].financing = 1;
    const TeacherWorkload load = w.Build();
    EXPECT_EQ(load.budgetLines.size(), kMaxLoadLines);
    EXPECT_EQ(load.budgetRefused, 1);
    EXPECT_EQ(load.budgetTotal, 81);
    EXPECT_EQ(load.budgetLines[kMaxLoadLines].group, "103");
    EXPECT_EQ(WorkloadTotalsOf(w.m(), kT).budgetTotal, 81);
}

// The totals alone agree with the whole workload for every teacher of the full college.
TEST(Workload, TotalsAgreeWithTheWorkloadOnTheFullCollege) {
    // Builds the full demo college on disk and loads it through the normal startup with a fixed
    // clock, then compares both paths for every teacher. withLoad guards against a college where
    // every total is zero and the comparison would show nothing.
    TempFolder dir;
    WriteDemoCollege(dir.path(), DemoOptions{true});
    auto college = std::make_unique<College>();
    College& m = *college;
    Session session;
    FixedClock clock(DateTime{2026, 12, 9, 3, 10, 0});
    RunStartup(m, session, dir.path(), clock);
    int withLoad = 0;
    for (const Department& d : m.departments)
        for (const Teacher& t : d.teachers) {
            const TeacherWorkload load = BuildWorkload(m, t.surname);
            const WorkloadTotals totals = WorkloadTotalsOf(m, t.surname);
            EXPECT_EQ(totals.budgetTotal, load.budgetTotal) << t.surname;
            EXPECT_EQ(totals.contractTotal, load.contractTotal) << t.surname;
            if (load.budgetTotal + load.contractTotal > 0) ++withLoad;
        }
    EXPECT_GT(withLoad, 100);
}

}  // namespace
