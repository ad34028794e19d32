#include "platform/docx.h"

#include <filesystem>

#include <zip.h>

#include <pugixml.hpp>
#include <sstream>

#include "base/files.h"

namespace {

constexpr const char* kMainPart = "word/document.xml";

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

FileError Damaged(const std::string& what, const std::string& path) {
    return FileError("Документ повреждён: " + what, path);
}

// Only the paragraph properties and the first run's properties stay: an emptied
// paragraph keeps the formatting that a later text takes on.
void EmptyParagraph(pugi::xml_node p) {
    pugi::xml_node run = p.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "w:r"; });
    pugi::xml_node keptRun;
    if (run) {
        keptRun = p.append_child("w:r");
        if (pugi::xml_node rPr = run.child("w:rPr")) keptRun.append_copy(rPr);
    }
    for (pugi::xml_node c = p.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (c != keptRun && std::string_view(c.name()) != "w:pPr") p.remove_child(c);
        c = next;
    }
}

// A cell left with its properties and one emptied paragraph.
void EmptyCell(pugi::xml_node tc) {
    pugi::xml_node first = tc.child("w:p");
    for (pugi::xml_node c = tc.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (c != first && std::string_view(c.name()) != "w:tcPr") tc.remove_child(c);
        c = next;
    }
    if (!first) first = tc.append_child("w:p");
    EmptyParagraph(first);
}

// The run properties a new text in the paragraph takes: its first run's, else
// those of its paragraph mark.
pugi::xml_node RunProperties(pugi::xml_node p) {
    pugi::xml_node run = p.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "w:r"; });
    if (run && run.child("w:rPr")) return run.child("w:rPr");
    return p.child("w:pPr").child("w:rPr");
}

void AppendRun(pugi::xml_node p, pugi::xml_node rPr, const std::string& text) {
    pugi::xml_node run = p.append_child("w:r");
    if (rPr) run.append_copy(rPr);
    if (text.empty()) return;
    pugi::xml_node t = run.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(text.c_str());
}

}  // namespace

void SetDocumentOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

// ---------------------------------------------------------------- zip archives

ZipParts ReadZip(const std::string& bytes, const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (source) zip_source_free(source);
        throw Damaged("не архив zip", path);
    }
    ZipParts parts;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_file_t* file = zip_stat_index(archive, i, 0, &st) == 0 ? zip_fopen_index(archive, i, 0) : nullptr;
        if (file == nullptr) {
            zip_discard(archive);
            throw Damaged("часть архива не читается", path);
        }
        std::string part(st.size, '\0');
        const zip_int64_t n = zip_fread(file, part.data(), st.size);
        zip_fclose(file);
        if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) {
            zip_discard(archive);
            throw Damaged(std::string("часть ") + st.name + " не читается", path);
        }
        parts.emplace_back(st.name, std::move(part));
    }
    zip_discard(archive);
    return parts;
}

