// The window and other programs on one college folder: the companion while the
// window writes, the window while another program writes, and a file changed
// behind the window's back.
#include <gtest/gtest.h>

#include <QApplication>
#include <ctime>

#include "common/fixtures.h"
#include "common/lock_holder.h"
#include "composition/ui/group_composition_screen.h"
#include "shell/writer_lock.h"
#include "timetable/timetable.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

ShellRun Cli(const std::string& args) { return RunShell(std::string("'") + URK_CLI_PATH + "' " + args); }

std::string NamedIn(const std::string& lockFile) {
    const std::vector<std::string> lines = ReadLines(lockFile);
    return lines.size() >= 3 ? lines[2] + "@" + lines[0] : "?";
}

// A whole-group lesson with a listed teacher: group, day, lesson.
struct Placed {
    int group = 0, day = 0, lesson = 0;
};
Placed FindPlaced(const College& m) {
    for (int g = 1; g <= m.groups.size(); ++g)
        for (int d = 1; d <= 6; ++d)
            for (int l = 1; l <= 14; ++l) {
                const LessonEntry& e = m.timetables[g].at(d, l).group;
                if (!e.empty() && FindTeacher(m, e.teacher)) return {g, d, l};
            }
    return {};
}

// The group composition screen of the lesson's group.
GroupCompositionScreen* OpenComposition(DemoWindow& demo, const Placed& p) {
    demo.session.sel.group = p.group;
    demo.window->ShowScreen(ScreenId::kGroupComposition);
    return dynamic_cast<GroupCompositionScreen*>(demo.window->ScreenFor(ScreenId::kGroupComposition));
}

}  // namespace

// The window holds the lock from its start to its end; meanwhile the companion
// reads, and its writing command is refused with the window's name.
TEST(WriterLockWindow, WhileTheWindowWritesTheCompanionOnlyLooks) {
    DemoWindow demo;
    const std::string lockFile = LockFilePath(demo.model->config);
    EXPECT_FALSE(LookingOnly());
    EXPECT_EQ(ReadLines(lockFile).at(1), std::to_string(::getpid()));
    const std::string folder = "--dir '" + demo.dir.path() + "' ";
    const std::string surname = demo.model->departments[1].teachers[1].surname;
    const auto before = FilesUnder(demo.dir.path() + "/urk");

    const ShellRun look = Cli(folder + "summary");
    EXPECT_EQ(look.code, 0) << look.out;
    const ShellRun write = Cli(folder + "presence '" + surname + "' absent");
    EXPECT_EQ(write.code, 1);
    EXPECT_NE(write.out.find(NamedIn(lockFile)), std::string::npos) << write.out;
    EXPECT_EQ(FilesUnder(demo.dir.path() + "/urk"), before);

    demo.window.reset();
    EXPECT_EQ(ReadFileBytes(lockFile), "");
    EXPECT_EQ(Cli(folder + "presence '" + surname + "' absent").code, 0);
}

// Started while another program writes, the window shows every screen but says
// in its caption who writes; a change is refused with that name and writes
// nothing. "Обновить" once the other program has ended makes it the writer.
TEST(WriterLockWindow, ASecondWindowOnlyLooksUntilTheWriterEnds) {
    DemoWindow first;
    const AppConfig config = first.model->config;
    first.window.reset();
    LockHolderProcess holder(config);
    ASSERT_TRUE(holder.taken());
    const std::string who = NamedIn(LockFilePath(config));

    first.model = std::make_unique<College>();
    first.window = std::make_unique<MainWindow>(*first.model, first.session, first.dialogs, first.clock);
    AddAllScreens(*first.window);
    first.window->show();
    ASSERT_TRUE(first.window->Start(first.dir.path()));
    DemoWindow& demo = first;
    EXPECT_TRUE(LookingOnly());
    const std::string title = demo.window->windowTitle().toStdString();
    EXPECT_NE(title.find(" [только просмотр: занято " + who + " с "), std::string::npos) << title;
    EXPECT_EQ(title.back(), ']');

    const Placed p = FindPlaced(*demo.model);
    ASSERT_NE(p.group, 0);
    GroupCompositionScreen* screen = OpenComposition(demo, p);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(demo.window->windowTitle().toStdString().find("[только просмотр"), std::string::npos);
    const auto before = FilesUnder(demo.dir.path() + "/urk");
    demo.dialogs.shown.clear();
    DoubleClickCell(screen->dayTable(p.day), p.lesson, 3);  // takes a lesson away, for a writer
    ASSERT_EQ(demo.dialogs.shown.size(), 1u);
    EXPECT_EQ(demo.dialogs.shown[0].kind, "error");
    EXPECT_NE(demo.dialogs.shown[0].text.find(who), std::string::npos) << demo.dialogs.shown[0].text;
    EXPECT_FALSE(demo.model->timetables[p.group].at(p.day, p.lesson).group.empty());
    EXPECT_EQ(FilesUnder(demo.dir.path() + "/urk"), before);

    holder.Kill();
    QAction* reload = demo.window->actionFor(MenuCommand::Reload);
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(reload->shortcut().toString().toStdString(), "Ctrl+R");
    reload->trigger();
    EXPECT_FALSE(LookingOnly());
    EXPECT_EQ(demo.window->windowTitle().toStdString().find("[только просмотр"), std::string::npos);
    EXPECT_EQ(demo.session.sel.screen, ScreenId::kGroupComposition);
    DoubleClickCell(screen->dayTable(p.day), p.lesson, 3);
    EXPECT_TRUE(demo.model->timetables[p.group].at(p.day, p.lesson).group.empty());
}

