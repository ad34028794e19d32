/*
 * Reads, writes and removes data files through POSIX calls, and reports every failure as a
 * FileError. A write first goes to a temporary file named with the process id, which is flushed
 * and then renamed over the target. Inside an open FileBatch, writes and removals are only staged,
 * and they take effect together at Commit, with JournalAction able to roll them back. A semester
 * guard controls which paths may change: a looking-only process is refused, or silently held back
 * during a LookingStartup. A writer is refused when the file's size or hash differs from what
 * gSeen remembered at the last read or write. While any UnflushedWrites is alive, fsync calls are
 * skipped.
 */
#include "base/files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <string_view>
#include <unordered_map>
#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1251.h"
#include "base/journal.h"
#include "base/seen_files.h"

FileError::FileError(const std::string& message, std::string path)
    : std::runtime_error(message), path_(std::move(path)) {}

// Without a path, only the message is shown, even when namedBy_ is set. Otherwise namedBy_ follows
// the path directly on the second line.
std::string FileError::Describe() const {
    if (path_.empty()) return what();
    return std::string(what()) + "\n" + path_ + namedBy_;
}

// ENOTDIR counts as not found because a part of the path is not a folder. Any other code keeps its
// number and the strerror text.
FileError ErrnoError(int err, const std::string& path) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return FileError("File not found", path);
        case EACCES:
        case EPERM:
        case EROFS: return FileError("File access denied", path);
        case ENOSPC:
        case EDQUOT: return FileError("Disk full", path);
        default: return FileError("I/O error " + std::to_string(err) + " (" + std::strerror(err) + ")", path);
    }
}

namespace {

const char* const kNotAFile = "Не обычный файл: канал, устройство или папка на месте файла данных";

// When set, this returns an errno value for a path, which makes the write fail before anything is
// written. A return of 0 lets the write proceed.
std::function<int(const std::string&)> gWriteFault;
// A nested batch never replaces this pointer. Only the outermost batch stages files and commits.
FileBatch* gBatch = nullptr;  // the outermost open batch
int gUnflushed = 0;           // UnflushedWrites alive
long gFsyncs = 0;             // fsync calls made, for the benchmarks

// ---- the semester's guard and the bytes last seen of its files
std::optional<SemesterGuard> gGuard;
int gLookingStartup = 0;  // LookingStartup alive
struct Seen {
    bool present = false;
    size_t size = 0, hash = 0;
};
// Keyed by the path exactly as the caller gave it. Entries are made only for semester files.
std::unordered_map<std::string, Seen> gSeen;

size_t HashOf(const std::string& bytes) { return std::hash<std::string_view>{}(bytes); }

// This is a plain string-prefix test, so a prefix "data" also matches "data2/x".
bool Under(const std::string& path, const std::string& prefix) {
    // An empty prefix is the working folder: every relative path.
    if (prefix.empty()) return !path.empty() && path[0] != '/';
    return path.compare(0, prefix.size(), prefix) == 0;
}

// Exceptions win over folders. Without a guard no path is a semester file, so nothing is
// remembered or held back.
bool SemesterFile(const std::string& path) {
    if (!gGuard) return false;
    for (const std::string& e : gGuard->except)
        if (Under(path, e)) return false;
    for (const std::string& f : gGuard->folders)
        if (Under(path, f)) return true;
    return false;
}

void RememberBytes(const std::string& path, const std::string& bytes) {
    if (SemesterFile(path)) gSeen[path] = Seen{true, bytes.size(), HashOf(bytes)};
}
void RememberAbsent(const std::string& path) {
    if (SemesterFile(path)) gSeen[path] = Seen{};
}

bool ReadBytes(const std::string& path, std::string& bytes);
bool HeldBack(const std::string& path, bool staged);

[[noreturn]] void CloseAndThrow(int fd, const std::string& path) {
    // errno is saved first because close may overwrite it.
    const int err = errno;
    ::close(fd);
    throw ErrnoError(err, path);
}

// The temporary file of a write of `target`; RemoveLeftoverTemporaries knows the pattern.
std::string TemporaryFor(const std::string& target) { return target + ".~" + std::to_string(::getpid()); }

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "a/b.txt" gives "a", "/b" gives "/", and "b" gives ".".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes a folder's entries to the disk, so that a rename in it survives a power cut.
void SyncFolder(const std::string& folder) {
    // Skipped while any UnflushedWrites is alive, like the file fsync in WriteTemporary.
    if (gUnflushed > 0) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the files are in place; only their durability is not confirmed
    ::fsync(fd);
    ++gFsyncs;
    ::close(fd);
}

// What a write of `path` replaces: a symbolic link's target, else the path itself;
// `mode` gets the replaced file's permission bits (0644 for a new file).
std::string WriteTarget(const std::string& path, mode_t& mode) {
    // The link is resolved so that the rename replaces the linked file and the link itself stays.
    // If realpath fails, the link itself is what gets replaced.
    std::string target = path;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr) target = resolved;
    }
    mode = 0644;
    if (::stat(target.c_str(), &st) != 0) return target;
    if (!S_ISREG(st.st_mode)) throw FileError(kNotAFile, path);
    // A file with no write bit for anyone is refused, even when the process could write it.
    if ((st.st_mode & 0222) == 0) throw FileError("File access denied", path);
    mode = st.st_mode & 07777;
    return target;
}

