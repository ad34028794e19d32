// The whole-file writer every file format is written with.
#pragma once
#include <string>
#include <string_view>

inline constexpr const char* kSeparator = "-------";

// Lines collected in memory in Windows-1251, CR LF after each; saved atomically.
class TextWriter {
public:
    TextWriter& Line(std::string_view utf8);
    TextWriter& Int(long value);
    TextWriter& Real(double value);  // "#0.00"
    TextWriter& Separator();         // "-------"
    // A text Windows-1251 cannot hold is refused before anything is written.
    void Save(const std::string& path) const;
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::string badText_;  // first text that could not be encoded
};
