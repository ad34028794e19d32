/*
 * Holds a whole file's bytes and walks them one line at a time. start_ marks the current line,
 * LineEnd finds its LF, Current drops a trailing CR, and NextLine moves past the line and counts
 * it in line_. ReadLine converts each line from Windows-1251 to UTF-8, ReadInt takes one number
 * token and then drops the rest of its line, and ReadReal reports failures with the line number
 * and path.
 */
#include "base/text_reader.h"

#include <cstring>

#include "base/cp1251.h"
#include "base/files.h"
#include "base/numbers.h"

TextReader TextReader::Open(const std::string& path) { return TextReader(ReadFileBytes(path), path); }

TextReader::TextReader(std::string bytes, std::string path) : bytes_(std::move(bytes)), path_(std::move(path)) {
    // Bytes after the first Ctrl+Z are never read.
    const size_t mark = bytes_.find('\x1A');
    end_ = mark == std::string::npos ? bytes_.size() : mark;
    // Read as Windows-1251, such a file would give names nobody has: the teachers
    // of a department file would be lost from every extract that names them.
    if (LooksLikeUtf8Cyrillic(std::string_view(bytes_).substr(0, end_)))
        throw FileError("Файл не в кодировке Windows-1251 (похоже, он сохранён в UTF-8): пересохраните его в Windows-1251",
                        path_);
}

size_t TextReader::LineEnd() const {
    const void* nl = std::memchr(bytes_.data() + start_, '\n', end_ - start_);
    return nl ? static_cast<size_t>(static_cast<const char*>(nl) - bytes_.data()) : end_;
}

std::string_view TextReader::Current(size_t lineEnd) const {
    // Only a CR just before the LF is removed; an empty line stays empty.
    const size_t end = lineEnd > start_ && bytes_[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
    return std::string_view(bytes_).substr(start_, end - start_);
}

void TextReader::NextLine(size_t lineEnd) {
    // A last line that has no LF moves start_ to end_, so AtEnd becomes true.
    start_ = lineEnd < end_ ? lineEnd + 1 : end_;
    ++line_;
}

std::string TextReader::ReadLine() {
    // Past the end nothing advances, so line_ stays as it was.
    if (AtEnd()) return "";
    const size_t lineEnd = LineEnd();
    std::string line = Cp1251ToUtf8(Current(lineEnd));
    NextLine(lineEnd);
    return line;
}

void TextReader::Skip(int lines) {
    for (int k = 0; k < lines && !AtEnd(); ++k) NextLine(LineEnd());
}

long TextReader::ReadInt() {
    // Blanks, tabs and line ends up to the first other character.
    std::string_view rest;
    for (; !AtEnd(); NextLine(LineEnd())) {
        rest = Current(LineEnd());
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        if (!rest.empty()) break;
    }
    // Blank lines that run to the end of the text give 0, not an error.
    if (AtEnd()) return 0;
    size_t to = 0;
    while (to < rest.size() && static_cast<unsigned char>(rest[to]) > ' ') ++to;
    const std::string_view token = rest.substr(0, to);
    NextLine(LineEnd());  // the token stays valid: the bytes do not move
    size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    const size_t digits = i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
    if (i == digits || i != token.size() || i - digits > 10) throw FileError("Invalid numeric input", path_);
    long v = 0;
    for (size_t k = digits; k < i; ++k) v = v * 10 + (token[k] - '0');
    if (negative) v = -v;
    // Ten digits such as 9999999999 pass the length check but fall outside the 32-bit range and
    // are refused here.
    if (v > 2147483647L || v < -2147483648L) throw FileError("Invalid numeric input", path_);
    return v;
}

double TextReader::ReadReal() {
    const std::string line = ReadLine();
    try {
        // line_ has already moved on, so this is the 1-based number of the line just read.
        return ParseReal(line, "строка " + std::to_string(line_));
    } catch (const FileError& e) {
        throw FileError(e.what(), path_);
    }
}

FileError& FileError::NamedBy(const std::string& list, int line) {
    namedBy_ = "\n(файл указан в строке " + std::to_string(line) + " файла " + list + ")";
    return *this;
}

void CheckCount(long count, int capacity, const std::string& path, const std::string& what) {
    // With a capacity of 100, a count of 101 is refused and 100 passes.
    if (count < 0)
        throw FileError("Отрицательное число записей (" + what + "): " + std::to_string(count), path);
    if (count > capacity)
        throw FileError("Слишком много записей (" + what + "): " + std::to_string(count) + ", а допустимо не более " +
                            std::to_string(capacity),
                        path);
}
