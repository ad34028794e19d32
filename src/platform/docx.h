// Word documents as Office Open XML: a ".docx" is a zip of XML parts, the text
// in "word/document.xml". The reports' word processor works on these; the tests
// read the produced documents back through the same layer.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/word_processor.h"

// The parts of a zip archive, in archive order: (name, bytes).
using ZipParts = std::vector<std::pair<std::string, std::string>>;
// Throws FileError naming `path` when the bytes are no zip archive.
ZipParts ReadZip(const std::string& bytes, const std::string& path);
std::string WriteZip(const ZipParts& parts);

// One document held in memory: its parts and the parsed main text.
class DocxDocument {
public:
    // Throws FileError naming `path` for a damaged archive or main text.
    DocxDocument(const std::string& bytes, const std::string& path);
    ~DocxDocument();
    DocxDocument(const DocxDocument&) = delete;
    DocxDocument& operator=(const DocxDocument&) = delete;

    int Tables() const;
    int Rows(int table) const;
    int Columns(int table, int row) const;
    // The cell's paragraphs joined by "\n".
    std::string CellText(int table, int row, int column) const;

    void SetText(int table, int row, int column, const std::string& text);
    void AddRow(int table);
    void InsertRowBefore(int table, int row);
    void AddLine(int table, int row, int column, const std::string& text);
    std::string Bytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The word processor of this platform: fills ".docx" templates and saves them
// atomically; showing goes to the document opener.
class DocxWordProcessor : public WordProcessor {
public:
    DocxWordProcessor();
    ~DocxWordProcessor() override;
    void Open(const std::string& path) override;
    void SetText(int table, int row, int column, const std::string& text) override;
    void AddRow(int table) override;
    void InsertRowBefore(int table, int row) override;
    void AddLine(int table, int row, int column, const std::string& text) override;
    void SaveAs(const std::string& path) override;
    void Show() override;

private:
    DocxDocument& Document();
    std::unique_ptr<DocxDocument> document_;
    std::string saved_;
};
