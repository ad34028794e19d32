// Where the buttons, captions, pickers, list rows and double clicks of the
// department, analysis, now, substitution, division, extract, print and orders
// screens lead: the screen shown and what it was opened with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "absences/absent_groups.h"
#include "absences/substitution.h"
#include "absences/ui/substitution_screen.h"
#include "college/current.h"
#include "composition/composition.h"
#include "printing/print_menu.h"
#include "printing/ui/print_screens.h"
#include "shell/menu_table.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/now_view.h"
#include "views/ui/analysis_screen.h"
#include "views/ui/department_screen.h"
#include "views/ui/division_screen.h"
#include "views/ui/extract_view_screen.h"
#include "views/ui/now_screen.h"
#include "workload/orders.h"
#include "workload/ui/orders_screen.h"

namespace {

// Returns the first push button with exactly that text that would be visible when the screen is
// shown. Hidden buttons with the same text are skipped, and nullptr means none matched.
QPushButton* ButtonOf(QWidget* screen, const QString& text) {
    for (QPushButton* b : screen->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisibleTo(screen)) return b;
    return nullptr;
}

// The fixture is both the gtest fixture and the demo window, so each route lambda reaches window,
// session, model and dialogs through the fixture passed to it.
struct ScreenRoutes : ::testing::Test, DemoWindow {
    template <class T>
    T* Show(ScreenId id) {
        window->ShowScreen(id);
        QApplication::processEvents();
        return dynamic_cast<T*>(window->ScreenFor(id));
    }
    // Opens the department screen and clicks the caption of department 2. A nonzero row then has
    // its column 1 clicked, which selects that teacher; row 0 leaves the list untouched.
    DepartmentScreen* Department(int row) {
        auto* screen = Show<DepartmentScreen>(ScreenId::kDepartment);
        Click(screen->departmentCaption(2));
        if (row) ClickCell(screen->list(), row, 1);
        return screen;
    }
    // An ASSERT inside this void helper only returns from the helper; the route goes on and fails
    // at its own checks.
    void Press(QWidget* screen, const char* text) {
        QPushButton* b = ButtonOf(screen, text);
        ASSERT_NE(b, nullptr) << text;
        Click(b);
        QApplication::processEvents();
    }
    // The menu bar's item of that submenu and text, triggered.
    void Menu(const std::string& submenu, const std::string& text) {
        // Takes the first menu bar item with exactly that text whose path ends with the given
        // submenu. The caller gives only the end of the path, so "Приказы" matches any path ending
        // in it.
        for (const MenuItem& item : MenuBarItems()) {
            const std::string path = item.path;
            // The size test comes first: with a path shorter than the submenu, the unsigned start
            // position would wrap and compare would throw.
            if (item.text != text || path.size() < submenu.size() ||
                path.compare(path.size() - submenu.size(), submenu.size(), submenu) != 0)
                continue;
            QAction* action = window->actionFor(item.command);
            ASSERT_NE(action, nullptr) << text;
            action->trigger();
            QApplication::processEvents();
            return;
        }
        // Reached only when no item matched both text and submenu.
        FAIL() << "no item " << submenu << " | " << text;
    }
    // Opens the print menu through its menu action and returns that screen, or null if it is not a
    // PrintMenuScreen.
    PrintMenuScreen* PrintMenu() {
        window->actionForScreen(ScreenId::kPrintMenu)->trigger();
        return dynamic_cast<PrintMenuScreen*>(window->ScreenFor(ScreenId::kPrintMenu));
    }
    // Two teachers of different departments with lessons marked absent.
    void TwoAbsent() {
        // Everyone is marked present first, so exactly the two chosen teachers are absent.
        MarkEverybodyPresent(*model);
        std::vector<TeacherPosition> chosen;
        // Groups, days 1 to 6 and lessons 1 to 14 are scanned in order. The first teacher found is
        // taken, then the first found teacher of another department, and every loop stops at two.
        for (int g = 1; g <= model->groups.size() && chosen.size() < 2; ++g)
            for (int d = 1; d <= 6 && chosen.size() < 2; ++d)
                for (int l = 1; l <= 14 && chosen.size() < 2; ++l) {
                    const TeacherPosition p = FindTeacher(*model, model->timetables[g].at(d, l).group.teacher);
                    // A false position means the cell's teacher is not among the departments, and
                    // that cell is skipped.
                    if (p && (chosen.empty() || chosen[0].department != p.department)) chosen.push_back(p);
                }
        ASSERT_EQ(chosen.size(), 2u);
        // Each chosen teacher is marked absent, and the assert requires each mark to succeed.
        for (const TeacherPosition& p : chosen) ASSERT_TRUE(SetPresence(*model, p.department, p.teacher, false));
    }
    // The first line of the current group's extract of the given shape: a group
    // line (split false) or a split line with two real teachers.
    int LineOf(bool split) {
        // Scans the current group's extract lines from 1 and returns the first index of the asked
        // shape. It returns 0 when none matches, and the split routes use that to step to another
        // group.
        const GroupExtract& e = model->extracts[session.sel.group];
        for (int i = 1; i <= e.lines.size(); ++i) {
            const ExtractLine& x = e.lines[i];
            if (!split && x.hoursGroup > 0 && FindTeacher(*model, x.teacherGroup)) return i;
            // Both subgroup hours must be positive, both teachers found and different, so the
            // column clicked decides which teacher the tarification opens for.
            if (split && x.hoursSub1 > 0 && x.hoursSub2 > 0 && FindTeacher(*model, x.teacherSub1) &&
                FindTeacher(*model, x.teacherSub2) && x.teacherSub1 != x.teacherSub2)
                return i;
        }
        return 0;
    }
    // The surname of the teacher the session currently selects.
    std::string TeacherSurname() { return CurrentTeacher(*model, session).surname; }
};

// A row: what the operator does; the screen it must end on; a value the route
// must have set, read from the session or model, and what it must be.
struct Route {
    // Labels the row in SCOPED_TRACE, so a failure names the route.
    const char* trigger;
    std::function<void(ScreenRoutes&)> click;
    ScreenId screen;
    // When got is empty only the screen is checked; when set, both are evaluated after the click
    // and compared as strings.
    std::function<std::string(ScreenRoutes&)> got, expected;
};

// Turns numbers into strings, so got and expected of every row compare as strings.
std::string N(int n) { return std::to_string(n); }

TEST_F(ScreenRoutes, EveryTriggerOpensItsScreenWithItsSelection) {
    // Renders the selection as department/teacher; department 2 and teacher 3 give "2/3".
    auto teacher = [](ScreenRoutes& t) { return N(t.session.sel.department) + "/" + N(t.session.sel.teacher); };
    auto group = [](ScreenRoutes& t) { return t.model->groups[t.session.sel.group].number; };
    // A reference into the session's print sheet state, read after each print route. For Преп-5,
    // "15" is mainSheet 1 followed by teacherSheet 5.
    auto sheets = [](ScreenRoutes& t) -> PrintSheetsState& { return t.session.Get<PrintSheetsState>(); };
    const Route routes[] = {
        // The department view.
        {"department: double click on the number", [](ScreenRoutes& t) { DoubleClickCell(t.Department(0)->list(), 3, 0); },
         ScreenId::kTarification, teacher, [](ScreenRoutes&) { return std::string("2/3"); }},
        {"department: double click on the name", [](ScreenRoutes& t) { DoubleClickCell(t.Department(0)->list(), 4, 1); },
         ScreenId::kWeekTeacher, teacher, [](ScreenRoutes&) { return std::string("2/4"); }},
        {"department: Тарификация преподавателя - F8",
         [](ScreenRoutes& t) { t.Press(t.Department(2), "Тарификация преподавателя - F8"); }, ScreenId::kTarification,
         teacher, [](ScreenRoutes&) { return std::string("2/2"); }},
        {"department: Недельное расписание преподавателя",
         [](ScreenRoutes& t) { t.Press(t.Department(5), "Недельное расписание преподавателя"); }, ScreenId::kWeekTeacher,
         teacher, [](ScreenRoutes&) { return std::string("2/5"); }},
        {"department: Составление расписания - F3",
         [](ScreenRoutes& t) { t.Press(t.Department(3), "Составление расписания - F3"); }, ScreenId::kTeacherComposition,
         teacher, [](ScreenRoutes&) { return std::string("2/3"); }},
        {"department: Анализ расписания преподавателя",
         [](ScreenRoutes& t) { t.Press(t.Department(4), "Анализ расписания преподавателя"); }, ScreenId::kAnalysisTeacher,
         [](ScreenRoutes& t) { return t.window->windowTitle().toStdString(); },
         [](ScreenRoutes& t) {
             // The expected title ends with teacher 4 of department 2, the row that Department(4)
             // clicked.
             return "Анализ занятости преподавателя на уроках : " + t.model->departments[2].teachers[4].displayName;
         }},
        {"department: Деление по подгруппам",
         [](ScreenRoutes& t) { t.Press(t.Department(0), "Деление по подгруппам"); }, ScreenId::kDepartmentPairs,
         [](ScreenRoutes& t) {
             // Reads the caption of the matrix screen, which must show the title of department 2.
             return dynamic_cast<SubgroupMatrixScreen*>(t.window->ScreenFor(ScreenId::kDepartmentPairs))
                 ->title()->text().toStdString();
         },
         [](ScreenRoutes& t) { return t.model->departments[2].title; }},
        {"subgroup matrix: Кафедры",
         [](ScreenRoutes& t) {
             t.Press(t.Department(0), "Деление по подгруппам");
             // "Кафедры" leads back to the department screen, still on department 2.
             t.Press(t.window->ScreenFor(ScreenId::kDepartmentPairs), "Кафедры");
         },
         ScreenId::kDepartment, [](ScreenRoutes& t) { return N(t.session.sel.department); },
         [](ScreenRoutes&) { return std::string("2"); }},
        {"department: absence cell of the third department",
         [](ScreenRoutes& t) {
             t.TwoAbsent();
             // The absence cell of department 3 selects that department without leaving the
             // department screen.
             Click(t.Department(0)->absenceCell(3));
         },
         ScreenId::kDepartment, [](ScreenRoutes& t) { return N(t.session.sel.department); },
         [](ScreenRoutes&) { return std::string("3"); }},
        // The substitution screen.
        {"substitution: the title",
         [](ScreenRoutes& t) {
             t.TwoAbsent();
             // Department 1 is set before the screen is shown, so the title click leads to
             // department 1 rather than the loop's 2.
             t.session.sel.department = 1;
             Click(t.Show<SubstitutionScreen>(ScreenId::kSubstitution)->title());
         },
         ScreenId::kDepartment, [](ScreenRoutes& t) { return N(t.session.sel.department); },
         [](ScreenRoutes&) { return std::string("1"); }},
        {"substitution: double click on the second absent teacher",
         [](ScreenRoutes& t) {
             t.TwoAbsent();
             // Row 2 of the table is the second absent teacher; absentTeachers is indexed from 1
             // the same way.
             DoubleClickCell(t.Show<SubstitutionScreen>(ScreenId::kSubstitution)->table(), 2, 0);
         },
         ScreenId::kWeekTeacher, [](ScreenRoutes& t) { return t.TeacherSurname(); },
         [](ScreenRoutes& t) { return t.model->absentTeachers[2].surname; }},
        {"substitution: double click on a group with an absent teacher",
         [](ScreenRoutes& t) {
             t.TwoAbsent();
             auto* s = t.Show<SubstitutionScreen>(ScreenId::kSubstitution);
             // Mode 3 lists the groups with an absent teacher. The last row is double-clicked, and
             // its index is the list's size, so the expected group is the list's last entry.
             Click(s->modeCaption(3));
             DoubleClickCell(s->table(), t.model->absentTeacherGroups.size(), 0);
         },
         ScreenId::kWeekGroup, group,
         [](ScreenRoutes& t) { return t.model->groups[t.model->absentTeacherGroups[t.model->absentTeacherGroups.size()]].number; }},
        {"substitution: a double click in the search by department leads nowhere",
         [](ScreenRoutes& t) {
             t.TwoAbsent();
             auto* s = t.Show<SubstitutionScreen>(ScreenId::kSubstitution);
             // In mode 2, by department, the double click must leave both the screen and the mode
             // as they were.
             Click(s->modeCaption(2));
             DoubleClickCell(s->table(), 1, 0);
         },
         ScreenId::kSubstitution, [](ScreenRoutes& t) { return N(t.session.Get<SubstitutionState>().mode); },
         [](ScreenRoutes&) { return N(kByDepartment); }},
        {"substitution: day caption ЧТ",
         [](ScreenRoutes& t) {
             t.TwoAbsent();
             // Caption 4 is Thursday, so the selected day becomes 4.
             Click(t.Show<SubstitutionScreen>(ScreenId::kSubstitution)->dayCaption(4));
         },
         ScreenId::kSubstitution, [](ScreenRoutes& t) { return N(t.session.sel.day); },
         [](ScreenRoutes&) { return std::string("4"); }},
        // The now screen's pickers.
        {"now: day picker, Thursday",
         [](ScreenRoutes& t) {
             t.window->actionFor(MenuCommand::NowPresent)->trigger();
             // Column 3, counted from 0, is Thursday, so the day becomes 4.
             ClickCell(dynamic_cast<NowScreen*>(t.window->ScreenFor(ScreenId::kNow))->dayPicker(), 0, 3);
         },
         ScreenId::kNow,
         [](ScreenRoutes& t) {
             const std::string title = t.window->windowTitle().toStdString();
             // The title is appended only when it does not start with "Уроки : Четверг"; a right
             // day and title give just "4".
             return N(t.session.sel.day) + (title.rfind("Уроки : Четверг", 0) == 0 ? "" : " " + title);
         },
         [](ScreenRoutes&) { return std::string("4"); }},
        {"now: lesson picker, lesson 7",
         [](ScreenRoutes& t) {
             t.window->actionFor(MenuCommand::NowPresent)->trigger();
             // Column 6, counted from 0, is lesson 7. The day stays at the loop's 2, so the result
             // reads "2/7".
             ClickCell(dynamic_cast<NowScreen*>(t.window->ScreenFor(ScreenId::kNow))->lessonPicker(), 0, 6);
         },
         ScreenId::kNow, [](ScreenRoutes& t) { return N(t.session.sel.day) + "/" + N(t.session.sel.lesson); },
         [](ScreenRoutes&) { return std::string("2/7"); }},
        // The analysis lists.
        {"analysis: a teacher of the list",
         [](ScreenRoutes& t) {
             t.session.sel.department = 2;
             // Department 2 is chosen before the list is shown, so row 3 selects teacher 2/3.
             ClickCell(t.Show<AnalysisScreen>(ScreenId::kAnalysisTeacher)->list(), 3, 0);
         },
         ScreenId::kAnalysisTeacher, teacher, [](ScreenRoutes&) { return std::string("2/3"); }},
        {"analysis: a room of the list",
         [](ScreenRoutes& t) { ClickCell(t.Show<AnalysisScreen>(ScreenId::kAnalysisRoom)->list(), 5, 0); },
         ScreenId::kAnalysisRoom, [](ScreenRoutes& t) { return t.model->rooms[t.session.sel.room].number; },
         [](ScreenRoutes& t) { return t.model->rooms[5].number; }},
        {"analysis: a group of the list",
         [](ScreenRoutes& t) { ClickCell(t.Show<AnalysisScreen>(ScreenId::kAnalysisGroup)->list(), 2, 0); },
         ScreenId::kAnalysisGroup, group, [](ScreenRoutes& t) { return t.model->groups[2].number; }},
        {"analysis: Группа... switch",
         [](ScreenRoutes& t) {
             // The reply, group 6's number, is queued for the prompt that the switch button opens.
             t.dialogs.Answer(t.model->groups[6].number);
             Click(t.Show<AnalysisScreen>(ScreenId::kAnalysisGroup)->switchButton());
         },
         ScreenId::kAnalysisGroup, group, [](ScreenRoutes& t) { return t.model->groups[6].number; }},
        // The division screen.
        {"division: the title",
         [](ScreenRoutes& t) {
             t.session.sel.group = 4;
             // Group 4 is selected first, and the title opens that group's composition.
             Click(t.Show<DivisionScreen>(ScreenId::kDivision)->title());
         },
         ScreenId::kGroupComposition, group, [](ScreenRoutes& t) { return t.model->groups[4].number; }},
        // The extract view's double clicks lead to the teacher's tarification.
        {"extract view: double click on a group line's teacher",
         [](ScreenRoutes& t) {
             t.session.sel.group = 2;
             // Column 3 of the first group line is double-clicked, and the line's teacherGroup is
             // compared with the opened teacher's surname.
             DoubleClickCell(t.Show<ExtractViewScreen>(ScreenId::kExtract)->extractGrid(), t.LineOf(false), 3);
         },
         ScreenId::kTarification, [](ScreenRoutes& t) { return t.TeacherSurname(); },
         [](ScreenRoutes& t) { return t.model->extracts[2].lines[t.LineOf(false)].teacherGroup; }},
        {"extract view: double click on the hours of a split line",
         [](ScreenRoutes& t) {
             // Starting from the last group, the selection steps down to the first group that has
             // a split line.
             t.session.sel.group = t.model->groups.size();
             while (t.LineOf(true) == 0) --t.session.sel.group;
             // Column 2, the hours, opens the first subgroup's teacher; column 4, Monday, opens
             // the second's.
             DoubleClickCell(t.Show<ExtractViewScreen>(ScreenId::kExtract)->extractGrid(), t.LineOf(true), 2);
         },
         ScreenId::kTarification, [](ScreenRoutes& t) { return t.TeacherSurname(); },
         [](ScreenRoutes& t) { return t.model->extracts[t.session.sel.group].lines[t.LineOf(true)].teacherSub1; }},
        {"extract view: double click on Monday of a split line",
         [](ScreenRoutes& t) {
             t.session.sel.group = t.model->groups.size();
             while (t.LineOf(true) == 0) --t.session.sel.group;
             DoubleClickCell(t.Show<ExtractViewScreen>(ScreenId::kExtract)->extractGrid(), t.LineOf(true), 4);
         },
         ScreenId::kTarification, [](ScreenRoutes& t) { return t.TeacherSurname(); },
         [](ScreenRoutes& t) { return t.model->extracts[t.session.sel.group].lines[t.LineOf(true)].teacherSub2; }},
        // The print menu and the "Печать" menu.
        {"print menu: Преп-5", [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Преп-5")); },
         ScreenId::kPrintExtract, [sheets](ScreenRoutes& t) { return N(sheets(t).mainSheet) + N(sheets(t).teacherSheet); },
         [](ScreenRoutes&) { return std::string("15"); }},
        {"print menu: Ауд-4", [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Ауд-4")); }, ScreenId::kPrintRooms,
         [sheets](ScreenRoutes& t) { return N(sheets(t).roomVariant); }, [](ScreenRoutes&) { return std::string("4"); }},
        {"print menu: Расписание кафедры - СР",
         [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Расписание кафедры - СР")); }, ScreenId::kPrintDepartmentDay,
         [sheets](ScreenRoutes& t) { return N(sheets(t).departmentDay); }, [](ScreenRoutes&) { return std::string("3"); }},
        {"print menu: Выписка по группе", [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Выписка по группе")); },
         ScreenId::kPrintExtract, [sheets](ScreenRoutes& t) { return N(sheets(t).mainSheet); },
         [](ScreenRoutes&) { return std::string("0"); }},
        {"print menu: Расписание преподавателя",
         [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Расписание преподавателя")); }, ScreenId::kPrintTeacherWeek,
         nullptr, nullptr},
        {"print menu: Тарификация преподавателя",
         [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Тарификация преподавателя")); }, ScreenId::kPrintTarification,
         nullptr, nullptr},
        {"print menu: Преподаватели группы",
         [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Преподаватели группы")); }, ScreenId::kPrintGroupTeachers,
         nullptr, nullptr},
        {"print menu: Расписание группы", [](ScreenRoutes& t) { Click(t.PrintMenu()->button("Расписание группы")); },
         ScreenId::kPrintGroupWeek, nullptr, nullptr},
        {"print menu: the second specialisation",
         [](ScreenRoutes& t) { ClickCell(t.PrintMenu()->specialisations(), 2, 0); }, ScreenId::kPrintSpecialisation,
         [](ScreenRoutes& t) { return N(t.session.sel.specialisation); }, [](ScreenRoutes&) { return std::string("2"); }},
        {"print menu: the third row of the sheet plan", [](ScreenRoutes& t) { ClickCell(t.PrintMenu()->sheetPlan(), 2, 0); },
         ScreenId::kPrintGroupSheet, [sheets](ScreenRoutes& t) { return N(sheets(t).groupSheetRow); },
         [](ScreenRoutes&) { return std::string("3"); }},
        {"menu: ЧТ, ПТ, СБ - Лист 3",
         [](ScreenRoutes& t) { t.Menu("Основное расписание - ЧТ, ПТ, СБ", "Лист 3"); }, ScreenId::kPrintExtract,
         [sheets](ScreenRoutes& t) { return N(sheets(t).teacherSheet); }, [](ScreenRoutes&) { return std::string("6"); }},
        {"menu: ПН, ВТ, СР - Лист 4",
         [](ScreenRoutes& t) { t.Menu("Основное расписание - ПН, ВТ, СР", "Лист 4"); }, ScreenId::kPrintExtract,
         [sheets](ScreenRoutes& t) { return N(sheets(t).teacherSheet); }, [](ScreenRoutes&) { return std::string("7"); }},
        {"menu: rooms СР, ЧТ - Правый лист",
         [](ScreenRoutes& t) { t.Menu("Занятость аудиторий - СР, ЧТ", "Правый лист"); }, ScreenId::kPrintRooms,
         [sheets](ScreenRoutes& t) { return N(sheets(t).roomVariant); }, [](ScreenRoutes&) { return std::string("4"); }},
        {"menu: rooms ПТ, СБ - Левый лист",
         [](ScreenRoutes& t) { t.Menu("Занятость аудиторий - ПТ, СБ", "Левый лист"); }, ScreenId::kPrintRooms,
         [sheets](ScreenRoutes& t) { return N(sheets(t).roomVariant); }, [](ScreenRoutes&) { return std::string("5"); }},
        {"menu: Расписание групп of the current group",
         [](ScreenRoutes& t) {
             // The group of the last plan row's first column.
             const auto& sheet = t.model->sheets[t.model->sheets.size()];
             // Each column from 1 to 4 whose group is found overwrites the selection, so the
             // highest found column decides; a GroupPosition of 0 means not found.
             for (int k = 1; k <= 4; ++k)
                 if (const int g = GroupPosition(*t.model, sheet.groups[k])) t.session.sel.group = g;
             // The expected sheet row is the count of sheets, that is, the last plan row.
             t.window->actionFor(MenuCommand::GroupSheet)->trigger();
         },
         ScreenId::kPrintGroupSheet, [sheets](ScreenRoutes& t) { return N(sheets(t).groupSheetRow); },
         [](ScreenRoutes& t) { return N(t.model->sheets.size()); }},
        {"department day sheet: ПТ",
         [](ScreenRoutes& t) {
             Click(t.PrintMenu()->button("Расписание кафедры - ПН"));
             // The sheet opened for Monday, day 1, and day button 5 moves it to Friday.
             Click(dynamic_cast<SheetScreen*>(t.window->ScreenFor(ScreenId::kPrintDepartmentDay))->dayButton(5));
         },
         ScreenId::kPrintDepartmentDay, [sheets](ScreenRoutes& t) { return N(sheets(t).departmentDay); },
         [](ScreenRoutes&) { return std::string("5"); }},
        {"department day sheet: the third department of its list",
         [](ScreenRoutes& t) {
             Click(t.PrintMenu()->button("Расписание кафедры - ПН"));
             // Row 2, counted from 0, of the department list is department 3, and the day stays 1,
             // giving "3/1".
             ClickCell(dynamic_cast<SheetScreen*>(t.window->ScreenFor(ScreenId::kPrintDepartmentDay))->departments(), 2, 0);
         },
         ScreenId::kPrintDepartmentDay,
         [sheets](ScreenRoutes& t) { return N(t.session.sel.department) + "/" + N(sheets(t).departmentDay); },
         [](ScreenRoutes&) { return std::string("3/1"); }},
        // The orders screen.
        {"menu: Приказы - Концертмейстеры", [](ScreenRoutes& t) { t.Menu("Приказы", "Концертмейстеры"); },
         ScreenId::kOrders, [](ScreenRoutes& t) { return N(t.session.Get<OrdersState>().list); },
         [](ScreenRoutes&) { return std::string("4"); }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.trigger);
        // Each route starts from the main menu, so a route expecting its own screen cannot pass on
        // the previous route's screen.
        window->ShowScreen(ScreenId::kMainMenu);
        // A fixed selection before every route; for example, the lesson picker route expects day 2
        // and the department routes expect department 2.
        session.sel.department = 2;
        session.sel.teacher = 1;
        session.sel.group = 1;
        session.sel.day = 2;
        session.sel.lesson = 2;
        r.click(*this);
        QApplication::processEvents();
        EXPECT_EQ(session.sel.screen, r.screen);
        // Rows without a value check only their screen.
        if (r.got) EXPECT_EQ(r.got(*this), r.expected(*this));
        // Every reply a route queued has been taken.
        EXPECT_EQ(dialogs.Pending(), 0u);
        // Absences left by TwoAbsent are cleared so the next route starts with everyone present.
        MarkEverybodyPresent(*model);
    }
}

// "Вставить в список": the new entry takes the selected row's place.
TEST_F(ScreenRoutes, OrdersInsertPutsTheEntryAtTheSelectedRow) {
    Menu("Приказы", "Концертмейстеры");
    auto* screen = dynamic_cast<OrdersScreen*>(window->ScreenFor(ScreenId::kOrders));
    ASSERT_NE(screen, nullptr);
    // A reference into the model, so the checks below see the insertion itself.
    const OrdersList& list = model->ordersLists[4];
    ASSERT_GE(list.entries.size(), 3);
    const std::string second = list.entries[2].surname, third = list.entries[3].surname;
    const int before = list.entries.size();
    // Row 2, column 1 selects the second entry as the insertion point.
    ClickCell(screen->grid(), 2, 1);
    // Three replies, the surname, initials and full name, are queued in the order the insert
    // prompts take them.
    dialogs.Answer("Вставкина").Answer("В.В.").Answer("Вера Васильевна");
    Press(screen, "Вставить в список");
    ASSERT_EQ(list.entries.size(), before + 1);
    // The new entry takes position 2, and the former second and third entries move to 3 and 4.
    EXPECT_EQ(list.entries[2].surname, "Вставкина");
    EXPECT_EQ(list.entries[3].surname, second);
    EXPECT_EQ(list.entries[4].surname, third);
    // The grid shows the surname and initials joined by a space.
    EXPECT_EQ(screen->grid()->CellContent(2, 1).text, "Вставкина В.В.");
    // The first prompt of the insertion carries the caption "Вставка в список".
    EXPECT_EQ(dialogs.shown.front().caption, "Вставка в список");
}

}  // namespace
