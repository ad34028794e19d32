/*
 * Keeps a journal of each recorded file batch so that a commit cut short can be completed or
 * reversed, and files finished changes into a history that undo and redo write back.
 * JournalAction::Write encodes every target with its old and new bytes into a ".jrn" file in the
 * program folder before the batch renames anything. Close then moves that journal into history/ as
 * a ".chg" entry, or, for an undo or redo, renames the marked entries between ".chg" and ".und";
 * RollBack puts the old bytes back instead. At start-up RecoverUnfinishedChanges finishes or
 * reverses each journal left by a process no longer running. The global gJournal holds the folder,
 * the recorded prefixes and the open ChangeGroup, whose batches share a "+id" suffix and a ".grp"
 * description.
 */
#include "base/journal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <map>
#include <signal.h>
#include <unistd.h>

#include "base/files.h"

namespace {

// The journal's settings and counters, shared by every function here, one per process.
struct State {
    std::string folder;                 // the program folder; "" while the journal is off
    // Records compares each target against these as plain string prefixes; an empty prefix matches
    // nothing.
    std::vector<std::string> recorded;  // folder prefixes whose files are recorded
    // While non-empty, every "change" record carries this id, its history entry is named with
    // "+id", and a second ChangeGroup stays inert.
    std::string group;                  // the open ChangeGroup's id
    // A counter rather than a flag, so Suspend scopes nest; while it is above zero, Write and
    // Records do nothing.
    int suspended = 0;                  // recovery and rollback write without a journal
    // Called by Step with the number of the commit step reached; Write reports step 1 once its
    // journal is on disk.
    std::function<void(int)> stepHook;
    // Keeps stamps of one process distinct even within the same microsecond.
    int sequence = 0;
    // StartJournal resets it, so a new folder gets its folders made on its first change.
    bool made = false;                  // the folders are there
} gJournal;

// The program folder and its history folder are made with the first change, so a
// start that changes nothing leaves nothing behind (and works on a read-only folder).
void MakeJournalFolders() {
    if (gJournal.made) return;
    MakeFolders(gJournal.folder + "history/");
    gJournal.made = true;
}

// Raises gJournal.suspended for its lifetime and lowers it again even when an exception leaves the
// scope.
struct Suspend {
    Suspend() { ++gJournal.suspended; }
    ~Suspend() { --gJournal.suspended; }
};

std::string HistoryFolder(const std::string& folder) { return folder + "history/"; }

// A name that sorts by time: microseconds since 1970, the process and a sequence.
std::string NewStamp() {
    const long long us = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    char text[64];
    // Seventeen zero-padded digits make stamps sort by time as text, for example 1700000000123456
    // microseconds with pid 4321 gives "01700000000123456-4321-3". The pid lets StampProcess tell
    // later whether the writer still runs.
    std::snprintf(text, sizeof text, "%017lld-%d-%d", us, static_cast<int>(::getpid()), ++gJournal.sequence);
    return text;
}

// The first 17 digits are microseconds, cut down to whole seconds: "01700000000123456-..." gives
// 1700000000.
long long StampSeconds(const std::string& name) { return std::atoll(name.substr(0, 17).c_str()) / 1000000; }
int StampProcess(const std::string& name) {
    const size_t dash = name.find('-');
    // The pid follows the first dash; a name without a dash gives 0, which Running treats as not
    // running.
    return dash == std::string::npos ? 0 : std::atoi(name.c_str() + dash + 1);
}

// Signal 0 only probes; EPERM means the process exists under another user. This process's own pid
// counts as not running, so a journal left by an earlier run that had the same pid is still
// recovered.
bool Running(int pid) { return pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM); }

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    // Names starting with a dot are skipped, which also drops "." and "..".
    while (const dirent* e = ::readdir(dir))
        if (e->d_name[0] != '.') names.push_back(e->d_name);
    ::closedir(dir);
    // Sorting puts stamped names oldest first, which Entries and recovery depend on.
    std::sort(names.begin(), names.end());
    return names;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// --- the journal file: length-prefixed fields, so any bytes fit, and a checksum at the end

