// Files of the data folders: reading a whole file, and writing one atomically and
// durably, alone or together with others as one change.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/file_error.h"
#include "base/text_reader.h"

bool FileExists(const std::string& path);  // a regular file (or a link to one) is there
// A missing file is not an error. Within an open FileBatch the file goes at the
// batch's Commit, after its new files are in place.
void RemoveFile(const std::string& path);

// Reads the whole file into `bytes`; false, with nothing read, when there is no
// such file. Anything that is not a regular file (a pipe, a device, a folder) is
// refused naming it, without waiting on it.
bool ReadFileIfPresent(const std::string& path, std::string& bytes);
std::string ReadFileBytes(const std::string& path);  // "File not found" when missing

// The bytes `write()` wrote to `path`, also when the write was held back
// (LookingStartup); "File not found" when it wrote none.
std::string BytesWrittenBy(const std::string& path, const std::function<void()>& write);

// Opens a file that is created when missing: `create()` writes it first.
template <class Create>
TextReader OpenOrCreate(const std::string& path, Create create) {
    std::string bytes;
    if (!ReadFileIfPresent(path, bytes)) bytes = BytesWrittenBy(path, create);
    return TextReader(std::move(bytes), path);
}

// Replaces the file with `bytes`: a temporary file in the same folder is written
// and flushed to the disk, then renamed over the old one, so that the file is
// always either old or new. The replaced file keeps its permission bits; one
// without any write permission is refused ("File access denied") and stays; a
// symbolic link is written through to its target. Within an open FileBatch the
// temporary file waits for the batch's Commit.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// Several files written as one change. While a batch is open, WriteFileAtomically
// only writes temporary files; Commit renames them all. A batch closed without
// Commit (a write failed, an error went past) removes its temporaries, and no
// file has changed. A batch opened inside another one joins it.
class FileBatch {
public:
    FileBatch();
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    void Commit();

private:
    friend void WriteFileAtomically(const std::string&, const std::string&);
    friend void RemoveFile(const std::string&);
    struct Fingerprint {
        bool present = false;
        size_t size = 0, hash = 0;
    };
    struct Staged {
        std::string target, temp;  // no temporary: the target is removed
        std::string path;          // as the program names it
        Fingerprint seen;          // what the file holds once the batch is committed
    };
    void Stage(const std::string& target, const std::string& temp, const std::string& path, const std::string& bytes);
    bool Holds(const std::string& path) const;
    bool outer_;
    std::vector<Staged> staged_;
};

// While one lives, writes are still atomic but not flushed to the disk: for files
// that are made anew and can be made again (the demo college being generated),
// where waiting for the disk a thousand times buys nothing.
class UnflushedWrites {
public:
    UnflushedWrites();
    ~UnflushedWrites();
    UnflushedWrites(const UnflushedWrites&) = delete;
    UnflushedWrites& operator=(const UnflushedWrites&) = delete;
};

// Removes from `folder` (a prefix of paths, as the configured folders are) the temporary files that a write cut short left behind:
// files named as this program names its temporaries ("NAME.~" and a process
// number) of a process that no longer runs. Nothing else is touched. Returns how
// many were removed.
int RemoveLeftoverTemporaries(const std::string& folder);

void MakeFolders(const std::string& folder);  // for the demo and tests

// ---- One writer per semester
// A program that holds the semester's writer lock writes its files; another one
// only looks. The guard is what every write and removal of a semester file
// passes before anything of it is written.
struct SemesterGuard {
    std::vector<std::string> folders;  // the semester's files: paths under these prefixes...
    std::vector<std::string> except;   // ...but not under these (reports, photographs)
    // The writer refuses to replace a file whose bytes on disk are no longer the
    // ones it last read or wrote. Anyone else refuses every write with `refusal`.
    bool writer = false;
    std::string refusal;
};
// Installs the guard (and starts remembering the bytes of the files read and
// written); an empty one ends it and forgets them.
void SetSemesterGuard(std::optional<SemesterGuard> guard);
bool LookingOnly();  // a guard is installed and this program is not the writer
// The first line of every editing operation: refuses (LookOnlyError) before the
// operation changes anything when this program only looks.
void RequireWriter();
// Whether the bytes of `path` on disk are those this program last read or wrote
// (true for a file it has not seen).
bool UnchangedSinceSeen(const std::string& path);

// While one lives, the writes a program that only looks would refuse are dropped
// silently: start-up's own (a missing file made, a list put in its normal form)
// are not the operator's changes, and the model holds them anyway.
class LookingStartup {
public:
    LookingStartup();
    ~LookingStartup();
    LookingStartup(const LookingStartup&) = delete;
    LookingStartup& operator=(const LookingStartup&) = delete;
};

// A change refused because this program only looks at the semester.
class LookOnlyError : public FileError {
public:
    using FileError::FileError;
};
// A change refused because a file it would replace was changed by another program.
class OutsideChangeError : public FileError {
public:
    using FileError::FileError;
};

// A key that becomes a file name (surname, room, group, specialisation key) must be
// a plain file name: not empty, no "/", "\", "..", control characters, and only
// characters Windows-1251 can hold. Returns the reason for a refusal, or "" when the key is fine.
std::string FileNameProblem(const std::string& key);

// Tests make writes fail through this: `fault(path)` gives the error number a
// write of `path` fails with, before anything of it is written (0: it goes on).
// An empty function ends the faults.
void SetWriteFault(std::function<int(const std::string& path)> fault);
