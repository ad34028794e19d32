#include "shell/writer_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <chrono>
#include <thread>
#include <unistd.h>

#include "base/files.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "college/college.h"

namespace {

constexpr double kStaleSeconds = 24 * 60 * 60;

// The lock this process holds: its file, kept open for the whole run.
struct HeldLock {
    int fd = -1;
    std::string path;
    ~HeldLock() { Release(); }
    void Release() {
        if (fd < 0) return;
        // Emptied first: a lock file without a holder is free for every workstation,
        // also one whose file system does not share OS locks.
        if (::ftruncate(fd, 0) == 0) ::fsync(fd);
        ::close(fd);
        fd = -1;
        path.clear();
    }
};
HeldLock gLock;

LockHolder gHolder;    // who writes the semester now, when another program does
bool gLooking = false;  // the window only looks
std::string gProblem;   // why it only looks when nobody holds the lock (the lock cannot be written)

std::string ThisHost() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !name[0]) return "?";
    return name;
}

std::string ThisUser() {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return std::to_string(::getuid());
}

std::string LocalTimeText(std::time_t t) {
    std::tm tm{};
    ::localtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

bool ParseStarted(const std::string& text, std::tm& tm) {
    tm = std::tm{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec) < 5)
        return false;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;
    return true;
}

// Older than a day; a start time that cannot be read counts as old.
bool Old(const LockHolder& h, std::time_t now) {
    std::tm tm;
    if (!ParseStarted(h.started, tm)) return true;
    return std::difftime(now, std::mktime(&tm)) > kStaleSeconds;
}

bool Empty(const LockHolder& h) { return h.host.empty() && h.pid == 0; }

LockHolder ParseHolder(const std::string& bytes, const std::string& path) {
    LockHolder h;
    if (bytes.empty()) return h;
    TextReader r(bytes, path);
    h.host = r.ReadLine();
    h.pid = std::atol(r.ReadLine().c_str());
    h.user = r.ReadLine();
    h.started = r.ReadLine();
    return h;
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buffer[512];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        at += n;
    }
    return bytes;
}

// The holder named in the lock file. A program that has just taken the lock may
// not have written its name yet: waited for a moment.
LockHolder ReadHolder(const std::string& path) {
    for (int tries = 0;; ++tries) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return {};
        const std::string bytes = ReadAll(fd);
        ::close(fd);
        if (!bytes.empty() || tries == 20) return ParseHolder(bytes, path);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool ProcessAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// Writes this process as the holder into the open lock file.
bool WriteHolder(int fd) {
    TextWriter w;
    w.Line(ThisHost()).Int(::getpid()).Line(ThisUser()).Line(LocalTimeText(std::time(nullptr)));
    const std::string& bytes = w.bytes();
    if (::ftruncate(fd, 0) != 0) return false;
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// The OS lock: an open-file-description lock, which a network file system passes
// to its server and which ends with the process, however it ends.
enum class OsLock { Got, Busy, Unsupported };
OsLock LockWhole(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return OsLock::Got;
    return errno == EAGAIN || errno == EACCES ? OsLock::Busy : OsLock::Unsupported;
}

void Guard(const AppConfig& c, bool writer, const std::string& refusal) {
    SemesterGuard g;
    g.folders = {c.rootFolder};
    for (const std::string* f : {&c.settingsFolder, &c.dataFolder, &c.listsFolder})
        if (f->compare(0, c.rootFolder.size(), c.rootFolder) != 0) g.folders.push_back(*f);
    // Reports and photographs are not the semester's files, unless they lie in its folders.
    for (const std::string* f : {&c.outputFolder, &c.photoFolder, &c.templateFolder}) {
        bool holdsData = f->empty();
        for (const std::string* data : {&c.rootFolder, &c.settingsFolder, &c.dataFolder, &c.listsFolder})
            holdsData = holdsData || data->compare(0, f->size(), *f) == 0;
        if (!holdsData) g.except.push_back(*f);
    }
    g.writer = writer;
    g.refusal = refusal;
    SetSemesterGuard(std::move(g));
}

std::string LookOnlyRefusal(const LockHolder& holder) {
    return "Семестр сейчас изменяет " + HolderText(holder, std::time(nullptr)) +
           ". Здесь он открыт только для просмотра: изменение не сделано.";
}

void BecomeWriter(const AppConfig& config) {
    gLooking = false;
    gHolder = {};
    gProblem.clear();
    SetCaptionNote("");
    Guard(config, true, "");
}

void BecomeLooking(const AppConfig& config, const LockAttempt& a) {
    gLooking = true;
    gHolder = a.holder;
    gProblem = a.problem;
    SetCaptionNote(LookOnlyCaption());
    Guard(config, false,
          a.problem.empty() ? LookOnlyRefusal(a.holder) : "Семестр открыт только для просмотра: " + a.problem + ".");
}

}  // namespace

std::string LockFilePath(const AppConfig& config) { return ProgramFolder(config) + "lock"; }

std::string HolderText(const LockHolder& h, std::time_t now) {
    std::string who = (h.user.empty() ? "?" : h.user) + "@" + (h.host.empty() ? "?" : h.host);
    std::tm started;
    if (!ParseStarted(h.started, started)) return who;
    std::tm today{};
    ::localtime_r(&now, &today);
    char text[64];
    if (started.tm_year == today.tm_year && started.tm_mon == today.tm_mon && started.tm_mday == today.tm_mday)
        std::snprintf(text, sizeof text, "%02d:%02d", started.tm_hour, started.tm_min);
    else
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", started.tm_mday, started.tm_mon + 1,
                      started.tm_year + 1900, started.tm_hour, started.tm_min);
    return who + " с " + text;
}

