// The history of changes on the demo college: descriptions, undo and redo across a
// restart, the refusal over a file changed since, automatic composition as one
// change, pruning, and the companion's commands.
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

#include "absences/absent_groups.h"
#include "base/journal.h"
#include "common/fixtures.h"
#include "composition/auto_composition.h"
#include "composition/composition.h"
#include "demo/demo.h"
#include "extracts/extract_edit.h"
#include "platform/dialogs.h"
#include "shell/history.h"
#include "shell/startup.h"
#include "store/departments.h"
#include "timetable/consistency.h"
#include "timetable/placement.h"

namespace fs = std::filesystem;

namespace {

using Files = FileBytes;

// A fixed clock, so every startup and reload in these tests sees the same moment and the restart
// results are repeatable.
const FixedClock kClock(DateTime{2026, 12, 9, 3, 10, 0});

// Writes the demo college into a temporary folder and loads it through the normal startup. The
// model sits behind a unique_ptr so Restart can throw it away and load a new one from the files
// alone. The session is kept across restarts.
struct Demo {
    TempFolder dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;
    Demo() {
        WriteDemoCollege(dir.path(), DemoOptions{});
        Restart();
    }
    // The destructor body runs before the members are destroyed, so the journal stops while the
    // temporary folder still exists.
    ~Demo() { StopJournal(); }
    void Restart() {
        // Replacing the model means anything read after a restart comes only from the files and
        // the history on disk.
        model = std::make_unique<College>();
        RunStartup(*model, session, dir.path(), kClock);
    }
    College& m() { return *model; }
    // The first free lesson of group 1 for the teacher of its first line with one.
    void Place() {
        // Tries the extract lines of group 1 in order and skips any line whose teacher group has
        // no teacher.
        for (const ExtractLine& line : m().extracts[1].lines) {
            const TeacherPosition t = FindTeacher(m(), line.teacherGroup);
            if (!t) continue;
            // A slot is free when the group part and both subgroup parts are empty, the teacher's
            // code for that lesson is '0', and the day is not the group's specialisation day.
            // Occupancy is indexed from zero, hence l - 1.
            for (int d = 1; d <= 6; ++d)
                for (int l = 1; l <= 14; ++l)
                    if (m().timetables[1].at(d, l).group.empty() && m().timetables[1].at(d, l).sub1.empty() &&
                        m().timetables[1].at(d, l).sub2.empty() &&
                        m().departments[t.department].teachers[t.teacher].occupancy[d][l - 1] == '0' &&
                        m().specialisationDay[1] != d) {
                        // Returning right away means only one lesson is placed, so each call adds
                        // exactly one change to the history.
                        PlaceLesson(m(), {1, d, l, 1}, LessonEntry{line.discipline, line.teacherGroup, "-"}, t);
                        return;
                    }
        }
        // Reached only when no line with a teacher has a free slot on any of the six days.
        FAIL() << "no free lesson";
    }
    // Changes the hours of the first line of group 2 that no lesson uses and whose shape is 1. The
    // scripted dialog answers "7" to the one prompt ChangeExtractHours shows.
    void EditExtract() {
        ScriptedDialogs dialogs;
        for (int i = 1; i <= m().extracts[2].lines.size(); ++i)
            if (!LineUsedInTimetable(m(), 2, i) && LineShape(m().extracts[2].lines[i]) == 1) {
                dialogs.Answer("7");
                ChangeExtractHours(m(), dialogs, 2, i);
                return;
            }
        FAIL() << "no editable line";
    }
};

// Makes three changes of different kinds and keeps a snapshot of every file after each one. It
// then restarts, so undo and redo can only work from the history on disk.
TEST(History, UndoAndRedoOfEveryKindOfChangeAlsoAfterARestart) {
    Demo demo;
    const Files start = FilesUnder(demo.dir.path());
    demo.Place();
    const Files placed = FilesUnder(demo.dir.path());
    demo.EditExtract();
    const Files edited = FilesUnder(demo.dir.path());
    const Teacher& teacher = demo.m().departments[1].teachers[1];
    // Asks for the opposite of the teacher's current presence, so the call is always a real change
    // whatever the demo holds.
    ASSERT_TRUE(SetPresence(demo.m(), 1, 1, teacher.presence != 1));
    const Files marked = FilesUnder(demo.dir.path());
    demo.Restart();

    // The history is read newest first: number 1 is the presence mark, 2 the extract edit, 3 the
    // placed lesson.
    const std::vector<HistoryChange> history = ReadHistory();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].number, 1);
    EXPECT_TRUE(history[0].description.starts_with("Отсутствует: ") || history[0].description.starts_with("Присутствует: "))
        << history[0].description;
    EXPECT_EQ(history[1].description, "Выписка гр. " + demo.m().groups[2].number + " изменена");
    EXPECT_TRUE(history[2].description.starts_with("Урок: гр. " + demo.m().groups[1].number + ", ")) << history[2].description;
    EXPECT_EQ(history[2].files.size(), 2u);  // the ".ras" and the ".zan"

    // One step back, then two at once; each leaves the files exactly as they were.
    EXPECT_EQ(UndoAndReload(demo.m(), kClock, 1), "");
    EXPECT_EQ(FilesUnder(demo.dir.path()), edited);
    EXPECT_EQ(UndoAndReload(demo.m(), kClock, 2), "");
    EXPECT_EQ(FilesUnder(demo.dir.path()), start);
    EXPECT_EQ(UndoAndReload(demo.m(), kClock, 1), "Нечего отменять");
    // The model in memory is the one the files hold.
    EXPECT_TRUE(CheckSemester(demo.m()).empty());
    // A second startup into its own model and session reads the files directly. Its timetable and
    // extract hours must match the model UndoAndReload left in memory.
    auto fresh = std::make_unique<College>();
    Session scratch;
    RunStartup(*fresh, scratch, demo.dir.path(), kClock);
    for (int d = 1; d <= 6; ++d)
        for (int l = 1; l <= 14; ++l)
            EXPECT_EQ(demo.m().timetables[1].at(d, l).group.discipline, fresh->timetables[1].at(d, l).group.discipline);
    EXPECT_EQ(demo.m().extracts[2].lines[1].hoursGroup, fresh->extracts[2].lines[1].hoursGroup);

    // Restarting between the undos and the redos shows that redo also survives a restart. Redos
    // come back one at a time, oldest first: the placement, then the extract edit, then the
    // presence mark.
    demo.Restart();
    EXPECT_EQ(RedoAndReload(demo.m(), kClock), "");
    EXPECT_EQ(FilesUnder(demo.dir.path()), placed);
    EXPECT_EQ(RedoAndReload(demo.m(), kClock), "");
    EXPECT_EQ(RedoAndReload(demo.m(), kClock), "");
    EXPECT_EQ(FilesUnder(demo.dir.path()), marked);
    EXPECT_EQ(RedoAndReload(demo.m(), kClock), "Нечего возвращать");

    // A new change after an undo: the undone one can no longer come back.
    EXPECT_EQ(UndoAndReload(demo.m(), kClock, 1), "");
    demo.Place();
    EXPECT_EQ(RedoAndReload(demo.m(), kClock), "Нечего возвращать");
}

