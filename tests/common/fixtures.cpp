/*
 * Shared test helpers. TempFolder makes a unique folder with mkdtemp and deletes the whole tree
 * when it is destroyed. The line helpers encode through TextWriter and WriteFileAtomically, and
 * decode through TextReader. WriteFaults installs a write fault only while it lives, so a block
 * scope bounds which writes fail. TemporariesIn and FilesUnder scan a folder tree, RunShell
 * captures a command's merged output, and a namespace-scope UnflushedWrites object lasts for the
 * whole test program.
 */
#include "common/fixtures.h"

#include <fstream>
#include <iterator>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

TempFolder::TempFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "urk-test-XXXXXX").string();
    // mkdtemp fills in the X's in place; if it fails it returns null, and the unfilled template is
    // kept as the path.
    char* made = ::mkdtemp(templ.data());
    path_ = made ? made : templ;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::string Cp1251Bytes(const std::vector<std::string>& lines) {
    TextWriter w;
    for (const std::string& l : lines) w.Line(l);
    return w.bytes();
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileAtomically(path, Cp1251Bytes(lines));
}

std::vector<std::string> ReadLines(const std::string& path) {
    TextReader r = TextReader::Open(path);
    std::vector<std::string> lines;
    while (!r.AtEnd()) lines.push_back(r.ReadLine());
    return lines;
}

WriteFaults::WriteFaults(std::function<int(const std::string& path)> fault) { SetWriteFault(std::move(fault)); }
// Installing an empty function clears the fault, so writes made after this object ends go through
// normally.
WriteFaults::~WriteFaults() { SetWriteFault({}); }

std::vector<std::string> TemporariesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        // Folders are listed as well; any entry whose own name contains ".~" counts.
        if (name.find(".~") != std::string::npos) names.push_back(name);
    }
    return names;
}

FileBytes FilesUnder(const std::string& folder) {
    FileBytes files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = e.path().string();
        // Folders are skipped, and so is anything whose path passes through a ".urokoset" folder
        // at any depth.
        if (!e.is_regular_file() || path.find("/.urokoset/") != std::string::npos) continue;
        std::ifstream in(path, std::ios::binary);
        files[path] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

namespace {
// The tests write thousands of files that nobody recovers after a power cut;
// waiting for the disk at each of them would only make the tests slow.
const UnflushedWrites kTestsDoNotWaitForTheDisk;
}  // namespace

ShellRun RunShell(const std::string& command) {
    ShellRun r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A command ended by a signal gives -1, the same value a failed popen leaves.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
