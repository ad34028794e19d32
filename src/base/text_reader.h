// The positional reader every file format is read with.
#pragma once
#include <string>
#include <string_view>

// A file's lines as UTF-8, read from the first on; reading past the end gives
// "" and 0. Lines end with LF or CR LF; an end-of-file mark (Ctrl+Z) ends the text.
class TextReader {
public:
    // Reads the whole file; a missing file is "File not found".
    static TextReader Open(const std::string& path);
    TextReader(std::string cp1251Bytes, std::string path);

    std::string ReadLine();  // the whole line, blanks kept
    // Skips blanks, tabs and line ends, takes the characters up to the next one at
    // or below the blank, skips the rest of that line. Not a number: "Invalid numeric input".
    long ReadInt();
    // The whole line as a real, either separator accepted.
    double ReadReal();
    void Skip(int lines = 1);  // separator lines and ignored lines, read unchecked
    bool AtEnd() const { return start_ >= end_; }
    const std::string& path() const { return path_; }
    int LineNumber() const { return line_; }  // of the line read last, from 1

private:
    size_t LineEnd() const;                        // of the current line: its LF, or the end of the text
    std::string_view Current(size_t lineEnd) const;  // the current line without its CR LF
    void NextLine(size_t lineEnd);

    std::string bytes_;
    size_t end_ = 0;     // end of the text
    size_t start_ = 0;   // start of the current line
    std::string path_;
    int line_ = 0;       // lines passed
};

// A count read from `path` must fit its table: beyond `capacity`, or below 0, the
// file is refused with a message naming the file and the limit.
void CheckCount(long count, int capacity, const std::string& path, const std::string& what);