// A lesson dragged to another lesson and the repair of the occupancy codes write
// several files each: one change of the history each, which one undo takes back.
TEST(History, AMoveAndARepairOfCodesAreOneChangeEach) {
    Demo demo;
    // A copy taken before placing, so the new lesson's slot can be found by comparing.
    const GroupTimetable before = demo.m().timetables[1];
    demo.Place();
    int day = 0, lesson = 0;
    for (int d = 1; d <= 6 && !day; ++d)
        for (int l = 1; l <= 14 && !day; ++l)
            if (before.at(d, l).group.empty() && !demo.m().timetables[1].at(d, l).group.empty()) day = d, lesson = l;
    ASSERT_NE(day, 0);
    const Files placed = FilesUnder(demo.dir.path());
    // Selects group 1 in the session, the group whose lesson is dragged.
    demo.session.sel.group = 1;
    int toDay = 0, toLesson = 0;
    // The target must differ from the source, be empty in all three parts, and be accepted by
    // DropRefusal (an empty result).
    for (int d = 1; d <= 6 && !toDay; ++d)
        for (int l = 1; l <= 14 && !toDay; ++l)
            if ((d != day || l != lesson) && demo.m().timetables[1].at(d, l).group.empty() &&
                demo.m().timetables[1].at(d, l).sub1.empty() && demo.m().timetables[1].at(d, l).sub2.empty() &&
                DropRefusal(demo.m(), demo.session, day, lesson, kPartGroup, d, l).empty())
                toDay = d, toLesson = l;
    ASSERT_NE(toDay, 0);
    MoveLessonTo(demo.m(), demo.session, day, lesson, kPartGroup, toDay, toLesson);
    std::vector<HistoryChange> history = ReadHistory();
    // Two entries: the move and the placement before it. The move counts once even though it
    // rewrites several files.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_TRUE(history[0].description.starts_with("Перенос урока: гр. " + demo.m().groups[1].number + ", "))
        << history[0].description;
    EXPECT_EQ(history[0].files.size(), 2u);  // the ".ras" and the ".zan", once each
    EXPECT_EQ(UndoAndReload(demo.m(), kClock, 1), "");
    EXPECT_EQ(FilesUnder(demo.dir.path()), placed);

    // A code "3" without its lesson, written on its own; the repair mends it as one change.
    Teacher& teacher = demo.m().departments[1].teachers[1];
    // Finds a lesson on day 6 where teacher 1 of department 1 is free, puts a stray "3" there and
    // saves that teacher's occupancy.
    int free = 0;
    for (int l = 1; l <= 14 && !free; ++l)
        if (teacher.occupancy[6][l - 1] == '0') free = l;
    ASSERT_NE(free, 0);
    teacher.occupancy[6][free - 1] = '3';
    SaveOccupancy(demo.m(), 1, 1);
    // The snapshot taken after that save is what undoing the repair must give back, stray code
    // included.
    const Files wrong = FilesUnder(demo.dir.path());
    ASSERT_FALSE(RepairOccupancy(demo.m()).empty());
    history = ReadHistory();
    EXPECT_EQ(history[0].description, "Коды занятости исправлены по расписаниям");
    EXPECT_EQ(UndoAndReload(demo.m(), kClock, 1), "");
    EXPECT_EQ(FilesUnder(demo.dir.path()), wrong);
}

