/*
 * Loads a .docx template from its bytes and checks each zip part against size, compression and
 * encryption limits; only word/document.xml is parsed, into a pugixml tree. Callers address
 * tables, rows and cells by 1-based position to set text, copy rows and add lines. Bytes repacks
 * the archive: the edited main part is written fresh and every other part is copied, still
 * compressed, from the template's archive, which stays open. DocxWordProcessor holds one document.
 * Open comes before any edit, SaveAs writes the bytes, and Show passes the last saved path to the
 * opener from SetDocumentOpener.
 */
#include "platform/docx.h"

#include <filesystem>

#include <zip.h>

#include <pugixml.hpp>
#include <sstream>

#include "base/files.h"

namespace {

constexpr const char* kMainPart = "word/document.xml";

// A function-local static that stays empty until SetDocumentOpener; while it is empty, Show does
// nothing.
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
    // find_node searches the whole subtree, so the first run may sit below a direct child. Its
    // properties go into a new run appended last, and every other child except w:pPr is removed.
    // Example: pPr, run A (bold, text), run B become pPr and one empty bold run.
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
    // Other paragraphs and any content except w:tcPr go. A cell without a paragraph gets one, so
    // it always ends with a paragraph for later text.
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
    // Returns a node of the live tree, so a caller about to empty the paragraph must copy it
    // first, as SetText does.
    pugi::xml_node run = p.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "w:r"; });
    if (run && run.child("w:rPr")) return run.child("w:rPr");
    return p.child("w:pPr").child("w:rPr");
}

// A run is added even for empty text, carrying only the properties; "preserve" keeps leading and
// trailing spaces.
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

namespace {

// What a document may hold: a part declaring more, or parts more together, refuse
// the document before anything is unpacked; so does a nesting of elements deeper
// than any document has, which the tree's own recursion could not take.
constexpr zip_uint64_t kMaxPartBytes = 64ull << 20;
// 64ull << 20 is 67,108,864 bytes per part and 256ull << 20 is 268,435,456 in total, compared with
// each entry's declared uncompressed size.
constexpr zip_uint64_t kMaxDocumentBytes = 256ull << 20;
constexpr unsigned kMaxElementDepth = 256;

// An entry's position in the checked list equals its index in the archive, because CheckedEntries
// keeps or refuses each entry in turn.
struct Entry {
    std::string name;
    zip_uint64_t size = 0;
    zip_int32_t method = ZIP_CM_DEFAULT;  // as packed in the archive
};

// Opens the archive held by `bytes` (which must outlive it) for reading.
zip_t* OpenArchive(const std::string& bytes, const std::string& path) {
    // The source is made with freep 0, so it reads `bytes` in place without owning them. The
    // opened archive owns the source; if opening fails, the source is freed here.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (source) zip_source_free(source);
        throw Damaged("не архив zip", path);
    }
    return archive;
}

// The entries of an open archive, each checked against the limits and the
// methods this reader unpacks; the archive is discarded when one is refused.
std::vector<Entry> CheckedEntries(zip_t* archive, const std::string& path) {
    // Each entry is checked for its own size, then the running total, then method, then
    // encryption. Five parts of 60 MB each pass singly, but the fifth brings the total to 300 MB
    // and refuses the document. A method or encryption the entry does not report is not checked.
    std::vector<Entry> entries;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        std::string problem;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            problem = "часть архива не читается";
        } else {
            const std::string name = st.name;  // the archive's own memory: copied before it may go
            // The size is shown as whole megabytes rounded down: 70,000,000 bytes shows as 66.
            if (st.size > kMaxPartBytes)
                problem = "часть " + name + " объявляет " + std::to_string(st.size >> 20) +
                          " МБ, а допустимо не более 64 МБ";
            else if ((total += st.size) > kMaxDocumentBytes)
                problem = "части вместе больше 256 МБ";
            else if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0))
                problem = "часть " + name + " сжата неизвестным способом " + std::to_string(st.comp_method);
            else if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
                problem = "часть " + name + " зашифрована";
            else
                entries.push_back({name, st.size, (st.valid & ZIP_STAT_COMP_METHOD) ? st.comp_method : ZIP_CM_DEFAULT});
        }
        if (!problem.empty()) {
            zip_discard(archive);
            throw Damaged(problem, path);
        }
    }
    return entries;
}

// Unpacks entry `index` of an open archive; the archive is discarded when it fails.
std::string UnpackEntry(zip_t* archive, zip_uint64_t index, const Entry& entry, const std::string& path) {
    // The read must deliver exactly the declared size, which is already bounded by kMaxPartBytes.
    // A short read or a part that cannot be opened refuses the document.
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    std::string part;
    zip_int64_t n = -1;
    if (file != nullptr) {
        part.resize(entry.size);
        n = zip_fread(file, part.data(), entry.size);
        zip_fclose(file);
    }
    if (n < 0 || static_cast<zip_uint64_t>(n) != entry.size) {
        zip_discard(archive);
        throw Damaged("часть " + entry.name + " не читается", path);
    }
    return part;
}

