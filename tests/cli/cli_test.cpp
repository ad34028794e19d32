// The companion program run as a user runs it: each command on the demo college,
// its output, its exit code and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>

#include "common/findings.h"
#include "common/fixtures.h"
#include "base/cp1251.h"
#include "base/files.h"
#include "demo/demo.h"
#include "platform/clock.h"
#include "shell/startup.h"
#include "timetable/consistency.h"
#include "views/day_tables.h"

namespace {

using CliRun = ShellRun;

// Runs urokoset-cli with `args` (already quoted for the shell).
CliRun Cli(const std::string& args) { return RunShell(std::string("'") + URK_CLI_PATH + "' " + args); }

struct DemoFolder {
    TempFolder dir;
    DemoFolder() { WriteDemoCollege(dir.path(), DemoOptions{.templates = URK_TEMPLATES_DIR}); }
    std::string Dir() const { return "--dir '" + dir.path() + "' "; }
};

// Exit codes follow one rule across the table: 0 on success, 2 for a usage error (no command,
// unknown command or parameter, wrong arguments, an unreadable --at), and 1 when a named group or
// teacher does not exist. The --at cases show the date parsing: 2024-09-02 is a Monday, so today
// is 1, and 10:00 is 600 minutes. 2024-02-29 exists in a leap year and is a Thursday (today 4),
// while 2024-02-30 is refused with the text echoed as typed.
TEST(Companion, CommandsOutputsAndExitCodes) {
    DemoFolder demo;
    struct Case {
        std::string args;
        int code;
        // find("") always returns 0, so a row with an empty expectation checks only the exit code.
        std::string contains;  // a line (or part of one) of the output
    } cases[] = {
        {"", 2, "urokoset-cli: не указана команда (справка: urokoset-cli --help)"},
        {"--help", 0, "Команды:"},
        {"frobnicate", 2, "urokoset-cli: неизвестная команда \"frobnicate\""},
        {"summary extra", 2, "urokoset-cli: неверные аргументы команды summary"},
        {"summary", 0, "title: Приозёрский колледж музыки и педагогики : Урокосет"},
        {"--at '2024-09-02 10:00' now", 0, "today: 1\nnow: 600\nlesson: 2\nlesson minutes left: 10\n"},
        {"--at 'tomorrow' now", 2, "urokoset-cli: --at: нужна существующая дата и время \"ГГГГ-ММ-ДД ЧЧ:ММ\", а не \"tomorrow\""},
        {"--at '2024-02-30 10:00' now", 2, "а не \"2024-02-30 10:00\""},
        {"--at '2024-02-29 10:00' now", 0, "today: 4\n"},
        {"--verbose summary", 2, "urokoset-cli: неизвестный параметр --verbose"},
        {"week group 111", 0, "1\t6\tЛитература\t109\tРябинин\n"},
        {"week teacher Абрикосов", 0, "4\t1\t151\tХоровой класс\tХ-3\n"},
        {"week room 101", 0, "\n"},
        {"week group 999", 1, "urokoset-cli: week: нет группы \"999\""},
        {"week teacher Никто", 1, "urokoset-cli: week: нет преподавателя \"Никто\""},
        {"week pupil 111", 2, "urokoset-cli: неверные аргументы команды week"},
        {"compose 999", 1, "urokoset-cli: compose: нет группы \"999\""},
        {"check", 0, ""},
    };
    // Every row runs against the same demo folder, so a row that changed the files would change
    // what later rows see.
    for (const Case& c : cases) {
        // Tags any failure inside the loop with the arguments of the row that produced it.
        SCOPED_TRACE(c.args);
        const CliRun r = Cli(demo.Dir() + c.args);
        // The whole output is streamed on a mismatch, so a wrong code shows the message that came
        // with it.
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.contains), std::string::npos) << r.out;
    }
    // Run once more to compare exactly, because the table's empty expectation for "check" cannot
    // catch stray output.
    const CliRun check = Cli(demo.Dir() + "check");
    EXPECT_EQ(check.out, "") << "the demo semester agrees with itself";
}