// Appends a line break straight to the first file of the latest change, so its content no longer
// matches the history. The undo must refuse, name that file, leave every file byte for byte as it
// was, and keep change number 1 in place.
TEST(History, AnUndoOverAFileChangedSinceIsRefusedAndWritesNothing) {
    Demo demo;
    demo.Place();
    const std::string ras = ReadHistory()[0].files[0];
    WriteFileDirectly(ras, ReadFileBytes(ras) + "\r\n");  // another program touched it
    const Files before = FilesUnder(demo.dir.path());
    const std::string refusal = UndoAndReload(demo.m(), kClock, 1);
    EXPECT_NE(refusal.find("Отменить нельзя"), std::string::npos);
    EXPECT_NE(refusal.find(ras), std::string::npos);
    EXPECT_EQ(FilesUnder(demo.dir.path()), before);
    EXPECT_EQ(ReadHistory()[0].number, 1);  // still there to undo
}

// Composition of group 1 places more than one lesson but must record a single change. Its
// description counts the lessons placed. Undo returns to the starting files; redo puts the run
// back as change number 1.
TEST(History, AnAutomaticCompositionRunIsOneChange) {
    Demo demo;
    const Files start = FilesUnder(demo.dir.path());
    demo.session.sel.group = 1;
    const std::vector<PlacedLesson> placed = ComposeWholeGroupLines(demo.m(), demo.session);
    ASSERT_GT(placed.size(), 1u);
    const std::vector<HistoryChange> history = ReadHistory();
    ASSERT_EQ(history.size(), 1u);
    const size_t n = placed.size();
    EXPECT_TRUE(history[0].description.starts_with("Автомат: гр. " + demo.m().groups[1].number + ", " +
                                                   std::to_string(n) + " урок"))
        << history[0].description;
    EXPECT_EQ(UndoAndReload(demo.m(), kClock, 1), "");
    EXPECT_EQ(FilesUnder(demo.dir.path()), start);
    EXPECT_EQ(RedoAndReload(demo.m(), kClock), "");
    EXPECT_EQ(ReadHistory()[0].number, 1);
    EXPECT_TRUE(CheckSemester(demo.m()).empty());
}