// The bytes of a new archive built in `buffer` once `archive` is closed.
std::string ClosedArchiveBytes(zip_t* archive, zip_source_t* buffer) {
    // zip_close writes into `buffer`, which outlives the close through NewArchive's extra
    // reference. A failed close, stat or short read leaves `out` empty, which is reported as
    // bad_alloc. The buffer reference is dropped on every path.
    std::string out;
    zip_stat_t st;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
    } else if (zip_source_open(buffer) == 0) {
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

// A new archive written into memory; ClosedArchiveBytes gives its bytes.
zip_t* NewArchive(zip_source_t*& buffer) {
    zip_error_t error;
    zip_error_init(&error);
    buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (buffer) zip_source_free(buffer);
        throw std::bad_alloc();
    }
    zip_source_keep(buffer);  // read back after the archive is closed
    return archive;
}

// Adds `source` as `name`, packed by `method`; on failure the new archive and its
// buffer are given up.
void AddPart(zip_t* archive, zip_source_t* buffer, const std::string& name, zip_source_t* source,
             zip_int32_t method = ZIP_CM_DEFAULT) {
    // A null source, from a failed zip_source_buffer or zip_source_zip, takes the failure path.
    // zip_file_add owns the source only on success, so it is freed here only when adding failed;
    // otherwise zip_discard frees it with the archive.
    const zip_int64_t index =
        source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0) {
        if (source && index < 0) zip_source_free(source);
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::bad_alloc();
    }
}

}  // namespace

// entries[i] is unpacked from archive index i by CheckedEntries' position rule. The read-only
// archive is discarded, not closed, since nothing is written.
ZipParts ReadZip(const std::string& bytes, const std::string& path) {
    zip_t* archive = OpenArchive(bytes, path);
    const std::vector<Entry> entries = CheckedEntries(archive, path);
    ZipParts parts;
    for (size_t i = 0; i < entries.size(); ++i)
        parts.emplace_back(entries[i].name, UnpackEntry(archive, i, entries[i], path));
    zip_discard(archive);
    return parts;
}

std::string WriteZip(const ZipParts& parts) {
    zip_source_t* buffer = nullptr;
    zip_t* archive = NewArchive(buffer);
    for (const auto& [name, bytes] : parts)
        AddPart(archive, buffer, name, zip_source_buffer(archive, bytes.data(), bytes.size(), 0));
    return ClosedArchiveBytes(archive, buffer);
}

// ---------------------------------------------------------------- documents

struct DocxDocument::Impl {
    std::string path;
    std::string bytes;            // the template's archive, read by `archive`
    // ~Impl discards the archive in its body, before `bytes`, which the archive reads in place, is
    // destroyed.
    zip_t* archive = nullptr;     // the template's parts stay packed here until saved
    std::vector<Entry> entries;
    size_t main = 0;              // the main text's position among the entries
    pugi::xml_document xml;

    ~Impl() {
        if (archive) zip_discard(archive);
    }
    // Only direct w:tbl children of the body are counted, from 1, so a table nested in a cell has
    // no number. An n below 1 or past the count throws FileError naming the template; Row and Cell
    // count w:tr and w:tc the same way.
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

namespace {

// Whether elements nest more than `limit` deep; the walk itself does not recurse.
bool NestsDeeperThan(pugi::xml_document& xml, unsigned limit) {
    // depth() is 0 for the top element, so with limit 256 an element on the 257th level sets
    // `deeper`. Returning false stops the walk, so the last assignment is the one that found it.
    struct Depth : pugi::xml_tree_walker {
        unsigned limit = 0;
        bool deeper = false;
        bool for_each(pugi::xml_node& node) override {
            deeper = node.type() == pugi::node_element && static_cast<unsigned>(depth()) >= limit;
            return !deeper;
        }
    } walker;
    walker.limit = limit;
    xml.traverse(walker);
    return walker.deeper;
}

}  // namespace

DocxDocument::DocxDocument(const std::string& bytes, const std::string& path) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.path = path;
    d.bytes = bytes;
    d.archive = OpenArchive(d.bytes, path);
    try {
        d.entries = CheckedEntries(d.archive, path);
    } catch (...) {
        d.archive = nullptr;  // discarded by the check
        throw;
    }
    size_t k = 0;
    while (k < d.entries.size() && d.entries[k].name != kMainPart) ++k;
    if (k == d.entries.size()) throw Damaged(std::string("нет части ") + kMainPart, path);
    d.main = k;
    std::string text;
    try {
        text = UnpackEntry(d.archive, k, d.entries[k], path);
    } catch (...) {
        d.archive = nullptr;
        throw;
    }
    // parse_ws_pcdata_single keeps whitespace that is an element's only text, such as a w:t
    // holding one space. parse_declaration keeps the template's declaration as a node, so Bytes
    // writes it back.
    const pugi::xml_parse_result parsed = d.xml.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!parsed) throw Damaged(std::string(kMainPart) + " не читается (" + parsed.description() + ")", path);
    if (NestsDeeperThan(d.xml, kMaxElementDepth))
        throw Damaged(std::string(kMainPart) + ": элементы вложены глубже " + std::to_string(kMaxElementDepth) +
                          " уровней",
                      path);
    if (!d.xml.child("w:document").child("w:body"))
        throw Damaged(std::string(kMainPart) + " без тела документа (w:body)", path);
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

