// Changes of several files stopped at every step of their commit by a real process
// exit, then the next start-up: every file is all old or all new, and the semester
// is consistent. Also the rollback when a new file is lost, and a damaged journal.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "base/journal.h"
#include "common/fixtures.h"
#include "common/lock_holder.h"
#include "demo/demo.h"
#include "extracts/extract_edit.h"
#include "platform/dialogs.h"
#include "shell/startup.h"
#include "store/departments.h"
#include "timetable/consistency.h"
#include "timetable/placement.h"
#include "timetable/specialisation.h"

namespace fs = std::filesystem;

namespace {

using Files = FileBytes;

std::vector<std::string> Differing(const Files& a, const Files& b) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : a)
        if (!b.count(path) || b.at(path) != bytes) paths.push_back(path);
    for (const auto& [path, bytes] : b)
        if (!a.count(path)) paths.push_back(path);
    return paths;
}

struct Started {
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;
    std::vector<std::string> recovered;
};

struct Recorder : StartupWindow {
    std::vector<std::string>* messages;
    void ReportRecoveredChanges(const std::vector<std::string>& m) override { *messages = m; }
};

std::unique_ptr<Started> Start(const std::string& dir) {
    auto s = std::make_unique<Started>();
    Recorder window;
    window.messages = &s->recovered;
    RunStartup(*s->model, s->session, dir, FixedClock(DateTime{2026, 12, 9, 3, 10, 0}), window);
    return s;
}

using Change = std::function<void(College&, Session&)>;

// Runs `change` in a child process that exits at commit step `stop` (0: never);
// returns the last step the child reached.
int RunStopped(Started& s, const Change& change, int stop) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        int last = 0;
        SetCommitStepHook([&](int step) {
            last = step;
            if (step == stop) {
                (void)!::write(pipeEnds[1], &last, sizeof last);
                ::_exit(0);
            }
        });
        change(*s.model, s.session);
        (void)!::write(pipeEnds[1], &last, sizeof last);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    int reached = -1;
    if (::read(pipeEnds[0], &reached, sizeof reached) != sizeof reached) reached = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return reached;
}

// A lesson of the first group's first line with a known teacher, at the first
// lesson where the group and the teacher are free: the ".ras" and the ".zan".
void PlaceWithOccupancy(College& m, Session&) {
    for (int g = 1; g <= m.groups.size(); ++g)
        for (const ExtractLine& line : m.extracts[g].lines) {
            const TeacherPosition t = FindTeacher(m, line.teacherGroup);
            if (!t || line.hoursGroup == 0) continue;
            const Teacher& teacher = m.departments[t.department].teachers[t.teacher];
            for (int d = 1; d <= 6; ++d)
                for (int l = 1; l <= 14; ++l) {
                    const auto& slot = m.timetables[g].at(d, l);
                    if (!slot.group.empty() || !slot.sub1.empty() || !slot.sub2.empty() || teacher.occupancy[d][l - 1] != '0' ||
                        m.specialisationDay[g] == d)
                        continue;
                    PlaceLesson(m, {g, d, l, 1}, LessonEntry{line.discipline, line.teacherGroup, "-"}, t);
                    return;
                }
        }
    FAIL() << "no free lesson";
}

// The placed lessons of three variants of a specialisation taken out together:
// the list, the block's ".spe" and the three teachers' ".zan".
void SpecialisationOfThreeTeachers(College& m, Session&) {
    // The placed cell of each variant whose teacher is in a department list.
    auto placedCells = [&](Specialisation& s) {
        std::vector<SpecialisationCell*> cells;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h)
                if (s.cell(v, h).lesson != 0 && FindTeacher(m, s.cell(v, h).teacher)) {
                    cells.push_back(&s.cell(v, h));
                    break;
                }
        return cells;
    };
    for (int i = 1; i <= m.specialisations.size(); ++i) {
        Specialisation& s = m.specialisations[i];
        std::vector<SpecialisationCell*> cells = placedCells(s);
        if (cells.size() < 3) continue;
        FileBatch batch("Специализация " + s.key + " изменена");
        for (size_t k = 0; k < 3; ++k) {
            MarkTeacherLesson(m, FindTeacher(m, cells[k]->teacher), s.day, cells[k]->lesson, Occupancy::Free);
            cells[k]->lesson = 0;
        }
        SaveSpecialisationList(m);
        SaveSpecialisation(m, i);
        batch.Commit();
        return;
    }
    FAIL() << "no specialisation with three placed teachers";
}

