// The program as the desktop starts it: which semester it opens, the folder
// chooser, "Открыть семестр...", the window's place kept between runs, the
// "Справка" menu; and a saved report opened by the desktop's real opener.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "common/fixtures.h"
#include "demo/demo.h"
#include "platform/docx.h"
#include "platform/qt/document_opener.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program.h"
#include "shell/ui/word_report.h"
#include "ui/demo_window.h"

namespace {

// Settings of its own in a temporary file, so that no test touches the user's.
struct ProgramRun {
    // The folder holds the semester folders and the settings file, and goes away with the run.
    TempFolder dir;
    ScriptedDialogs dialogs;
    // A fixed clock gives every start of the program the same time.
    FixedClock clock{DateTime{2024, 9, 3, 2, 10, 0, 0}};
    // The settings live in an INI file in the temporary folder. Each Program takes them by
    // reference, so a later Program of the same run reads what an earlier one wrote.
    std::unique_ptr<QSettings> settings = std::make_unique<QSettings>(Q(dir.path() + "/urokoset.conf"),
                                                                      QSettings::IniFormat);
    // Writes a demo college into a subfolder of the temporary folder and returns that folder's
    // path, ready to be answered in the folder chooser or given as the command-line folder.
    std::string Semester(const std::string& name) {
        const std::string folder = dir.path() + "/" + name;
        WriteDemoCollege(folder, DemoOptions{});
        return folder;
    }
};

TEST(Program, ChoosesTheSemesterThenOpensTheLastOneDirectly) {
    ProgramRun run;
    // The starts below are expected to find no semester file in the working directory.
    ASSERT_FALSE(std::filesystem::exists("urk-jer.ini")) << "the tests run where no semester is";
    const std::string semester = run.Semester("college");
    const std::string empty = run.dir.path() + "/empty";
    std::filesystem::create_directory(empty);
    {
        Program program(run.dialogs, run.clock, *run.settings);
        // Nothing remembered: the chooser; a folder without a semester shows its
        // error and the chooser again.
        run.dialogs.Answer(empty).Answer(semester);
        // With no folder given and nothing in the settings, Start shows the chooser. The first
        // answer, a folder without the file, brings an error and the chooser again, and the second
        // answer is taken, so three dialogs are shown.
        ASSERT_TRUE(program.Start(std::nullopt));
        ASSERT_EQ(run.dialogs.shown.size(), 3u);
        EXPECT_EQ(run.dialogs.shown[0].kind, "folder");
        EXPECT_EQ(run.dialogs.shown[0].caption, "Выберите папку семестра (с файлом urk-jer.ini)");
        EXPECT_EQ(run.dialogs.shown[1].kind, "error");
        // The error names the file it looked for inside the answered folder.
        EXPECT_EQ(run.dialogs.shown[1].text, "File not found\n" + empty + "/urk-jer.ini");
        EXPECT_EQ(run.dialogs.shown[2].kind, "folder");
        ASSERT_NE(program.window(), nullptr);
        EXPECT_TRUE(program.window()->isVisible());
        EXPECT_EQ(program.folder(), semester);
        EXPECT_TRUE(program.window()->app().college.loaded);
    }
    {
        // The next start opens it without asking.
        Program program(run.dialogs, run.clock, *run.settings);
        // The record of shown dialogs is cleared so the check below sees only this start's
        // dialogs.
        run.dialogs.shown.clear();
        // This second Program reads the folder the first one saved through the same settings.
        ASSERT_TRUE(program.Start(std::nullopt));
        EXPECT_TRUE(run.dialogs.shown.empty());
        EXPECT_EQ(program.folder(), semester);
    }
    {
        // A folder given on the command line wins; "Отмена" in the chooser ends the program.
        Program program(run.dialogs, run.clock, *run.settings);
        // Only the chooser's Cancel is queued. The command-line folder has no semester, so the
        // chooser appears and Cancel makes Start fail without a window; no pending reply proves
        // the chooser was asked.
        run.dialogs.Cancel();
        EXPECT_FALSE(program.Start(empty));
        EXPECT_EQ(program.window(), nullptr);
        EXPECT_EQ(run.dialogs.Pending(), 0u);
    }
}

TEST(Program, OpenSemesterReplacesTheWindowAndAFailedOneKeepsIt) {
    ProgramRun run;
    const std::string first = run.Semester("first"), second = run.Semester("second");
    Program program(run.dialogs, run.clock, *run.settings);
    ASSERT_TRUE(program.Start(first));
    MainWindow* before = program.window();
    // The menu item is reached through the window being replaced. It is triggered a second time
    // below, after the failed open has kept that window.
    QAction* open = before->actionFor(MenuCommand::OpenSemester);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(open->isEnabled());

    // The answered folder does not exist, so the open fails with an error and the same window
    // stays.
    run.dialogs.Answer(run.dir.path() + "/nothing-here");
    open->trigger();
    EXPECT_EQ(program.window(), before);
    EXPECT_EQ(run.dialogs.shown.back().kind, "error");

    // The new window takes the place of the one it replaces.
    before->setWindowState(Qt::WindowNoState);
    // The old window is set to a plain state and a known size so the replacement's size can be
    // compared with it.
    before->setGeometry(30, 40, 650, 450);
    run.dialogs.Answer(second);
    open->trigger();
    EXPECT_NE(program.window(), before);
    EXPECT_EQ(program.window()->size(), QSize(650, 450));
    EXPECT_EQ(program.folder(), second);
    // The settings now hold the second folder, so the next start would open it directly.
    EXPECT_EQ(run.settings->value("semester/folder").toString().toStdString(), second);
    QApplication::processEvents();  // the replaced window goes
    EXPECT_TRUE(program.window()->isVisible());
    EXPECT_EQ(run.dialogs.Pending(), 0u);
}

TEST(Program, WindowStartsMaximisedThenWhereItWasLeft) {
    ProgramRun run;
    const std::string semester = run.Semester("college");
    {
        Program program(run.dialogs, run.clock, *run.settings);
        ASSERT_TRUE(program.Start(semester));
        MainWindow& w = *program.window();
        // With nothing saved, the first window opens maximised.
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(40, 60, 700, 500);
        // The state and geometry change is handled before the close. The 700 by 500 size is what
        // the next start brings back, and it is not maximised.
        QApplication::processEvents();
        w.close();
    }
    // A new Program on the same settings restores the window from them.
    Program program(run.dialogs, run.clock, *run.settings);
    ASSERT_TRUE(program.Start(semester));
    MainWindow& w = *program.window();
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.size(), QSize(700, 500));
}