struct FileChange {
    std::string path, temp;  // no temporary: the change removes the file
    // hadOld: a file was there before the change; hasNew: the change leaves a file there, false
    // when it removes it.
    bool hadOld = false, hasNew = false;
    std::string oldBytes, newBytes;
};

// One journal or history entry; the same encoding serves both, since a finished journal is simply
// renamed into the history.
struct Record {
    long long time = 0;
    std::string action;  // "change", "undo", "redo"
    std::string group;   // "" outside a ChangeGroup
    std::string description;
    std::vector<std::string> marks;
    std::vector<FileChange> files;
};

// The journal of the commit under way and its record without the bytes, so that
// closing it needs no second reading.
std::string gOpenJournal;
Record gOpenRecord;

// The first line of every journal; Decode refuses text that does not start with it.
const char kMagic[] = "urokoset-journal 1\n";

// Each byte is xored into the state, which is then multiplied by a fixed odd constant; printed as
// 16 hex digits, it makes a journal that was cut short or altered fail Decode.
unsigned long long Checksum(const std::string& s) {
    unsigned long long h = 14695981039346656037ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A length line, the bytes, then a newline, for example "abc" gives "3\nabc\n"; the length lets
// the bytes hold newlines of their own.
void Field(std::string& out, const std::string& bytes) {
    out += std::to_string(bytes.size()) + "\n";
    out += bytes;
    out += "\n";
}
// A lone "-" marks absent bytes, keeping a missing file apart from an empty one, which encodes as
// "0\n\n".
void Optional(std::string& out, bool present, const std::string& bytes) {
    if (present)
        Field(out, bytes);
    else
        out += "-\n";
}

// Order: magic line, time, action, group, description, the count and fields of the marks, the
// count of files, then path, temp, old and new bytes for each file; the closing checksum line
// covers all of it.
std::string Encode(const Record& r) {
    std::string out = kMagic;
    out += std::to_string(r.time) + "\n";
    Field(out, r.action);
    Field(out, r.group);
    Field(out, r.description);
    out += std::to_string(r.marks.size()) + "\n";
    for (const std::string& m : r.marks) Field(out, m);
    out += std::to_string(r.files.size()) + "\n";
    for (const FileChange& f : r.files) {
        Field(out, f.path);
        Field(out, f.temp);
        Optional(out, f.hadOld, f.oldBytes);
        Optional(out, f.hasNew, f.newBytes);
    }
    char end[40];
    std::snprintf(end, sizeof end, "end %016llx\n", Checksum(out));
    return out + end;
}

class Decoder {
public:
    explicit Decoder(const std::string& s) : s_(s) {}
    // Returns the text up to the next newline and steps past it; false when no newline is left.
    bool Line(std::string& line) {
        const size_t nl = s_.find('\n', at_);
        if (nl == std::string::npos) return false;
        line = s_.substr(at_, nl - at_);
        at_ = nl + 1;
        return true;
    }
    bool Number(long long& n) {
        std::string line;
        // At most 18 digits, so the value fits a long long; signs, spaces and empty lines are
        // refused.
        if (!Line(line) || line.empty() || line.size() > 18) return false;
        for (char c : line)
            if (c < '0' || c > '9') return false;
        n = std::atoll(line.c_str());
        return true;
    }
    bool Field(std::string& bytes) {
        long long n;
        // The field must end exactly where its length says, on a newline; a length running past
        // the text fails instead of reading beyond it.
        if (!Number(n) || at_ + static_cast<size_t>(n) + 1 > s_.size() || s_[at_ + n] != '\n') return false;
        bytes = s_.substr(at_, static_cast<size_t>(n));
        at_ += static_cast<size_t>(n) + 1;
        return true;
    }
    bool Optional(bool& present, std::string& bytes) {
        // A present field always starts with a digit, so a leading "-\n" can only mean absent.
        if (s_.compare(at_, 2, "-\n") == 0) {
            at_ += 2;
            present = false;
            bytes.clear();
            return true;
        }
        present = true;
        return Field(bytes);
    }
    size_t at() const { return at_; }

private:
    // Holds a reference, so the decoded string must outlive the Decoder.
    const std::string& s_;
    size_t at_ = 0;
};

bool Decode(const std::string& s, Record& r) {
    if (s.compare(0, sizeof kMagic - 1, kMagic) != 0) return false;
    Decoder d(s);
    std::string line;
    long long count;
    // The first Line only steps over the magic line checked above. Counts over 100000 are refused
    // so that a damaged count cannot make resize allocate a huge vector.
    if (!d.Line(line) || !d.Number(r.time) || !d.Field(r.action) || !d.Field(r.group) || !d.Field(r.description) ||
        !d.Number(count) || count > 100000)
        return false;
    r.marks.resize(static_cast<size_t>(count));
    for (std::string& m : r.marks)
        if (!d.Field(m)) return false;
    if (!d.Number(count) || count > 100000) return false;
    r.files.resize(static_cast<size_t>(count));
    for (FileChange& f : r.files)
        if (!d.Field(f.path) || !d.Field(f.temp) || !d.Optional(f.hadOld, f.oldBytes) || !d.Optional(f.hasNew, f.newBytes))
            return false;
    const size_t body = d.at();
    char end[40];
    std::snprintf(end, sizeof end, "end %016llx\n", Checksum(s.substr(0, body)));
    // The checksum line must be the last thing in the text, so trailing bytes fail too, as does an
    // unknown action.
    return s.compare(body, std::string::npos, end) == 0 && (r.action == "change" || r.action == "undo" || r.action == "redo");
}

// A damaged journal stops start-up with this error naming the file; nothing is restored from it.
[[noreturn]] void Damaged(const std::string& path) {
    throw FileError(
        "Журнал изменений повреждён и не может быть прочитан; файлы данных не тронуты. Проверьте этот файл "
        "(перенесите его из папки, когда разберётесь) и запустите программу снова",
        path);
}

Record ReadRecord(const std::string& path) {
    Record r;
    // ReadFileBytes throws when the file is missing, so a missing journal never reaches Decode.
    if (!Decode(ReadFileBytes(path), r)) Damaged(path);
    return r;
}

// A history entry's file name: the stamp, "+" and the group's id when in a group.
std::string EntryName(const std::string& journalName, const std::string& group) {
    // For "01700000000123456-4321-3.jrn" in group G, this gives "01700000000123456-4321-3+G".
    const std::string stamp = journalName.substr(0, journalName.size() - 4);  // without ".jrn"
    return group.empty() ? stamp : stamp + "+" + group;
}

// True when presence matches `present` and, for a present file, the bytes are equal; when
// `present` is false, `bytes` is not looked at.
bool SameBytes(const std::string& path, bool present, const std::string& bytes) {
    std::string now;
    const bool there = ReadFileIfPresent(path, now);
    return there == present && (!present || now == bytes);
}

void Mark(const std::string& history, const std::vector<std::string>& marks, const std::string& from,
          const std::string& to) {
    // The result of rename is not checked, so a mark whose file is gone does not stop the others.
    for (const std::string& m : marks) std::rename((history + m + from).c_str(), (history + m + to).c_str());
}

// The journal's change is on disk: it goes into the history, or an undo or redo marks its entries.
void Finish(const std::string& journal, const Record& r) {
    // The journal lies in the program folder, so history/ sits beside it.
    const std::string folder = journal.substr(0, journal.rfind('/') + 1);
    const std::string history = HistoryFolder(folder);
    if (r.action == "change") {
        MakeFolders(history);
        // On success the journal itself becomes the history entry, keeping every byte an undo
        // needs; otherwise the unlink below drops it.
        if (std::rename(journal.c_str(), (history + EntryName(BaseName(journal), r.group) + ".chg").c_str()) == 0)
            return;
    } else if (r.action == "undo") {
        // An undo or redo keeps no journal of its own; its effect shows only in the renamed
        // entries.
        Mark(history, r.marks, ".chg", ".und");
    } else {
        Mark(history, r.marks, ".und", ".chg");
    }
    ::unlink(journal.c_str());
}

// Runs suspended, so the restoring writes are not journaled themselves.
void RestoreOld(const Record& r) {
    Suspend quiet;
    for (const FileChange& f : r.files) {
        // The temporary never became the file, so it is removed whether or not it is still there.
        if (!f.temp.empty()) ::unlink(f.temp.c_str());
        if (f.hadOld) {
            // Rewritten only when different, so a target that was never replaced costs no write.
            if (!SameBytes(f.path, true, f.oldBytes)) WriteFileDirectly(f.path, f.oldBytes);
        } else if (::unlink(f.path.c_str()) == 0) {
            SyncFolderOf(f.path);
        }
    }
}

std::string FileList(const Record& r) {
    std::string list;
    // Joins the paths with ", " for the recovery messages.
    for (const FileChange& f : r.files) list += (list.empty() ? "" : ", ") + f.path;
    return list;
}

// --- the history as entries

struct Part {
    std::string name;  // without extension
    std::string group;
    bool undone = false;
};

struct Entry {
    // Their names sort by stamp, so the last part is the newest.
    std::vector<Part> parts;  // oldest first
    bool undone = false;
    long long time = 0;
};

// Every entry of the history, oldest first; a group's parts together.
std::vector<Entry> Entries(const std::string& folder) {
    std::vector<Entry> entries;
    for (const std::string& file : FileNames(HistoryFolder(folder))) {
        // Only ".chg" (in force) and ".und" (undone) files are history parts; ".grp" descriptions
        // are passed over.
        const bool chg = EndsWith(file, ".chg"), und = EndsWith(file, ".und");
        if (!chg && !und) continue;
        Part p;
        p.name = file.substr(0, file.size() - 4);
        p.undone = und;
        const size_t plus = p.name.find('+');
        if (plus != std::string::npos) p.group = p.name.substr(plus + 1);
        // A part joins the previous entry only when both share a non-empty group and the same
        // undone state.
        if (!entries.empty() && !p.group.empty() && entries.back().parts.back().group == p.group &&
            entries.back().undone == p.undone) {
            entries.back().parts.push_back(p);
        } else {
            entries.push_back(Entry{{p}, p.undone, 0});
        }
        // After the loop, an entry's time is that of its newest part.
        entries.back().time = StampSeconds(p.name);
    }
    return entries;
}

std::string PartPath(const std::string& folder, const Part& p) {
    return HistoryFolder(folder) + p.name + (p.undone ? ".und" : ".chg");
}

// The files of some entries taken together: each file's bytes before the first and after the last.
std::vector<FileChange> Combined(const std::string& folder, const std::vector<const Entry*>& entries) {
    std::vector<FileChange> files;
    for (const Entry* e : entries)
        for (const Part& p : e->parts)
            for (const FileChange& f : ReadRecord(PartPath(folder, p)).files) {
                // The first entry touching a path gives the old bytes, later ones only the new
                // bytes: a file written by A and then B gets A's old and B's new bytes, so the
                // entries must come oldest first.
                auto it = std::find_if(files.begin(), files.end(), [&](const FileChange& c) { return c.path == f.path; });
                if (it == files.end()) {
                    files.push_back(f);
                } else {
                    it->hasNew = f.hasNew;
                    it->newBytes = f.newBytes;
                }
            }
    return files;
}

std::string Describe(const std::string& folder, const Entry& e) {
    // A group's ".grp" text wins when non-empty; otherwise the newest part's own description is
    // used.
    if (!e.parts.front().group.empty()) {
        std::string text;
        if (ReadFileIfPresent(HistoryFolder(folder) + e.parts.front().group + ".grp", text) && !text.empty())
            return text;
    }
    return ReadRecord(PartPath(folder, e.parts.back())).description;
}

// Writes `files` back as one batch of the history action.
std::string WriteBack(const std::vector<FileChange>& files, bool toOld, const std::string& action,
                      const std::vector<std::string>& marks, const std::string& description) {
    const char* refusal = toOld ? "Отменить нельзя: файл изменён после этого изменения" :
                                  "Вернуть нельзя: файл изменён после отмены";
    // Every file must still hold what the entry left (for an undo) or what the undo left (for a
    // redo); the first one that differs refuses everything, its path following a newline.
    for (const FileChange& f : files)
        if (!SameBytes(f.path, toOld ? f.hasNew : f.hadOld, toOld ? f.newBytes : f.oldBytes))
            return std::string(refusal) + "\n" + f.path;
    // The write-back is a batch of its own carrying the action and marks, so Close renames the
    // marked entries instead of adding a new one.
    FileBatch batch(description);
    JournalAction::SetAction(batch, action, marks);
    for (const FileChange& f : files) {
        // A side without a file means the target is removed.
        if (toOld ? f.hadOld : f.hasNew)
            WriteFileAtomically(f.path, toOld ? f.oldBytes : f.newBytes);
        else
            RemoveFile(f.path);
    }
    batch.Commit();
    // An empty string means success; every refusal is a message.
    return "";
}

}  // namespace