// Paragraphs are joined by "\n", each giving the text of all its w:t descendants; w:tab or w:br
// add nothing. Paragraphs "12" and "ab" give "12\nab", and one empty paragraph gives "".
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

// The properties are copied into the separate `keep` document because RunProperties returns a node
// that EmptyCell deletes. The cell ends with its first paragraph and one run whose single w:t
// holds the whole text, newlines included.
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

// The last w:tr is copied right after itself, skipping trailing non-row children, and its cells
// are emptied. The new row keeps row, cell and paragraph formatting but no text.
void DocxDocument::AddRow(int table) {
    pugi::xml_node t = impl_->Table(table);
    pugi::xml_node last = t.last_child();
    while (last && std::string_view(last.name()) != "w:tr") last = last.previous_sibling();
    if (!last) throw FileError("В таблице " + std::to_string(table) + " шаблона нет строк", impl_->path);
    pugi::xml_node copy = t.insert_copy_after(last, last);
    for (pugi::xml_node tc : copy.children("w:tc")) EmptyCell(tc);
}

// The original moves down by one: InsertRowBefore(1, 3) leaves an empty row 3 formatted like the
// old row 3, which is now row 4.
void DocxDocument::InsertRowBefore(int table, int row) {
    pugi::xml_node r = impl_->Row(table, row);
    pugi::xml_node copy = impl_->Table(table).insert_copy_before(r, r);
    for (pugi::xml_node tc : copy.children("w:tc")) EmptyCell(tc);
}

// The paragraph goes after the cell's last w:p, even past other siblings, and copies the first
// paragraph's w:pPr and run properties. In a cell without paragraphs it is appended without
// formatting.
void DocxDocument::AddLine(int table, int row, int column, const std::string& text) {
    pugi::xml_node cell = impl_->Cell(table, row, column);
    pugi::xml_node first = cell.child("w:p");
    pugi::xml_node last = first;
    for (pugi::xml_node p = first; p; p = p.next_sibling("w:p")) last = p;
    pugi::xml_node p = last ? cell.insert_child_after("w:p", last) : cell.append_child("w:p");
    if (first && first.child("w:pPr")) p.append_copy(first.child("w:pPr"));
    AppendRun(p, first ? RunProperties(first) : pugi::xml_node(), text);
}

// The main part is saved raw, so no indentation enters text. `text` must live until
// ClosedArchiveBytes, since the buffer source refers to it. ZIP_FL_COMPRESSED copies packed data,
// and the recorded method keeps each header matching that data. The document itself is unchanged,
// so Bytes may be called again.
std::string DocxDocument::Bytes() const {
    std::ostringstream out;
    impl_->xml.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string text = out.str();
    zip_source_t* buffer = nullptr;
    zip_t* archive = NewArchive(buffer);
    for (size_t i = 0; i < impl_->entries.size(); ++i) {
        // The parts the report does not edit go over as they are packed, never unpacked.
        if (i == impl_->main)
            AddPart(archive, buffer, impl_->entries[i].name, zip_source_buffer(archive, text.data(), text.size(), 0));
        else
            AddPart(archive, buffer, impl_->entries[i].name,
                    zip_source_zip(archive, impl_->archive, i, ZIP_FL_COMPRESSED, 0, -1), impl_->entries[i].method);
    }
    return ClosedArchiveBytes(archive, buffer);
}

// ---------------------------------------------------------------- the word processor

DocxWordProcessor::DocxWordProcessor() = default;
DocxWordProcessor::~DocxWordProcessor() = default;

DocxDocument& DocxWordProcessor::Document() {
    if (!document_) throw FileError("Документ не открыт");
    return *document_;
}

// make_unique completes before the assignment, so a template that fails to load leaves the
// previous document and saved_ as they were.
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

// saved_ changes only after the write returns, so after a failed write Show keeps the earlier
// path.
void DocxWordProcessor::SaveAs(const std::string& path) {
    WriteFileAtomically(path, Document().Bytes());
    saved_ = path;
}

// With no opener or nothing saved this returns silently; an opener answering false raises a
// FileError naming the path.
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
