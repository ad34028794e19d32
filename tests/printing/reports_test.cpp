// Word documents and the reports made of them, read back through the same
// zip/XML layer; one produced report opened by LibreOffice.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <chrono>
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
    // The second cell of the data row has two runs, the first of them 9-point (w:sz counts
    // half-points, so 18 is 9 pt), and two paragraphs. The tests below rely on this shape to check
    // that only the first run's properties survive an edit.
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

// Scans the unpacked parts for the main text. It returns an empty string when the part is absent,
// so a later find on it simply fails instead of throwing.
std::string MainText(const std::string& docx) {
    for (const auto& [name, bytes] : ReadZip(docx, "x"))
        if (name == "word/document.xml") return bytes;
    return "";
}

// The template's only table has a header row and one data row, addressed 1-based as (table, row,
// column). The edits run in this order: a text is set in row 2, a row is appended as row 3, and
// its first cell is filled. Then an empty row is inserted before row 2, which pushes the edited
// row to 3 and the appended one to 4. Last, a paragraph is added in row 3, so four rows are
// expected.
TEST(Docx, CellsAndRowsKeepTheTemplatesFormatting) {
    DocxDocument doc(SmallDocument(), "small.docx");
    ASSERT_EQ(doc.Tables(), 1);
    EXPECT_EQ(doc.Rows(1), 2);
    // CellText joins the runs of a paragraph and puts "\n" between paragraphs, so both runs and
    // the second paragraph show up here.
    EXPECT_EQ(doc.CellText(1, 2, 2), "старое и ещё\nвторая строка");

    // SetText keeps the first run with its 9-point properties and drops the other run and the
    // second paragraph; the checks on the saved XML below prove this.
    doc.SetText(1, 2, 2, "  Сольфеджио");  // leading blanks kept, other paragraphs gone
    doc.AddRow(1);
    doc.SetText(1, 3, 1, "2");
    doc.InsertRowBefore(1, 2);
    doc.AddLine(1, 3, 2, "Хор");
    EXPECT_EQ(doc.Rows(1), 4);
    EXPECT_EQ(doc.CellText(1, 1, 2), "Дисциплина");
    // InsertRowBefore gives an empty row, though it still copies the row properties: the trHeight
    // count below includes it.
    EXPECT_EQ(doc.CellText(1, 2, 1), "");  // the inserted row is empty
    EXPECT_EQ(doc.CellText(1, 3, 2), "  Сольфеджио\nХор");
    EXPECT_EQ(doc.CellText(1, 4, 1), "2");
    // The appended row copies the cell structure of the data row but starts with no text, so only
    // the cell set explicitly has content.
    EXPECT_EQ(doc.CellText(1, 4, 2), "");

    // Saved and read again: the texts, the run and row properties are there.
    const std::string saved = doc.Bytes();
    DocxDocument again(saved, "saved.docx");
    EXPECT_EQ(again.CellText(1, 3, 2), "  Сольфеджио\nХор");
    const std::string xml = MainText(saved);
    // The leading blanks survive only because w:t is written with xml:space="preserve"; without
    // it, XML whitespace handling may strip them.
    EXPECT_NE(xml.find(R"(<w:r><w:rPr><w:sz w:val="18"/></w:rPr><w:t xml:space="preserve">  Сольфеджио</w:t>)"),
              std::string::npos)
        << xml;
    // The appended row's first cell takes the 9-point run of the template's data row, not default
    // formatting.
    EXPECT_NE(xml.find(R"(<w:r><w:rPr><w:sz w:val="18"/></w:rPr><w:t xml:space="preserve">2</w:t>)"), std::string::npos);
    size_t rowsWithHeight = 0;
    // Each find starts one past the previous hit, so every occurrence of trHeight is counted once.
    for (size_t at = xml.find("trHeight"); at != std::string::npos; at = xml.find("trHeight", at + 1)) ++rowsWithHeight;
    EXPECT_EQ(rowsWithHeight, 3u);  // the data row and its two copies
    // The old cell text must be fully gone, not just hidden behind the new run.
    EXPECT_EQ(xml.find("старое"), std::string::npos);
}