void StartJournal(const std::string& programFolder, const std::vector<std::string>& recorded) {
    // The folders themselves wait for MakeJournalFolders on the first change.
    gJournal.made = false;
    gJournal.folder = programFolder;
    gJournal.recorded = recorded;
}

void StopJournal() {
    gJournal.folder.clear();
    gJournal.recorded.clear();
}

bool JournalOn() { return !gJournal.folder.empty(); }

std::vector<std::string> RecoverUnfinishedChanges(const std::string& folder) {
    std::vector<std::string> messages;
    std::vector<std::string> journals;
    for (const std::string& name : FileNames(folder)) {
        // A journal of a process still running belongs to a commit under way and is left alone.
        if (EndsWith(name, ".jrn") && !Running(StampProcess(name))) journals.push_back(name);
    }
    // Every journal is read before any is acted on: a damaged one stops everything.
    std::vector<Record> records;
    for (const std::string& name : journals) records.push_back(ReadRecord(folder + name));
    RemoveLeftoverTemporaries(folder);  // journals cut short while written
    // From here on, restoring writes and renames are not journaled.
    Suspend quiet;
    for (size_t j = 0; j < journals.size(); ++j) {
        const Record& r = records[j];
        const std::string path = folder + journals[j];
        // Forward when every new file is at hand: still in its temporary, or already renamed.
        bool forward = true, pending = false;
        for (const FileChange& f : r.files) {
            if (f.temp.empty()) {
                pending = pending || FileExists(f.path);
                continue;
            }
            const bool temp = FileExists(f.temp);
            pending = pending || temp;
            // For example, with one target already renamed and holding its new bytes and another
            // still in its temporary, forward stays true and the second is renamed.
            forward = forward && (temp || SameBytes(f.path, f.hasNew, f.newBytes));
        }
        if (forward) {
            for (const FileChange& f : r.files) {
                if (!f.temp.empty()) {
                    // A temporary already gone was renamed before the crash.
                    if (FileExists(f.temp) && std::rename(f.temp.c_str(), f.path.c_str()) != 0)
                        throw FileError("Не удалось завершить изменение по журналу " + path, f.path);
                } else {
                    ::unlink(f.path.c_str());
                }
                SyncFolderOf(f.path);
            }
            // The renames done, the journal is finished as a normal commit would finish it.
            Finish(path, r);
            // With nothing pending, every rename had already happened, and the commit completes
            // without a message.
            if (pending)
                messages.push_back("Незавершённое изменение восстановлено: «" + r.description +
                                   "» завершено; файлы: " + FileList(r));
        } else {
            // Some new bytes are lost, so the old bytes come back from the journal, and the
            // journal is removed without a history entry.
            RestoreOld(r);
            ::unlink(path.c_str());
            messages.push_back("Незавершённое изменение восстановлено: «" + r.description +
                               "» отменено, файлы возвращены к прежнему виду: " + FileList(r));
        }
    }
    return messages;
}