// Help and version must go to stdout with exit 0; a failed write of the output must give exit 1
// and a message rather than a silent success.
TEST(Companion, HelpAndVersionOnStdoutAndAnOutputThatCannotBeWrittenIsAnError) {
    DemoFolder demo;
    // No --dir here, because help and version are expected to work without a college folder.
    const std::string cli = std::string("'") + URK_CLI_PATH + "' ";
    for (const char* help : {"-h", "--help"}) {
        // 2>/dev/null drops stderr, so only what reached stdout is compared.
        const CliRun r = RunShell(cli + help + " 2>/dev/null");
        EXPECT_EQ(r.code, 0) << help;
        // rfind(prefix, 0) == 0 is a starts-with test: the usage line must open the output.
        EXPECT_EQ(r.out.rfind("Использование: urokoset-cli", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("  print ЛИСТ"), std::string::npos);
    }
    // The version output is compared exactly, trailing newline included.
    EXPECT_EQ(RunShell(cli + "--version 2>/dev/null").out, "urokoset-cli 1.0.0\n");
    // A full disk, and a reader that went away before the output came: exit 1, said on stderr.
    const CliRun full = RunShell("{ " + cli + demo.Dir() + "summary > /dev/full; echo \"code=$?\"; }");
    EXPECT_NE(full.out.find("urokoset-cli: не удалось записать вывод: No space left on device\ncode=1\n"),
              std::string::npos)
        << full.out;
    // The CLI writes into a pipe read by `true`, which exits without reading, so the write fails
    // with a broken pipe. The pipeline's own stdout is taken by that pipe, so the code is echoed
    // to descriptor 3, which the outer redirect points at the captured output.
    const CliRun pipe = RunShell("{ { " + cli + demo.Dir() + "summary; echo \"code=$?\" >&3; } | true; } 3>&1");
    EXPECT_NE(pipe.out.find("urokoset-cli: не удалось записать вывод: Broken pipe"), std::string::npos) << pipe.out;
    // A process killed by the pipe signal would report a code of 128 plus the signal number, so
    // "code=1" also shows that the CLI exited on its own.
    EXPECT_NE(pipe.out.find("code=1"), std::string::npos) << pipe.out;
}

// An empty folder: start-up stops at the first file it needs, and the output is the message and
// the full path of urk-jer.ini, exactly.
TEST(Companion, ABrokenFolderIsNamedAndExitsOne) {
    TempFolder empty;
    const CliRun r = Cli("--dir '" + empty.path() + "' summary");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "urokoset-cli: File not found\n" + empty.path() + "/urk-jer.ini\n");
}

// Compose, then a hand edit that check must find, name by teacher, day and lesson, and then undo
// with --repair.
TEST(Companion, ComposePrintsEachLessonAndCheckFindsAHandEdit) {
    DemoFolder demo;
    // Composing group 111 must succeed before the occupancy is tested against it.
    const CliRun composed = Cli(demo.Dir() + "compose 111");
    EXPECT_EQ(composed.code, 0) << composed.out;
    EXPECT_EQ(Cli(demo.Dir() + "check").code, 0) << "composition keeps the occupancy in step";
    // The first teacher week file with a lesson loses its first "3".
    const CliRun week = Cli(demo.Dir() + "week teacher Абрикосов");
    // The week command must succeed before its teacher's occupancy file is edited.
    ASSERT_EQ(week.code, 0);
    const std::string zan = demo.dir.path() + "/urk/sem1/zanyatost/Абрикосов.zan";
    std::vector<std::string> lines = ReadLines(zan);
    // Seven lines are expected. The finding below names Thursday for lines[4], so the six lines
    // after the first hold the days from Monday, one character per lesson.
    ASSERT_EQ(lines.size(), 7u);
    // The character's index gives the lesson: a '3' at index 2 is lesson 3, which is why the
    // expected row uses at + 1.
    const size_t at = lines[4].find('3');
    ASSERT_NE(at, std::string::npos);
    // The lesson stays in the timetable while its occupancy code becomes '0', which is the "lesson
    // without a code" disagreement.
    lines[4][at] = '0';
    WriteLines(zan, lines);
    const CliRun found = Cli(demo.Dir() + "check");
    EXPECT_EQ(found.code, 1);
    // The row is tab-separated: kind, the teacher's short name, day, lesson number, and then the
    // remaining columns, which are not checked.
    EXPECT_NE(found.out.find("урок без кода занятости\tАбрикосов К.Д.\tЧетверг\t" + std::to_string(at + 1) + "\t"),
              std::string::npos)
        << found.out;
    // --repair must turn the failing check into exit 0, report the teacher and day it mended, and
    // put the '3' back at the same position.
    const CliRun repaired = Cli(demo.Dir() + "check --repair");
    EXPECT_EQ(repaired.code, 0) << repaired.out;
    EXPECT_NE(repaired.out.find("исправлено: Абрикосов К.Д.: Четверг"), std::string::npos);
    EXPECT_EQ(ReadLines(zan)[4][at], '3');
}