// Each case misses a table, a row or a column, and expects the exact message. The error must also
// carry the path given to the constructor.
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
            // Reached only when SetText failed to throw.
            ADD_FAILURE() << c.message;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.path(), "small.docx");
        }
    }
    const std::string notXml = WriteZip({{"word/document.xml", "<w:document><w:body>"}});
    // The three inputs are a truncated archive holding only a local-header signature, a main text
    // that is not well-formed XML, and an archive without word/document.xml. Each must be refused
    // as the document is built.
    for (const std::string& bytes : {std::string("PK\x03\x04 cut short"), notXml, WriteZip({{"a.xml", "<a/>"}})})
        EXPECT_THROW(DocxDocument(bytes, "bad.docx"), FileError);
}

// A document's main text with a body of `body`.
std::string WithBody(const std::string& body) {
    // Wraps a body in the WordprocessingML namespace, so a test can supply just the body markup.
    return R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" + body +
           "</w:body></w:document>";
}

// Sets, in the local and the central header of part `name`, the 16-bit or 32-bit
// field at `local`/`central` bytes from the header's start, as a hostile archive
// declares what it likes there.
void PatchHeaders(std::string& zip, const std::string& name, size_t local, size_t central, uint32_t value, int bytes) {
    // Writes `value` little-endian, as the zip format stores its fields, over `bytes` bytes: 2 or
    // 4.
    auto put = [&](size_t at) {
        for (int k = 0; k < bytes; ++k) zip[at + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
    };
    // Reads a little-endian 16-bit field.
    auto u16 = [&](size_t at) { return static_cast<size_t>(static_cast<unsigned char>(zip[at])) | static_cast<size_t>(static_cast<unsigned char>(zip[at + 1])) << 8; };
    int patched = 0;
    // In a local header the name starts at offset 30 and its length is at 26. Comparing both the
    // text and the length rejects a longer name that merely begins with `name`.
    for (size_t at = zip.find("PK\x03\x04"); at != std::string::npos; at = zip.find("PK\x03\x04", at + 4))
        if (zip.compare(at + 30, name.size(), name) == 0 && u16(at + 26) == name.size()) put(at + local), ++patched;
    // In a central-directory header the name starts at offset 46 and its length is at 28.
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4))
        if (zip.compare(at + 46, name.size(), name) == 0 && u16(at + 28) == name.size()) put(at + central), ++patched;
    // The archive must have one local and one central header for the part, so exactly two patches
    // are expected.
    ASSERT_EQ(patched, 2) << name;
}

// Returns "" when the document is accepted and the refusal message otherwise. SetText is called as
// well because some refusals, such as deep nesting, surface only when a cell is cleared.
std::string RefusalOf(const std::string& bytes) {
    try {
        DocxDocument doc(bytes, "/shablony/hostile.docx");
        doc.SetText(1, 1, 1, "x");
        return "";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), "/shablony/hostile.docx");
        return e.what();
    }
}