// From the newest entry back, each is kept while fewer than kHistoryLimit were kept before it and
// its time is within kHistoryDays days of `now`; any other loses its parts and its group's
// description.
void PruneHistory(const std::string& folder, long long now) {
    std::vector<Entry> entries = Entries(folder);
    const long long oldest = now - kHistoryDays * 24 * 3600;
    int kept = 0;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        if (kept < kHistoryLimit && e->time >= oldest) {
            ++kept;
            continue;
        }
        for (const Part& p : e->parts) ::unlink(PartPath(folder, p).c_str());
        if (!e->parts.front().group.empty())
            ::unlink((HistoryFolder(folder) + e->parts.front().group + ".grp").c_str());
    }
}

// Newest first; undone entries get number 0, and the others are numbered 1, 2, ... from the
// newest, as UndoChanges counts them.
std::vector<HistoryChange> ReadHistory() {
    std::vector<HistoryChange> list;
    if (!JournalOn()) return list;
    const std::vector<Entry> entries = Entries(gJournal.folder);
    int number = 0;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        HistoryChange c;
        c.time = e->time;
        c.undone = e->undone;
        c.number = e->undone ? 0 : ++number;
        c.description = Describe(gJournal.folder, *e);
        // Combined over one entry merges a group's parts, so each file is listed once.
        for (const FileChange& f : Combined(gJournal.folder, {&*e})) c.files.push_back(f.path);
        list.push_back(std::move(c));
    }
    return list;
}