LockAttempt TryWriterLock(const AppConfig& config, bool force) {
    const std::string path = LockFilePath(config);
    LockAttempt a;
    if (gLock.fd >= 0 && gLock.path == path) {
        a.state = LockState::Taken;
        return a;
    }
    gLock.Release();
    try {
        MakeFolders(ProgramFolder(config));
    } catch (const FileError&) {
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        a.holder = ReadHolder(path);
        if (Empty(a.holder)) a.problem = "файл блокировки " + path + " нельзя записать";
        return a;
    }
    ::fchmod(fd, 0666);  // colleagues under other user names open it too (where the folder allows)
    const OsLock os = LockWhole(fd);
    const std::time_t now = std::time(nullptr);
    a.holder = os == OsLock::Busy ? ReadHolder(path) : ParseHolder(ReadAll(fd), path);
    const bool ours = a.holder.host == ThisHost();
    bool take = false;
    if (Empty(a.holder)) {
        take = os != OsLock::Busy;
    } else if (ours) {
        // On this host the OS lock tells a live holder, or, without OS locks, its process number.
        take = os == OsLock::Got || (os == OsLock::Unsupported && !ProcessAlive(a.holder.pid));
    } else {
        take = force;
        if (!take && Old(a.holder, now)) a.state = LockState::Stale;
    }
    if (take && !WriteHolder(fd)) {
        take = false;
        a.problem = "файл блокировки " + path + " нельзя записать";
    }
    if (!take) {
        ::close(fd);
        return a;
    }
    gLock.fd = fd;
    gLock.path = path;
    a.state = LockState::Taken;
    return a;
}

void ReleaseWriterLock() { gLock.Release(); }

void ClaimForWindow(const AppConfig& config, const std::function<bool(const std::string&)>& askTakeOver) {
    LockAttempt a = TryWriterLock(config, false);
    if (a.state == LockState::Stale &&
        askTakeOver("Семестр занят больше суток: его изменяет " + HolderText(a.holder, std::time(nullptr)) +
                    ". Если программа на компьютере " + a.holder.host +
                    " уже не работает, изменять семестр можно здесь.\n\nЗабрать запись себе? "
                    "(Отмена: открыть только для просмотра)"))
        a = TryWriterLock(config, true);
    if (a.state == LockState::Taken)
        BecomeWriter(config);
    else
        BecomeLooking(config, a);
}

void LookAtSemester(const AppConfig& config) {
    // Whether anyone writes, for the start-up's leftovers; a glance, not a claim.
    LockAttempt a;
    const std::string path = LockFilePath(config);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        const bool busy = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
        a.holder = ParseHolder(ReadAll(fd), path);
        ::close(fd);
        // Without an OS lock on it, a holder on this host has ended; one of another
        // workstation may still run where OS locks are not shared.
        if (!busy && a.holder.host == ThisHost()) a.holder = {};
    }
    gLooking = false;
    gHolder = a.holder;
    gProblem.clear();
    Guard(config, false, "Эта команда только смотрит: изменение не сделано.");
}

std::string TakeLockForCommand(const AppConfig& config, bool force) {
    const LockAttempt a = TryWriterLock(config, force);
    if (a.state == LockState::Taken) {
        BecomeWriter(config);
        return "";
    }
    if (!a.problem.empty()) return "Семестр нельзя изменять: " + a.problem + ". Ничего не записано.";
    std::string text = "Семестр занят: его изменяет " + HolderText(a.holder, std::time(nullptr)) + " (процесс " +
                       std::to_string(a.holder.pid) + "). Ничего не записано.";
    if (a.holder.host != ThisHost())
        text += "\nЕсли программа на компьютере " + a.holder.host +
                " уже не работает, повторите команду с --take-lock: запись перейдёт сюда.";
    else
        text += "\nЗакройте ту программу и повторите команду.";
    return text;
}

bool RetryWriterLock(const AppConfig& config) {
    const LockAttempt a = TryWriterLock(config, false);
    if (a.state != LockState::Taken) {
        BecomeLooking(config, a);
        return false;
    }
    BecomeWriter(config);
    return true;
}

void ReleaseSemester() {
    gLock.Release();
    gLooking = false;
    gHolder = {};
    gProblem.clear();
    SetCaptionNote("");
    SetSemesterGuard(std::nullopt);
}

bool SemesterWrittenElsewhere() { return !Empty(gHolder); }

std::string LookOnlyCaption() {
    if (!gLooking) return "";
    if (!gProblem.empty()) return " [только просмотр]";
    return " [только просмотр: занято " + HolderText(gHolder, std::time(nullptr)) + "]";
}
