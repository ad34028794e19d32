// The "Правка" menu and the history screen on the demo college, and the message
// of a change completed at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "absences/absent_groups.h"
#include "base/journal.h"
#include "shell/history.h"
#include "shell/menu_table.h"
#include "shell/ui/history_screen.h"
#include "timetable/placement.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

// A free whole-group lesson of group 1 for the teacher of its first line with one.
LessonPlace FreeLesson(College& m, TeacherPosition& teacher, std::string& discipline) {
    // Walks group 1's extract lines in order and skips any line whose teacherGroup finds no
    // teacher. The out parameters keep what the last tried line set, so they only matter when a
    // slot is returned.
    for (const ExtractLine& line : m.extracts[1].lines) {
        teacher = FindTeacher(m, line.teacherGroup);
        if (!teacher) continue;
        discipline = line.discipline;
        // Scans days 1 to 6 and lessons 1 to 14. A slot qualifies only when the whole-group cell
        // and both subgroup cells are empty, the day is not group 1's specialisation day, and the
        // teacher's occupancy holds '0' at [d][l - 1]; that row is zero-based while lessons count
        // from 1. The first match is returned.
        for (int d = 1; d <= 6; ++d)
            for (int l = 1; l <= 14; ++l)
                if (m.timetables[1].at(d, l).group.empty() && m.timetables[1].at(d, l).sub1.empty() &&
                    m.timetables[1].at(d, l).sub2.empty() && m.specialisationDay[1] != d &&
                    m.departments[teacher.department].teachers[teacher.teacher].occupancy[d][l - 1] == '0')
                    return {1, d, l, 1};
    }
    // The default place means no slot was found; callers treat a group of 0 as that case.
    return {};
}

TEST(HistoryScreen, MenuUndoRedoAndUndoToTheSelectedChange) {
    DemoWindow s;
    MainWindow& w = *s.window;
    College& m = *s.model;
    TeacherPosition teacher;
    std::string discipline;
    const LessonPlace place = FreeLesson(m, teacher, discipline);
    ASSERT_NE(place.group, 0);
    // The placement is recorded first and the presence toggle second, so the single menu undo
    // below reaches only the presence.
    PlaceLesson(m, place, LessonEntry{discipline, m.departments[teacher.department].teachers[teacher.teacher].surname, "-"},
                teacher);
    TogglePresence(m, 1, 1);

    // Ctrl+Z on the main menu takes the presence mark back; the model is read again.
    const int presence = m.departments[1].teachers[1].presence;
    QAction* undo = w.actionFor(MenuCommand::Undo);
    ASSERT_TRUE(undo && undo->isEnabled());
    EXPECT_EQ(undo->shortcut().toString().toStdString(), "Ctrl+Z");
    QAction* redo = w.actionFor(MenuCommand::Redo);
    EXPECT_EQ(redo->shortcuts().size(), 2);
    undo->trigger();
    EXPECT_NE(m.departments[1].teachers[1].presence, presence);
    redo->trigger();
    EXPECT_EQ(m.departments[1].teachers[1].presence, presence);

    // The history screen: two changes, newest first; undo back to the older one, confirmed.
    w.actionForScreen(ScreenId::kHistory)->trigger();
    ASSERT_EQ(s.session.sel.screen, ScreenId::kHistory);
    EXPECT_EQ(w.windowTitle().toStdString().find("История изменений") != std::string::npos, true);
    auto* screen = static_cast<HistoryScreen*>(w.ScreenFor(ScreenId::kHistory));
    // The two changes sit in rows 1 and 2, newest first, so row 2 is the placement.
    ASSERT_EQ(screen->grid()->rowCount(), 3);
    EXPECT_NE(screen->grid()->CellContent(2, 2).text.find("Урок: гр. " + m.groups[1].number), std::string::npos);
    // Selecting the older change makes it the target. Undoing back to it also takes back the newer
    // toggle, which is why both rows end up marked.
    ClickCell(screen->grid(), 2, 2);
    SaveShot(&w, "history");
    // The answer is queued before the click because the undo button asks for confirmation.
    s.dialogs.ConfirmWith(true);
    Click(screen->undoButton());
    EXPECT_TRUE(m.timetables[1].at(place.day, place.lesson).group.empty());
    EXPECT_NE(screen->grid()->CellContent(1, 2).text.find("(отменено)"), std::string::npos);
    EXPECT_NE(screen->grid()->CellContent(2, 2).text.find("(отменено)"), std::string::npos);
    // Nothing left to undo: a message, nothing written.
    undo->trigger();
    EXPECT_EQ(s.dialogs.shown.back().text, "Нечего отменять");
    // The redo button steps forward once, so only the placement comes back. A Pending count of 0
    // shows that every queued answer was used.
    Click(screen->redoButton());
    EXPECT_EQ(m.timetables[1].at(place.day, place.lesson).group.discipline, discipline);
    EXPECT_EQ(s.dialogs.Pending(), 0u);
}

TEST(HistoryScreen, AChangeCutShortIsCompletedAndToldOnceAtTheNextStart) {
    DemoWindow s;
    College& m = *s.model;
    TeacherPosition teacher;
    std::string discipline;
    const LessonPlace place = FreeLesson(m, teacher, discipline);
    ASSERT_NE(place.group, 0);
    // A type local to the test, so EXPECT_THROW cannot mistake an error raised by the commit
    // itself for this stop.
    struct Stop {};
    SetCommitStepHook([](int step) {
        if (step == 2) throw Stop{};  // the journal written, one file renamed
    });
    EXPECT_THROW(PlaceLesson(m, place, LessonEntry{discipline, m.departments[teacher.department].teachers[teacher.teacher].surname, "-"}, teacher),
                 Stop);
    // Cleared so that the restart below is not stopped again.
    SetCommitStepHook({});
    // Emptied so that only the boxes shown by Start are counted.
    s.dialogs.shown.clear();
    ASSERT_TRUE(s.window->Start(s.dir.path()));
    ASSERT_EQ(s.dialogs.shown.size(), 1u);
    EXPECT_EQ(s.dialogs.shown[0].kind, "message");
    EXPECT_NE(s.dialogs.shown[0].text.find("Незавершённое изменение восстановлено"), std::string::npos);
    // The lesson is present after the restart, so the cut-short change was carried forward rather
    // than dropped.
    EXPECT_EQ(m.timetables[1].at(place.day, place.lesson).group.discipline, discipline);
    s.dialogs.shown.clear();
    // A second start finds nothing left to complete and shows nothing.
    ASSERT_TRUE(s.window->Start(s.dir.path()));
    EXPECT_TRUE(s.dialogs.shown.empty());
}

}  // namespace