// Templates made to crash or exhaust the report are refused, naming them, before
// anything is unpacked beyond the caps or walked deeper than the limit.
TEST(Docx, HostileTemplatesAreRefusedNamingThem) {
    // A single one-cell table gives SetText(1, 1, 1) a target in every hostile archive below.
    const std::string table = "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
    // Builds `depth` nested w:x elements inside the paragraph of the only cell.
    auto nested = [](int depth) {
        std::string open, close;
        for (int k = 0; k < depth; ++k) open += "<w:x>", close += "</w:x>";
        return WithBody("<w:tbl><w:tr><w:tc><w:p>" + open + close + "</w:p></w:tc></w:tr></w:tbl>");
    };
    // 300 000 elements deep in a cell: refused instead of overflowing the stack when the cell is cleared.
    EXPECT_EQ(RefusalOf(WriteZip({{"word/document.xml", nested(300000)}})),
              "Документ повреждён: word/document.xml: элементы вложены глубже 256 уровней");
    // 240 levels is under the 256-level limit, so the document is accepted and the cell is set.
    EXPECT_EQ(RefusalOf(WriteZip({{"word/document.xml", nested(240)}})), "");  // deep, but within the limit

    // 4000 real bytes of content; only the declared sizes in the headers are falsified.
    const std::string filler(4000, 'x');
    std::string huge = WriteZip({{"word/document.xml", WithBody(table)}, {"word/media/big.bin", filler}});
    // Offsets 22 (local) and 24 (central) hold the uncompressed size. The value 0xF0000000 is
    // 4026531840 bytes, which is 3840 MB in units of 2^20, matching the message.
    PatchHeaders(huge, "word/media/big.bin", 22, 24, 0xF0000000u, 4);  // declares 4 GB
    EXPECT_EQ(RefusalOf(huge), "Документ повреждён: часть word/media/big.bin объявляет 3840 МБ, а допустимо не более 64 МБ");

    ZipParts five = {{"word/document.xml", WithBody(table)}};
    for (int k = 1; k <= 5; ++k) five.push_back({"word/media/p" + std::to_string(k) + ".bin", filler});
    std::string many = WriteZip(five);
    // Each part declares 60 << 20 bytes, 60 MB, which is under the 64 MB cap for one part. Five of
    // them add up to 300 MB, which is over the 256 MB total.
    for (int k = 1; k <= 5; ++k) PatchHeaders(many, "word/media/p" + std::to_string(k) + ".bin", 22, 24, 60u << 20, 4);
    EXPECT_EQ(RefusalOf(many), "Документ повреждён: части вместе больше 256 МБ");

    std::string imploded = WriteZip({{"word/document.xml", WithBody(table)}, {"word/styles.xml", filler}});
    // Offsets 8 and 10 hold the 2-byte compression method.
    PatchHeaders(imploded, "word/styles.xml", 8, 10, 6, 2);  // "imploded", a method this reader lacks
    EXPECT_EQ(RefusalOf(imploded), "Документ повреждён: часть word/styles.xml сжата неизвестным способом 6");

    // A part that fails to unpack is named (the name read while the archive is still there).
    std::string broken = WriteZip({{"word/document.xml", WithBody(table + filler)}});
    const size_t local = broken.find("PK\x03\x04");
    // Data of a local entry begins after the 30-byte header, the name, and the extra field, whose
    // length is at offset 28.
    const auto u16 = [&](size_t at) { return static_cast<unsigned char>(broken[at]) | static_cast<unsigned char>(broken[at + 1]) << 8; };
    // 0xFF sets the first deflate block's low bits to BFINAL=1 and BTYPE=11, a reserved block
    // type. Inflating the part therefore fails.
    broken[local + 30 + u16(local + 26) + u16(local + 28)] = '\xFF';  // a deflate block of a type that does not exist
    EXPECT_EQ(RefusalOf(broken), "Документ повреждён: часть word/document.xml не читается");

    // A main text without a body says so.
    EXPECT_EQ(RefusalOf(WriteZip({{"word/document.xml", "<w:document/>"}})),
              "Документ повреждён: word/document.xml без тела документа (w:body)");
}

