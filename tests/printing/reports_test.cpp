// Word documents and the reports made of them, read back through the same
// zip/XML layer; one produced report opened by LibreOffice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "base/files.h"
#include "common/fixtures.h"
#include "demo/demo.h"
#include "platform/clock.h"
#include "platform/docx.h"
#include "printing/reports.h"
#include "shell/startup.h"
#include "base/textutil.h"
#include "workload/orders.h"
#include "workload/workload.h"

namespace {

// A document of one table: a bold header row, a data row with a 9-point run.
std::string SmallDocument() {
    const std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
        R"(<w:p><w:r><w:t>Заголовок</w:t></w:r></w:p><w:tbl>)"
        R"(<w:tr><w:tc><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>№</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Дисциплина</w:t></w:r></w:p></w:tc></w:tr>)"
        R"(<w:tr><w:trPr><w:trHeight w:val="300"/></w:trPr>)"
        R"(<w:tc><w:tcPr><w:tcW w:w="500"/></w:tcPr><w:p><w:pPr><w:jc w:val="right"/></w:pPr>)"
        R"(<w:r><w:rPr><w:sz w:val="18"/></w:rPr><w:t>1</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:p><w:r><w:rPr><w:sz w:val="18"/></w:rPr><w:t>старое</w:t></w:r><w:r><w:t> и ещё</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:t>вторая строка</w:t></w:r></w:p></w:tc></w:tr>)"
        R"(</w:tbl><w:sectPr/></w:body></w:document>)";
    return WriteZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", xml}});
}

std::string MainText(const std::string& docx) {
    for (const auto& [name, bytes] : ReadZip(docx, "x"))
        if (name == "word/document.xml") return bytes;
    return "";
}

TEST(Docx, CellsAndRowsKeepTheTemplatesFormatting) {
    DocxDocument doc(SmallDocument(), "small.docx");
    ASSERT_EQ(doc.Tables(), 1);
    EXPECT_EQ(doc.Rows(1), 2);
    EXPECT_EQ(doc.CellText(1, 2, 2), "старое и ещё\nвторая строка");

    doc.SetText(1, 2, 2, "  Сольфеджио");  // leading blanks kept, other paragraphs gone
    doc.AddRow(1);
    doc.SetText(1, 3, 1, "2");
    doc.InsertRowBefore(1, 2);
    doc.AddLine(1, 3, 2, "Хор");
    EXPECT_EQ(doc.Rows(1), 4);
    EXPECT_EQ(doc.CellText(1, 1, 2), "Дисциплина");
    EXPECT_EQ(doc.CellText(1, 2, 1), "");  // the inserted row is empty
    EXPECT_EQ(doc.CellText(1, 3, 2), "  Сольфеджио\nХор");
    EXPECT_EQ(doc.CellText(1, 4, 1), "2");
    EXPECT_EQ(doc.CellText(1, 4, 2), "");

    // Saved and read again: the texts, the run and row properties are there.
    const std::string saved = doc.Bytes();
    DocxDocument again(saved, "saved.docx");
    EXPECT_EQ(again.CellText(1, 3, 2), "  Сольфеджио\nХор");
    const std::string xml = MainText(saved);
    EXPECT_NE(xml.find(R"(<w:r><w:rPr><w:sz w:val="18"/></w:rPr><w:t xml:space="preserve">  Сольфеджио</w:t>)"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find(R"(<w:r><w:rPr><w:sz w:val="18"/></w:rPr><w:t xml:space="preserve">2</w:t>)"), std::string::npos);
    size_t rowsWithHeight = 0;
    for (size_t at = xml.find("trHeight"); at != std::string::npos; at = xml.find("trHeight", at + 1)) ++rowsWithHeight;
    EXPECT_EQ(rowsWithHeight, 3u);  // the data row and its two copies
    EXPECT_EQ(xml.find("старое"), std::string::npos);
}

TEST(Docx, WhatTheDocumentLacksIsNamed) {
    struct Case {
        int table, row, column;
        std::string message;
    } cases[] = {
        {2, 1, 1, "В шаблоне нет таблицы 2"},
        {1, 3, 1, "В таблице 1 шаблона нет строки 3"},
        {1, 2, 3, "В таблице 1 шаблона нет столбца 3 в строке 2"},
    };
    DocxDocument doc(SmallDocument(), "small.docx");
    for (const Case& c : cases) {
        try {
            doc.SetText(c.table, c.row, c.column, "x");
            ADD_FAILURE() << c.message;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.path(), "small.docx");
        }
    }
    const std::string notXml = WriteZip({{"word/document.xml", "<w:document><w:body>"}});
    for (const std::string& bytes : {std::string("PK\x03\x04 cut short"), notXml, WriteZip({{"a.xml", "<a/>"}})})
        EXPECT_THROW(DocxDocument(bytes, "bad.docx"), FileError);
}

// The demo college with its templates, loaded.
struct DemoReports : testing::Test {
    TempFolder dir;
    std::unique_ptr<College> college = std::make_unique<College>();
    Session session;
    DemoReports() {
        WriteDemoCollege(dir.path(), DemoOptions{.templates = URK_TEMPLATES_DIR});
        RunStartup(*college, session, dir.path(), FixedClock(DateTime{}));
    }
    DocxDocument Produce(const std::string& name) {
        DocxWordProcessor word;
        const std::string path = ProduceReport(word, *college, session, *FindReport(name));
        return DocxDocument(ReadFileBytes(path), path);
    }
};

TEST_F(DemoReports, WeeklyGroupReportPutsEachLessonInItsHalf) {
    session.sel.group = 1;
    const DocxDocument doc = Produce("nedgrup");
    EXPECT_EQ(doc.CellText(1, 1, 2), college->groups[1].number + " группа");
    int lessons = 0;
    for (int d = 1; d <= 6; ++d)
        for (int l = 1; l <= 14; ++l) {
            const PrintedLesson p = GroupLessonPrint(*college, 1, d, l);
            const int row = l + 3 + 16 * ((d - 1) % 3), column = d <= 3 ? 2 : 6;
            EXPECT_EQ(doc.CellText(1, row, column), p.text) << d << " " << l;
            EXPECT_EQ(doc.CellText(1, row, column + 1), p.room) << d << " " << l;
            lessons += !p.text.empty();
        }
    EXPECT_GT(lessons, 5);
}

TEST(GroupLessonPrint, SubgroupForms) {
    auto c = std::make_unique<College>();
    c->groups.push_back(Group{.number = "101"});
    c->timetables.push_back(GroupTimetable{});
    LessonCell& cell = c->timetables[1].at(1, 1);
    cell.sub1 = {"Английский язык", "Иванов", "12"};
    EXPECT_EQ(GroupLessonPrint(*c, 1, 1, 1).text, "Английский язык / ");
    cell.sub2 = {"Немецкий язык", "Петров", "305"};
    EXPECT_EQ(GroupLessonPrint(*c, 1, 1, 1).room, "12  305");  // together shorter than 6: two blanks
    cell.sub1 = {"-", "-", "-"};
    EXPECT_EQ(GroupLessonPrint(*c, 1, 1, 1).text, "        / Немецкий язык");
    cell.group = {"Ф. Очень длинное название дисциплины", "Сидоров", "1"};
    EXPECT_EQ(GroupLessonPrint(*c, 1, 1, 1).text, "Очень длинное название дисци");  // 28 characters
}

TEST_F(DemoReports, GroupExtractOfAnEmptyExtractHasTheHeaderTotalAndDays) {
    session.sel.group = 1;
    const int lines = college->extracts[1].lines.size();
    ASSERT_GT(lines, 0);
    DocxDocument full = Produce("vypgrup");
    EXPECT_EQ(full.Rows(1), lines + 14);
    EXPECT_EQ(full.CellText(1, 6, 2), college->extracts[1].lines[1].discipline);
    EXPECT_EQ(full.CellText(1, 2, 4), college->groups[1].number + " группа");

    college->extracts[1].lines.clear();
    const DocxDocument doc = Produce("vypgrup");
    ASSERT_EQ(doc.Rows(1), 14);
    EXPECT_EQ(doc.CellText(1, 7, 2), "Всего");
    EXPECT_EQ(doc.CellText(1, 7, 3), "0");
    EXPECT_EQ(doc.CellText(1, 8, 2), "");
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(doc.CellText(1, 8 + d, 2), kDayNames[d]);
}

TEST_F(DemoReports, TarificationWithoutContractLinesKeepsTheContractSummary) {
    // The first teacher with budget lines and none on contract.
    bool found = false;
    for (int d = 1; d <= college->departments.size() && !found; ++d)
        for (int t = 1; t <= college->departments[d].teachers.size() && !found; ++t) {
            const TeacherWorkload w = BuildWorkload(*college, college->departments[d].teachers[t].surname);
            found = w.contractLines.size() == 0 && w.budgetLines.size() > 0;
            if (found) session.sel.department = d, session.sel.teacher = t;
        }
    ASSERT_TRUE(found);
    const Teacher& teacher = college->departments[session.sel.department].teachers[session.sel.teacher];
    const TeacherWorkload w = BuildWorkload(*college, teacher.surname);
    ASSERT_EQ(w.contractLines.size(), 0);
    const DocxDocument doc = Produce("tarifprep");
    EXPECT_EQ(doc.CellText(1, 1, 1), teacher.surname + " " + teacher.nameAndPatronymic);
    const int b = w.budgetLines.size(), sp = w.specialisationRows.size();
    ASSERT_EQ(doc.Rows(2), b + sp + 11);
    EXPECT_EQ(doc.CellText(2, 3, 1), " " + w.budgetLines[1].group);
    EXPECT_EQ(doc.CellText(2, 3, 4), w.budgetLines[1].hoursText);
    EXPECT_EQ(doc.CellText(2, b + sp + 4, 2), "Теория");
    EXPECT_EQ(doc.CellText(2, b + sp + 4, 4), std::to_string(w.budgetTotal));
    ASSERT_EQ(doc.Rows(3), 11);
    EXPECT_EQ(doc.CellText(3, 4, 2), "Теория");
    EXPECT_EQ(doc.CellText(3, 4, 4), "0");
    EXPECT_EQ(doc.CellText(3, 7, 2), "Проверка письменных работ 10 %");
    EXPECT_EQ(doc.CellText(3, 11, 2), "ВСЕГО (теория + практика)");
}

TEST_F(DemoReports, OrdersListEveryPersonWithTheWorkloadAndTheAdditions) {
    const std::vector<OrderPerson> staff = StaffOrder(*college);
    size_t teacher = 0;  // the first department teacher of the sorted block
    while (teacher < staff.size() && !(staff[teacher].block == 2 && FiguresOf(*college, staff[teacher]).teacher)) ++teacher;
    ASSERT_LT(teacher, staff.size());
    const double before = FiguresOf(*college, staff[teacher]).budgetHours;
    college->ordersLists[5].entries.push_back({staff[teacher].surname, "", "", 1.25, 3});

    const DocxDocument doc = Produce("priktar");
    ASSERT_EQ(doc.Rows(1), static_cast<int>(staff.size()) + 2);
    EXPECT_EQ(doc.CellText(1, 3, 1), staff[0].surname + " " + staff[0].initials);
    const int row = static_cast<int>(teacher) + 3;
    EXPECT_EQ(doc.CellText(1, row, 2), FormatNumber(before + 1.25, "##.##"));
    EXPECT_EQ(doc.CellText(1, row, 4), FormatNumber(staff[teacher].concert + 3, "##.##"));

    // The combined order: an empty row after the list-1 block and one before the list-4 block.
    const DocxDocument combined = Produce("budzdog");
    ASSERT_EQ(combined.Rows(1), static_cast<int>(staff.size()) + 4);
    int first = 0;
    while (staff[first].block == 1) ++first;
    EXPECT_EQ(combined.CellText(1, first + 3, 1), "");
    EXPECT_EQ(combined.CellText(1, first + 4, 1).rfind(staff[first].surname, 0), 0u);
    EXPECT_EQ(combined.CellText(1, static_cast<int>(staff.size()) + 4, 1).rfind(staff.back().surname, 0), 0u);
}

TEST_F(DemoReports, DepartmentDisciplinesByTeachersOrHours) {
    // The department and group of the first extract line with a whole-group teacher.
    int group = 0;
    const ExtractLine* line = nullptr;
    for (int g = 1; g <= college->groups.size() && !line; ++g)
        for (const ExtractLine& x : college->extracts[g].lines)
            if (x.teacherGroup != "-" && x.teacherSub1 == "-" && FindTeacher(*college, x.teacherGroup)) {
                group = g, line = &x;
                break;
            }
    ASSERT_NE(line, nullptr);
    const TeacherPosition t = FindTeacher(*college, line->teacherGroup);
    session.sel.department = t.department;
    const int table = (group - 1) / 16 + 1, column = (group - 1) % 16 + 2;
    auto disciplineRow = [&](const DocxDocument& doc) {
        for (int r = 3; r <= doc.Rows(table); ++r)
            if (doc.CellText(table, r, 1) == line->discipline) return r;
        return 0;
    };
    const DocxDocument teachers = Produce("tarifkaf");
    EXPECT_EQ(teachers.CellText(1, 1, 1), college->departments[t.department].title);
    EXPECT_EQ(teachers.CellText(table, 2, column), college->groups[group].number);
    const int row = disciplineRow(teachers);
    ASSERT_GT(row, 0);
    EXPECT_EQ(teachers.CellText(table, row, column), FirstChars(line->teacherGroup, 4));
    session.Get<ReportSettings>().disciplinesMode = 2;
    const DocxDocument hours = Produce("tarifkaf");
    EXPECT_EQ(hours.CellText(table, row, column), std::to_string(line->hoursGroup));
}

TEST_F(DemoReports, CollegeDayLeavesOutTheLastDepartment) {
    session.sel.day = 1;
    const DocxDocument doc = Produce("allrasp");
    EXPECT_EQ(doc.CellText(1, 1, 1), "Понедельник");
    int teachers = 0;
    for (int d = 1; d < college->departments.size(); ++d) teachers += college->departments[d].teachers.size();
    const int numberRows = college->departments.size() - 2;  // between the listed departments
    EXPECT_EQ(doc.Rows(1), 2 + teachers + numberRows);
    EXPECT_EQ(doc.CellText(1, 3, 1), college->departments[1].teachers[1].displayName);
}

TEST_F(DemoReports, TooSmallTemplateOrUnwritableOutputLeavesTheOldOutput) {
    session.sel.group = 1;
    const std::string output = college->config.outputFolder + "grup.docx";
    WriteFileAtomically(output, "old");
    // A template whose table ends before the Saturday rows.
    const std::string small = WriteZip(
        {{"word/document.xml",
          R"(<w:document xmlns:w="w"><w:body><w:tbl><w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl></w:body></w:document>)"}});
    WriteFileAtomically(college->config.templateFolder + "nedgrup.docx", small);
    DocxWordProcessor word;
    try {
        ProduceReport(word, *college, session, *FindReport("nedgrup"));
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), college->config.templateFolder + "nedgrup.docx");
        EXPECT_NE(std::string(e.what()).find("В таблице 1 шаблона нет"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(output), "old");

    const WriteFaults faults([](const std::string&) { return ENOSPC; });
    EXPECT_THROW(Produce("nedaud"), FileError);
    EXPECT_TRUE(TemporariesIn(college->config.outputFolder).empty());
}

TEST_F(DemoReports, MissingTemplateIsNamed) {
    RemoveFile(college->config.templateFolder + "audkom.docx");
    try {
        Produce("audkom");
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), college->config.templateFolder + "audkom.docx");
    }
}

