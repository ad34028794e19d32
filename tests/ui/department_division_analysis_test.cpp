// The department view, the subgroup matrix, the division screen and the analysis
// screens on the demo college, reached by their keys, menus and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "college/current.h"
#include "printing/reports.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/analysis.h"
#include "views/department_view.h"
#include "views/division_screen.h"
#include "views/ui/analysis_screen.h"
#include "views/ui/department_screen.h"
#include "views/ui/division_screen.h"

namespace {

TEST(DepartmentScreen, F2ShowsTheListAndItsButtonsLeadOn) {
    DemoWindow demo;
    MainWindow& w = *demo.window;
    // F2 sent to the main window must select the department screen.
    QTest::keyClick(&w, Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_EQ(demo.session.sel.screen, ScreenId::kDepartment);
    auto* screen = dynamic_cast<DepartmentScreen*>(w.ScreenFor(ScreenId::kDepartment));
    ASSERT_NE(screen, nullptr);
    const Department& dep = CurrentDepartment(*demo.model, demo.session);
    EXPECT_EQ(screen->title()->text().toStdString(), dep.title);
    // The list has one row more than teachers.size(): row 0 holds the headings (column 5 of it
    // reads "Нагрузка" in the workload sub-view) and row 1 shows teachers[1].
    EXPECT_EQ(screen->list()->rowCount(), dep.teachers.size() + 1);
    EXPECT_EQ(screen->list()->CellContent(1, 1).text, dep.teachers[1].displayName);
    SaveShot(&w, "department-now");

    Click(screen->subViewCaption(kSubViewWorkload));
    EXPECT_EQ(screen->list()->CellContent(0, 5).text, "Нагрузка");
    SaveShot(&w, "department-workload");
    Click(screen->subViewCaption(kSubViewPhones));
    // After the phones sub-view, clicking the title makes the name column show surname and
    // name-and-patronymic instead of the display name.
    Click(screen->title());
    EXPECT_EQ(screen->list()->CellContent(1, 1).text, dep.teachers[1].surname + " " + dep.teachers[1].nameAndPatronymic);
    SaveShot(&w, "department-phones");

    // The report's table mode goes to the report when its button is clicked.
    Click(screen->disciplinesCaption());
    // The disciplines caption's click switches it to the table mode, whose text is checked here;
    // the report button then records mode 2 in ReportSettings.
    EXPECT_EQ(screen->disciplinesCaption()->text().toStdString(), "Дисциплины/Группы/Часы");
    Click(screen->button("Word - Дисциплины кафедры"));
    EXPECT_EQ(demo.session.Get<ReportSettings>().disciplinesMode, 2);
    // The tariff button is enabled exactly when a report named "tarifprep" is found.
    EXPECT_EQ(screen->button("Word - Тарификация преподавателя")->isEnabled(), FindReport("tarifprep") != nullptr);

    // Another department by its caption; the row's double click on the name opens the week.
    Click(screen->departmentCaption(2));
    EXPECT_EQ(demo.session.sel.department, 2);
    // Row 2, column 1 is the name cell of teacher 2, so the week opened must be that teacher's.
    DoubleClickCell(screen->list(), 2, 1);
    QApplication::processEvents();
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kWeekTeacher);
    EXPECT_EQ(demo.session.sel.teacher, 2);

    // The matrix of a department whose teachers share a group by subgroups.
    for (const GroupExtract& e : demo.model->extracts)
        for (const ExtractLine& line : e.lines)
            if (line.teacherSub1 != "-" && line.teacherSub2 != "-")
                demo.session.sel.department = FindTeacher(*demo.model, line.teacherSub1).department;
    // Shown again so the screen refills for the department just chosen.
    w.ShowScreen(ScreenId::kDepartment);
    Click(screen->button("Деление по подгруппам"));
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kDepartmentPairs);
    auto* matrix = dynamic_cast<SubgroupMatrixScreen*>(w.ScreenFor(ScreenId::kDepartmentPairs));
    Click(matrix->title());
    // Clicking the matrix title sets the matrix colouring to 1.
    EXPECT_EQ(demo.session.Get<DepartmentViewState>().matrixColouring, 1);
    SaveShot(&w, "subgroup-matrix");