TEST(MainWindow, MenuTitlesHaveAltLettersAndTheHelpMenuTellsVersionAndFolder) {
    DemoWindow demo;
    MainWindow& w = *demo.window;
    QStringList bar;
    QString letters;
    for (QAction* a : w.menuBar()->actions()) {
        const QString text = a->text();
        // Each top-level title has exactly one '&'. The letter after it, lowercased, is that
        // menu's Alt letter.
        ASSERT_EQ(text.count('&'), 1) << text.toStdString();
        letters += text[text.indexOf('&') + 1].toLower();
        bar << QString(text).remove('&');
    }
    EXPECT_EQ(bar.last(), "Справка");
    // A set drops repeated letters, so equal sizes mean no two menus share an Alt letter; for
    // example, "фпф" gives a set of 2 against a length of 3.
    EXPECT_EQ(QSet<QChar>(letters.begin(), letters.end()).size(), letters.size()) << letters.toStdString();
    EXPECT_EQ(w.menuBar()->actions().first()->text(), "&Файл");

    w.actionFor(MenuCommand::About)->trigger();
    ASSERT_FALSE(demo.dialogs.shown.empty());
    const std::string about = demo.dialogs.shown.back().text;
    // rfind from position 0 only matches at the start, so this checks the text begins with the
    // name and version line.
    EXPECT_EQ(about.rfind("Урокосет 1.0.0\n", 0), 0u) << about;
    EXPECT_NE(about.find("Лицензия: "), std::string::npos);
    EXPECT_NE(about.find("Папка семестра: " + demo.dir.path()), std::string::npos) << about;
}

// Sets environment variables for one test and puts them back.
struct Environment {
    // Each pair keeps a variable's name with its value before Set. A null value means the variable
    // was unset.
    std::vector<std::pair<const char*, QByteArray>> saved;
    void Set(const char* name, const std::string& value) {
        saved.emplace_back(name, qgetenv(name));
        qputenv(name, QByteArray::fromStdString(value));
    }
    ~Environment() {
        // Values are put back in reverse order, so a variable set twice ends with the value it had
        // before the first Set.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            it->second.isNull() ? qunsetenv(it->first) : qputenv(it->first, it->second);
    }
};