TEST_F(DemoReports, LibreOfficeOpensAProducedReport) {
    if (std::system("command -v soffice > /dev/null") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    session.sel.group = 1;
    DocxWordProcessor word;
    const std::string path = ProduceReport(word, *college, session, *FindReport("nedgrup"));
    const std::string command = "cd '" + dir.path() + "' && HOME='" + dir.path() +
                                "' soffice --headless --convert-to txt:Text --outdir '" + dir.path() + "' '" + path +
                                "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = ReadFileBytes(dir.path() + "/grup.txt");
    EXPECT_NE(text.find(college->groups[1].number + " группа"), std::string::npos) << text;
    EXPECT_NE(text.find("Понедельник"), std::string::npos);

    // A template kept only as ".doc" is converted once into the same folder.
    const std::string folder = college->config.templateFolder;
    const std::string toDoc = "cd '" + dir.path() + "' && HOME='" + dir.path() +
                              "' soffice --headless --convert-to doc --outdir '" + folder + "' '" + folder +
                              "audkom.docx' > /dev/null 2>&1";
    ASSERT_EQ(std::system(toDoc.c_str()), 0);
    RemoveFile(folder + "audkom.docx");
    ASSERT_TRUE(FileExists(folder + "audkom.doc"));
    // LibreOffice keeps its profile in HOME: a fresh one here, the user's put back.
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", dir.path().c_str(), 1);
    EXPECT_EQ(TemplatePath(*college, "audkom"), folder + "audkom.docx");
    setenv("HOME", home.c_str(), 1);
    EXPECT_TRUE(FileExists(folder + "audkom.docx"));
    EXPECT_NO_THROW(Produce("audkom"));
    EXPECT_NE(text.find(GroupLessonPrint(*college, 1, 1, 1).text.empty() ? "Суббота"
                                                                          : GroupLessonPrint(*college, 1, 1, 1).text),
              std::string::npos);
}

}  // namespace