// `check` prints the rows of the check screen (`show 90`) in its order: one row
// of each kind of disagreement, made in the files.
TEST(Companion, CheckPrintsTheRowsThatTheCheckScreenShows) {
    // On the untouched demo, screen 90 shows a single "no disagreements" row padded with six empty
    // cells to fill its seven columns.
    DemoFolder demo;
    const CliRun agreeing = Cli(demo.Dir() + "show 90");
    EXPECT_NE(agreeing.out.find("\nРасхождений нет\t\t\t\t\t\t\n"), std::string::npos) << agreeing.out;
    {
        // The college is loaded and changed in-process, and the block's scope destroys it before
        // the CLI reads the files that MakeOneFindingOfEachKind saved.
        auto college = std::make_unique<College>();
        Session session;
        // DateTime{} is a fixed clock, so this load does not depend on the real time.
        RunStartup(*college, session, demo.dir.path(), FixedClock(DateTime{}));
        MakeOneFindingOfEachKind(*college);
    }
    const CliRun check = Cli(demo.Dir() + "check");
    // Any disagreement makes check exit 1.
    EXPECT_EQ(check.code, 1);
    const CliRun shown = Cli(demo.Dir() + "show 90");
    ASSERT_EQ(shown.code, 0) << shown.out;
    const std::string heading = "# Расхождения\nРасхождение\tПреподаватель\tДень\tУрок\tГруппа\tПервое место\tВторое место\n";
    // The screen must begin with its heading followed by exactly check's output, so the rows and
    // their order match.
    EXPECT_EQ(shown.out.substr(0, heading.size() + check.out.size()), heading + check.out);
    EXPECT_NE(shown.out.find("\nsummary: Найдено расхождений: 4\n"), std::string::npos) << shown.out;
    // One row of each kind: the teacher's in lesson order, then the room's.
    std::vector<std::string> kinds;
    // Each row's kind is its text up to the first tab. The loop steps to the character after each
    // newline and stops when that reaches the end, which needs every row to end in a newline.
    for (size_t at = 0; at < check.out.size(); at = check.out.find('\n', at) + 1)
        kinds.push_back(check.out.substr(at, check.out.find('\t', at) - at));
    ASSERT_EQ(kinds.size(), 4u) << check.out;
    // The first three rows are compared as a set, because their order follows the lessons chosen
    // in the demo; the fourth must be the room's row.
    EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.begin() + 3),
              (std::set<std::string>{"урок без кода занятости", "преподаватель в двух местах", "код занятости без урока"}));
    EXPECT_EQ(kinds[3].rfind("аудитория ", 0), 0u) << kinds[3];
}

// Every byte of every extract file, by name.
std::map<std::string, std::string> Extracts(const std::string& dir) {
    // Maps file name to bytes for every extract, so comparing two snapshots catches an added, a
    // removed or a changed file.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/urk/sem1/vypiski"))
        files[e.path().filename().string()] = ReadFileBytes(e.path().string());
    return files;
}

// Each damaged department file must stop start-up with exit 1, a message, the file's full path,
// and every extract unchanged. The "lone CR" case shows that a bare carriage return also ends a
// line, and the file is still found to be cut short.
TEST(Companion, ADamagedDepartmentFileStopsStartUpAndNoExtractChanges) {
    struct Case {
        const char* what;
        std::string file;  // under the departments folder
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty list", "kafedry.set", "", "Файл пуст"},
        {"garbage count", "kafedry.set", "\xFF\xFE\x00garbage\r\n", "Invalid numeric input"},
        {"no departments", "kafedry.set", "0\r\n", "В списке кафедр нет ни одной кафедры"},
        {"list ends early", "kafedry.set", "3\r\n-------\r\nКафедра\r\n", "Файл обрывается: нет"},
        {"lone CR line ends", "kafedry.set", "2\r-------\rКафедра\r", "Файл обрывается: нет"},
        {"empty department", "fortepiano.kaf", "", "Файл пуст"},
        {"department ends early", "fortepiano.kaf",
         "fortepiano\r\nФортепиано\r\n5\r\n-------\r\n"
         "Иванов\r\nИ.И.\r\nИван Иванович\r\nivanov\r\n",
         "Файл обрывается: нет"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh demo for each case, so one damage does not carry into the next.
        DemoFolder demo;
        const std::string folder = demo.dir.path() + "/urk/sem1/kafedry/";
        // The snapshot is taken before the damage, so a start that rewrote any extract would fail
        // the comparison.
        const auto before = Extracts(demo.dir.path());
        std::string bytes = c.bytes;
        // The case text is written in UTF-8 and converted into the one-byte Cyrillic encoding the
        // data files use.
        Utf8ToCp1251(c.bytes, bytes);
        // The garbage case alone is written unconverted, so its high bytes reach the file as
        // given.
        WriteFileAtomically(folder + c.file, c.what == std::string("garbage count") ? c.bytes : bytes);
        const CliRun r = Cli(demo.Dir() + "summary");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(folder + c.file), std::string::npos) << "the file is named: " << r.out;
        EXPECT_EQ(Extracts(demo.dir.path()), before);
    }
}

