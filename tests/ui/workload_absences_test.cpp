// The tarification screen (F8) and the substitution screen, driven as the operator does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "absences/absent_groups.h"
#include "absences/substitution.h"
#include "absences/ui/substitution_screen.h"
#include "college/current.h"
#include "workload/tarification.h"
#include "workload/ui/tarification_screen.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

// The first teacher with a budget line that still has hours to place.
bool ChooseTeacherWithRemainder(const College& m, Session& session) {
    // Builds each teacher's workload by surname, departments and teachers counted from 1. The
    // first teacher whose first budget line gives a non-empty RemainingText is selected; later
    // lines are not looked at.
    for (int d = 1; d <= m.departments.size(); ++d)
        for (int t = 1; t <= m.departments[d].teachers.size(); ++t) {
            const TeacherWorkload w = BuildWorkload(m, m.departments[d].teachers[t].surname);
            if (!w.budgetLines.empty() && !RemainingText(w.budgetLines[1]).empty()) {
                session.sel.department = d;
                session.sel.teacher = t;
                return true;
            }
        }
    return false;
}

TEST(TarificationScreen, F8ShowsTheTeacherAndLeadsToTheComposition) {
    DemoWindow demo({.separator = ','});
    College& m = *demo.model;
    ASSERT_TRUE(ChooseTeacherWithRemainder(m, demo.session));
    // F8 goes to the window itself after the teacher is chosen, since the tarification screen
    // shows the selected teacher.
    QTest::keyClick(demo.window.get(), Qt::Key_F8);
    QApplication::processEvents();
    ASSERT_EQ(demo.session.sel.screen, ScreenId::kTarification);
    auto* screen = dynamic_cast<TarificationScreen*>(demo.window->ScreenFor(ScreenId::kTarification));
    ASSERT_NE(screen, nullptr);
    const Teacher& teacher = CurrentTeacher(m, demo.session);
    EXPECT_EQ(demo.window->windowTitle().toStdString().rfind("Тарификация преподавателя - " + teacher.surname, 0), 0u);
    const TeacherWorkload w = BuildWorkload(m, teacher.surname);
    // The header must begin with the full name, " : ", the budget total and " + ".
    EXPECT_EQ(screen->header()->text().toStdString().rfind(teacher.surname + " " + teacher.nameAndPatronymic + " : " +
                                                               std::to_string(w.budgetTotal) + " + ", 0),
              0u);
    EXPECT_EQ(screen->grid(kBudgetGrid)->CellContent(1, 1).text, w.budgetLines[1].group);
    SaveShot(demo.window.get(), "tarification");

    // The practice prompts from the header: the user's separator, the file written at once.
    demo.dialogs.Answer("2,5").Answer("");
    Click(screen->header());
    EXPECT_DOUBLE_EQ(teacher.practiceHoursBudget, 2.5);
    EXPECT_NE(screen->header()->text().toStdString().find(" + 2,50 бюд.педпр. + 0,00 дог.педпр."), std::string::npos);
    EXPECT_NE(screen->notes(kBudgetGrid)->text().toStdString().find(" Педпрактика - 2,5"), std::string::npos);

    // A double click opens the extract view of the row's group.
    demo.session.sel.group = 0;
    DoubleClickCell(screen->grid(kBudgetGrid), 1, 1);
    QApplication::processEvents();
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kExtract);
    EXPECT_EQ(m.groups[demo.session.sel.group].number, w.budgetLines[1].group);
    QTest::keyClick(demo.window.get(), Qt::Key_F8);
    QApplication::processEvents();
    ASSERT_EQ(demo.session.sel.screen, ScreenId::kTarification);

    // "Остаток": the group composition with the line chosen.
    ClickCell(screen->grid(kBudgetGrid), 1, kRemainingColumn);
    QApplication::processEvents();
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kGroupComposition);
    EXPECT_EQ(m.groups[demo.session.sel.group].number, w.budgetLines[1].group);
    const CompositionState& st = demo.session.Get<CompositionState>();
    EXPECT_EQ(st.shownStatus, kStatusLineInfo);
    EXPECT_EQ(m.extracts[demo.session.sel.group].lines[st.line].discipline, w.budgetLines[1].discipline);
}