// Writes `bytes` to `temp`, flushed to the disk, with the permission bits `mode`.
void WriteTemporary(const std::string& temp, const std::string& bytes, mode_t mode, const std::string& path) {
    // Created as 0600 so the partial file stays private until fchmod gives it the replaced file's
    // mode.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw ErrnoError(errno, path);
    auto fail = [&] {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        throw ErrnoError(err, path);
    };
    // Loops because write may write only part of the buffer or be interrupted by a signal (EINTR).
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail();
        }
        done += static_cast<size_t>(n);
    }
    // The fsync is counted and is skipped under UnflushedWrites. Any failure here removes the
    // temporary.
    if (::fchmod(fd, mode) != 0 || (gUnflushed == 0 && (++gFsyncs, ::fsync(fd) != 0))) fail();
    // close can report a delayed write error, so its failure also discards the temporary.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw ErrnoError(err, path);
    }
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void RemoveFile(const std::string& path) {
    // Outside a batch, a path the journal records is wrapped in a one-file batch and the call is
    // repeated. On the second call gBatch is set, so it stages the removal instead of looping.
    if (gBatch == nullptr && JournalAction::Records(path)) {  // journaled as a change of its own
        FileBatch batch;
        RemoveFile(path);
        batch.Commit();
        return;
    }
    // A held-back removal returns without effect or error.
    if (HeldBack(path, gBatch != nullptr && gBatch->Holds(path))) return;
    if (gBatch != nullptr) {
        // An empty temporary marks the staged entry as a removal.
        gBatch->Stage(path, "", path, "");
        return;
    }
    // A file that is already missing counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw ErrnoError(errno, path);
    RememberAbsent(path);
}

// The bytes read, or the file's absence, are remembered so that a later write can notice a change
// made by another program.
bool ReadFileIfPresent(const std::string& path, std::string& bytes) {
    const bool present = ReadBytes(path, bytes);
    if (present)
        RememberBytes(path, bytes);
    else
        RememberAbsent(path);
    return present;
}

namespace {

bool ReadBytes(const std::string& path, std::string& bytes) {
    // Opened without blocking, so that a pipe in the file's place cannot stop the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw ErrnoError(errno, path);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) CloseAndThrow(fd, path);
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(kNotAFile, path);
    }
    // The buffer is one byte larger than the reported size, so a file that has grown does not end
    // the read exactly when the buffer is full. When the buffer does fill up, it doubles: for a
    // 100-byte file the buffer is 101, and if 150 bytes arrive it grows to 202.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);  // one more to see a file that grew
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            CloseAndThrow(fd, path);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return true;
}

const char* const kChangedOutside =
    "Файл изменила другая программа после того, как Урокосет его прочитал. Изменение не сделано, ничего не "
    "записано. Прочитайте файлы заново: \"Правка\" - \"Обновить\" (Ctrl+R)";

// What the guard says to a write or removal of `path`: true when it is held back
// (dropped silently); a refusal throws.
bool HeldBack(const std::string& path, bool staged) {
    // Paths outside the semester folders always pass.
    if (!SemesterFile(path)) return false;
    if (!gGuard->writer) {
        // During a LookingStartup, writes are dropped silently instead of being refused.
        if (gLookingStartup > 0) return true;
        throw LookOnlyError(gGuard->refusal);
    }
    // A file written twice in one change was compared at the first write.
    if (!staged && !UnchangedSinceSeen(path)) throw OutsideChangeError(kChangedOutside, path);
    return false;
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
    std::string bytes;
    // The absence has already been recorded before the exception is thrown.
    if (!ReadFileIfPresent(path, bytes)) throw FileError("File not found", path);
    return bytes;
}

// The order is: guard check, injected fault, resolving the target, writing the temporary, then
// either staging it or renaming it. A refusal therefore leaves no temporary behind.
void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    if (gBatch == nullptr && JournalAction::Records(path)) {  // journaled as a change of its own
        FileBatch batch;
        WriteFileAtomically(path, bytes);
        batch.Commit();
        return;
    }
    if (HeldBack(path, gBatch != nullptr && gBatch->Holds(path))) return;
    if (gWriteFault)
        if (const int err = gWriteFault(path)) throw ErrnoError(err, path);
    mode_t mode;
    const std::string target = WriteTarget(path, mode);
    const std::string temp = TemporaryFor(target);
    WriteTemporary(temp, bytes, mode, path);
    // Inside a batch the temporary waits for Commit, which also updates gSeen.
    if (gBatch != nullptr) {
        gBatch->Stage(target, temp, path, bytes);
        return;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw ErrnoError(err, path);
    }
    // The memory is keyed by the path given, not by the resolved target.
    RememberBytes(path, bytes);
    SyncFolder(FolderOf(target));
}

