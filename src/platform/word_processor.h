// The word processor the reports fill: exactly the operations a report uses on
// a template's tables. Tables, rows and columns count from 1.
#pragma once
#include <functional>
#include <string>

class WordProcessor {
public:
    virtual ~WordProcessor() = default;
    // Opens the template; it becomes the document the other operations act on.
    virtual void Open(const std::string& path) = 0;
    // Replaces a cell's text.
    virtual void SetText(int table, int row, int column, const std::string& text) = 0;
    // Appends an empty row at the end of the table, formatted as the last one.
    virtual void AddRow(int table) = 0;
    // Inserts an empty row before the given row, formatted as that row.
    virtual void InsertRowBefore(int table, int row) = 0;
    // Adds a further line to a cell that already holds text.
    virtual void AddLine(int table, int row, int column, const std::string& text) = 0;
    // Saves the filled document under the output name.
    virtual void SaveAs(const std::string& path) = 0;
    // Shows the saved document to the operator; throws FileError naming the
    // saved document when nothing can open it.
    virtual void Show() = 0;
};

// How a saved document is shown: the desktop's program for it, given the
// document's absolute path; false when nothing could open it, which Show()
// reports as an error naming the saved file. Unset (as in the companion and
// most tests), showing does nothing.
void SetDocumentOpener(std::function<bool(const std::string& path)> opener);