std::string WriteZip(const ZipParts& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) throw std::bad_alloc();
    zip_source_keep(buffer);  // read back after the archive is closed
    for (const auto& [name, bytes] : parts) {
        zip_source_t* part = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (part == nullptr || zip_file_add(archive, name.c_str(), part, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (part) zip_source_free(part);
            zip_discard(archive);
            zip_source_free(buffer);
            throw std::bad_alloc();
        }
    }
    std::string out;
    zip_stat_t st;
    if (zip_close(archive) == 0 && zip_source_open(buffer) == 0) {
        if (zip_source_stat(buffer, &st) == 0) {
            out.resize(st.size);
            if (zip_source_read(buffer, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) out.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (out.empty()) throw std::bad_alloc();
    return out;
}

// ---------------------------------------------------------------- documents

struct DocxDocument::Impl {
    std::string path;
    ZipParts parts;
    size_t main = 0;  // the main text's position among the parts
    pugi::xml_document xml;

    pugi::xml_node Table(int n) const {
        int k = 0;
        for (pugi::xml_node t : xml.child("w:document").child("w:body").children("w:tbl"))
            if (++k == n) return t;
        throw FileError("В шаблоне нет таблицы " + std::to_string(n), path);
    }
    pugi::xml_node Row(int table, int row) const {
        int k = 0;
        for (pugi::xml_node r : Table(table).children("w:tr"))
            if (++k == row) return r;
        throw FileError("В таблице " + std::to_string(table) + " шаблона нет строки " + std::to_string(row), path);
    }
    pugi::xml_node Cell(int table, int row, int column) const {
        int k = 0;
        for (pugi::xml_node c : Row(table, row).children("w:tc"))
            if (++k == column) return c;
        throw FileError("В таблице " + std::to_string(table) + " шаблона нет столбца " + std::to_string(column) +
                            " в строке " + std::to_string(row),
                        path);
    }
};

DocxDocument::DocxDocument(const std::string& bytes, const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->parts = ReadZip(bytes, path);
    size_t k = 0;
    while (k < impl_->parts.size() && impl_->parts[k].first != kMainPart) ++k;
    if (k == impl_->parts.size()) throw Damaged(std::string("нет части ") + kMainPart, path);
    impl_->main = k;
    const std::string& text = impl_->parts[k].second;
    const pugi::xml_parse_result parsed = impl_->xml.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!parsed || !impl_->xml.child("w:document").child("w:body"))
        throw Damaged(std::string(kMainPart) + " не читается (" + parsed.description() + ")", path);
}

DocxDocument::~DocxDocument() = default;

int DocxDocument::Tables() const {
    int n = 0;
    for (pugi::xml_node t : impl_->xml.child("w:document").child("w:body").children("w:tbl")) (void)t, ++n;
    return n;
}

int DocxDocument::Rows(int table) const {
    int n = 0;
    for (pugi::xml_node r : impl_->Table(table).children("w:tr")) (void)r, ++n;
    return n;
}

int DocxDocument::Columns(int table, int row) const {
    int n = 0;
    for (pugi::xml_node c : impl_->Row(table, row).children("w:tc")) (void)c, ++n;
    return n;
}

std::string DocxDocument::CellText(int table, int row, int column) const {
    std::string text;
    bool first = true;
    for (pugi::xml_node p : impl_->Cell(table, row, column).children("w:p")) {
        if (!first) text += "\n";
        first = false;
        for (pugi::xpath_node t : p.select_nodes(".//w:t")) text += t.node().text().get();
    }
    return text;
}

void DocxDocument::SetText(int table, int row, int column, const std::string& text) {
    pugi::xml_node cell = impl_->Cell(table, row, column);
    pugi::xml_node p = cell.child("w:p");
    if (!p) p = cell.append_child("w:p");
    pugi::xml_document keep;
    const pugi::xml_node rPr = keep.append_copy(RunProperties(p));
    EmptyCell(cell);
    p = cell.child("w:p");
    for (pugi::xml_node c = p.first_child(); c;) {  // the kept empty run gives way to the text's
        pugi::xml_node next = c.next_sibling();
        if (std::string_view(c.name()) == "w:r") p.remove_child(c);
        c = next;
    }
    AppendRun(p, rPr, text);
}

void DocxDocument::AddRow(int table) {
    pugi::xml_node t = impl_->Table(table);
    pugi::xml_node last = t.last_child();
    while (last && std::string_view(last.name()) != "w:tr") last = last.previous_sibling();
    if (!last) throw FileError("В таблице " + std::to_string(table) + " шаблона нет строк", impl_->path);
    pugi::xml_node copy = t.insert_copy_after(last, last);
    for (pugi::xml_node tc : copy.children("w:tc")) EmptyCell(tc);
}

void DocxDocument::InsertRowBefore(int table, int row) {
    pugi::xml_node r = impl_->Row(table, row);
    pugi::xml_node copy = impl_->Table(table).insert_copy_before(r, r);
    for (pugi::xml_node tc : copy.children("w:tc")) EmptyCell(tc);
}

void DocxDocument::AddLine(int table, int row, int column, const std::string& text) {
    pugi::xml_node cell = impl_->Cell(table, row, column);
    pugi::xml_node first = cell.child("w:p");
    pugi::xml_node last = first;
    for (pugi::xml_node p = first; p; p = p.next_sibling("w:p")) last = p;
    pugi::xml_node p = last ? cell.insert_child_after("w:p", last) : cell.append_child("w:p");
    if (first && first.child("w:pPr")) p.append_copy(first.child("w:pPr"));
    AppendRun(p, first ? RunProperties(first) : pugi::xml_node(), text);
}

std::string DocxDocument::Bytes() const {
    std::ostringstream out;
    impl_->xml.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    ZipParts parts = impl_->parts;
    parts[impl_->main].second = out.str();
    return WriteZip(parts);
}

// ---------------------------------------------------------------- the word processor

DocxWordProcessor::DocxWordProcessor() = default;
DocxWordProcessor::~DocxWordProcessor() = default;

DocxDocument& DocxWordProcessor::Document() {
    if (!document_) throw FileError("Документ не открыт");
    return *document_;
}

void DocxWordProcessor::Open(const std::string& path) {
    document_ = std::make_unique<DocxDocument>(ReadFileBytes(path), path);
    saved_.clear();
}

void DocxWordProcessor::SetText(int table, int row, int column, const std::string& text) {
    Document().SetText(table, row, column, text);
}
void DocxWordProcessor::AddRow(int table) { Document().AddRow(table); }
void DocxWordProcessor::InsertRowBefore(int table, int row) { Document().InsertRowBefore(table, row); }
void DocxWordProcessor::AddLine(int table, int row, int column, const std::string& text) {
    Document().AddLine(table, row, column, text);
}

void DocxWordProcessor::SaveAs(const std::string& path) {
    WriteFileAtomically(path, Document().Bytes());
    saved_ = path;
}

void DocxWordProcessor::Show() {
    if (!Opener() || saved_.empty()) return;
    // The desktop's programs run in other folders: they get the whole path.
    std::error_code error;
    const std::string path = std::filesystem::absolute(saved_, error).lexically_normal().string();
    if (!Opener()(path))
        throw FileError("Документ сохранён, но открыть его нечем: нет программы для документов .docx "
                        "(LibreOffice Writer). Откройте файл сами",
                        path);
}