// Bypasses the guard, the journal, batches and link resolution. It always uses mode 0644 and
// leaves gSeen unchanged.
void WriteFileDirectly(const std::string& path, const std::string& bytes) {
    const std::string temp = TemporaryFor(path);
    WriteTemporary(temp, bytes, 0644, path);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw ErrnoError(err, path);
    }
    SyncFolder(FolderOf(path));
}

void SyncFolderOf(const std::string& path) { SyncFolder(FolderOf(path)); }

long FsyncCount() { return gFsyncs; }

// The first batch becomes the outer one. An inner batch only supplies its description when the
// outer one has none.
FileBatch::FileBatch(std::string description) : outer_(gBatch == nullptr), description_(std::move(description)) {
    if (outer_) gBatch = this;
    else if (gBatch->description_.empty()) gBatch->description_ = description_;
}

// Only the outer batch cleans up. Any temporaries still staged, from an uncommitted batch or a
// failed journal write, are deleted.
FileBatch::~FileBatch() {
    if (!outer_) return;
    gBatch = nullptr;
    for (const Staged& s : staged_)
        if (!s.temp.empty()) ::unlink(s.temp.c_str());
}

// The outer batch's own description always wins. An inner batch fills it only while it is empty,
// and does nothing once no batch is open.
void FileBatch::SetDescription(const std::string& description) {
    FileBatch* outer = outer_ ? this : gBatch;
    if (outer != nullptr && (outer == this || outer->description_.empty())) outer->description_ = description;
}

void FileBatch::Stage(const std::string& target, const std::string& temp, const std::string& path,
                      const std::string& bytes) {
    // This fingerprint becomes the file's gSeen entry at Commit. A removal records the file as
    // absent.
    const Fingerprint seen = temp.empty() ? Fingerprint{} : Fingerprint{true, bytes.size(), HashOf(bytes)};
    // Entries are keyed by target, so two paths that resolve to one file share a single entry.
    for (Staged& s : staged_)
        if (s.target == target) {
            // Written again, the same temporary holds the newer text; removed after a write, it goes.
            if (temp.empty() && !s.temp.empty()) ::unlink(s.temp.c_str());
            s.temp = temp;
            s.bytes = bytes;
            s.seen = seen;
            return;
        }
    staged_.push_back({target, temp, bytes, path, seen});
}

// Compares the paths as the callers gave them, not the resolved targets.
bool FileBatch::Holds(const std::string& path) const {
    for (const Staged& s : staged_)
        if (s.path == path) return true;
    return false;
}

void FileBatch::Commit() {
    // Commit of a nested batch does nothing; the outer batch commits everything.
    if (!outer_) return;
    std::string journal;  // "" when the change needs none
    try {
        journal = JournalAction::Write(*this);
    } catch (...) {
        gBatch = nullptr;
        throw;  // the destructor removes the temporaries; no file has changed
    }
    gBatch = nullptr;
    // Moved out so that the destructor cannot delete temporaries that are being renamed into
    // place.
    std::vector<Staged> staged = std::move(staged_);
    staged_.clear();
    // Every new file takes its place, then the removed ones go.
    int step = 1;
    for (size_t k = 0; k < staged.size(); ++k) {
        if (staged[k].temp.empty()) continue;
        if (::rename(staged[k].temp.c_str(), staged[k].target.c_str()) != 0) {
            const int err = errno;
            // The temporaries not yet renamed, including the one that failed, are deleted before
            // rolling back.
            for (size_t rest = k; rest < staged.size(); ++rest)
                if (!staged[rest].temp.empty()) ::unlink(staged[rest].temp.c_str());
            if (!journal.empty()) JournalAction::RollBack(journal);  // the files renamed so far get their old bytes
            throw ErrnoError(err, staged[k].target);
        }
        JournalAction::Step(++step);
    }
    for (const Staged& s : staged) {
        if (!s.temp.empty()) continue;
        if (::unlink(s.target.c_str()) != 0 && errno != ENOENT) {
            const int err = errno;
            if (!journal.empty()) JournalAction::RollBack(journal);
            throw ErrnoError(err, s.target);
        }
        JournalAction::Step(++step);
    }
    // gSeen is updated only after every rename and removal has succeeded.
    for (const Staged& s : staged)
        if (SemesterFile(s.path)) gSeen[s.path] = Seen{s.seen.present, s.seen.size, s.seen.hash};
    // Each distinct folder is synced once, e.g. three files in "data" give one sync.
    std::vector<std::string> folders;
    for (const Staged& s : staged) {
        const std::string folder = FolderOf(s.target);
        bool seen = false;
        for (const std::string& f : folders) seen = seen || f == folder;
        if (!seen) folders.push_back(folder);
    }
    for (const std::string& f : folders) SyncFolder(f);
    // The journal is closed only after the folders are synced.
    if (!journal.empty()) {
        JournalAction::Close(journal);
        JournalAction::Step(++step);
    }
}