namespace {

// The groups of every division, course by course, as the divisions file lists them.
std::vector<std::vector<std::string>> DivisionGroups(const College& c) {
    std::vector<std::vector<std::string>> out;
    for (const Division& d : c.divisions) {
        out.emplace_back();
        for (int course = 1; course <= kCourses; ++course)
            for (const DivisionCell& cell : d.courses[course]) out.back().push_back(cell.group);
    }
    return out;
}

TEST(DivisionReports, ListEveryGroupOfItsDivisionOnDemoAndFull) {
    for (bool full : {false, true}) {
        TempFolder dir;
        auto college = std::make_unique<College>();
        Session session;
        WriteDemoCollege(dir.path(), DemoOptions{.full = full, .templates = URK_TEMPLATES_DIR});
        RunStartup(*college, session, dir.path(), FixedClock(DateTime{}));
        const auto expected = DivisionGroups(*college);
        DocxWordProcessor word;
        const std::string spis = ProduceReport(word, *college, session, *FindReport("spisgrup"));
        const DocxDocument list(ReadFileBytes(spis), spis);
        size_t all = 0;
        for (size_t d = 0; d < expected.size() && d < static_cast<size_t>(kMaxDivisions); ++d) {
            const int table = static_cast<int>(d) + 1;
            std::vector<std::string> listed;
            for (int r = 3; r <= list.Rows(table); ++r)
                if (!list.CellText(table, r, 1).empty()) listed.push_back(list.CellText(table, r, 1));
            EXPECT_EQ(listed, expected[d]) << full << " division " << table;
            all += expected[d].size();
        }
        EXPECT_GT(all, 5u);
        // The summary's last row counts every group.
        const int summary = kMaxDivisions + 1;
        EXPECT_EQ(list.CellText(summary, list.Rows(summary), 1), "Всего");
        EXPECT_EQ(list.CellText(summary, list.Rows(summary), 6), std::to_string(all)) << full;

        const std::string kolledz = ProduceReport(word, *college, session, *FindReport("otdel"));
        const DocxDocument structure(ReadFileBytes(kolledz), kolledz);
        std::string cells;
        for (int r = 2; r <= structure.Rows(1); ++r) cells += structure.CellText(1, r, 3) + "\n";
        for (const auto& groups : expected)
            for (const std::string& g : groups) EXPECT_NE(cells.find(g + " ("), std::string::npos) << full << " " << g;
    }
}

}  // namespace

