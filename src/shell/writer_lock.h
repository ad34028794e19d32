// One writer per college folder. The window and every writing command of the
// companion take the writer's lock: the file "lock" in the program's folder of
// the root (the folder every workstation opening this college shares), holding
// who took it, with an OS lock on it that ends with the process. Whoever does not
// hold it only looks: every write of the semester's files is refused.
#pragma once
#include <ctime>
#include <functional>
#include <string>

#include "shell/startup.h"
#include "store/config.h"

struct LockHolder {
    std::string host, user;
    long pid = 0;
    std::string started;  // "YYYY-MM-DD HH:MM:SS", local time
};

// "NAME@HOST с HH:MM" (the date before the time when it is not today's).
std::string HolderText(const LockHolder& holder, std::time_t now);

enum class LockState {
    Taken,  // this program writes
    Held,   // another program writes
    Stale,  // a lock of another workstation older than a day: taken over only when asked to
};

struct LockAttempt {
    LockState state = LockState::Held;
    LockHolder holder;    // who holds it (Held, Stale), or whose dead lock was taken over
    std::string problem;  // the lock file cannot be written at all: why
};

// Tries to take the writer's lock of the college. A lock of a process that ended
// (on this host, or whose OS lock is gone) is taken over silently. `force` also
// takes over the lock of another workstation, whatever its age: for a program
// there that no longer runs. Taking it again while holding it is Taken.
LockAttempt TryWriterLock(const AppConfig& config, bool force);
// Frees the lock (its file is emptied, the OS lock ends). Also done at exit.
void ReleaseWriterLock();
std::string LockFilePath(const AppConfig& config);

// ---- what the program and the companion do with it

// The window at start-up: the lock, or looking only while another program holds
// it. A stale lock of another workstation is taken over when `askTakeOver`
// (given the question) says so.
void ClaimForWindow(const AppConfig& config, const std::function<bool(const std::string&)>& askTakeOver);
// The companion at start-up looks: start-up writes nothing.
void LookAtSemester(const AppConfig& config);
// The companion's start-up: it looks (LookAtSemester).
class LookingStart : public StartupWindow {
public:
    void ClaimSemester(const College& college) override { LookAtSemester(college.config); }
};
// Every writing command of the companion, before it changes anything: "" when
// the lock is taken, else the refusal to print (the holder, and how to force a
// stale lock with --take-lock).
std::string TakeLockForCommand(const AppConfig& config, bool force);
// Looking only: tries the lock again (the writer may have ended); true when taken.
bool RetryWriterLock(const AppConfig& config);
// Ends the lock and the guard (the window is closed).
void ReleaseSemester();

// Another program writes the semester now (start-up then leaves its temporaries alone).
bool SemesterWrittenElsewhere();
// " [только просмотр: занято NAME@HOST с HH:MM]" while the window only looks, else "";
// every caption ends with it (SetCaptionNote).
std::string LookOnlyCaption();