// Moves the one change file written by Place out of the history folder and uses it as a template.
// Copies of it are then added under names built from a zero-padded 17-digit microsecond time,
// "-1-" and a running counter. For example, 2000000000 seconds becomes 2000000000000000
// microseconds, padded with one leading zero.
TEST(History, PrunedToTheNewestChangesWithinThirtyDays) {
    Demo demo;
    demo.Place();
    const std::string history = ProgramFolder(demo.m().config) + "history/";
    std::string entry;
    for (const auto& e : fs::directory_iterator(history)) entry = e.path().string();
    const std::string source = demo.dir / "one-change";
    fs::rename(entry, source);
    // Fixed in seconds and passed to PruneHistory directly, so the test does not depend on the
    // clock.
    const long long now = 2000000000;  // seconds
    auto add = [&](long long seconds, int k) {
        char name[64];
        std::snprintf(name, sizeof name, "%017lld-1-%d.chg", seconds * 1000000, k);
        fs::copy_file(source, history + name);
    };
    // 40 days of changes, 15 a day; then 100 more today.
    int k = 0;
    // Day d gets 15 entries at now - d * 86400 + i, which is 600 in all. Day 30 starts exactly 30
    // days back, so it is still kept.
    for (int day = 40; day >= 1; --day)
        for (int i = 0; i < 15; ++i) add(now - day * 86400 + i, ++k);
    PruneHistory(ProgramFolder(demo.m().config), now);
    EXPECT_EQ(ReadHistory().size(), 30u * 15);  // days 30..1 are kept, the older ten go
    // 100 more entries in the last 100 seconds make 550. The second prune must cut to
    // kHistoryLimit, and the oldest entry kept is still within 30 days.
    for (int i = 0; i < 100; ++i) add(now - 100 + i, ++k);
    PruneHistory(ProgramFolder(demo.m().config), now);
    const std::vector<HistoryChange> kept = ReadHistory();
    EXPECT_EQ(kept.size(), static_cast<size_t>(kHistoryLimit));
    EXPECT_GE(kept.back().time, now - 30 * 86400);
}

// Runs the companion program on the demo folder through the shell, with both paths in single
// quotes. After a presence change, the list shows change 1 with an ".ots" file. After an undo, the
// list marks that entry with "-". A second undo exits 1 with the refusal text. "undo 0" exits 2, a
// code of its own for a count of zero.
TEST(History, TheCompanionListsUndoesRedoesAndRefuses) {
    Demo demo;
    const std::string cli = std::string("'") + URK_CLI_PATH + "' --dir '" + demo.dir.path() + "' ";
    const ShellRun absent = RunShell(cli + "presence " + demo.m().departments[1].teachers[2].surname + " absent");
    ASSERT_EQ(absent.code, 0) << absent.out;
    ShellRun list = RunShell(cli + "history");
    EXPECT_EQ(list.code, 0);
    EXPECT_NE(list.out.find("1\t"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find(".ots"), std::string::npos) << list.out;
    EXPECT_EQ(RunShell(cli + "undo").code, 0);
    EXPECT_NE(RunShell(cli + "history").out.find("-\t"), std::string::npos);
    const ShellRun none = RunShell(cli + "undo");
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.out.find("Нечего отменять"), std::string::npos);
    EXPECT_EQ(RunShell(cli + "redo").code, 0);
    EXPECT_EQ(RunShell(cli + "undo 0").code, 2);
    const ShellRun screen = RunShell(cli + "show 901");
    EXPECT_EQ(screen.code, 0);
    EXPECT_NE(screen.out.find("caption: История изменений"), std::string::npos) << screen.out;
    // A clean start says nothing on stderr.
    EXPECT_EQ(RunShell(cli + "summary 2>&1 >/dev/null").out, "");
}

}  // namespace