// A timetable another program changed: taking a lesson away is refused naming
// the file, and the window offers to read the files again; on OK it does, and
// shows the other program's lesson.
TEST(WriterLockWindow, AFileChangedOutsideIsNamedAndReadAgainOnRequest) {
    DemoWindow demo;
    const Placed p = FindPlaced(*demo.model);
    ASSERT_NE(p.group, 0);
    GroupCompositionScreen* screen = OpenComposition(demo, p);
    ASSERT_NE(screen, nullptr);
    const College& m = *demo.model;
    const std::string ras = GroupFilePath(m.config.timetableFolder, m.groups[p.group].number, ".ras");

    // Another program gives the lesson another room.
    const std::string room = m.timetables[p.group].at(p.day, p.lesson).group.room;
    GroupTimetable changed = m.timetables[p.group];
    changed.at(p.day, p.lesson).group.room = room == "101" ? "102" : "101";
    WriteBehindTheBack(ras, TimetableFileBytes(m.groups[p.group].number, changed));
    const auto before = FilesUnder(demo.dir.path() + "/urk");

    demo.dialogs.shown.clear();
    demo.dialogs.ConfirmWith(true);
    DoubleClickCell(screen->dayTable(p.day), p.lesson, 3);
    ASSERT_EQ(demo.dialogs.shown.size(), 1u);
    EXPECT_EQ(demo.dialogs.shown[0].kind, "confirm");
    EXPECT_NE(demo.dialogs.shown[0].text.find(ras), std::string::npos) << demo.dialogs.shown[0].text;
    EXPECT_EQ(FilesUnder(demo.dir.path() + "/urk"), before);
    QApplication::processEvents();  // the files are read once the refused click is over
    EXPECT_EQ(demo.model->timetables[p.group].at(p.day, p.lesson).group.room, changed.at(p.day, p.lesson).group.room);
    EXPECT_FALSE(demo.model->timetables[p.group].at(p.day, p.lesson).group.empty());

    DoubleClickCell(screen->dayTable(p.day), p.lesson, 3);
    EXPECT_TRUE(demo.model->timetables[p.group].at(p.day, p.lesson).group.empty());
}

// A lock another workstation left more than a day ago: the window asks, and
// takes it over on OK; on Cancel it only looks.
TEST(WriterLockWindow, AStaleLockOfAnotherWorkstationIsTakenOverWhenTheOperatorSaysSo) {
    DemoWindow demo;
    const AppConfig config = demo.model->config;
    const std::string lockFile = LockFilePath(config);
    demo.window.reset();
    const std::time_t then = std::time(nullptr) - 3 * 24 * 60 * 60;
    std::tm tm{};
    ::localtime_r(&then, &tm);
    char started[32];
    std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", &tm);
    for (const bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver ? "taken over" : "left");
        WriteLines(lockFile, {"kafedra-2", "4242", "petrova", started});
        demo.model = std::make_unique<College>();
        demo.window = std::make_unique<MainWindow>(*demo.model, demo.session, demo.dialogs, demo.clock);
        AddAllScreens(*demo.window);
        demo.dialogs.shown.clear();
        demo.dialogs.ConfirmWith(takeOver);
        ASSERT_TRUE(demo.window->Start(demo.dir.path()));
        ASSERT_FALSE(demo.dialogs.shown.empty());
        EXPECT_EQ(demo.dialogs.shown[0].kind, "confirm");
        EXPECT_NE(demo.dialogs.shown[0].text.find("petrova@kafedra-2"), std::string::npos);
        EXPECT_EQ(LookingOnly(), !takeOver);
        EXPECT_EQ(ReadLines(lockFile).at(0) == "kafedra-2", !takeOver);
        demo.window.reset();
    }
}