// The parts the report does not edit are copied as they are packed: a part the
// template keeps stored stays stored, byte for byte.
TEST(Docx, PartsTheReportDoesNotEditAreCopiedPacked) {
    // 20000 repeated bytes would compress well, so finding the part still stored after saving
    // shows it was copied as packed.
    const std::string styles(20000, 's');
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source; ZIP_TRUNCATE writes a new archive into it.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // Takes an extra reference, since zip_close would otherwise free the source before its bytes
    // are read back.
    zip_source_keep(buffer);
    const std::string main =
        WithBody("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc></w:tr></w:tbl>");
    // With freep 0, libzip does not own main and styles. Both strings must outlive zip_close,
    // which is when the data is read.
    zip_file_add(archive, "word/document.xml", zip_source_buffer(archive, main.data(), main.size(), 0), 0);
    const zip_int64_t stored =
        zip_file_add(archive, "word/styles.xml", zip_source_buffer(archive, styles.data(), styles.size(), 0), 0);
    // Forces this entry to be stored uncompressed, whatever libzip would choose.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(stored), ZIP_CM_STORE, 0);
    ASSERT_EQ(zip_close(archive), 0);
    zip_stat_t st;
    // The finished archive is read back from the kept source, then the last reference is released.
    ASSERT_EQ(zip_source_open(buffer), 0);
    zip_source_stat(buffer, &st);
    std::string bytes(st.size, '\0');
    zip_source_read(buffer, bytes.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);

    DocxDocument doc(bytes, "t.docx");
    doc.SetText(1, 1, 1, "новое");
    const std::string saved = doc.Bytes();
    // The saved report is opened read-only with libzip, independently of the project's own reader.
    zip_source_t* source = zip_source_buffer_create(saved.data(), saved.size(), 0, &error);
    zip_t* out = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(zip_stat(out, "word/styles.xml", 0, &st), 0);
    // Stored, with a compressed size equal to the raw size, means the entry was not repacked.
    EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
    EXPECT_EQ(st.comp_size, styles.size());
    zip_discard(out);
    zip_error_fini(&error);
    // ReadZip returns the parts in archive order, so index 1 is the styles part, compared with its
    // content.
    const ZipParts parts = ReadZip(saved, "saved.docx");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1], (std::pair<std::string, std::string>{"word/styles.xml", styles}));
    // The edited main text still reads back, so copying the packed part did not disturb the rest.
    EXPECT_EQ(DocxDocument(saved, "saved.docx").CellText(1, 1, 1), "новое");
}

// The demo college with its templates, loaded.
struct DemoReports : testing::Test {
    // Each test gets its own demo college in a temporary folder, so reports and edited templates
    // do not leak between tests.
    TempFolder dir;
    // The college lives on the heap through unique_ptr and is handed by reference to startup and
    // report code.
    std::unique_ptr<College> college = std::make_unique<College>();
    Session session;
    DemoReports() {
        WriteDemoCollege(dir.path(), DemoOptions{.templates = URK_TEMPLATES_DIR});
        // Startup reads the demo college under a fixed clock set to a default DateTime, so the
        // loaded state does not depend on the current time.
        RunStartup(*college, session, dir.path(), FixedClock(DateTime{}));
    }
    // Produces the named report, then reopens the written file by its returned path, so checks run
    // on what was saved. The name must exist, since FindReport's result is dereferenced.
    DocxDocument Produce(const std::string& name) {
        DocxWordProcessor word;
        const std::string path = ProduceReport(word, *college, session, *FindReport(name));
        return DocxDocument(ReadFileBytes(path), path);
    }
};

// Days 1–3 fill columns 2–3 and days 4–6 fill columns 6–7. Each day has a 16-row block, and lesson
// l sits at l + 3 in it. For example, d=5, l=2 gives 2 + 3 + 16·1 = 21 in column 6, with the room
// in column 7; days 1 and 4 share rows 4–17.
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
            // Counts the lessons that have text, so the loop cannot pass on an empty timetable.
            lessons += !p.text.empty();
        }
    EXPECT_GT(lessons, 5);
}

// Only subgroup 1 prints as "text / "; two rooms that are together shorter than 6 characters ("12"
// + "305" = 5) are joined by two blanks. A "-" subgroup prints as 8 blanks. A whole-group lesson
// drops the "Ф. " prefix and is cut to 28 characters.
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

