// Another program holding the writer's lock: a child process that takes the lock
// of a college and waits until it is killed, as a program that crashed would end.
#pragma once
#include <csignal>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/files.h"
#include "common/fixtures.h"
#include "shell/writer_lock.h"

class LockHolderProcess {
public:
    explicit LockHolderProcess(const AppConfig& config) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const char taken = TryWriterLock(config, false).state == LockState::Taken ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char taken = 'n';
        if (pid_ > 0 && ::read(ready[0], &taken, 1) == 1) taken_ = taken == 'y';
        ::close(ready[0]);
    }
    ~LockHolderProcess() { Kill(); }
    LockHolderProcess(const LockHolderProcess&) = delete;
    LockHolderProcess& operator=(const LockHolderProcess&) = delete;

    bool taken() const { return taken_; }
    pid_t pid() const { return pid_; }
    // SIGKILL: nothing of the program runs any more, its lock file keeps its name.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool taken_ = false;
};

// Writes bytes past the program: another program changing a file.
inline void WriteBehindTheBack(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