namespace {

// A specialisation lesson without a room is "Сп" in the day reports, not "Сп-".
TEST_F(DemoReports, SpecialisationWithoutARoomHasNoDash) {
    SpecialisationCell* cell = nullptr;
    int day = 0;
    for (Specialisation& sp : college->specialisations)
        for (int v = 1; v <= sp.variants && !cell; ++v)
            for (int h = 1; h <= sp.hours && !cell; ++h)
                if (sp.cell(v, h).placed() && FindTeacher(*college, sp.cell(v, h).teacher)) cell = &sp.cell(v, h), day = sp.day;
    ASSERT_NE(cell, nullptr);
    cell->room = "-";
    const TeacherPosition t = FindTeacher(*college, cell->teacher);
    std::string& codes = college->departments[t.department].teachers[t.teacher].occupancy[day];
    codes[cell->lesson - 1] = '5';
    session.sel.day = day;
    const DocxDocument doc = Produce("allrasp");
    const std::string name = college->departments[t.department].teachers[t.teacher].displayName;
    int row = 0;
    for (int r = 3; r <= doc.Rows(1) && !row; ++r)
        if (doc.CellText(1, r, 1) == name) row = r;
    ASSERT_GT(row, 0);
    const std::string text = doc.CellText(1, row, cell->lesson + 1);
    EXPECT_NE(text.find("Сп"), std::string::npos) << text;
    EXPECT_EQ(text.find("Сп-"), std::string::npos) << text;
}

}  // namespace