// The full extract has lines + 14 rows with the first line's discipline in row 6. Emptied, it
// keeps 14 rows: a total row reading "Всего" and "0" in row 7, an empty row 8, and the day names
// in rows 9–14.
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
    // Both loops stop at the first teacher who has budget lines and no contract lines, and the
    // selection records that teacher.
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
    // Table 2 has b + sp + 11 rows. The first budget line is in row 3, with its group behind a
    // leading blank, and the "Теория" total row is at b + sp + 4.
    ASSERT_EQ(doc.Rows(2), b + sp + 11);
    EXPECT_EQ(doc.CellText(2, 3, 1), " " + w.budgetLines[1].group);
    EXPECT_EQ(doc.CellText(2, 3, 4), w.budgetLines[1].hoursText);
    EXPECT_EQ(doc.CellText(2, b + sp + 4, 2), "Теория");
    EXPECT_EQ(doc.CellText(2, b + sp + 4, 4), std::to_string(w.budgetTotal));
    // With no contract lines, table 3 keeps its 11 template rows, with zeros and its fixed
    // captions.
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
    // The order entry adds 1.25 budget hours and 3 concert hours for that teacher, which the
    // checks expect added to the computed figures.
    college->ordersLists[5].entries.push_back({staff[teacher].surname, "", "", 1.25, 3});

    const DocxDocument doc = Produce("priktar");
    // Two header rows, then one row per person, with person i at row i + 3.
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
    // Looks for a line taught by one teacher to the whole group, with no subgroup-1 teacher, whose
    // teacher is found in the college.
    for (int g = 1; g <= college->groups.size() && !line; ++g)
        for (const ExtractLine& x : college->extracts[g].lines)
            if (x.teacherGroup != "-" && x.teacherSub1 == "-" && FindTeacher(*college, x.teacherGroup)) {
                group = g, line = &x;
                break;
            }
    ASSERT_NE(line, nullptr);
    const TeacherPosition t = FindTeacher(*college, line->teacherGroup);
    session.sel.department = t.department;
    // Each table holds 16 groups, starting from column 2. For example, group 18 goes to table 2,
    // column 3.
    const int table = (group - 1) / 16 + 1, column = (group - 1) % 16 + 2;
    auto disciplineRow = [&](const DocxDocument& doc) {
        // The discipline's row is found by its name in column 1, from row 3 down; 0 means not
        // found.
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
    // By default the cell holds the first 4 characters of the teacher's name; with disciplinesMode
    // 2 it holds the group hours instead.
    session.Get<ReportSettings>().disciplinesMode = 2;
    const DocxDocument hours = Produce("tarifkaf");
    EXPECT_EQ(hours.CellText(table, row, column), std::to_string(line->hoursGroup));
}

TEST_F(DemoReports, CollegeDayLeavesOutTheLastDepartment) {
    session.sel.day = 1;
    const DocxDocument doc = Produce("allrasp");
    EXPECT_EQ(doc.CellText(1, 1, 1), "Понедельник");
    int teachers = 0;
    // Counts the teachers of every department but the last, since departments run 1..size() here.
    for (int d = 1; d < college->departments.size(); ++d) teachers += college->departments[d].teachers.size();
    // With 4 departments, 3 are listed, and 2 number rows sit between them.
    const int numberRows = college->departments.size() - 2;  // between the listed departments
    EXPECT_EQ(doc.Rows(1), 2 + teachers + numberRows);
    EXPECT_EQ(doc.CellText(1, 3, 1), college->departments[1].teachers[1].displayName);
}

// A template too small for the report must fail before the output is touched, so the earlier
// grup.docx keeps its content.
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

    // While `faults` lives, every write fails with ENOSPC. The failed report must then leave no
    // temporary files in the output folder.
    const WriteFaults faults([](const std::string&) { return ENOSPC; });
    EXPECT_THROW(Produce("nedaud"), FileError);
    EXPECT_TRUE(TemporariesIn(college->config.outputFolder).empty());
}

// Removing the template makes the report fail with the template's full path.
TEST_F(DemoReports, MissingTemplateIsNamed) {
    RemoveFile(college->config.templateFolder + "audkom.docx");
    try {
        Produce("audkom");
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), college->config.templateFolder + "audkom.docx");
    }
}