// The hours of an extract line no lesson uses yet, through the extract editor.
void ExtractEdit(College& m, Session&) {
    ScriptedDialogs dialogs;
    for (int g = 1; g <= m.groups.size(); ++g)
        for (int i = 1; i <= m.extracts[g].lines.size(); ++i) {
            if (LineUsedInTimetable(m, g, i) || LineShape(m.extracts[g].lines[i]) != 1) continue;
            dialogs.Answer("7");
            ChangeExtractHours(m, dialogs, g, i);
            return;
        }
    FAIL() << "no editable line";
}

class CommitCrash : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        demo_ = new TempFolder;
        WriteDemoCollege(demo_->path(), DemoOptions{});
    }
    static void TearDownTestSuite() {
        delete demo_;
        StopJournal();
    }
    // A fresh copy of the demo college.
    std::string Copy(const TempFolder& into) {
        fs::copy(demo_->path(), into.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return into.path();
    }
    static TempFolder* demo_;
};
TempFolder* CommitCrash::demo_ = nullptr;

TEST_F(CommitCrash, EveryStepOfEveryMultiFileChangeEndsAllOldOrAllNew) {
    const struct {
        const char* name;
        Change change;
        size_t files;
    } changes[] = {
        {"placement with occupancy", PlaceWithOccupancy, 2},
        {"specialisation with three teachers", SpecialisationOfThreeTeachers, 4},
        {"extract edit", ExtractEdit, 1},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // The whole change once: its old and new files and its number of steps.
        TempFolder whole;
        auto started = Start(Copy(whole));
        const Files before = FilesUnder(whole.path());
        const int steps = RunStopped(*started, c.change, 0);
        const Files after = FilesUnder(whole.path());
        const std::vector<std::string> changed = Differing(before, after);
        ASSERT_GE(changed.size(), c.files);
        ASSERT_GE(steps, static_cast<int>(changed.size()) + 2);
        for (int stop = 1; stop <= steps; ++stop) {
            SCOPED_TRACE("stopped after step " + std::to_string(stop));
            TempFolder dir;
            auto s = Start(Copy(dir));
            ASSERT_EQ(RunStopped(*s, c.change, stop), stop);
            auto next = Start(dir.path());
            const Files now = FilesUnder(dir.path());
            // Paths differ by folder only: compare relative to each copy.
            Files nowRel, beforeRel, afterRel;
            for (const auto& [p, b] : now) nowRel[p.substr(dir.path().size())] = b;
            for (const auto& [p, b] : before) beforeRel[p.substr(whole.path().size())] = b;
            for (const auto& [p, b] : after) afterRel[p.substr(whole.path().size())] = b;
            // After the journal is written the change is completed: every step ends all new.
            EXPECT_TRUE(Differing(nowRel, afterRel).empty()) << Differing(nowRel, afterRel).front();
            EXPECT_EQ(CheckSemester(*next->model), std::vector<std::string>{});
            // A completion that still had files to rename is told once; after the last
            // rename there was nothing left to do on the data.
            EXPECT_EQ(next->recovered.size(), stop <= steps - 2 ? 1u : 0u);
            if (stop == 1) EXPECT_TRUE(Start(dir.path())->recovered.empty());  // told once
            // The change is in the history once, and its undo gives back every old byte.
            ASSERT_EQ(ReadHistory().size(), 1u);
            EXPECT_EQ(UndoChanges(1), "");
            Files undone;
            for (const auto& [p, b] : FilesUnder(dir.path())) undone[p.substr(dir.path().size())] = b;
            EXPECT_TRUE(Differing(undone, beforeRel).empty());
        }
    }
}

