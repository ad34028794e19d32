// The one error type of file operations and numeric conversions.
#pragma once
#include <stdexcept>
#include <string>

// `what()` is the runtime's message ("File not found", "Invalid numeric input", ...);
// `path()` names the file concerned (empty for conversions of typed input).
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::string path = "");
    const std::string& path() const { return path_; }
    // For a file named by a line of a list file: "list LIST, line N", shown after the path.
    FileError& NamedBy(const std::string& list, int line);
    // Message and, on a second line, the path (when known): what the error box shows.
    std::string Describe() const;

private:
    std::string path_;
    std::string namedBy_;
};

// The error of a failed system call on `path`: "File not found", "File access
// denied", "Disk full", or "I/O error N (the system's explanation)".
FileError ErrnoError(int err, const std::string& path);