// LibreOffice replaced by a script on the PATH that "converts" by copying the file
// named by URK_CONVERTED, after sleeping URK_SLEEP seconds when set.
struct FakeLibreOffice {
    TempFolder bin;
    // The PATH as it was before, restored by the destructor.
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    FakeLibreOffice() {
        const std::string script = bin / "soffice";
        WriteFileAtomically(script,
                            "#!/bin/sh\n"
                            "[ -n \"$URK_SLEEP\" ] && sleep \"$URK_SLEEP\"\n"
                            "cp \"$URK_CONVERTED\" \"$5/$(basename \"$6\" .doc).docx\"\n");
        ::chmod(script.c_str(), 0755);
        // The script's folder comes first on PATH, so it is found before any installed
        // LibreOffice.
        setenv("PATH", (bin.path() + ":" + path).c_str(), 1);
    }
    ~FakeLibreOffice() {
        setenv("PATH", path.c_str(), 1);
        unsetenv("URK_CONVERTED");
        unsetenv("URK_SLEEP");
        SetConversionTimeLimit(60);
    }
};

// A ".doc" template converted into a document without the report's tables is
// refused and not kept, so that the next report converts it again; a conversion
// that hangs is stopped at the time limit and said so.
TEST_F(DemoReports, AConvertedTemplateIsKeptOnlyWhenTheReportFillsIt) {
    // Three conversions run in turn. A tableless result is refused and not kept. A conversion
    // sleeping 30 s is stopped at the 1 s limit well under 10 s. A good result is kept byte for
    // byte next to the .doc, with no temporaries left.
    const FakeLibreOffice office;
    const std::string folder = college->config.templateFolder;
    const std::string docx = folder + "allrasp.docx";
    const std::string good = ReadFileBytes(docx);
    RemoveFile(docx);
    WriteFileAtomically(folder + "allrasp.doc", "a Word 97 document");
    const std::string tableless = dir / "tableless.docx";
    WriteFileAtomically(tableless, WriteZip({{"word/document.xml", WithBody("<w:p/>")}}));
    setenv("URK_CONVERTED", tableless.c_str(), 1);
    try {
        Produce("allrasp");
        ADD_FAILURE() << "produced";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Шаблон, преобразованный LibreOffice, не годится: В шаблоне нет таблицы 1; он не сохранён");
        EXPECT_EQ(e.path(), folder + "allrasp.doc");
    }
    EXPECT_FALSE(FileExists(docx));

    SetConversionTimeLimit(1);
    setenv("URK_SLEEP", "30", 1);
    const auto start = std::chrono::steady_clock::now();
    try {
        Produce("allrasp");
        ADD_FAILURE() << "produced";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "LibreOffice не преобразовал шаблон за 1 с и остановлен; шаблон не сохранён");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(FileExists(docx));

    unsetenv("URK_SLEEP");
    WriteFileAtomically(dir / "good.docx", good);
    setenv("URK_CONVERTED", (dir / "good.docx").c_str(), 1);
    EXPECT_NO_THROW(Produce("allrasp"));
    EXPECT_EQ(ReadFileBytes(docx), good);
    EXPECT_TRUE(TemporariesIn(folder).empty());
}