// Marked absent through the companion's operation, two teachers open "Замещение";
// its group mode lists the groups they teach.
TEST(SubstitutionScreen, OpensOnlyWithAbsentTeachersAndListsTheirGroups) {
    DemoWindow demo;
    College& m = *demo.model;
    // With everybody present, the substitution item does not open its screen and the main menu
    // stays current.
    MarkEverybodyPresent(m);
    QAction* item = demo.window->actionForScreen(ScreenId::kSubstitution);
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kMainMenu);

    // Two teachers with lessons, as `presence SURNAME absent` marks them.
    std::vector<TeacherPosition> chosen;
    // Scans each group's timetable over days 1 to 6 and lessons 1 to 14 for the teacher of the
    // group entry. A teacher that FindTeacher finds and that differs from the first chosen one is
    // added, until two are held.
    for (int g = 1; g <= m.groups.size() && chosen.size() < 2; ++g)
        for (int d = 1; d <= 6 && chosen.size() < 2; ++d)
            for (int l = 1; l <= 14 && chosen.size() < 2; ++l) {
                const std::string& t = m.timetables[g].at(d, l).group.teacher;
                const TeacherPosition p = FindTeacher(m, t);
                if (p && (chosen.empty() || chosen[0].department != p.department || chosen[0].teacher != p.teacher))
                    chosen.push_back(p);
            }
    ASSERT_EQ(chosen.size(), 2u);
    // SetPresence with false marks a teacher absent, and it must succeed for both.
    for (const TeacherPosition& p : chosen) ASSERT_TRUE(SetPresence(m, p.department, p.teacher, false));

    item->trigger();
    QApplication::processEvents();
    ASSERT_EQ(demo.session.sel.screen, ScreenId::kSubstitution);
    EXPECT_EQ(demo.window->windowTitle().toStdString(), "Замещение отсутствующих преподавателей - 2");
    auto* screen = dynamic_cast<SubstitutionScreen*>(demo.window->ScreenFor(ScreenId::kSubstitution));
    ASSERT_NE(screen, nullptr);
    // One header row plus one row for each of the two absent teachers.
    EXPECT_EQ(screen->table()->rowCount(), 3);

    Click(screen->modeCaption(3));  // "Группы"
    QApplication::processEvents();
    EXPECT_EQ(demo.session.Get<SubstitutionState>().mode, kAbsentGroups);
    ASSERT_GT(m.absentTeacherGroups.size(), 0);
    // One header row plus one row for each absent group. Row r shows, in column 0, the number of
    // group absentTeacherGroups[r].
    EXPECT_EQ(screen->table()->rowCount(), m.absentTeacherGroups.size() + 1);
    for (int r = 1; r <= m.absentTeacherGroups.size(); ++r)
        EXPECT_EQ(screen->table()->CellContent(r, 0).text, m.groups[m.absentTeacherGroups[r]].number);
    // The chosen mode caption turns red and the first one blue.
    EXPECT_EQ(screen->modeCaption(3)->styleSheet().toStdString(), "color: #ff0000;");
    EXPECT_EQ(screen->modeCaption(1)->styleSheet().toStdString(), "color: #0000ff;");
    EXPECT_TRUE(screen->title()->text().endsWith(" - Группы, в которых отсутствуют преподаватели"));
    SaveShot(demo.window.get(), "substitution_groups");

    // "Зам.Гр." on the first group: its teachers.
    ClickCell(screen->table(), 1, 0);
    Click(screen->modeCaption(4));
    EXPECT_EQ(demo.session.Get<SubstitutionState>().mode, kByGroup);
    EXPECT_EQ(demo.session.Get<SubstitutionState>().group, m.absentTeacherGroups[1]);
    EXPECT_TRUE(screen->info()->isVisible());
    ClickCell(screen->table(), 1, 0);
    EXPECT_FALSE(screen->info()->text().isEmpty());
    SaveShot(demo.window.get(), "substitution_group");

    // Back to the absent teachers; "Зам.Каф." searches the selected teacher's department.
    Click(screen->modeCaption(1));
    ClickCell(screen->table(), 2, 0);
    Click(screen->modeCaption(2));
    EXPECT_EQ(demo.session.Get<SubstitutionState>().mode, kByDepartment);
    EXPECT_EQ(demo.session.Get<SubstitutionState>().absentRow, 2);
    EXPECT_TRUE(screen->title()->text().toStdString().find(m.absentTeachers[2].displayName +
                                                           " (поиск заместителей по кафедре)") != std::string::npos);
    EXPECT_EQ(screen->table()->rowCount(), 25);
    SaveShot(demo.window.get(), "substitution_department");
}

}  // namespace