// A department file saved again in UTF-8, or a department count lowered by one,
// would lose teachers: either stops the start, naming the file, and no extract changes.
// A refused department file is named with the list line that names it.
TEST(Companion, ADepartmentListThatWouldLoseTeachersStopsTheStart) {
    // Each case must stop start-up with exit 1, a message and the file's path, and no extract may
    // change. The tail of the test checks that a list entry's file is also named with the line of
    // the list that names it.
    struct Case {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        {"department file in UTF-8", "fortepiano.kaf", "Файл не в кодировке Windows-1251 (похоже, он сохранён в UTF-8)"},
        {"count lowered by one", "kafedry.set", "кафедр, указанных в строке 1, в файле есть ещё записи"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DemoFolder demo;
        const std::string folder = demo.dir.path() + "/urk/sem1/kafedry/";
        const auto before = Extracts(demo.dir.path());
        // The first line of kafedry.set is the department count. Lowering it by one (for example 5
        // to 4) leaves one department's lines after the counted ones, which is what the message
        // reports.
        if (c.file == "kafedry.set") {
            std::vector<std::string> lines = ReadLines(folder + c.file);
            lines[0] = std::to_string(std::stoi(lines[0]) - 1);
            WriteLines(folder + c.file, lines);
        } else {
            // The department file is written again as the UTF-8 form of its own bytes, so only the
            // encoding changes.
            WriteFileAtomically(folder + c.file, Cp1251ToUtf8(ReadFileBytes(folder + c.file)));
        }
        const CliRun r = Cli(demo.Dir() + "summary");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(folder + c.file), std::string::npos) << r.out;
        EXPECT_EQ(Extracts(demo.dir.path()), before);
    }
    // A fresh demo for the list-line case.
    DemoFolder demo;
    const std::string folder = demo.dir.path() + "/urk/sem1/kafedry/";
    const std::vector<std::string> list = ReadLines(folder + "kafedry.set");
    ASSERT_GE(list.size(), 6u);
    WriteLines(folder + list[5] + ".kaf", {});
    const CliRun r = Cli(demo.Dir() + "summary");
    // The whole output is compared: the message, the emptied file's path, and the list file with
    // its line number.
    EXPECT_EQ(r.out, "urokoset-cli: Файл пуст\n" + folder + list[5] + ".kaf\n(файл указан в строке 6 файла " + folder +
                         "kafedry.set)\n");

    // So is a specialisation block's file, with its line of the blocks' list.
    DemoFolder other;
    const std::string blocks = other.dir.path() + "/urk/sem1/specializ/";
    const std::string blockList = blocks + "spec.set";
    const std::vector<std::string> keys = ReadLines(blockList);
    ASSERT_GE(keys.size(), 3u);
    // The block's bytes are kept so it can be restored before the extract case below runs in the
    // same folder.
    const std::string savedBlock = ReadFileBytes(blocks + keys[2] + ".spe");
    WriteLines(blocks + keys[2] + ".spe", {});
    const CliRun spe = Cli(other.Dir() + "summary");
    EXPECT_EQ(spe.code, 1);
    EXPECT_NE(spe.out.find(blocks + keys[2] + ".spe\n(файл указан в строке 3 файла " + blockList + ")\n"),
              std::string::npos)
        << spe.out;

    // And a group's extract, with its line of "gruppy.set".
    WriteFileAtomically(blocks + keys[2] + ".spe", savedBlock);
    const std::string groups = other.dir.path() + "/urk/sem1/gruppy/gruppy.set";
    const std::string first = ReadLines(groups)[2];
    const std::string vyp = other.dir.path() + "/urk/sem1/vypiski/" + first + ".vyp";
    // The extract is replaced by a one-entry body that start-up refuses, so the message must name
    // the extract and its line in gruppy.set.
    WriteLines(vyp, {first, "1", "-------", "Сольфеджио", "много"});
    const CliRun extract = Cli(other.Dir() + "summary");
    EXPECT_NE(extract.out.find(vyp + "\n(файл указан в строке 3 файла " + groups + ")\n"), std::string::npos)
        << extract.out;
}

