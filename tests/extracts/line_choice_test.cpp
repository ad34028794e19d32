// Which extract line a click chooses when a discipline stands twice in one
// extract, and merging a split line whose two subgroups have unequal hours.
#include <gtest/gtest.h>

#include "composition/composition.h"
#include "extracts/extract_edit.h"
#include "extracts/extracts.h"
#include "timetable/model_fixture.h"
#include "workload/tarification.h"

namespace {

struct LineChoice : ::testing::Test, SmallCollege {
    LineChoice() {
        AddGroups({"101", "102"});
        AddTeachers({"Иванова", "Петров"});
        // "Хор" twice: lines 1 and 3, both of Иванова; nothing placed.
        Line(1, {"Хор", 2, "Иванова"});
        Line(1, {"Сольфеджио", 2, "Петров"});
        Line(1, {"Хор", 1, "Иванова"});
        Line(2, {"Хор", 2, "Петров"});
        session.sel.department = 1;
        session.sel.teacher = 1;
    }
    void Line(int g, ExtractLine x) { m().extracts[g].lines.push_back(x); }
};

TEST_F(LineChoice, ClickOnADisciplineThatStandsTwice) {
    struct Case {
        const char* where;
        int row;
        int line;  // the extract line the composition opens with
    };
    // The tarification's "Остаток" of either workload line of "Хор" chooses the last line of that name.
    // (The extract view passes the clicked row itself: see the widget tests.)
    RebuildTarification(m(), session);
    const Case tarification[] = {{"tarification, first Хор", 1, 3}, {"tarification, second Хор", 2, 3}};
    for (const Case& c : tarification) {
        session.sel.group = 2;
        session.Get<CompositionState>() = {};
        const TarificationJump jump = TarificationClick(m(), session, kBudgetGrid, c.row, kRemainingColumn);
        EXPECT_EQ(jump.screen, ScreenId::kGroupComposition) << c.where;
        EXPECT_EQ(session.sel.group, 1) << c.where;
        PreselectCompositionLine(session, jump);
        EXPECT_EQ(session.Get<CompositionState>().line, c.line) << c.where;
    }
}

TEST_F(LineChoice, MergingUnequalSubgroupHoursKeepsTheFirstSubgroups) {
    Line(2, {"Иностранный язык", 0, "-", 3, "Иванова", 2, "Петров"});
    SplitOrMergeExtractLine(m(), 2, 2);
    const ExtractLine& x = m().extracts[2].lines[2];
    EXPECT_EQ(x.hoursGroup, 3);
    EXPECT_EQ(x.teacherGroup, "Иванова");
    EXPECT_EQ(std::make_tuple(x.hoursSub1, x.teacherSub1, x.hoursSub2, x.teacherSub2),
              std::make_tuple(0, std::string("-"), 0, std::string("-")));
    EXPECT_EQ(m().extracts[2].totalHours, 2 + 3);
}

}  // namespace
