/*
 * Exercises the teacher composition screen and the "Автомат" menu commands on a demo college
 * loaded into a DemoWindow with stubs on. The TeacherDemo fixture picks a teacher with unplaced
 * whole-group work by rebuilding and counting that teacher's line list through the session. The
 * screen tests click, drag and use context menus on the line list and the day tables, then check
 * the model, the group's .ras timetable file and the teacher's occupancy file. The menu tests
 * compare a menu-driven composition with a headless run on a second demo college, and check the
 * limits, prompt and clearing commands.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolTip>
#include <filesystem>
#include <memory>

#include "common/fixtures.h"
#include "demo/demo.h"
#include "shell/navigation.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "base/files.h"
#include "composition/auto_composition.h"
#include "composition/teacher_composition.h"
#include "composition/ui/teacher_composition_screen.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

struct TeacherDemo : DemoWindow {
    TeacherDemo() : DemoWindow({.stubs = true}) {}
    TeacherCompositionScreen* Screen77() {
        // Returns the screen registered for the id; callers use it only after ShowScreen has
        // opened that screen.
        return static_cast<TeacherCompositionScreen*>(window->ScreenFor(ScreenId::kTeacherComposition));
    }
    // The first teacher with an unplaced whole-group entry in the demo college.
    bool SelectTeacherWithWork(int& entry) {
        // Departments and teachers are indexed from 1, so the bounds are inclusive.
        College& m = *model;
        for (int d = 1; d <= m.departments.size(); ++d)
            for (int t = 1; t <= m.departments[d].teachers.size(); ++t) {
                // The selection is written before building and counting because both calls take
                // the teacher from the session; when a match is found it stays selected for the
                // caller.
                session.sel.department = d;
                session.sel.teacher = t;
                BuildTeacherLineList(m, session);
                CountTeacherLines(m, session);
                for (int i = 1; i <= session.Get<TeacherComposition>().lines.size(); ++i) {
                    const TeacherLine& e = session.Get<TeacherComposition>().lines[i];
                    // Part 0 is the whole-group line; it qualifies when incomplete and short of
                    // hours, e.g. hours 4 with 2 placed.
                    if (e.part == 0 && !e.complete && e.hours > e.placed) {
                        entry = i;
                        return true;
                    }
                }
            }
        // On failure the selection is left on the last teacher visited.
        return false;
    }
    std::string File(const std::string& path) { return ReadFileBytes(path); }
};

TEST(TeacherCompositionScreen, PlacesAndRemovesThroughTheTables) {
    TeacherDemo s;
    College& m = *s.model;
    Session& session = s.session;
    int entry = 0;
    ASSERT_TRUE(s.SelectTeacherWithWork(entry));
    s.window->ShowScreen(ScreenId::kTeacherComposition);
    ASSERT_EQ(session.sel.screen, ScreenId::kTeacherComposition);
    TeacherCompositionScreen* screen = s.Screen77();
    const Teacher& teacher = m.departments[session.sel.department].teachers[session.sel.teacher];
    EXPECT_EQ(screen->title()->text().toStdString(), teacher.displayName);
    EXPECT_EQ(s.window->windowTitle().toStdString(), "Составление расписания - " + teacher.displayName);
    SaveShot(screen, "teacher_composition");

    // A copy is kept because placing and removing change the session's lines.
    const TeacherLine line = session.Get<TeacherComposition>().lines[entry];
    const std::string group = m.groups[line.group].number;
    // "Отмена" leaves the placing mode that a click on the discipline starts.
    ClickCell(screen->lineList(), entry, 2);
    // A click on column 2 of the line enters placing mode 2.
    EXPECT_EQ(session.Get<TeacherComposition>().mode, 2);
    Click(screen->cancelButton());
    EXPECT_EQ(session.Get<TeacherComposition>().mode, 0);
    ClickCell(screen->lineList(), entry, 2);
    EXPECT_EQ(s.window->windowTitle().toStdString(), group + " - " + line.discipline);
    EXPECT_EQ(session.Get<TeacherComposition>().mode, 2);
    // The screenshot is taken with occupancy check 1; the rest of the test runs with 2.
    session.options.teacherOccupancyCheck = 1;
    SaveShot(screen, "teacher_composition_placing");
    session.options.teacherOccupancyCheck = 2;

    // The first lesson free for both the teacher and the group, outside its practice and specialisation days.
    int day = 0, lesson = 0;
    // Six days of fourteen lessons are scanned; the cell must be free in the teacher's occupancy
    // ('0') and empty for the whole group and both subgroups.
    for (int d = 1; d <= 6 && !day; ++d) {
        if (m.groups[line.group].practiceDay == d || m.specialisationDay[line.group] == d) continue;
        for (int l = 1; l <= 14 && !day; ++l) {
            const LessonCell& c = m.timetables[line.group].at(d, l);
            if (teacher.occupancy[d][l - 1] == '0' && c.group.empty() && c.sub1.empty() && c.sub2.empty())
                day = d, lesson = l;
        }
    }
    ASSERT_NE(day, 0);
    // Clicking column 2 of the day table places the selected line and ends placing mode.
    ClickCell(screen->dayTable(day), lesson, 2);
    EXPECT_EQ(session.Get<TeacherComposition>().mode, 0);
    EXPECT_EQ(m.timetables[line.group].at(day, lesson).group.discipline, line.discipline);
    const std::string ras = m.config.timetableFolder + group + ".ras";
    const std::string zan = OccupancyFilePath(m, teacher);
    // The .ras file has two leading lines and then an 11-line block per lesson, 14 lessons per
    // day, with the discipline at offset 1; day 2, lesson 3 gives 2 + (14 + 2) * 11 + 1 = 179.
    EXPECT_EQ(ReadLines(ras)[2 + ((day - 1) * 14 + lesson - 1) * 11 + 1], line.discipline);
    // The occupancy file holds one line per day, indexed from 1, with one character per lesson;
    // '3' marks a placed lesson.
    EXPECT_EQ(ReadLines(zan)[day][lesson - 1], '3');
    EXPECT_EQ(screen->dayTable(day)->CellContent(lesson, 1).text, group);

    // A methodical day cannot be set over the lesson; the double-click removes it.
    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(day), lesson, 2, "Методический день"));
    // The '3' is unchanged, so the methodical day was not applied over the placed lesson.
    EXPECT_EQ(ReadLines(zan)[day][lesson - 1], '3');
    // Double-clicking column 1 removes the lesson, putting "-" back in the .ras file and '0' in
    // the occupancy file.
    DoubleClickCell(screen->dayTable(day), lesson, 1);
    EXPECT_TRUE(m.timetables[line.group].at(day, lesson).group.empty());
    EXPECT_EQ(ReadLines(ras)[2 + ((day - 1) * 14 + lesson - 1) * 11 + 1], "-");
    EXPECT_EQ(ReadLines(zan)[day][lesson - 1], '0');

    // "Недоступность" marks the row the menu was opened on, and only that one.
    std::string marked = ReadLines(zan)[day];
    marked[lesson - 1] = '4';
    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(day), lesson, 0, "\"Недоступность\" преподавателя"));
    EXPECT_EQ(ReadLines(zan)[day], marked);
    // A day without a placed lesson becomes a methodical day.
    int free = 0;
    // The model's occupancy is read after the removal, so a day qualifies only if it has no '3'.
    for (int d = 1; d <= 6 && !free; ++d)
        if (teacher.occupancy[d].find('3') == std::string::npos) free = d;
    ASSERT_NE(free, 0);
    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(free), 1, 2, "Методический день"));
    // A methodical day writes '2' to all 14 lessons of that day.
    EXPECT_EQ(ReadLines(zan)[free], std::string(14, '2'));
}

// The teacher's side drags as the group's: a listed line onto a lesson places it,
// the teacher's lesson onto another moves it, and a refused drop writes nothing.
TEST(TeacherCompositionScreen, DraggingPlacesAndMovesTheTeachersLessons) {
    TeacherDemo s;
    College& m = *s.model;
    Session& session = s.session;
    int entry = 0;
    ASSERT_TRUE(s.SelectTeacherWithWork(entry));
    s.window->ShowScreen(ScreenId::kTeacherComposition);
    TeacherCompositionScreen* screen = s.Screen77();
    const Teacher& teacher = m.departments[session.sel.department].teachers[session.sel.teacher];
    const TeacherLine line = session.Get<TeacherComposition>().lines[entry];
    const std::string ras = m.config.timetableFolder + m.groups[line.group].number + ".ras";
    const std::string zan = OccupancyFilePath(m, teacher);
    // Uses the same .ras offset as above; at() throws on a short file instead of reading past it.
    auto discipline = [&](int day, int lesson) { return ReadLines(ras).at(2 + ((day - 1) * 14 + lesson - 1) * 11 + 1); };
    // Lessons free for the teacher and the group, outside its practice and specialisation days.
    std::vector<std::pair<int, int>> free;
    for (int d = 1; d <= 6; ++d) {
        if (m.groups[line.group].practiceDay == d || m.specialisationDay[line.group] == d) continue;
        // The inner bound stops collecting at three cells, and later days then add nothing.
        for (int l = 1; l <= 14 && free.size() < 3; ++l) {
            const LessonCell& c = m.timetables[line.group].at(d, l);
            if (teacher.occupancy[d][l - 1] == '0' && c.group.empty() && c.sub1.empty() && c.sub2.empty())
                free.push_back({d, l});
        }
    }
    ASSERT_EQ(free.size(), 3u);
    const auto [day, lesson] = free[0];
    const auto [day2, lesson2] = free[1];
    const auto [day3, lesson3] = free[2];

    // Dropping column 0 of the listed line on column 2 of a free lesson places it, as a click
    // would.
    DragCell(screen->lineList(), entry, 0, screen->dayTable(day), lesson, 2);
    EXPECT_EQ(discipline(day, lesson), line.discipline);
    EXPECT_EQ(ReadLines(zan)[day][lesson - 1], '3');
    EXPECT_EQ(session.Get<TeacherComposition>().mode, 0);

    // Moving clears the source to "-" and '0' and writes the discipline and '3' at the target.
    DragCell(screen->dayTable(day), lesson, 2, screen->dayTable(day2), lesson2, 2);
    EXPECT_EQ(discipline(day, lesson), "-");
    EXPECT_EQ(discipline(day2, lesson2), line.discipline);
    EXPECT_EQ(ReadLines(zan)[day][lesson - 1], '0');
    EXPECT_EQ(ReadLines(zan)[day2][lesson2 - 1], '3');

    // Onto a lesson the teacher is unavailable at: refused at the cursor and at the drop.
    screen->MarkDay(day3, lesson3, 3);
    ASSERT_EQ(ReadLines(zan)[day3][lesson3 - 1], '4');
    // Both files are captured together so one comparison proves the refused drop wrote nothing.
    const std::string before = ReadFileBytes(ras) + ReadFileBytes(zan);
    const QPoint busy = CellCentre(screen->dayTable(day3), lesson3, 2);
    // The warning tooltip must appear while hovering, before any release.
    PressAndMove(screen->dayTable(day2), lesson2, 2, screen->dayTable(day3), busy);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Преподаватель в это время занят!");
    Release(screen->dayTable(day3), busy);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Преподаватель в это время занят!");
    EXPECT_EQ(ReadFileBytes(ras) + ReadFileBytes(zan), before);
    // QToolTip is application-wide, so it is hidden here so that it cannot affect later tests.
    QToolTip::hideText();
}

TEST(TeacherCompositionScreen, TeacherWithoutLinesStaysOnTheMainMenu) {
    TeacherDemo s;
    College& m = *s.model;
    Session& session = s.session;
    // A teacher of the demo college whom no extract names.
    bool found = false;
    // The loop stops on the first teacher with an empty list, leaving that teacher selected.
    for (int d = 1; d <= m.departments.size() && !found; ++d)
        for (int t = 1; t <= m.departments[d].teachers.size() && !found; ++t) {
            session.sel.department = d, session.sel.teacher = t;
            BuildTeacherLineList(m, session);
            found = session.Get<TeacherComposition>().lines.empty();
        }
    // Clearing every extract empties the list of whichever teacher is selected, here the last one
    // visited, which is also the teacher the message names.
    if (!found) {
        // Every demo teacher teaches: without extracts nobody does.
        for (GroupExtract& x : m.extracts) x.lines.clear();
    }
    // Earlier dialogs are dropped so that back() is the one raised by this opening.
    s.dialogs.shown.clear();
    s.window->ShowScreen(ScreenId::kTeacherComposition);
    EXPECT_EQ(session.sel.screen, ScreenId::kMainMenu);
    ASSERT_FALSE(s.dialogs.shown.empty());
    EXPECT_EQ(s.dialogs.shown.back().text,
              m.departments[session.sel.department].teachers[session.sel.teacher].displayName + " - нет уроков по выпискам!");
}

// The menu item and the headless composition give the same files.
TEST(AutomatMenuItems, ComposeFromTheMenuWritesWhatTheHeadlessRunWrites) {
    TeacherDemo s;
    College& m = *s.model;
    Session& session = s.session;
    // A second demo college is written to its own folder and started headless with a fixed clock,
    // giving an independent copy to compose on.
    TempFolder other;
    WriteDemoCollege(other.path(), DemoOptions{});
    auto headless = std::make_unique<College>();
    Session headlessSession;
    FixedClock clock{DateTime{2024, 9, 3, 2, 10, 0, 0}};
    RunStartup(*headless, headlessSession, other.path(), clock);

    // A group with whole-group hours still to place.
    int group = 0;
    // placed[1] is compared with hoursGroup; lines with "-" or "Неизвестный" as teacher are
    // skipped, and the scan keeps the first matching group.
    for (int g = 1; g <= m.groups.size() && !group; ++g)
        for (const ExtractLine& x : m.extracts[g].lines)
            if (x.teacherGroup != "-" && x.teacherGroup != "Неизвестный" && x.placed[1] < x.hoursGroup) group = g;
    ASSERT_NE(group, 0);

    session.sel.group = group;
    s.window->ShowScreen(ScreenId::kGroupComposition);
    QAction* compose = s.window->actionFor(MenuCommand::ComposeWholeGroup);
    ASSERT_TRUE(compose->isEnabled());
    ASSERT_TRUE(s.window->menuFor("Автомат")->menuAction()->isEnabled());
    compose->trigger();
    // The automatic composition has finished by the time trigger() returns.
    EXPECT_FALSE(session.Get<AutoCompositionState>().running);
    EXPECT_EQ(s.window->windowTitle().toStdString(), CurrentCaption(m, session, s.clock));

    headlessSession.sel.group = group;
    std::vector<PlacedLesson> placed = ComposeWholeGroupLines(*headless, headlessSession);
    ASSERT_FALSE(placed.empty());

    namespace fs = std::filesystem;
    int compared = 0;
    // Each folder path is taken relative to the demo directory and mapped into the other college,
    // so it must start with s.dir.path().
    for (const std::string* folder : {&m.config.timetableFolder, &m.config.occupancyFolder}) {
        const std::string rel = folder->substr(s.dir.path().size());
        for (const auto& f : fs::directory_iterator(*folder)) {
            std::string otherFile = other.path() + rel + f.path().filename().string();
            ASSERT_TRUE(fs::exists(otherFile)) << otherFile;
            EXPECT_EQ(ReadFileBytes(f.path().string()), ReadFileBytes(otherFile)) << f.path();
            ++compared;
        }
    }
    // Requiring more than 40 files keeps empty or missing folders from passing.
    EXPECT_GT(compared, 40);
}

TEST(AutomatMenuItems, LimitsAndClearing) {
    TeacherDemo s;
    College& m = *s.model;
    Session& session = s.session;
    session.sel.group = 1;
    s.window->ShowScreen(ScreenId::kGroupComposition);

    s.window->actionFor(MenuCommand::LimitsShown)->trigger();
    // Showing limits sets limitsDisplay to 1 without leaving the group screen; the form command
    // then sets limitsForm to 2.
    EXPECT_EQ(session.Get<CompositionState>().limitsDisplay, 1);
    EXPECT_TRUE(s.window->actionFor(MenuCommand::LimitsShown)->isChecked());
    EXPECT_EQ(session.sel.screen, ScreenId::kGroupComposition);
    s.window->actionFor(MenuCommand::LimitsForm)->trigger();
    EXPECT_EQ(session.Get<CompositionState>().limitsForm, 2);

    // The queued answer "4" is consumed by the prompt and sets the last lesson of all six days.
    s.dialogs.Answer("4");
    s.window->actionFor(MenuCommand::LastLessonAllDays)->trigger();
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(m.lessonLimits[1].last[d], 4);
    EXPECT_EQ(ReadLines(m.config.autoFolder + m.groups[1].number + ".ogr")[2], LimitsDayLine(m.lessonLimits[1].first[1], 4));

    s.dialogs.ConfirmWith(true);
    s.window->actionFor(MenuCommand::ClearWholeGroup)->trigger();
    for (int d = 1; d <= 6; ++d)
        for (int l = 1; l <= 14; ++l) EXPECT_TRUE(m.timetables[1].at(d, l).group.empty());
    // No queued answer is left, so the clearing command used the confirmation.
    EXPECT_EQ(s.dialogs.Pending(), 0u);
    EXPECT_FALSE(s.window->actionFor(MenuCommand::ComposeSubgroups)->isEnabled());
}

}  // namespace