// The start's normalisation puts "Неизвестный" for names no department lists; more
// than ten lines of it need the option that accepts it, and without it nothing changes.
TEST(Companion, ManyTeachersReplacedInExtractsNeedTheOption) {
    // More than ten replaced teacher lines must be refused without the option. With the option, a
    // command that only reads still writes nothing, and a writing command saves the replacements.
    DemoFolder demo;
    const std::string folder = demo.dir.path() + "/urk/sem1/vypiski/";
    int renamed = 0;
    // The map iterates in file-name order, so the same eleven lines are renamed on every run.
    for (const auto& [name, bytes] : Extracts(demo.dir.path())) {
        std::vector<std::string> lines = ReadLines(folder + name);
        for (size_t k = 5; k < lines.size() && renamed < 11; k += 8)
            if (lines[k] != "-") lines[k] = "Пришлый", ++renamed;  // the whole-group teacher of a line
        WriteLines(folder + name, lines);
    }
    // The demo must hold at least eleven such lines, or the threshold would not be reached.
    ASSERT_EQ(renamed, 11);
    // This snapshot holds the edited extracts, so the refusal must leave exactly them in place.
    const auto before = Extracts(demo.dir.path());
    const CliRun refused = Cli(demo.Dir() + "summary");
    EXPECT_EQ(refused.code, 1);
    // The message counts the lines that would change, here 11, and names the option that accepts
    // them.
    EXPECT_NE(refused.out.find("не заменены на «Неизвестный» в 11 строках выписок ("), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("--accept-teacher-changes"), std::string::npos) << refused.out;
    EXPECT_EQ(Extracts(demo.dir.path()), before);

    // A command that only looks writes nothing, accepted or not; a writing one writes
    // what its start-up mends.
    EXPECT_EQ(Cli(demo.Dir() + "--accept-teacher-changes summary").code, 0);
    EXPECT_EQ(Extracts(demo.dir.path()), before);
    const CliRun accepted = Cli(demo.Dir() + "--accept-teacher-changes check --repair");
    // Only a usage error is ruled out; check may exit 0 or 1, depending on what it finds.
    EXPECT_NE(accepted.code, 2) << accepted.out;
    int unknown = 0;
    for (const auto& [name, bytes] : Extracts(demo.dir.path())) {
        const std::vector<std::string> lines = ReadLines(folder + name);
        // No invented name may remain in any extract after the writing run.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Пришлый"), 0) << name;
        unknown += static_cast<int>(std::count(lines.begin(), lines.end(), "Неизвестный"));
    }
    // At least eleven, because the demo's extracts may already contain the placeholder name.
    EXPECT_GE(unknown, 11);
}

// Cut-short temporaries are removed at start, in the data, output and template folders. A file in
// a data file's place that is not a regular file stops the start and is named.
TEST(Companion, WhatIsNoFileIsNamedAndLeftoversOfACutWriteGo) {
    DemoFolder demo;
    // The timetable file of group 111, used both to host a temporary and to be replaced by a pipe
    // or a folder.
    const std::string ras = demo.dir.path() + "/urk/sem1/raspisanie/111.ras";
    const std::string zan = demo.dir.path() + "/urk/sem1/zanyatost/";
    // A write cut short left its temporary; the next start removes it and nothing else.
    WriteLines(ras + ".~99999999", {"half"});
    WriteLines(zan + "notes.~txt", {"mine"});
    // A report killed while saving left one in the output folder, a conversion in the templates'.
    const std::string output = demo.dir.path() + "/dokumenty/all-1.docx.~99999999";
    const std::string templ = demo.dir.path() + "/urk/shablony/allrasp.docx.~99999999";
    WriteLines(output, {"half"});
    WriteLines(templ, {"half"});
    // Start-up cleans these up and the command still succeeds.
    EXPECT_EQ(Cli(demo.Dir() + "summary").code, 0);
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(templ));
    EXPECT_FALSE(std::filesystem::exists(ras + ".~99999999"));
    EXPECT_TRUE(std::filesystem::exists(zan + "notes.~txt"));

    // A pipe or a folder in a data file's place stops the start with its name, at once.
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        std::filesystem::remove(ras);
        // The timetable file is replaced by a FIFO or a directory with the same name.
        ASSERT_EQ(pipe ? ::mkfifo(ras.c_str(), 0644) : ::mkdir(ras.c_str(), 0755), 0);
        // Opening a FIFO for reading blocks until a writer appears, so the CLI must reject it by
        // type before opening it, or this run would hang.
        const CliRun r = Cli("--dir '" + demo.dir.path() + "' summary < /dev/null");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find("Не обычный файл"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(ras), std::string::npos) << r.out;
        // Removed so the next case can create its own node, and so nothing special is left in the
        // folder.
        std::filesystem::remove(ras);
    }
}


