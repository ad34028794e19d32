// The change journal and the history of changes, kept in the program's own hidden
// folder next to the semesters (never among the data files other programs read).
//
// Every FileBatch that changes a recorded file first writes one journal file there
// naming each target, its temporary, its old bytes and its new bytes, flushed to
// the disk before the first rename; after the renames the journal becomes one
// entry of the history ("history/"). A journal found at start-up is an unfinished
// change: it is completed when every new file is still at hand, else every file
// gets its old bytes back, so a change is always all old or all new on disk.
// Undo writes the old bytes of a history entry back as a new batch, redo the new
// bytes; both refuse when a file no longer holds what they expect.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Turns the journal on for the files under the `recorded` folder prefixes (the
// semester's data and the shared lists); writes elsewhere (documents, settings)
// stay plain atomic writes. `programFolder` is a prefix ending in "/"; it and its
// history folder are made with the first change.
void StartJournal(const std::string& programFolder, const std::vector<std::string>& recorded);
void StopJournal();
bool JournalOn();

// Completes or rolls back every journal left in `programFolder` by a process that
// no longer runs, before anything of the semester is read. Returns one message
// per change that was mended ("Незавершённое изменение восстановлено: ..."); a
// journal that cannot be read whole throws FileError naming it, and nothing is
// changed. Temporaries of journals cut short while written are removed.
std::vector<std::string> RecoverUnfinishedChanges(const std::string& programFolder);

// Keeps the newest 500 changes of the history and none older than 30 days.
inline constexpr int kHistoryLimit = 500;
inline constexpr long long kHistoryDays = 30;
void PruneHistory(const std::string& programFolder, long long nowSeconds);

// One change as the operator sees it: one committed batch, or one run of
// automatic composition (a ChangeGroup) whose batches are undone together.
struct HistoryChange {
    int number = 0;        // 1 the newest change that can be undone, 2 the one before...; 0 an undone change
    long long time = 0;    // seconds since 1970, of its last batch
    std::string description;
    std::vector<std::string> files;  // the paths it wrote or removed, in the order first written
    bool undone = false;
};
// Newest first. Empty while the journal is off.
std::vector<HistoryChange> ReadHistory();
// "YYYY-MM-DD HH:MM" in local time.
std::string HistoryTime(long long seconds);

// Undoes the newest `count` changes in one batch: "" when done, else why nothing
// was written (nothing to undo, a file changed since, naming it).
std::string UndoChanges(int count = 1);
// Writes back the new bytes of the undone change right after the newest kept one.
std::string RedoChange();

// While one lives, every batch committed goes into the history under one entry,
// described by `description` (changeable until the group ends, e.g. with the
// number of lessons placed). Each batch is still journaled and written whole on
// its own, so an interrupted run keeps what it finished.
class ChangeGroup {
public:
    explicit ChangeGroup(const std::string& description);
    ~ChangeGroup();
    ChangeGroup(const ChangeGroup&) = delete;
    ChangeGroup& operator=(const ChangeGroup&) = delete;
    void SetDescription(const std::string& description);

private:
    std::string id_;
};

// Tests stop a commit through this: `hook(step)` runs after step 1 (the journal is
// written and flushed), 2 .. n+1 (after each rename or removal of the n files) and
// n+2 (the journal moved into the history). An empty function ends it.
void SetCommitStepHook(std::function<void(int step)> hook);

// Used by FileBatch::Commit.
class FileBatch;
class JournalAction {
public:
    // The journal of the batch's staged files, written and flushed; "" when the
    // batch needs none (journal off, nothing recorded, no byte changes).
    static std::string Write(FileBatch& batch);
    static void Step(int step);
    // After every rename: the journal becomes a history entry (or marks the
    // entries an undo or redo took back).
    static void Close(const std::string& journal);
    // A rename failed: every target gets its old bytes back, the journal goes.
    static void RollBack(const std::string& journal);
    // Whether a lone write of `path` is a change the journal records.
    static bool Records(const std::string& path);
    static void SetAction(FileBatch& batch, const std::string& action, const std::vector<std::string>& marks);
};
