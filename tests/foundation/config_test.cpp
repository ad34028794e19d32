/*
 * Tests reading the configuration chain. urk-jer.ini gives the root folder, the settings folder
 * and the name of the catalog configuration file. cur.ini picks one of the catalogs listed in
 * curcat.set, and conf.ini supplies the title, the mode, the folder names and the colours.
 * ReadConfigChain runs first; ReadCatalogConfig then builds the folders that depend on the chosen
 * catalog. Switching catalogs through a confirmation that rewrites cur.ini, the exit confirmation,
 * and the order of startup steps are also checked, the last with a window that logs each step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/fixtures.h"
#include "platform/dialogs.h"
#include "shell/catalog.h"
#include "store/config.h"
#include "shell/startup.h"
#include "base/file_error.h"
#include "base/files.h"

namespace {

// A working folder with the whole configuration chain; `mode` is line 2 of the
// catalog configuration.
void WriteChain(const TempFolder& dir, int current, const std::string& mode = "Расписание",
                const std::string& departments = "kaf\\") {
    // The settings line is taken relative to the root line; the third line names the catalog
    // configuration read as conf.ini from the settings folder.
    WriteLines(dir / "urk-jer.ini", {"root\\", "set\\", "conf"});
    WriteLines(dir / "root/set/curcat.set",
               {"s1\\", "Осень", "s2\\", "Весна", "tr\\", "Тренировка", "s4\\", "Запасной"});
    WriteLines(dir / "root/set/cur.ini", {std::to_string(current)});
    WriteLines(dir / "root/set/conf.ini",
               {"Колледж", mode, departments, "aud\\", "auk\\", "zv\\", "gr\\", "vyp\\", "pr\\", "zan\\", "ras\\",
                "sp\\", "shab\\", "spiski\\", "out\\", "foto\\", "255", "65280", "16711680", "15780518"});
}

}  // namespace

TEST(ConfigChain, BuildsEveryFolderAsPrefix) {
    TempFolder dir;
    WriteChain(dir, 2);
    AppConfig c;
    ReadConfigChain(c, dir.path());
    ReadCatalogConfig(c);
    std::string root = dir.path() + "/root/";
    EXPECT_EQ(c.rootFolder, root);
    EXPECT_EQ(c.settingsFolder, root + "set/");
    EXPECT_EQ(c.currentCatalog, 2);
    EXPECT_EQ(c.catalogs[3].caption, "Тренировка");
    EXPECT_EQ(c.dataFolder, root + "s2/");
    EXPECT_EQ(c.catalogCaption, "Весна");
    EXPECT_EQ(c.titlePrefix, "Колледж");
    EXPECT_TRUE(c.autoCompositionAllowed);
    // Department and specialisation folders sit under the current catalog's data folder, while
    // template and lists folders sit directly under the root.
    EXPECT_EQ(c.departmentsFolder, root + "s2/kaf/");
    EXPECT_EQ(c.specialisationFolder, root + "s2/sp/");
    EXPECT_EQ(c.templateFolder, root + "shab/");
    EXPECT_EQ(c.listsFolder, root + "spiski/");
    // The output folder is taken from the start folder, not the root.
    EXPECT_EQ(c.outputFolder, dir.path() + "/out/");
    // Absence and auto folders are fixed names under the data folder rather than lines of
    // conf.ini.
    EXPECT_EQ(c.absenceFolder, root + "s2/otsutst.urk/");
    EXPECT_EQ(c.autoFolder, root + "s2/avtomat.urk/");
    EXPECT_EQ(c.colourA, 0xFF0000u);  // 255 is red in the 0x00BBGGRR form
    EXPECT_EQ(c.colourB, 0x00FF00u);
    EXPECT_EQ(c.colourC, 0x0000FFu);
    EXPECT_EQ(c.colourD, 0xA6CAF0u);
    EXPECT_FALSE(c.training());
}

TEST(ConfigChain, AnEmptyRootLineIsTheStartFolder) {
    TempFolder dir;
    WriteChain(dir, 1);
    // An empty first line makes the start folder the root, and a settings line may span several
    // levels, each backslash becoming a slash.
    WriteLines(dir / "urk-jer.ini", {"", "root\\set\\", "conf"});
    AppConfig c;
    ReadConfigChain(c, dir.path());
    EXPECT_EQ(c.rootFolder, dir.path() + "/");
    EXPECT_EQ(c.settingsFolder, dir.path() + "/root/set/");
    EXPECT_EQ(c.catalogs[1].caption, "Осень");
}

TEST(ConfigChain, ModeLineMustBeExact) {
    // Only the exact text Расписание allows auto composition: another case, a trailing blank, an
    // empty line or another word all leave it off.
    for (const char* mode : {"расписание", "Расписание ", "", "Просмотр"}) {
        TempFolder dir;
        WriteChain(dir, 1, mode);
        AppConfig c;
        ReadConfigChain(c, dir.path());
        ReadCatalogConfig(c);
        EXPECT_FALSE(c.autoCompositionAllowed) << '"' << mode << '"';
    }
}

// A folder name without its closing "\\" would glue the folder to every file name
// (".../kafkafedry.set") and files would be made under such names: it is refused,
// naming the file and line.
TEST(ConfigChain, AFolderWithoutItsClosingBackslashIsRefused) {
    TempFolder dir;
    WriteChain(dir, 1, "Расписание", "kaf");
    AppConfig c;
    ReadConfigChain(c, dir.path());
    try {
        ReadCatalogConfig(c);
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Имя папки «kaf» в строке 3 не оканчивается знаком «\\»");
        EXPECT_EQ(e.path(), dir.path() + "/root/set/conf.ini");
    }
    // The settings folder line of urk-jer.ini is held to the same rule, and is checked already in
    // ReadConfigChain.
    WriteLines(dir / "urk-jer.ini", {"root\\", "set", "conf"});
    EXPECT_THROW(ReadConfigChain(c, dir.path()), FileError);
    WriteLines(dir / "urk-jer.ini", {"root/", "set\\", "conf"});  // either separator closes a folder
    EXPECT_NO_THROW(ReadConfigChain(c, dir.path()));
}

TEST(ConfigChain, CatalogOutsideOneToFourIsRefusedBeforeAnyPath) {
    // The catalog number is checked before any folder is built, so dataFolder stays empty and the
    // error names cur.ini and the allowed range.
    for (int bad : {0, 5, -1}) {
        TempFolder dir;
        WriteChain(dir, bad);
        AppConfig c;
        try {
            ReadConfigChain(c, dir.path());
            ADD_FAILURE() << bad;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("от 1 до 4"), std::string::npos);
            EXPECT_EQ(e.path(), dir.path() + "/root/set/cur.ini");
        }
        EXPECT_EQ(c.dataFolder, "");
    }
}

TEST(CatalogSwitch, DialoguesAndCurIni) {
    struct Case {
        int choose;
        bool ok;
        std::string caption, question;
        int curAfter;
    };
    const std::string tail = " Если ДА, то нажмите OK, а затем вновь запустите программу \"Урокосет\"";
    // Each target has its own caption (three exclamation marks for 2, one for 3, a training
    // wording for 4). cur.ini is rewritten only on OK, so declining leaves 1, and the return value
    // equals the answer.
    const Case cases[] = {
        {2, true, "Переключение на другое полугодие!!!", "Переключаемся на другое полугодие?" + tail, 2},
        {3, true, "Переключение на другое полугодие!", "Переключаемся на другое полугодие?" + tail, 3},
        {4, true, "Переключение в ТРЕНИРОВОЧНЫЙ режим!!!",
         "Переключаемся на новый семестр (ТРЕНИРОВОЧНЫЙ)?" + tail, 4},
        {4, false, "Переключение в ТРЕНИРОВОЧНЫЙ режим!!!",
         "Переключаемся на новый семестр (ТРЕНИРОВОЧНЫЙ)?" + tail, 1},
    };
    for (const Case& k : cases) {
        TempFolder dir;
        WriteChain(dir, 1);
        auto m = std::make_unique<College>();
        Session session;
        ReadConfigChain(m->config, dir.path());
        ScriptedDialogs d;
        d.ConfirmWith(k.ok);
        EXPECT_EQ(SwitchCatalog(*m, session, d, k.choose), k.ok);
        ASSERT_EQ(d.shown.size(), 1u);
        EXPECT_EQ(d.shown[0].kind, "confirm");
        EXPECT_EQ(d.shown[0].caption, k.caption);
        EXPECT_EQ(d.shown[0].text, k.question);
        EXPECT_EQ(ReadLines(dir / "root/set/cur.ini"), std::vector<std::string>{std::to_string(k.curAfter)});
    }
}

// Choosing the catalog already in use returns false without showing any dialog.
TEST(CatalogSwitch, CatalogInUseAsksNothing) {
    TempFolder dir;
    WriteChain(dir, 3);
    auto m = std::make_unique<College>();
    Session session;
    ReadConfigChain(m->config, dir.path());
    ScriptedDialogs d;
    EXPECT_FALSE(SwitchCatalog(*m, session, d, 3));
    EXPECT_TRUE(d.shown.empty());
}

TEST(Exit, AsksForConfirmation) {
    ScriptedDialogs d;
    // Scripted answers are used in order, so the first exit is refused and the second confirmed.
    d.ConfirmWith(false).ConfirmWith(true);
    EXPECT_FALSE(ConfirmExit(d));
    EXPECT_TRUE(ConfirmExit(d));
    EXPECT_EQ(d.shown[0].caption, "Завершение работы с программой");
    EXPECT_EQ(d.shown[0].text, "Завершить работу?");
}

namespace {

// Logs the name of each startup hook in call order; the title hook also logs its text.
struct RecordingWindow : StartupWindow {
    std::vector<std::string> steps;
    void PlaceWindow() override { steps.push_back("place"); }
    void ShowCatalogCaptions(const College&) override { steps.push_back("captions"); }
    void SetInitialMenuState(const College&, const Session&) override { steps.push_back("menus"); }
    void SetTitle(const std::string& t) override { steps.push_back("title " + t); }
    void LayOutScreens() override { steps.push_back("layout"); }
    void ShowMainMenu() override { steps.push_back("main menu"); }
};

}  // namespace

// With conf.ini removed, startup places the window and shows the captions, which need only the
// chain, then fails on conf.ini. No later hook runs and the model is not marked loaded.
TEST(Startup, StopsAtTheFirstFailingStep) {
    TempFolder dir;
    WriteChain(dir, 1);
    RemoveFile(dir / "root/set/conf.ini");
    auto m = std::make_unique<College>();
    Session session;
    RecordingWindow w;
    FixedClock clock(DateTime{});
    try {
        RunStartup(*m, session, dir.path(), clock, w);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path(), dir.path() + "/root/set/conf.ini");
    }
    EXPECT_EQ(w.steps, (std::vector<std::string>{"place", "captions"}));
    EXPECT_FALSE(m->loaded);
}

TEST(Startup, MissingUrkJerIni) {
    TempFolder dir;
    auto m = std::make_unique<College>();
    Session session;
    FixedClock clock(DateTime{});
    // Without urk-jer.ini startup fails at once, here through the call that takes no window.
    EXPECT_THROW(RunStartup(*m, session, dir.path(), clock), FileError);
    EXPECT_FALSE(m->loaded);
}