// Every row shares one folder. Screen, mode, option, day and name errors exit 1, while a missing
// screen number, a parameter with no value, or an unknown parameter exits 2. The screen number is
// echoed as typed, so "000000000000401" is not shortened. "9:17" shows that a one-digit hour is
// accepted, and --day must lie from 1 to 6.
TEST(Companion, ShowPrintsEveryGridScreenAndRefusesWhatDoesNotExist) {
    DemoFolder demo;
    struct Case {
        std::string args;
        int code;
        std::string contains;
    } cases[] = {
        {"show 3", 0, "# Аудитории\n Ауд.\t Сейчас\t Название кабинета\t Зав.кабинетом\t Расположение\n"},
        {"show 4", 0, "# Группы\nГруппа\t Сейчас\t Отдел.\t"},
        {"show 7 --group 111", 0, "caption: Составление расписания - Группа 111"},
        {"show 51", 0, "# Специализации\n"},
        {"show 77 --teacher Абрикосов", 0, "# Выписки\n"},
        {"show 102 --teacher Абрикосов", 0, "# Четверг\nУр\tГруппа\tДисциплина\tАудитория\n"},
        {"show 103 --room 101", 0, "title: Аудитория 101"},
        {"show 104 --group 111", 0, "caption: Неделя : Расписание группы 111\n"},
        {"show 202 --day 2 --mode 2", 0, "caption: День : Вторник : Преподаватели / Аудитории\ntitle: Вторник\nmode: Аудитории\n"},
        {"show 203 --mode 2", 0, "# Аудитории\n Ауд\t Кабинет\t 1\t"},
        {"show 204 --day 6", 0, "# Группы\nГруппа\t Дог.\t Отдел.\tБаза\tГод\t 1\t"},
        {"show 301 --mode 3 --option Другие --option Зав.Каб.", 0, "mode: Ауд / Гр+Пр\noption: Зав.Каб.\noption: Другие\n"},
        {"show 302", 0, "\t Понедельник\t----------\t"},
        {"--at '2024-09-03 10:00' show 5 --room 101", 0, "Ур.\tВремя\tПер.\t101 - Вт.\n"},
        {"--at '2024-09-03 10:00' show 5 --day 4 --lesson 3", 0, "caption: Уроки : Четверг : Сейчас идёт 2 урок\n"},
        {"--at '2024-09-03 9:17' show 5", 0, "10,40: Перемена между 1 и 2 уроками\n"},
        {"--at '2024-09-03 10:00' show 5 --lesson 3", 0, "10,40: 3 урок\n"},  // the lesson picker alone
        {"show 5 --mode 3", 1, "urokoset-cli: show: экран 5: нет режима 3"},
        // The lists' " Сейчас" column at a running lesson: a group's room, a room's group
        // and teacher, a specialisation, a group of the specialisation day.
        {"--at '2024-09-03 10:00' show 4", 0, "\n312\t208\tФО\t"},
        {"--at '2024-09-03 10:00' show 4", 0, "\n111\tСпециализация\tФО\t"},
        {"--at '2024-09-03 10:00' show 3", 0, "\n208\t312 - Гранатова\tКабинет педагогики\t"},
        {"--at '2024-09-03 10:00' show 3", 0, "\n104\tСпец. - Струнов\t"},
        {"show 999", 1, "urokoset-cli: show: нет экрана 999"},
        {"show 99999", 1, "urokoset-cli: show: нет экрана 99999"},
        {"show 000000000000401", 1, "urokoset-cli: show: нет экрана 000000000000401"},
        {"show 2 --mode 2", 0, "\n  9\tДятлова Е.Б.\t\t\t111\t10 б + 4 д = 14 час.\n"},
        {"show 2 --option Телефоны --option 'Имя и отчество'", 0, "\n  1\tАбрикосова Маргарита Борисовна\t"},
        {"show 2 --mode 4", 1, "urokoset-cli: show: экран 2: нет режима 4"},
        {"show 27 --teacher Шиповников --option Цвет", 0, "title: Предметно-цикловая комиссия"},
        {"show 201 --mode 2 --option Изменения --option Бюдж/Дог", 0, "mode: Изменения\nedit: Бюдж/Дог\n"},
        {"show 201 --option Никакая", 1, "urokoset-cli: show: экран 201: нет переключателя \"Никакая\""},
        {"show 30", 0, "title: Занятость преподавателей на уроках (включая специализацию)\n50,315: Понедельник\n"},
        {"show 32 --teacher Гранатова", 0, "title: Занятость преподавателя Гранатова Н.Ю. на уроках (включая специализацию) - всего 6\n"},
        {"show 34 --mode 1 --day 2", 0, "title: Занятость кабинетов - Кабинеты теории - Вторник\n"},
        {"show 6 --group 211", 0, "caption: Выписка из учебного плана - Группа 211 - ФО - 2 курс : "},
        {"extract 211", 0, "# Выписка\n №\t Дисциплина\t25 ч.\t Преподаватель\tП\tВ\tС\tЧ\tП\tС\tОстат.\n"},
        {"extract 999", 1, "urokoset-cli: extract: нет группы \"999\""},
        {"show 806 --group 211", 0, "heading: !!! Изменение выписки - Группа 211"},
        {"show 601", 0, "# Основные дисциплины\n Группа\tКГУМС\t Английский\t"},
        {"show 251 --group 211", 0, "caption: Работа над сокращением названий дисциплин для печати расписания - 9 сокр.\n"},
        {"show 104 --group 999", 1, "urokoset-cli: show: нет группы \"999\""},
        {"show 102 --teacher Никто", 1, "urokoset-cli: show: нет преподавателя \"Никто\""},
        {"show 103 --room 999", 1, "urokoset-cli: show: нет аудитории \"999\""},
        {"show 204 --mode 2", 1, "urokoset-cli: show: экран 204: нет режима 2"},
        {"show 301 --option Третьи", 1, "urokoset-cli: show: экран 301: нет переключателя \"Третьи\""},
        {"show 202 --day 7", 1, "urokoset-cli: show: --day - число от 1 до 6, а не \"7\""},
        {"show", 2, "urokoset-cli: show: нужен номер экрана"},
        {"show 202 --day", 2, "urokoset-cli: show: у --day нет значения"},
        {"show 202 --colour red", 2, "urokoset-cli: show: неизвестный параметр --colour"},
    };
    // Each row runs on its own, with its expected code and a line or part of one from the output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Cli(demo.Dir() + c.args);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.contains), std::string::npos) << r.out;
    }
}

