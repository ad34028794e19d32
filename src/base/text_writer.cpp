/*
 * Builds a file's bytes in memory, one Windows-1251 line with CR LF at a time, and writes them
 * atomically only if every line could be encoded.
 */
#include "base/text_writer.h"

#include "base/cp1251.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/numbers.h"

TextWriter& TextWriter::Line(std::string_view utf8) {
    // A line that cannot be encoded is still appended, and its text is kept so that Save can name
    // the first offender.
    if (!AppendUtf8AsCp1251(bytes_, utf8)) {
        if (badText_.empty()) badText_ = std::string(utf8);
        bytes_ += Cp1251Codes(utf8);
    }
    bytes_ += "\r\n";
    return *this;
}

TextWriter& TextWriter::Int(long value) { return Line(std::to_string(value)); }
TextWriter& TextWriter::Real(double value) { return Line(FormatReal2(value)); }
TextWriter& TextWriter::Separator() { return Line(kSeparator); }

void TextWriter::Save(const std::string& path) const {
    if (!badText_.empty())
        throw FileError("Текст «" + badText_ + "» содержит знаки, которых нет в кодировке Windows-1251; файл не записан", path);
    WriteFileAtomically(path, bytes_);
}