TEST_F(CommitCrash, ALostNewFileRollsEveryFileBack) {
    TempFolder dir;
    auto s = Start(Copy(dir));
    const Files before = FilesUnder(dir.path());
    ASSERT_EQ(RunStopped(*s, PlaceWithOccupancy, 1), 1);
    // One of the change's temporaries is gone (a disk check took it): the change cannot be completed.
    std::vector<std::string> temps;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        if (e.path().string().find(".~") != std::string::npos && e.path().string().find("/.urokoset/") == std::string::npos)
            temps.push_back(e.path().string());
    ASSERT_EQ(temps.size(), 2u);
    fs::remove(temps[0]);
    auto next = Start(dir.path());
    EXPECT_TRUE(Differing(FilesUnder(dir.path()), before).empty());
    ASSERT_EQ(next->recovered.size(), 1u);
    EXPECT_NE(next->recovered[0].find("Незавершённое изменение восстановлено"), std::string::npos);
    EXPECT_NE(next->recovered[0].find("отменено"), std::string::npos);
    EXPECT_TRUE(ReadHistory().empty());
}

// A cut change is mended by the writer, or by a program alone with the college; a
// program that only looks while another one writes leaves it alone.
TEST_F(CommitCrash, ACutChangeIsLeftToTheWriterWhileAnotherProgramWrites) {
    TempFolder dir;
    auto s = Start(Copy(dir));
    const Files before = FilesUnder(dir.path());
    ASSERT_EQ(RunStopped(*s, PlaceWithOccupancy, 1), 1);  // the journal written, nothing renamed
    auto journals = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(ProgramFolder(s->model->config))) n += e.path().extension() == ".jrn";
        return n;
    };
    ASSERT_EQ(journals(), 1);
    // The data files that differ from before the change (its temporaries left aside).
    auto changed = [&] {
        std::vector<std::string> paths;
        for (const std::string& p : Differing(FilesUnder(dir.path()), before))
            if (p.find(".~") == std::string::npos) paths.push_back(p);
        return paths;
    };
    const std::string cli = std::string(URK_CLI_PATH) + " --dir '" + dir.path() + "' ";
    {
        LockHolderProcess holder(s->model->config);
        ASSERT_TRUE(holder.taken());
        const ShellRun looked = RunShell(cli + "summary 2>&1");
        EXPECT_EQ(looked.code, 0) << looked.out;
        EXPECT_EQ(looked.out.find("Незавершённое изменение"), std::string::npos) << looked.out;
        EXPECT_TRUE(changed().empty());
        EXPECT_EQ(journals(), 1);
    }
    const ShellRun alone = RunShell(cli + "summary 2>&1");
    EXPECT_EQ(alone.code, 0) << alone.out;
    EXPECT_NE(alone.out.find("Незавершённое изменение восстановлено"), std::string::npos) << alone.out;
    EXPECT_EQ(journals(), 0);
    EXPECT_EQ(changed().size(), 2u);  // completed: the lesson is placed, its ".ras" and ".zan"
}

TEST_F(CommitCrash, ADamagedJournalIsRefusedWithItsPathAndChangesNothing) {
    TempFolder dir;
    auto s = Start(Copy(dir));
    ASSERT_EQ(RunStopped(*s, PlaceWithOccupancy, 1), 1);
    std::string journal;
    for (const auto& e : fs::directory_iterator(ProgramFolder(s->model->config)))
        if (e.path().extension() == ".jrn") journal = e.path().string();
    ASSERT_FALSE(journal.empty());
    for (const std::string& damage : {std::string("cut"), std::string("garbage")}) {
        std::string bytes = ReadFileBytes(journal);
        if (damage == "cut")
            bytes.resize(bytes.size() / 2);
        else
            bytes[bytes.size() / 2] ^= 0x55;
        WriteFileDirectly(journal, bytes);
        const Files before = FilesUnder(dir.path());
        try {
            Start(dir.path());
            ADD_FAILURE() << damage << ": started";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), journal) << damage;
        }
        EXPECT_TRUE(Differing(FilesUnder(dir.path()), before).empty()) << damage;
    }
}

}  // namespace
