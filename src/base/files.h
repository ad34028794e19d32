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
#include "base/text_writer.h"

bool FileExists(const std::string& path);  // a regular file (or a link to one) is there
// A missing file is not an error. Within an open FileBatch the file goes at the
// batch's Commit, after its new files are in place.
void RemoveFile(const std::string& path);

// Reads the whole file into `bytes`; false, with nothing read, when there is no
// such file. Anything that is not a regular file (a pipe, a device, a folder) is
// refused naming it, without waiting on it.
bool ReadFileIfPresent(const std::string& path, std::string& bytes);
std::string ReadFileBytes(const std::string& path);  // "File not found" when missing

// Opens a file that is created when missing with the text `text()` gives; the
// reader reads that text, so within an open FileBatch the file may wait for the
// batch's Commit like any other.
template <class Text>
TextReader OpenOrCreate(const std::string& path, Text text) {
    std::string bytes;
    if (!ReadFileIfPresent(path, bytes)) {
        const TextWriter created = text();
        created.Save(path);
        bytes = created.bytes();
    }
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
// file has changed. A batch opened inside another one joins it; the first
// description given names the change.
//
// While the change journal is on (StartJournal, journal.h), Commit first writes
// and flushes a journal of the change (every target, its temporary, its old and
// new bytes), then renames, then moves the journal into the history as one
// entry under the batch's description, which undo takes back as one. A crash
// anywhere in between is completed or rolled back at the next start-up.
class FileBatch {
public:
    // `description` is what the operator reads in the history ("Урок: гр. 201,
    // Пн 2 — Сольфеджио, Иванова"); empty: the names of the files written.
    explicit FileBatch(std::string description = "");
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    // For a change whose description is known only at its end.
    void SetDescription(const std::string& description);
    void Commit();

    struct Fingerprint {
        bool present = false;
        size_t size = 0, hash = 0;
    };
    struct Staged {
        std::string target, temp;  // no temporary: the target is removed
        std::string bytes;         // the new bytes
        std::string path;          // as the program names it
        Fingerprint seen;          // what the file holds once the batch is committed
    };

private:
    friend void WriteFileAtomically(const std::string&, const std::string&);
    friend void RemoveFile(const std::string&);
    friend class JournalAction;
    void Stage(const std::string& target, const std::string& temp, const std::string& path, const std::string& bytes);
    bool Holds(const std::string& path) const;
    bool outer_;
    std::string description_;
    std::string action_;               // "" a change; "undo"/"redo" from the history
    std::vector<std::string> marks_;   // the history entries an undo or redo marks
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

// The journal's own files: written atomically and flushed like WriteFileAtomically,
// but never joined to a batch nor journaled.
void WriteFileDirectly(const std::string& path, const std::string& bytes);
// Flushes the entries of the folder holding `path` (a rename or removal in it).
void SyncFolderOf(const std::string& path);
// The fsync calls made so far (files and folders), which the benchmarks report.
long FsyncCount();
