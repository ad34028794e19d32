// One writer per college folder: the lock between real processes, a lock left
// behind, the program that only looks, and files changed behind the writer's back.
#include "shell/writer_lock.h"

#include <gtest/gtest.h>

#include <memory>

#include "absences/absent_groups.h"
#include "common/fixtures.h"
#include "common/lock_holder.h"
#include "composition/auto_composition.h"
#include "composition/composition.h"
#include "demo/demo.h"
#include "extracts/extract_edit.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "shell/catalog.h"
#include "shell/startup.h"
#include "store/pseudonyms.h"
#include "timetable/consistency.h"
#include "timetable/placement.h"
#include "timetable/timetable.h"

namespace {

ShellRun Cli(const std::string& args) { return RunShell(std::string("'") + URK_CLI_PATH + "' " + args); }

// Every test leaves the process without a lock or guard.
struct Released {
    ~Released() { ReleaseSemester(); }
};

// The demo college, loaded in this process as `claim` starts it.
struct Demo {
    TempFolder dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;
    FixedClock clock{DateTime{2024, 9, 3, 2, 10, 0, 0}};
    Released released;

    Demo() { WriteDemoCollege(dir.path(), DemoOptions{.templates = URK_TEMPLATES_DIR}); }
    void Start(StartupWindow& claim) { RunStartup(*model, session, dir.path(), clock, claim); }
    void Start() { RunStartup(*model, session, dir.path(), clock); }
    std::string Root() const { return dir.path() + "/urk"; }
    std::string Folder() const { return "--dir '" + dir.path() + "' "; }
    AppConfig Config() const {
        AppConfig c;
        ReadConfigChain(c, dir.path());
        ReadCatalogConfig(c);
        return c;
    }

    // A whole-group lesson whose teacher is in a department list.
    struct Placed {
        LessonPlace place;
        TeacherPosition teacher;
    };
    Placed FindPlaced() const {
        for (int g = 1; g <= model->groups.size(); ++g)
            for (int d = 1; d <= 6; ++d)
                for (int l = 1; l <= 14; ++l) {
                    const LessonEntry& e = model->timetables[g].at(d, l).group;
                    if (const TeacherPosition t = FindTeacher(*model, e.teacher); !e.empty() && t)
                        return {{g, d, l, kPartGroup}, t};
                }
        return {};
    }
    LessonEntry& Entry(const LessonPlace& p) { return model->timetables[p.group].at(p.day, p.lesson).part(p.part); }
};

// Who the lock file names: "user@host".
std::string NamedIn(const std::string& lockFile) {
    const std::vector<std::string> lines = ReadLines(lockFile);
    return lines.size() >= 3 ? lines[2] + "@" + lines[0] : "?";
}

class WindowClaim : public StartupWindow {
public:
    void ClaimSemester(const College& college) override {
        ClaimForWindow(college.config, [](const std::string&) { return false; });
    }
};

}  // namespace

// Two companions and another program on one folder: the reading command runs,
// every writing one says who holds the semester and writes nothing; once the
// holder is killed, its lock is taken over and the change is written.
TEST(WriterLock, ASecondWriterIsRefusedUntilTheHolderDies) {
    Demo demo;
    demo.Start();
    const Demo::Placed placed = demo.FindPlaced();
    ASSERT_TRUE(placed.teacher);
    const Teacher& teacher = demo.model->departments[placed.teacher.department].teachers[placed.teacher.teacher];
    const std::string absences = AbsenceFilePath(*demo.model, placed.teacher.department);
    const std::string lockFile = LockFilePath(demo.model->config);

    LockHolderProcess holder(demo.model->config);
    ASSERT_TRUE(holder.taken());
    const std::vector<std::string> named = ReadLines(lockFile);
    ASSERT_EQ(named.size(), 4u);
    EXPECT_EQ(named[1], std::to_string(holder.pid()));
    const std::string who = NamedIn(lockFile);

    const auto before = FilesUnder(demo.Root());
    const ShellRun look = Cli(demo.Folder() + "summary");
    EXPECT_EQ(look.code, 0) << look.out;
    for (const std::string& command :
         {"presence '" + teacher.surname + "' absent", std::string("check --repair"),
          "compose '" + demo.model->groups[placed.place.group].number + "'"}) {
        SCOPED_TRACE(command);
        const ShellRun r = Cli(demo.Folder() + command);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find("Семестр занят: его изменяет " + who), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Ничего не записано"), std::string::npos) << r.out;
    }
    EXPECT_EQ(FilesUnder(demo.Root()), before);

    holder.Kill();
    const ShellRun r = Cli(demo.Folder() + "presence '" + teacher.surname + "' absent");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(FilesUnder(demo.Root())[absences], before.at(absences));
    // The companion freed the lock when it ended.
    EXPECT_EQ(ReadFileBytes(lockFile), "");
}