// Local time, to the minute.
std::string HistoryTime(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string UndoChanges(int count) {
    if (!JournalOn()) return "История изменений недоступна";
    const std::vector<Entry> entries = Entries(gJournal.folder);
    std::vector<const Entry*> taken;  // oldest first
    // Takes the newest `count` entries that are not undone, skipping undone ones among them;
    // inserting at the front keeps them oldest first, as Combined needs.
    for (auto e = entries.rbegin(); e != entries.rend() && static_cast<int>(taken.size()) < count; ++e)
        if (!e->undone) taken.insert(taken.begin(), &*e);
    if (taken.empty()) return "Нечего отменять";
    // Fewer entries than asked refuses the whole undo rather than undoing part of it.
    if (static_cast<int>(taken.size()) < count) return "В истории только " + std::to_string(taken.size()) + " изменений";
    std::vector<std::string> marks;
    for (const Entry* e : taken)
        for (const Part& p : e->parts) marks.push_back(p.name);
    // The description names the newest entry taken.
    const std::string what = Describe(gJournal.folder, *taken.back());
    // Combined gives each file's bytes from before the oldest entry taken, and those are written
    // back.
    return WriteBack(Combined(gJournal.folder, taken), true, "undo", marks, "Отмена: " + what);
}

std::string RedoChange() {
    if (!JournalOn()) return "История изменений недоступна";
    const std::vector<Entry> entries = Entries(gJournal.folder);
    // The undone change right after the newest one kept; undone changes older than it were left behind by a new change.
    const Entry* next = nullptr;
    // Walks the run of undone entries at the newest end and stops at its oldest: with A, B, C, D
    // where C and D are undone, the walk passes D and C and halts at B, so C comes back first.
    for (auto e = entries.rbegin(); e != entries.rend() && e->undone; ++e) next = &*e;
    if (next == nullptr) return "Нечего возвращать";
    std::vector<std::string> marks;
    for (const Part& p : next->parts) marks.push_back(p.name);
    return WriteBack(Combined(gJournal.folder, {next}), false, "redo", marks,
                     "Возврат: " + Describe(gJournal.folder, *next));
}

ChangeGroup::ChangeGroup(const std::string& description) {
    // With the journal off or a group already open, the object stays inert (id_ empty), so nested
    // groups fold into the outer one.
    if (!JournalOn() || !gJournal.group.empty()) return;
    id_ = NewStamp();
    try {
        MakeJournalFolders();
        SetDescription(description);
    } catch (const FileError&) {  // no history folder to write in: the batches go in one by one
        id_.clear();
        return;
    }
    // Set only once the ".grp" is written, so batches join only a group that has its description.
    gJournal.group = id_;
}

ChangeGroup::~ChangeGroup() {
    if (id_.empty()) return;
    // Cleared first, so batches committed after this go in one by one.
    gJournal.group.clear();
    // A group that committed nothing leaves no description behind.
    bool any = false;
    for (const std::string& name : FileNames(HistoryFolder(gJournal.folder)))
        any = any || name.find("+" + id_ + ".") != std::string::npos;
    if (!any) ::unlink((HistoryFolder(gJournal.folder) + id_ + ".grp").c_str());
}

void ChangeGroup::SetDescription(const std::string& description) {
    if (id_.empty() || !JournalOn()) return;
    const UnflushedWrites quick;  // a line of the history, not data: no need to wait for the disk
    // Written directly, so it is never part of a batch nor journaled.
    WriteFileDirectly(HistoryFolder(gJournal.folder) + id_ + ".grp", description);
}

void SetCommitStepHook(std::function<void(int)> hook) { gJournal.stepHook = std::move(hook); }

std::string JournalAction::Write(FileBatch& batch) {
    // "" means no journal, and the caller then commits without one.
    if (!JournalOn() || gJournal.suspended > 0) return "";
    const bool change = batch.action_.empty();
    // An undo or redo is always journaled; a change only when some target lies under a recorded
    // prefix.
    bool recorded = !change;
    for (const FileBatch::Staged& s : batch.staged_) recorded = recorded || Records(s.target);
    if (!recorded) return "";
    Record r;
    // Whole seconds, unlike the microseconds in the stamp.
    r.time = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    r.action = change ? "change" : batch.action_;
    r.group = change ? gJournal.group : "";
    r.marks = batch.marks_;
    r.description = batch.description_;
    bool differs = false;
    for (const FileBatch::Staged& s : batch.staged_) {
        FileChange f;
        f.path = s.target;
        f.temp = s.temp;
        // The old bytes are read from the target itself, before anything is renamed.
        f.hadOld = ReadFileIfPresent(s.target, f.oldBytes);
        // A staged entry without a temporary removes its target.
        f.hasNew = !s.temp.empty();
        if (f.hasNew) f.newBytes = s.bytes;
        differs = differs || f.hadOld != f.hasNew || f.oldBytes != f.newBytes;
        r.files.push_back(std::move(f));
    }
    // A change that alters no file leaves no journal and no history entry.
    if (change && !differs) return "";  // nothing to undo: no history entry
    if (r.description.empty()) {
        r.description = "Изменены файлы:";
        for (const FileChange& f : r.files) r.description += " " + BaseName(f.path);
    }
    MakeJournalFolders();
    const std::string path = gJournal.folder + NewStamp() + ".jrn";
    // Written and flushed before the caller renames anything, so a crash after this line leaves a
    // journal that recovery can act on.
    WriteFileDirectly(path, Encode(r));
    gOpenJournal = path;
    // Kept without the files and their bytes, so Close can finish without reading the journal
    // back.
    gOpenRecord = Record{r.time, r.action, r.group, r.description, r.marks, {}};
    Step(1);
    return path;
}

void JournalAction::Step(int step) {
    if (gJournal.stepHook) gJournal.stepHook(step);
}

void JournalAction::Close(const std::string& journal) {
    // The journal just written uses the kept record; any other is read back and throws if damaged.
    if (journal == gOpenJournal) {
        gOpenJournal.clear();
        Finish(journal, gOpenRecord);
    } else {
        Finish(journal, ReadRecord(journal));
    }
}

void JournalAction::RollBack(const std::string& journal) {
    // The old bytes come from the journal read back from disk, which throws through Damaged if it
    // cannot be decoded.
    RestoreOld(ReadRecord(journal));
    ::unlink(journal.c_str());
}

bool JournalAction::Records(const std::string& path) {
    // A suspended write is never recorded, whatever its path.
    if (!JournalOn() || gJournal.suspended > 0) return false;
    for (const std::string& prefix : gJournal.recorded)
        if (!prefix.empty() && path.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

// WriteBack uses this to reach the private fields of FileBatch, as JournalAction is its friend.
void JournalAction::SetAction(FileBatch& batch, const std::string& action, const std::vector<std::string>& marks) {
    batch.action_ = action;
    batch.marks_ = marks;
}