// Presence marks written by the companion; the tarification and substitution screens as text.
TEST(Companion, PresenceTarificationAndSubstitution) {
    // Read-only presence commands and the tarification and substitution screens must leave the
    // absence files alone. Marking teachers absent and present changes the count and the
    // substitution screen.
    DemoFolder demo;
    const std::string absences = demo.dir.path() + "/urk/sem1/otsutst.urk";
    // All the bytes of every file in the absences folder, joined, so a change to any of them shows
    // up in the comparison.
    auto bytes = [&] {
        std::string all;
        for (const auto& f : std::filesystem::directory_iterator(absences)) all += ReadFileBytes(f.path().string());
        return all;
    };
    // Taken before the table, whose rows are all failures or read-only screens.
    const std::string before = bytes();
    struct Case {
        std::string args;
        int code;
        std::string contains;
    } cases[] = {
        {"presence Никто absent", 1, "urokoset-cli: presence: нет преподавателя \"Никто\""},
        {"presence Дубровин maybe", 2, "urokoset-cli: неверные аргументы команды presence"},
        {"show 8 --teacher Гранатова", 0,
         "caption: Тарификация преподавателя - Гранатова Наталья Юрьевна (совместитель - Фортепиано)\n"
         "header: Гранатова Наталья Юрьевна : 4 + 8 дог. = 12 час.\n"
         "budget:  Проверка письменных работ 10 % - 4 час.\ncontract:  Проверка письменных работ 10 % - 8 час.\n"},
        {"show 8 --teacher Гранатова", 0, "\n 1\t132\tСольфеджио\t   2\t  1\n"},
        {"show 801", 0, "caption: Замещение отсутствующих преподавателей - 3\n"},
        {"show 801 --mode 5", 1, "urokoset-cli: show: экран 801: нет режима 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Cli(demo.Dir() + c.args);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.contains), std::string::npos) << r.out;
    }
    // No row, failing or read-only, may change the absence files.
    EXPECT_EQ(bytes(), before);

    // The demo starts with three absent teachers (screen 801's caption ends in "- 3"), so marking
    // one more gives 4, and the absence files change.
    EXPECT_EQ(Cli(demo.Dir() + "presence Дубровин absent").out, "absent: 4\n");
    EXPECT_NE(bytes(), before);
    // With the new absence, the group screen for day 3 has a row for group 111 that names Дубровин
    // and Туманов.
    const CliRun groups = Cli(demo.Dir() + "show 801 --mode 4 --day 3");
    EXPECT_NE(groups.out.find("\n111\t\tДубровин\tТуманов\t"), std::string::npos) << groups.out;
    const CliRun department = Cli(demo.Dir() + "show 801 --mode 2 --teacher Дубровин");
    EXPECT_NE(department.out.find("title: Понедельник - Дубровин Ф.Б. (поиск заместителей по кафедре)"), std::string::npos)
        << department.out;
    // These outputs are not checked; the next command's count shows the effect of all four.
    for (const char* t : {"Дубровин", "Ковылёв", "Домрачёва"}) Cli(demo.Dir() + "presence " + t + " present");
    // After the three absences marked here are undone and Углов is marked present, no teacher is
    // absent.
    EXPECT_EQ(Cli(demo.Dir() + "presence Углов present").out, "absent: 0\n");
    // With nobody absent, the substitution screen refuses to open and the command exits 1.
    const CliRun closed = Cli(demo.Dir() + "show 801");
    EXPECT_EQ(closed.code, 1);
    EXPECT_NE(closed.out.find("urokoset-cli: show: экран 801 сейчас не открывается"), std::string::npos) << closed.out;
}

TEST(Companion, ExtractPrintsTheExtractViewOfTheGroup) {
    DemoFolder demo;
    const CliRun extract = Cli(demo.Dir() + "extract 211");
    EXPECT_EQ(extract.code, 0);
    // The extract command must print exactly what screen 6 prints for the same group.
    EXPECT_EQ(extract.out, Cli(demo.Dir() + "show 6 --group 211").out);
}

// The printed table is the grid the screen paints, cell by cell.
TEST(Companion, ShowPrintsTheCellsThatArePainted) {
    // The CLI's table must equal, cell by cell, the grid built in-process for the same day and
    // mode, followed by the screen's caption, title and mode lines.
    DemoFolder demo;
    const CliRun r = Cli(demo.Dir() + "show 202 --day 1 --mode 3");
    ASSERT_EQ(r.code, 0) << r.out;

    // Loaded in-process from the same folder with a fixed clock, so both sides see the same
    // semester.
    auto college = std::make_unique<College>();
    Session session;
    const FixedClock clock(DateTime{});
    RunStartup(*college, session, demo.dir.path(), clock);
    // Day 1 and teacher mode 3 match the --day 1 --mode 3 passed to the CLI.
    session.sel.day = 1;
    session.Get<DayTablesState>().teacherMode = 3;
    const Grid grid = DayTeachersGrid(*college, session);
    std::string expected = "# Преподаватели\n";
    int taught = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            const std::string text = grid.cell(row, column).text;
            // Cells are joined by tabs with no tab before the first column, one line per grid row.
            expected += (column ? "\t" : "") + text;
            // Counts the non-empty body cells, skipping the heading row and the first column.
            if (row > 0 && column > 0 && !text.empty()) ++taught;
        }
        expected += "\n";
    }
    // More than ten filled cells ensures the comparison is not between two empty grids.
    EXPECT_GT(taught, 10) << "the demo Monday has lessons";
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
    // After the table comes only the caption, the title and the mode line.
    EXPECT_EQ(r.out.substr(expected.size()), "caption: День : Понедельник : Преподаватели / Группы\ntitle: Понедельник\nmode: Гр - Ауд\n");
}

