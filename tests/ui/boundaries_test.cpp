// Boundaries met through the window: the minutes where the running-lesson text
// changes, every edit label of the division screen, and the presence column whose
// double click writes the absence file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "absences/absent_groups.h"
#include "base/files.h"
#include "store/departments.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/division_screen.h"
#include "views/now_view.h"
#include "views/ui/department_screen.h"
#include "views/ui/division_screen.h"
#include "views/ui/now_screen.h"
#include "views/ui/extract_view_screen.h"
#include "composition/composition.h"

namespace {

// The demo's weekday bells: lesson 1 8.30-9.15, a break of 10, lesson 2 9.25-10.10,
// a break of 20, lesson 3 10.30-11.15.
TEST(Boundaries, RunningLessonTextChangesAtItsMinutes) {
    DemoWindow demo;
    struct Case {
        int hour, minute;
        std::string caption;  // of the now screen
        std::string clock;    // the clock picture's first line
    } cases[] = {
        {9, 24, "Уроки : Вторник", "Перемена между 1 и 2 уроками"},
        {9, 25, "Уроки : Вторник : Сейчас идёт 2 урок", ""},  // 45 minutes left
        {9, 29, "Уроки : Вторник : Сейчас идёт 2 урок", ""},  // 41
        {9, 30, "Уроки : Вторник : Сейчас идёт 2 урок", "Начался 2 урок"},
        {9, 31, "Уроки : Вторник : Сейчас идёт 2 урок", "Сейчас идёт 2 урок"},
        {10, 9, "Уроки : Вторник : Сейчас идёт 2 урок", "Сейчас идёт 2 урок"},
        {10, 10, "Уроки : Вторник : Сейчас идёт 2 урок", "Закончился 2 урок"},
        {10, 11, "Уроки : Вторник", "Перемена между 2 и 3 уроками"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + "." + std::to_string(c.minute));
        demo.clock.Set(DateTime{2024, 9, 3, 2, c.hour, c.minute, 0});
        demo.window->actionFor(MenuCommand::NowPresent)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(demo.window->windowTitle().toStdString(), c.caption);
        std::string first;
        const ScreenView view = NowScreenView(*demo.model, demo.session);
        for (const PictureText& t : view.pictures)
            if (t.x == 10 && t.y == 40) first = t.text;
        EXPECT_EQ(first, c.clock);
    }
}

TEST(Boundaries, EveryEditLabelOfTheDivisionScreen) {
    DemoWindow demo;
    demo.window->ShowScreen(ScreenId::kDivision);
    auto* screen = dynamic_cast<DivisionScreen*>(demo.window->ScreenFor(ScreenId::kDivision));
    ASSERT_NE(screen, nullptr);
    DivisionScreenState& st = demo.session.Get<DivisionScreenState>();
    Click(screen->modeLabel(3));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(screen->editLabel(i)->isVisible()) << i;
    struct Case {
        int label;
        int DivisionScreenState::*display;  // the switch the label turns on, none for "Бюдж/Дог"
    } cases[] = {{1, &DivisionScreenState::showTutor},
                 {2, &DivisionScreenState::showStudents},
                 {3, &DivisionScreenState::showBase},
                 {4, &DivisionScreenState::showCode},
                 {5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kEditFieldCaptions[c.label]);
        EXPECT_EQ(screen->editLabel(c.label)->text().toStdString(), kEditFieldCaptions[c.label]);
        // Every display switch off first.
        for (int k = kShowTutor; k <= kShowNow; ++k)
            if (screen->displaySwitch(k)->font().bold()) Click(screen->displaySwitch(k));
        const DivisionScreenState before = st;
        Click(screen->editLabel(c.label));
        EXPECT_EQ(st.editField, c.label);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(screen->editLabel(k)->styleSheet().contains("#ff0000", Qt::CaseInsensitive), k == c.label) << k;
        for (int DivisionScreenState::*s : {&DivisionScreenState::showTutor, &DivisionScreenState::showStudents,
                                            &DivisionScreenState::showBase, &DivisionScreenState::showCode,
                                            &DivisionScreenState::showNow})
            EXPECT_EQ(st.*s, s == c.display ? 1 : before.*s);
    }
    // "Неделя" hides the edit labels and keeps the field.
    Click(screen->modeLabel(1));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(screen->editLabel(i)->isVisible()) << i;
    EXPECT_EQ(st.editField, 5);
}

TEST(Boundaries, PresenceDoubleClickWritesTheAbsenceFileAtOnce) {
    DemoWindow demo;
    College& m = *demo.model;
    MarkEverybodyPresent(m);
    demo.window->ShowScreen(ScreenId::kDepartment);
    auto* screen = dynamic_cast<DepartmentScreen*>(demo.window->ScreenFor(ScreenId::kDepartment));
    ASSERT_NE(screen, nullptr);
    Click(screen->departmentCaption(2));
    const std::string file = AbsenceFilePath(m, 2);
    const std::string before = ReadFileBytes(file);
    struct Case {
        int row;
        int presence;  // of that teacher after the double click
        std::string label;
    } cases[] = {{3, 2, "Отсутствует - 1"}, {1, 2, "Отсутствует - 2"}, {3, 1, "Отсутствует - 1"}, {1, 1, "Отсутствующих нет"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        DoubleClickCell(screen->list(), c.row, 2);
        QApplication::processEvents();
        EXPECT_EQ(demo.session.sel.screen, ScreenId::kDepartment);
        EXPECT_EQ(demo.session.sel.teacher, c.row);
        EXPECT_EQ(m.departments[2].teachers[c.row].presence, c.presence);
        EXPECT_EQ(screen->absenceLabel()->text().toStdString(), c.label);
        EXPECT_EQ(screen->list()->CellContent(c.row, 2).background == 0xFF0000u, c.presence == 2);
        // What a new start reads back.
        auto again = std::make_unique<College>();
        again->config = m.config;
        again->departments = m.departments;
        for (Teacher& t : again->departments[2].teachers) t.presence = 0;
        RebuildAbsences(*again);
        EXPECT_EQ(again->departments[2].teachers[c.row].presence, c.presence);
    }
    EXPECT_EQ(ReadFileBytes(file), before);  // everybody present again: the file as it was
}

// A discipline twice in one extract: the remaining-hours cell of each row opens the
// composition with that row's own line, whose remainder the composition shows.
TEST(Boundaries, ExtractViewRowOfADisciplineThatStandsTwice) {
    DemoWindow demo;
    College& m = *demo.model;
    demo.session.sel.group = 1;
    GroupExtract& e = m.extracts[1];
    ASSERT_GE(e.lines.size(), 2);
    ExtractLine twice = e.lines[1];
    twice.hoursGroup += 5;  // more than the first line: a remainder of its own
    e.lines.push_back(twice);
    const int last = e.lines.size();
    demo.window->ShowScreen(ScreenId::kExtract);
    auto* view = dynamic_cast<ExtractViewScreen*>(demo.window->ScreenFor(ScreenId::kExtract));
    ASSERT_NE(view, nullptr);
    for (int row : {last, 1}) {
        SCOPED_TRACE(row);
        demo.window->ShowScreen(ScreenId::kExtract);
        ClickCell(view->extractGrid(), row, 10);
        QApplication::processEvents();
        EXPECT_EQ(demo.session.sel.screen, ScreenId::kGroupComposition);
        EXPECT_EQ(demo.session.Get<CompositionState>().line, row);
        EXPECT_EQ(demo.session.Get<CompositionState>().status, kStatusLineInfo);
    }
}

}  // namespace
