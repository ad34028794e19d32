// Test helpers: temporary folders and files written in Windows-1251 with CR LF.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/files.h"

// A fresh empty folder under the system's temporary folder, removed at destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes the lines (UTF-8) as Windows-1251, each followed by CR LF.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);
// The file's lines decoded to UTF-8 (CR LF or LF line ends).
std::vector<std::string> ReadLines(const std::string& path);
// Bytes of the lines as the writer produces them.
std::string Cp1251Bytes(const std::vector<std::string>& lines);

// Makes file writes fail while it lives: `fault(path)` gives the error number a
// write of `path` fails with (0: it goes on).
class WriteFaults {
public:
    explicit WriteFaults(std::function<int(const std::string& path)> fault);
    ~WriteFaults();
    WriteFaults(const WriteFaults&) = delete;
    WriteFaults& operator=(const WriteFaults&) = delete;
};

// A shell command's exit code and its standard output and error together, in the
// order written.
struct ShellRun {
    int code = -1;
    std::string out;
};
ShellRun RunShell(const std::string& command);

// The names of the files in a folder that are temporaries of an unfinished write.
std::vector<std::string> TemporariesIn(const std::string& folder);

// Every file under `folder` with its bytes, but the program's own folder
// ".urokoset". Read past the program, which would take them for what it has seen.
using FileBytes = std::map<std::string, std::string>;
FileBytes FilesUnder(const std::string& folder);