TEST_F(DemoReports, LibreOfficeOpensAProducedReport) {
    // Skipped where no soffice is on PATH; the rest uses the real LibreOffice.
    if (std::system("command -v soffice > /dev/null") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    session.sel.group = 1;
    DocxWordProcessor word;
    const std::string path = ProduceReport(word, *college, session, *FindReport("nedgrup"));
    // HOME points at the temporary folder, so LibreOffice makes its profile there; the txt result
    // is named after the report, grup.txt.
    const std::string command = "cd '" + dir.path() + "' && HOME='" + dir.path() +
                                "' soffice --headless --convert-to txt:Text --outdir '" + dir.path() + "' '" + path +
                                "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = ReadFileBytes(dir.path() + "/grup.txt");
    EXPECT_NE(text.find(college->groups[1].number + " группа"), std::string::npos) << text;
    EXPECT_NE(text.find("Понедельник"), std::string::npos);

    // A template kept only as ".doc" is converted once into the same folder.
    const std::string folder = college->config.templateFolder;
    // Turns audkom.docx into audkom.doc in the template folder. Removing the .docx then leaves
    // only the .doc template.
    const std::string toDoc = "cd '" + dir.path() + "' && HOME='" + dir.path() +
                              "' soffice --headless --convert-to doc --outdir '" + folder + "' '" + folder +
                              "audkom.docx' > /dev/null 2>&1";
    ASSERT_EQ(std::system(toDoc.c_str()), 0);
    RemoveFile(folder + "audkom.docx");
    ASSERT_TRUE(FileExists(folder + "audkom.doc"));
    // LibreOffice keeps its profile in HOME: a fresh one here, the user's put back.
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    // The swapped HOME covers only the report that converts the .doc, and the user's HOME is put
    // back right after.
    setenv("HOME", dir.path().c_str(), 1);
    EXPECT_NO_THROW(Produce("audkom"));
    setenv("HOME", home.c_str(), 1);
    // The conversion left audkom.docx behind, so the second report uses it without converting
    // again.
    EXPECT_TRUE(FileExists(folder + "audkom.docx"));
    EXPECT_NO_THROW(Produce("audkom"));
    // Checks the text of the week report produced earlier: the first Monday lesson, or "Суббота"
    // when that lesson is empty.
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

// Runs on the demo college and on the full one. Only divisions up to kMaxDivisions are checked,
// each in its own table, from row 3, skipping empty cells.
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
        // Column 3 of the structure report is gathered from row 2 down, and every group must
        // appear there followed by " (".
        for (int r = 2; r <= structure.Rows(1); ++r) cells += structure.CellText(1, r, 3) + "\n";
        for (const auto& groups : expected)
            for (const std::string& g : groups) EXPECT_NE(cells.find(g + " ("), std::string::npos) << full << " " << g;
    }
}

}  // namespace

namespace {

// A specialisation lesson without a room is "Сп" in the day reports, not "Сп-".
TEST_F(DemoReports, SpecialisationWithoutARoomHasNoDash) {
    // Finds the first placed specialisation lesson whose teacher is in the college, and notes its
    // day.
    SpecialisationCell* cell = nullptr;
    int day = 0;
    for (Specialisation& sp : college->specialisations)
        for (int v = 1; v <= sp.variants && !cell; ++v)
            for (int h = 1; h <= sp.hours && !cell; ++h)
                if (sp.cell(v, h).placed() && FindTeacher(*college, sp.cell(v, h).teacher)) cell = &sp.cell(v, h), day = sp.day;
    ASSERT_NE(cell, nullptr);
    cell->room = "-";
    const TeacherPosition t = FindTeacher(*college, cell->teacher);
    // The occupancy string is 0-based and lessons are 1-based, so lesson n is code n − 1.
    std::string& codes = college->departments[t.department].teachers[t.teacher].occupancy[day];
    codes[cell->lesson - 1] = '5';
    session.sel.day = day;
    const DocxDocument doc = Produce("allrasp");
    const std::string name = college->departments[t.department].teachers[t.teacher].displayName;
    int row = 0;
    for (int r = 3; r <= doc.Rows(1) && !row; ++r)
        if (doc.CellText(1, r, 1) == name) row = r;
    ASSERT_GT(row, 0);
    // Column 1 holds the teacher's name, so lesson n is in column n + 1.
    const std::string text = doc.CellText(1, row, cell->lesson + 1);
    EXPECT_NE(text.find("Сп"), std::string::npos) << text;
    EXPECT_EQ(text.find("Сп-"), std::string::npos) << text;
}

}  // namespace