// A lock file left by a program that did not end cleanly: on this host it is
// taken over at once; another workstation's is respected for a day, then offered;
// forced, it is taken whatever its age.
TEST(WriterLock, ALeftLockIsTakenOverByItsHostAndAge) {
    Demo demo;
    const AppConfig config = demo.Config();
    const std::string lockFile = LockFilePath(config);
    MakeFolders(ProgramFolder(config));
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    auto started = [](int daysAgo) {
        const std::time_t t = std::time(nullptr) - daysAgo * 24 * 60 * 60 - 60;
        std::tm tm{};
        ::localtime_r(&t, &tm);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
        return std::string(text);
    };
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool force;
        LockState state;
    } cases[] = {
        {"never taken", {}, false, LockState::Taken},
        {"this host, process gone", {host, "4194000", "ivanova", started(0)}, false, LockState::Taken},
        {"another host, today", {"kafedra-2", "4242", "petrova", started(0)}, false, LockState::Held},
        {"another host, two days ago", {"kafedra-2", "4242", "petrova", started(2)}, false, LockState::Stale},
        {"another host, forced", {"kafedra-2", "4242", "petrova", started(0)}, true, LockState::Taken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLines(lockFile, c.lines);
        const LockAttempt a = TryWriterLock(config, c.force);
        EXPECT_EQ(a.state, c.state);
        if (c.state == LockState::Taken) {
            EXPECT_EQ(ReadLines(lockFile).at(1), std::to_string(::getpid()));
            ReleaseWriterLock();
            EXPECT_EQ(ReadFileBytes(lockFile), "");
        } else {
            EXPECT_EQ(a.holder.user + "@" + a.holder.host, "petrova@kafedra-2");
            EXPECT_EQ(ReadLines(lockFile), c.lines);
        }
    }

    // The companion refuses a stale lock of another workstation and says how to force it.
    WriteLines(lockFile, {"kafedra-2", "4242", "petrova", started(2)});
    const ShellRun refused = Cli(demo.Folder() + "check --repair");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.out.find("petrova@kafedra-2"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("--take-lock"), std::string::npos) << refused.out;
    const ShellRun forced = Cli(demo.Folder() + "--take-lock check --repair");
    EXPECT_EQ(forced.code, 0) << forced.out;
    EXPECT_EQ(ReadFileBytes(lockFile), "");
}

