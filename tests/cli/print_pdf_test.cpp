// The companion's print command writing PDF files, read back as a user would.
#include <gtest/gtest.h>

#include <string>

#include "common/fixtures.h"
#include "demo/demo.h"

namespace {

TEST(PrintToPdf, EverySheetKindReadsBackOnItsPaper) {
    TempFolder dir;
    WriteDemoCollege(dir.path() + "/college", DemoOptions{});
    const std::string cli = std::string("'") + URK_CLI_PATH + "' --dir '" + dir.path() + "/college' print ";
    struct Case {
        std::string args;
        std::string size;  // pdfinfo's page size in points
        std::string text;  // a text on the page
    } cases[] = {
        {"teachers 2", "1191 x 842", "ЗАНЯТИЙ"},
        {"rooms 1", "1191 x 842", "Понедельник"},
        {"groups 1", "842 x 1191", "111"},
        {"extract 111", "595 x 842", "111 группа"},
        {"department 1 6", "842 x 595", "Суббота"},
        {"text bells", "595 x 842", "Расписание звонков по субботам"},
        {"text group-week 111", "595 x 842", "111 группа"},
        {"text abbreviations", "595 x 842", "Максимальное количество знаков = 28"},
    };
    for (const Case& c : cases) {
        const std::string pdf = dir.path() + "/out.pdf";
        const ShellRun made = RunShell(cli + c.args + " --pdf '" + pdf + "'");
        ASSERT_EQ(made.code, 0) << c.args << ": " << made.out;
        EXPECT_NE(RunShell("pdfinfo '" + pdf + "'").out.find("Page size:       " + c.size), std::string::npos) << c.args;
        EXPECT_NE(RunShell("pdftotext -layout '" + pdf + "' -").out.find(c.text), std::string::npos) << c.args;
        // The window's fonts, and the screen's caption as the document's title.
        const std::string fonts = RunShell("pdffonts '" + pdf + "'").out;
        EXPECT_NE(fonts.find("Liberation"), std::string::npos) << c.args << ": " << fonts;
        EXPECT_EQ(fonts.find("Nimbus"), std::string::npos) << c.args << ": " << fonts;
        EXPECT_NE(RunShell("pdfinfo '" + pdf + "'").out.find("Title:           Текст для печати - "), std::string::npos)
            << c.args;
    }
}

// Sheet 1 of the full college has 90 teachers: the rows shrink, and what the page
// cannot hold goes on to a second page; the command says how many.
TEST(PrintToPdf, TeachersWhoDoNotFitThePageGoOnToASecond) {
    TempFolder dir;
    WriteDemoCollege(dir.path() + "/college", DemoOptions{.full = true});
    const std::string cli = std::string("'") + URK_CLI_PATH + "' --dir '" + dir.path() + "/college' ";
    const std::string pdf = dir.path() + "/out.pdf";
    const ShellRun made = RunShell(cli + "print teachers 1 --pdf '" + pdf + "'");
    ASSERT_EQ(made.code, 0) << made.out;
    EXPECT_NE(made.out.find("pages: 2\n"), std::string::npos) << made.out;
    EXPECT_NE(RunShell("pdfinfo '" + pdf + "'").out.find("Pages:           2"), std::string::npos);
    const ShellRun shown = RunShell(cli + "show 401 --mode 1");
    EXPECT_NE(shown.out.find("pages: 2\n"), std::string::npos);
    const ShellRun demo = RunShell(cli + "print teachers 2 --pdf '" + pdf + "'");
    EXPECT_NE(demo.out.find("pages: 2\n"), std::string::npos) << demo.out;
}

TEST(PrintToPdf, WhatCannotBePrintedIsNamedAndExitsOne) {
    TempFolder dir;
    WriteDemoCollege(dir.path() + "/college", DemoOptions{});
    const std::string cli = std::string("'") + URK_CLI_PATH + "' --dir '" + dir.path() + "/college' print ";
    const ShellRun unwritable = RunShell(cli + "rooms 1 --pdf '" + dir.path() + "/no/such/folder/x.pdf'");
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_NE(unwritable.out.find(dir.path() + "/no/such/folder/x.pdf"), std::string::npos) << unwritable.out;
    for (const char* args : {"teachers 9", "groups 99", "extract 999", "text teacher-week Никтов", "posters 1"}) {
        const ShellRun r = RunShell(cli + std::string(args) + " --pdf '" + dir.path() + "/x.pdf'");
        EXPECT_EQ(r.code, 1) << args;
        EXPECT_NE(r.out.find("print:"), std::string::npos) << args << ": " << r.out;
    }
}

// A PDF that cannot be written whole is an error, and the file there before stays
// as it was: the device that is always full, and a write cut short by the file-size
// limit (as a full disk cuts it), with the limit's signal ignored so that the write
// itself fails.
TEST(PrintToPdf, AWriteThatFailsIsExitOneAndKeepsTheOldFile) {
    TempFolder dir;
    WriteDemoCollege(dir.path() + "/college", DemoOptions{});
    const std::string cli = std::string("'") + URK_CLI_PATH + "' --dir '" + dir.path() + "/college' print ";
    const ShellRun full = RunShell(cli + "teachers 1 --pdf /dev/full");
    EXPECT_EQ(full.code, 1) << full.out;
    EXPECT_NE(full.out.find("/dev/full"), std::string::npos) << full.out;

    const std::string pdf = dir.path() + "/old.pdf";
    ASSERT_EQ(RunShell(cli + "text bells --pdf '" + pdf + "'").code, 0);
    const std::string old = ReadFileBytes(pdf);
    const ShellRun cut = RunShell("trap '' XFSZ; ulimit -f 8; " + cli + "teachers 1 --pdf '" + pdf + "'");
    EXPECT_EQ(cut.code, 1) << cut.out;
    EXPECT_NE(cut.out.find(pdf), std::string::npos) << cut.out;
    EXPECT_EQ(ReadFileBytes(pdf), old);
    EXPECT_EQ(TemporariesIn(dir.path()), std::vector<std::string>{});
}

}  // namespace