// Reports built headless: the path printed, the document there; what is unknown is named.
TEST(Companion, ReportsAndTheOrdersScreen) {
    // A successful report prints only the document's path and a newline. A failure prints only its
    // message, and the exit code tells the two apart.
    DemoFolder demo;
    const std::string out = demo.dir.path() + "/dokumenty/";
    struct Case {
        std::string args;
        int code;
        std::string output;
    } cases[] = {
        {"report nedgrup --group 211", 0, out + "grup.docx\n"},
        {"report allrasp --day 3", 0, out + "all-3.docx\n"},
        {"report tarifprep --teacher Гранатова", 0, out + "tarprep.docx\n"},
        {"report budzdog", 0, out + "oplata.docx\n"},
        {"report vypgrup --group 999", 1, "urokoset-cli: report: нет группы \"999\"\n"},
        {"report nothing", 1, "urokoset-cli: report: нет отчёта \"nothing\"\n"},
        {"report allrasp --day 7", 1, "urokoset-cli: report: --day - число от 1 до 6, а не \"7\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Cli(demo.Dir() + c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, c.output);
        // The trailing newline is removed to get the path, and the document must exist there.
        if (c.code == 0) EXPECT_TRUE(FileExists(r.out.substr(0, r.out.size() - 1)));
    }
    // The orders screen, list 4 in mode 2, prints the list's name with its colour and then the
    // table with its heading row.
    const CliRun orders = Cli(demo.Dir() + "show 151 --list 4 --mode 2");
    EXPECT_EQ(orders.code, 0);
    EXPECT_NE(orders.out.find("list (red): Концертмейстеры\n"), std::string::npos) << orders.out;
    EXPECT_NE(orders.out.find("# Список\n№\tФИО\tУч.часы\tКонцерт.\n  1\t"), std::string::npos) << orders.out;
}

}  // namespace