// The desktop of a user with one program registered for ".docx": a script that
// records the argument it was started with.
struct RecordingDesktop {
    TempFolder home;
    Environment env;
    std::string record = home.path() + "/opened.txt";
    // With withHandler, the script is registered as the default program for the docx type. Without
    // it, no program for that type is found.
    explicit RecordingDesktop(bool withHandler) {
        const std::string apps = home.path() + "/data/applications";
        std::filesystem::create_directories(apps);
        std::filesystem::create_directories(home.path() + "/config");
        std::filesystem::create_directories(home.path() + "/system");
        const std::string script = home.path() + "/record-docx";
        // The script writes its argument to a ".part" file and then renames it. A rename within
        // one file system is atomic, so Opened never reads a half-written record.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << record << ".part' && mv '" << record
                              << ".part' '" << record << "'\n";
        // owner_all makes the script executable, which the desktop entry's Exec needs.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        if (withHandler) {
            std::ofstream(apps + "/urk-record-docx.desktop")
                << "[Desktop Entry]\nType=Application\nName=Record\nExec=" << script << " %f\n"
                << "MimeType=application/vnd.openxmlformats-officedocument.wordprocessingml.document;\n";
            std::ofstream(apps + "/mimeapps.list")
                << "[Default Applications]\n"
                   "application/vnd.openxmlformats-officedocument.wordprocessingml.document=urk-record-docx.desktop\n";
        }
        // The XDG variables point the desktop's lookup of programs at the temporary home instead
        // of the user's.
        env.Set("XDG_DATA_HOME", home.path() + "/data");
        env.Set("XDG_CONFIG_HOME", home.path() + "/config");
        env.Set("XDG_CONFIG_DIRS", home.path() + "/config");
        // The system's programs stay out of the desktop without a handler; the
        // other keeps the system's type database behind its own entry.
        env.Set("XDG_DATA_DIRS", home.path() + "/system" + (withHandler ? ":/usr/local/share:/usr/share" : ""));
        env.Set("XDG_CURRENT_DESKTOP", "");
        // xdg-open looks for programs only where a display is.
        if (qgetenv("DISPLAY").isEmpty()) env.Set("DISPLAY", ":99");
        // While this object lives, saved reports go to the desktop's opener; the destructor sets
        // the opener back to nullptr.
        SetDocumentOpener(OpenWithDesktop);
    }
    ~RecordingDesktop() { SetDocumentOpener(nullptr); }
    // What the handler was given, once it has run.
    std::string Opened() {
        // The handler runs apart from the test, so Opened waits up to 20 seconds, handling events
        // every 50 ms. It gives an empty string if no record appears.
        QElapsedTimer timer;
        timer.start();
        while (!std::filesystem::exists(record) && timer.elapsed() < 20000) QTest::qWait(50);
        return std::filesystem::exists(record) ? ReadFileBytes(record) : "";
    }
};

TEST(WordReportOpening, TheDesktopsProgramForDocxGetsTheAbsolutePath) {
    RecordingDesktop desktop(true);
    DemoWindow demo;
    demo.window->actionFor(MenuCommand::WordGroupWeek)->trigger();
    // The expected argument is the absolute, normalised path of the saved grup.docx in the output
    // folder.
    const std::string saved = std::filesystem::absolute(demo.model->config.outputFolder + "grup.docx").lexically_normal();
    ASSERT_TRUE(std::filesystem::exists(saved));
    // The script prints its argument followed by a newline, hence the "\n".
    EXPECT_EQ(desktop.Opened(), saved + "\n");
    EXPECT_EQ(saved.front(), '/');
    // A successful open shows no error dialog at all.
    for (const auto& shown : demo.dialogs.shown) EXPECT_NE(shown.kind, "error") << shown.text;
}

TEST(WordReportOpening, NothingToOpenItSaysSoAndNamesTheSavedFile) {
    // Without a handler, the desktop has no program for docx.
    RecordingDesktop desktop(false);
    DemoWindow demo;
    demo.window->actionFor(MenuCommand::WordGroupWeek)->trigger();
    const std::string saved = std::filesystem::absolute(demo.model->config.outputFolder + "grup.docx").lexically_normal();
    ASSERT_TRUE(std::filesystem::exists(saved));
    ASSERT_FALSE(demo.dialogs.shown.empty());
    EXPECT_EQ(demo.dialogs.shown.back().kind, "error");
    // The error gives the reason and the full path of the saved file, so the operator can find it.
    EXPECT_NE(demo.dialogs.shown.back().text.find("открыть его нечем"), std::string::npos);
    EXPECT_NE(demo.dialogs.shown.back().text.find(saved), std::string::npos) << demo.dialogs.shown.back().text;
}

}  // namespace