UnflushedWrites::UnflushedWrites() { ++gUnflushed; }
UnflushedWrites::~UnflushedWrites() { --gUnflushed; }

int RemoveLeftoverTemporaries(const std::string& folder) {
    // A folder is a prefix of paths: its files are in the folder of `folder` + a name.
    const std::string directory = FolderOf(folder + "x");
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        const size_t mark = name.rfind(".~");
        // The name must have text before ".~" and 1 to 9 digits after it, and nothing else.
        if (mark == std::string::npos || mark == 0 || mark + 2 == name.size()) continue;
        bool digits = name.size() - mark - 2 <= 9;
        for (size_t i = mark + 2; digits && i < name.size(); ++i) digits = name[i] >= '0' && name[i] <= '9';
        if (!digits) continue;
        const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + mark + 2));
        // kill with signal 0 only checks that the process exists. EPERM means it exists but
        // belongs to another user. This process's own temporaries are removed.
        if (pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM)) continue;  // still writing
        const std::string path = directory + "/" + name;
        struct stat st;
        // Only regular files are removed; links and folders with a matching name stay.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

// Creates every prefix that ends at a '/', and the whole path: "a/b" makes "a/" and then "a/b".
// Folders that already exist are fine, and an error names the whole folder.
void MakeFolders(const std::string& folder) {
    std::string partial;
    for (size_t i = 0; i < folder.size(); ++i) {
        partial += folder[i];
        if (folder[i] == '/' || i + 1 == folder.size()) {
            if (partial == "/") continue;
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) throw ErrnoError(errno, folder);
        }
    }
}

// Returns an empty string for an acceptable name; otherwise a reason in Russian.
std::string FileNameProblem(const std::string& key) {
    if (key.empty()) return "пустое имя";
    if (key.find('/') != std::string::npos || key.find('\\') != std::string::npos)
        return "имя содержит знак \"/\" или \"\\\"";
    if (key == "." || key.find("..") != std::string::npos) return "имя содержит \"..\"";
    for (char c : key)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "имя содержит управляющий знак";
    if (!IsCp1251Encodable(key)) return "имя содержит знаки, которых нет в кодировке Windows-1251";
    // On disk the name is UTF-8, with an extension and a write's temporary suffix (".~" and a process number).
    if (key.size() > NAME_MAX - 15) return "имя слишком длинное для имени файла";
    return "";
}

void SetWriteFault(std::function<int(const std::string& path)> fault) { gWriteFault = std::move(fault); }

// ---- one writer per semester

void SetSemesterGuard(std::optional<SemesterGuard> guard) {
    // Removing the guard also forgets every remembered file.
    gGuard = std::move(guard);
    if (!gGuard) gSeen.clear();
}

bool LookingOnly() { return gGuard && !gGuard->writer; }

void RequireWriter() {
    if (LookingOnly()) throw LookOnlyError(gGuard->refusal);
}

// A path never seen counts as unchanged. A missing file is unchanged only if it was seen absent. A
// size mismatch answers without reading the file. The ReadBytes here does not update gSeen.
bool UnchangedSinceSeen(const std::string& path) {
    const auto it = gSeen.find(path);
    if (it == gSeen.end()) return true;
    const Seen& seen = it->second;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return !seen.present;
    if (!seen.present || static_cast<size_t>(st.st_size) != seen.size) return false;
    std::string bytes;
    return ReadBytes(path, bytes) && bytes.size() == seen.size && HashOf(bytes) == seen.hash;
}

LookingStartup::LookingStartup() { ++gLookingStartup; }
LookingStartup::~LookingStartup() { --gLookingStartup; }

struct RereadingFiles::Kept {
    std::unordered_map<std::string, Seen> seen;
};

// Snapshots gSeen. The destructor restores it unless Done was called, so a reread that is
// abandoned leaves the old memory in place.
RereadingFiles::RereadingFiles() : kept_(new Kept{gSeen}) {}

RereadingFiles::~RereadingFiles() {
    if (kept_ != nullptr) gSeen = std::move(kept_->seen);
    delete kept_;
}

// Keeps the memory built during the reread, because the destructor then has nothing to restore.
void RereadingFiles::Done() {
    delete kept_;
    kept_ = nullptr;
}