// While another program writes, this one looks: every editing operation is
// refused with the holder's name before it changes the model or a file, and a
// write that would slip past them is refused by the file writer itself.
TEST(LookingOnly, EveryEditingOperationIsRefusedBeforeItChangesAnything) {
    Demo demo;
    LockHolderProcess holder(demo.Config());
    ASSERT_TRUE(holder.taken());
    const std::string who = NamedIn(LockFilePath(demo.Config()));
    WindowClaim claim;
    demo.Start(claim);
    ASSERT_TRUE(LookingOnly());
    EXPECT_NE(LookOnlyCaption().find(" [только просмотр: занято " + who + " с "), std::string::npos);

    College& m = *demo.model;
    const Demo::Placed placed = demo.FindPlaced();
    ASSERT_TRUE(placed.teacher);
    const int g = placed.place.group;
    LessonPlace free = placed.place;
    for (free.lesson = 14; free.lesson > 1 && !demo.Entry(free).empty(); --free.lesson) {
    }
    ASSERT_TRUE(demo.Entry(free).empty());
    const Teacher& teacher = m.departments[placed.teacher.department].teachers[placed.teacher.teacher];
    const std::string occupancy = teacher.occupancy[free.day];
    const int presence = teacher.presence;
    int eg = 0, el = 0;  // an extract line no lesson uses yet: one the editor changes
    for (int x = 1; x <= m.extracts.size() && !eg; ++x)
        for (int i = 1; i <= m.extracts[x].lines.size() && !eg; ++i)
            if (!LineUsedInTimetable(m, x, i)) eg = x, el = i;
    ASSERT_NE(eg, 0);
    const int hours = m.extracts[eg].lines[el].hoursGroup;
    const int lines = m.extracts[g].lines.size();
    const int pseudonyms = m.pseudonyms.size();
    const auto before = FilesUnder(demo.Root());

    ScriptedDialogs dialogs;
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"placing", [&] { PlaceLesson(m, free, LessonEntry{"Сольфеджио", teacher.surname, "-"}, placed.teacher); }},
        {"removing", [&] { RemoveLesson(m, placed.place, placed.teacher); }},
        {"presence", [&] { SetPresence(m, placed.teacher.department, placed.teacher.teacher, false); }},
        {"repair", [&] { RepairOccupancy(m); }},
        {"abbreviation", [&] { SavePseudonym(m, "Сольфеджио", "Сольф.", "С."); }},
        {"extract", [&] { SplitOrMergeExtractLine(m, eg, el); }},
        {"automatic composition", [&] { ComposeWholeGroupLines(m, demo.session); }},
        {"semester switch", [&] { SwitchCatalog(m, demo.session, dialogs, 2); }},
        {"a file written directly", [&] { SaveGroupTimetable(m, g); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        try {
            operation();
            ADD_FAILURE() << "not refused";
        } catch (const LookOnlyError& e) {
            EXPECT_NE(std::string(e.what()).find(who), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(demo.Entry(free).empty());
    EXPECT_FALSE(demo.Entry(placed.place).empty());
    EXPECT_EQ(teacher.occupancy[free.day], occupancy);
    EXPECT_EQ(teacher.presence, presence);
    EXPECT_EQ(m.extracts[g].lines.size(), lines);
    EXPECT_EQ(m.extracts[eg].lines[el].hoursGroup, hours);
    EXPECT_EQ(m.pseudonyms.size(), pseudonyms);
    EXPECT_TRUE(dialogs.shown.empty());  // the switch was refused before its question
    EXPECT_EQ(FilesUnder(demo.Root()), before);
    // Reports are not the semester's files.
    EXPECT_NO_THROW(WriteFileAtomically(m.config.outputFolder + "proba.docx", "x"));

    // The holder ends: trying again, this program becomes the writer.
    holder.Kill();
    EXPECT_TRUE(RetryWriterLock(m.config));
    EXPECT_EQ(LookOnlyCaption(), "");
    EXPECT_NO_THROW(SetPresence(m, placed.teacher.department, placed.teacher.teacher, false));
    EXPECT_NE(FilesUnder(demo.Root()), before);
}

// The writer compares a file's bytes on disk with what it last read or wrote
// before replacing it: a file another program changed, grew or removed refuses
// the change naming it, and nothing is written. The same bytes back, or the files
// read again ("Обновить"), and the change goes on.
TEST(OutsideChanges, AFileChangedBehindTheWritersBackRefusesTheNextChange) {
    Demo demo;
    LookingStart looking;
    demo.Start(looking);
    ASSERT_EQ(TakeLockForCommand(demo.model->config, false), "");
    College& m = *demo.model;
    const Demo::Placed placed = demo.FindPlaced();
    ASSERT_TRUE(placed.teacher);
    const Teacher& teacher = m.departments[placed.teacher.department].teachers[placed.teacher.teacher];
    const std::string surname = teacher.surname;  // the tables are read anew below
    const std::string ras = GroupFilePath(m.config.timetableFolder, m.groups[placed.place.group].number, ".ras");
    const std::string zan = OccupancyFilePath(m, teacher);
    const auto original = FilesUnder(demo.Root());
    std::string sameSize = original.at(ras);
    sameSize[sameSize.size() / 2] ^= 1;

    struct Case {
        const char* name;
        std::string path;
        std::optional<std::string> bytes;  // none: removed
    } cases[] = {
        {"timetable changed, same size", ras, sameSize},
        {"occupancy grown", zan, original.at(zan) + "\r\n"},
        {"timetable removed", ras, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes)
            WriteBehindTheBack(c.path, *c.bytes);
        else
            std::filesystem::remove(c.path);
        const auto before = FilesUnder(demo.Root());
        try {
            RemoveLesson(m, placed.place, placed.teacher);
            ADD_FAILURE() << "not refused";
        } catch (const OutsideChangeError& e) {
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(e.Describe().find("Обновить"), std::string::npos);
        }
        EXPECT_EQ(FilesUnder(demo.Root()), before);
        EXPECT_FALSE(demo.Entry(placed.place).empty());
        WriteBehindTheBack(c.path, original.at(c.path));
    }

    // The bytes the program saw are back: the change goes on, and its own writes
    // are what it compares with next.
    RemoveLesson(m, placed.place, placed.teacher);
    const std::string withoutLesson = FilesUnder(demo.Root()).at(ras);
    EXPECT_NE(withoutLesson, original.at(ras));
    const LessonEntry entry{"Сольфеджио", surname, "-"};
    PlaceLesson(m, placed.place, entry, placed.teacher);

    // Another program removed the lesson: "Обновить" reads it, and the next change goes on.
    WriteBehindTheBack(ras, withoutLesson);
    EXPECT_THROW(RemoveLesson(m, placed.place, placed.teacher), OutsideChangeError);
    // A reading that fails on another file leaves the model, and what is
    // remembered of the files, as they were: the change is still refused.
    const std::string list = m.config.departmentsFolder + "kafedry.set";
    const std::string listBytes = FilesUnder(demo.Root()).at(list);
    WriteBehindTheBack(list, "garbage\r\n");
    EXPECT_THROW(ReloadSemester(m, demo.session, demo.clock), FileError);
    EXPECT_FALSE(demo.Entry(placed.place).empty());
    EXPECT_THROW(RemoveLesson(m, placed.place, placed.teacher), OutsideChangeError);
    WriteBehindTheBack(list, listBytes);
    ReloadSemester(m, demo.session, demo.clock);
    EXPECT_TRUE(demo.Entry(placed.place).empty());
    EXPECT_NO_THROW(PlaceLesson(m, placed.place, entry, placed.teacher));
    EXPECT_EQ(demo.Entry(placed.place).teacher, surname);
}