    w.ShowScreen(ScreenId::kDepartment);
    Click(screen->button("Анализ расписания преподавателя"));
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kAnalysisTeacher);
    // The caption ends with the display name of the current teacher.
    EXPECT_EQ(w.windowTitle().toStdString(),
              "Анализ занятости преподавателя на уроках : " + CurrentTeacher(*demo.model, demo.session).displayName);
    SaveShot(&w, "analysis-teacher");
}

TEST(DivisionScreen, F10ShowsTheDivisionAndItsSwitches) {
    DemoWindow demo;
    MainWindow& w = *demo.window;
    QTest::keyClick(&w, Qt::Key_F10);
    QApplication::processEvents();
    ASSERT_EQ(demo.session.sel.screen, ScreenId::kDivision);
    auto* screen = dynamic_cast<DivisionScreen*>(w.ScreenFor(ScreenId::kDivision));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title()->text().toStdString(), demo.model->divisions[1].name);
    // The surname field stays hidden until the teacher search is clicked, and then reads the
    // current teacher's surname after a space.
    EXPECT_FALSE(screen->surname()->isVisible());
    Click(screen->teacherSearch());
    EXPECT_EQ(screen->surname()->text().toStdString(), " " + CurrentTeacher(*demo.model, demo.session).surname);
    // Mode 3 is the one that shows the edit labels.
    Click(screen->modeLabel(3));
    EXPECT_TRUE(screen->editLabel(1)->isVisible());
    Click(screen->displaySwitch(kShowTutor));
    SaveShot(&w, "division");

    Click(screen->divisionCaption(2));
    EXPECT_EQ(screen->title()->text().toStdString(), demo.model->divisions[2].name);
    // A group cell in "Неделя" mode opens the group composition of that group.
    Click(screen->modeLabel(1));
    // At x 40 and 30 pixels past three cell heights down, the click lands on a group cell of the
    // "Неделя" grid.
    Click(screen->grid(), QPoint(40, 3 * kDivisionCellHeight + 30));
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kGroupComposition);
}

TEST(AnalysisScreen, EveryModeFromTheMenu) {
    DemoWindow demo;
    MainWindow& w = *demo.window;
    // Each analysis mode paired with the picture name saved for it.
    const std::pair<ScreenId, const char*> modes[] = {
        {ScreenId::kAnalysisTeachers, "analysis-teachers"}, {ScreenId::kAnalysisRooms, "analysis-rooms"},
        {ScreenId::kAnalysisRoom, "analysis-room"}, {ScreenId::kAnalysisGroup, "analysis-group"}};
    for (auto [id, shot] : modes) {
        QAction* item = w.actionForScreen(id);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        QApplication::processEvents();
        ASSERT_EQ(demo.session.sel.screen, id);
        auto* screen = dynamic_cast<AnalysisScreen*>(w.ScreenFor(id));
        EXPECT_EQ(screen->title()->text().toStdString(), AnalysisTitle(*demo.model, demo.session, id));
        // The switch button shows exactly when AnalysisSwitchCaption gives that mode a non-empty
        // caption.
        EXPECT_EQ(screen->switchButton()->isVisible(), !AnalysisSwitchCaption(id).empty());
        SaveShot(&w, shot);
    }
    // The first room-set command opens the room-set analysis, whose day captions set sel.day and
    // whose caption names room set 1.
    QAction* set = w.actionFor(MenuCommand::RoomSet1);
    ASSERT_TRUE(set->isEnabled());
    set->trigger();
    QApplication::processEvents();
    ASSERT_EQ(demo.session.sel.screen, ScreenId::kAnalysisRoomSet);
    auto* screen = dynamic_cast<AnalysisScreen*>(w.ScreenFor(ScreenId::kAnalysisRoomSet));
    Click(screen->dayCaption(3));
    EXPECT_EQ(demo.session.sel.day, 3);
    EXPECT_NE(w.windowTitle().toStdString().find(demo.model->roomSets[1].name), std::string::npos);
    SaveShot(&w, "analysis-room-set");
}

}  // namespace
