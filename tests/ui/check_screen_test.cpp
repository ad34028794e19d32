// The check screen in the window: its rows against what `check` prints, the way
// from a row to where it is mended, and "Исправить коды".
#include <gtest/gtest.h>

#include "common/findings.h"
#include "common/fixtures.h"
#include "composition/check_screen.h"
#include "composition/composition.h"
#include "composition/ui/check_list_screen.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

// The row of the first finding of a kind, 0 when none.
int RowOf(const Session& session, FindingKind kind) {
    for (int row = 1; const Finding* f = FindingAt(session, row); ++row)
        if (f->kind == kind) return row;
    return 0;
}

TEST(CheckScreen, ListsWhatCheckFindsOpensWhereItIsMendedAndRepairsTheCodes) {
    DemoWindow w;
    College& m = *w.model;
    Session& session = w.session;
    ASSERT_NE(w.window->menuFor("Правка"), nullptr);
    QAction* item = nullptr;
    for (QAction* a : w.window->menuFor("Правка")->actions())
        if (a->text() == "Проверка расписания") item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+K"));
    item->trigger();
    auto* screen = dynamic_cast<CheckListScreen*>(w.window->ScreenFor(ScreenId::kCheck));
    ASSERT_NE(screen, nullptr);
    DrawnGrid* grid = screen->findings();
    EXPECT_EQ(grid->CellContent(1, 0).text, "Расхождений нет");
    EXPECT_EQ(screen->summary()->text().toStdString(), "Расхождений нет");

    const MadeFindings made = MakeOneFindingOfEachKind(m);
    item->trigger();  // shown again, it looks again
    const std::vector<std::string> printed = CheckSemester(m);
    ASSERT_EQ(printed.size(), 4u);
    ASSERT_EQ(grid->rowCount(), 5);
    for (int row = 1; row < grid->rowCount(); ++row) {
        std::string line = grid->CellContent(row, 0).text;
        for (int column = 1; column < grid->columnCount(); ++column) line += "\t" + grid->CellContent(row, column).text;
        EXPECT_EQ(line, printed[row - 1]) << "row " << row;
    }
    EXPECT_EQ(screen->summary()->text().toStdString(), "Найдено расхождений: 4");
    EXPECT_NE(w.window->windowTitle().toStdString().find("Проверка расписания - расхождений: 4"), std::string::npos);
    SaveShot(screen, "check");

    // The teacher in two places: the group composition with the lesson chosen.
    DoubleClickCell(grid, RowOf(session, FindingKind::TeacherTwice), 3);
    EXPECT_EQ(session.sel.screen, ScreenId::kGroupComposition);
    EXPECT_EQ(session.sel.group, made.group);
    const CompositionState& composition = session.Get<CompositionState>();
    EXPECT_EQ(composition.status, kStatusLessonChosen);
    EXPECT_EQ(composition.day, made.day);
    EXPECT_EQ(composition.lesson, made.lesson);

    // A bare code: the teacher's week.
    item->trigger();
    DoubleClickCell(grid, RowOf(session, FindingKind::CodeWithoutLesson), 0);
    EXPECT_EQ(session.sel.department, made.teacher.department);
    EXPECT_EQ(session.sel.teacher, made.teacher.teacher);
    EXPECT_EQ(session.sel.screen, ScreenId::kTeacherComposition);

    // "Исправить коды": both codes put right in the week file; the two places stay.
    item->trigger();
    Click(screen->repairButton());
    const Teacher& t = m.departments[made.teacher.department].teachers[made.teacher.teacher];
    const std::vector<std::string> zan = ReadLines(OccupancyFilePath(m, t));
    EXPECT_EQ(zan.at(made.day)[made.lesson - 1], '3');
    EXPECT_EQ(zan.at(made.freeDay)[made.freeLesson - 1], '0');
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_NE(RowOf(session, FindingKind::TeacherTwice), 0);
    EXPECT_NE(RowOf(session, FindingKind::RoomTwice), 0);
    EXPECT_EQ(screen->summary()->text().toStdString(), "Найдено расхождений: 2");
    EXPECT_EQ(CheckSemester(m).size(), 2u);
}

}  // namespace
