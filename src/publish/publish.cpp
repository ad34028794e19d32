/*
 * Publishes the built site into a folder and serves the command line. PublishSite first refuses
 * wrong dates and unfit folders, then clears temporaries left by ended runs and builds every file
 * in memory. It writes them into a hidden sibling folder tagged with the process id, flushes it,
 * swaps it with the target and flushes the parent. On any failure it removes the temporary.
 * PublishCommand parses the arguments, runs PublishSite and prints either PublishReport or
 * PublishFailureText.
 */
#include "publish/publish.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>

#include "base/file_error.h"
#include "base/files.h"
#include "college/college.h"

namespace fs = std::filesystem;

namespace {

// Marks a folder as a publication of this program: only such a folder is replaced.
const char* const kMarker = ".urokoset-site";

fs::path Resolved(const std::string& folder) {
    std::error_code ec;
    // An empty folder means the current one. weakly_canonical resolves links and dots as far as
    // the path exists; when it fails, the plain absolute path, normalised, is used instead.
    fs::path p = fs::weakly_canonical(fs::absolute(folder.empty() ? "." : folder, ec), ec);
    if (ec) p = fs::absolute(folder).lexically_normal();
    // This drops the empty last element left by a trailing separator, so "a/site/" and "a/site"
    // resolve alike and parent_path gives the containing folder.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

// `inner` is `outer` or lies in it.
bool Within(const fs::path& inner, const fs::path& outer) {
    // Paths are compared element by element, not character by character, so "/a/bc" is not within
    // "/a/b".
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end();
}

// The temporaries of a publication into `target` that ended before its swap.
void RemoveLeftovers(const fs::path& target) {
    std::error_code ec;
    // Temporaries sit beside the target as ".NAME.new-PID" or ".NAME.old-PID". Both tags are four
    // characters long, so substr(4) leaves the pid.
    const std::string prefix = "." + target.filename().string() + ".";
    for (const fs::directory_entry& e : fs::directory_iterator(target.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const bool ours = rest.rfind("new-", 0) == 0 || rest.rfind("old-", 0) == 0;
        if (!ours) continue;
        const std::string pid = rest.substr(4);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        // kill with signal 0 only probes the process. Success, or any error other than ESRCH,
        // means the process still exists, so its temporary may be in use and is kept.
        if (::kill(std::stoi(pid), 0) == 0 || errno != ESRCH) continue;
        fs::remove_all(e.path(), ec);
    }
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Flushes what was written into `folder` to the disk: one flush of its file
// system, where a flush per file costs a disk round trip each.
void SyncAll(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw ErrnoError(errno, folder.string());
    // syncfs flushes the whole file system holding the folder. errno is saved first, because close
    // could change it.
    const int done = ::syncfs(fd);
    const int err = errno;
    ::close(fd);
    if (done != 0) throw ErrnoError(err, folder.string());
}


// Puts the new site `fresh` in the place of `target`: exchanged in one step where
// the file system can, else the old one renamed away first. The old site ends in
// a temporary that is removed.
void SwapIn(const fs::path& fresh, const fs::path& target) {
    std::error_code ec;
    if (!fs::exists(target, ec)) {
        if (::rename(fresh.c_str(), target.c_str()) != 0) throw ErrnoError(errno, target.string());
        return;
    }
    // RENAME_EXCHANGE swaps both names in one step, so the target never goes missing. Afterwards
    // `fresh` holds the old site and is removed.
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        fs::remove_all(fresh, ec);
        return;
    }
    const fs::path old = target.parent_path() / ("." + target.filename().string() + ".old-" + std::to_string(::getpid()));
    if (::rename(target.c_str(), old.c_str()) != 0) throw ErrnoError(errno, target.string());
    // Between these two renames the target is briefly absent. If the second rename fails, the old
    // site is renamed back before the error is thrown.
    if (::rename(fresh.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::rename(old.c_str(), target.c_str());
        throw ErrnoError(err, target.string());
    }
    fs::remove_all(old, ec);
}

}  // namespace

CalendarDate TodayOf(const DateTime& now) { return {now.year, now.month, now.day}; }

// The end is counted inclusively: 18 * 7 - 1 = 125 days after `from`, which makes 126 days in all.
CalendarDate DefaultPublishEnd(const CalendarDate& from) { return AddDays(from, kDefaultPublishWeeks * 7 - 1); }

std::string PublishFolderProblem(const College& model, const std::string& folder) {
    if (folder.empty()) return "Не указана папка для расписания";
    const fs::path target = Resolved(folder);
    const AppConfig& c = model.config;
    std::vector<std::string> data = {c.dataFolder,      c.settingsFolder,   c.templateFolder,  c.listsFolder,
                                     c.departmentsFolder, c.roomsFolder,    c.roomNotesFolder, c.bellsFolder,
                                     c.groupsFolder,    c.extractsFolder,   c.practiceFolder,  c.occupancyFolder,
                                     c.timetableFolder, c.specialisationFolder, c.absenceFolder, c.autoFolder,
                                     c.photoFolder};
    // Catalog folders 1 to 4 are relative to the root folder and count only when set.
    for (int i = 1; i <= 4; ++i)
        if (!c.catalogs[i].folder.empty()) data.push_back(c.rootFolder + c.catalogs[i].folder);
    for (const std::string& d : data) {
        if (d.empty()) continue;
        const fs::path p = Resolved(d);
        // Both directions are refused: publishing inside a data folder, and publishing over a
        // folder that holds one, since the swap replaces the target whole.
        if (Within(target, p))
            return "Папка " + target.string() + " лежит в папке данных " + p.string() +
                   ": выберите для расписания папку вне данных";
        if (Within(p, target))
            return "В папке " + target.string() + " лежат данные семестра (" + p.string() +
                   "): выберите для расписания другую папку";
    }
    std::error_code ec;
    if (fs::exists(target, ec)) {
        if (!fs::is_directory(target, ec)) return "На месте папки " + target.string() + " лежит файл";
        // A non-empty folder is replaced only when it carries the marker of an earlier
        // publication. An empty folder is taken as it is.
        if (!fs::is_empty(target, ec) && !fs::exists(target / kMarker, ec))
            return "В папке " + target.string() +
                   " уже есть файлы, и это не опубликованное расписание: выберите пустую или новую папку";
    }
    return "";
}

PublishSummary PublishSite(const College& model, const std::string& folder, const DateTime& now,
                           const CalendarDate& from, const CalendarDate& to) {
    if (DaysBetween(from, to) < 0)
        throw PublishRefused("Дата окончания " + DateText(to) + " раньше даты начала " + DateText(from));
    if (const std::string problem = PublishFolderProblem(model, folder); !problem.empty()) throw PublishRefused(problem);
    const fs::path target = Resolved(folder);
    const fs::path parent = target.parent_path();
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) throw ErrnoError(ec.value(), parent.string());
    // Only leftovers of processes that no longer run are removed, and this happens before the new
    // temporary is made.
    RemoveLeftovers(target);

    const SiteContents site = BuildSite(model, now, from, to);
    const fs::path fresh = parent / ("." + target.filename().string() + ".new-" + std::to_string(::getpid()));
    // Clears a temporary of an earlier run that happened to have this same pid.
    fs::remove_all(fresh, ec);
    PublishSummary summary{target.string(), site.pages, site.calendars, site.events, 0};
    try {
        MakeFolders(fresh.string() + "/calendar/");
        {
            // The files are flushed together below, before the folder takes its place.
            UnflushedWrites unflushed;
            // The marker goes into every new site, so the next publication accepts this folder for
            // replacement.
            WriteFileAtomically((fresh / kMarker).string(), "Urokoset\n");
            for (const SiteFile& f : site.files) {
                WriteFileAtomically((fresh / f.path).string(), f.bytes);
                summary.bytes += f.bytes.size();
            }
        }
        // Every file is flushed before the swap, so the site that takes the target's place is
        // complete on disk.
        SyncAll(fresh);
        SwapIn(fresh, target);
        SyncFolder(parent);
    } catch (...) {
        // On any failure the temporary is removed and the same exception is passed on.
        fs::remove_all(fresh, ec);
        throw;
    }
    return summary;
}

std::vector<std::string> PublishReport(const PublishSummary& s, const CalendarDate& from, const CalendarDate& to) {
    return {"опубликовано: " + s.folder,
            "страниц: " + std::to_string(s.pages) + ", календарей: " + std::to_string(s.calendars) +
                ", занятий в календарях: " + std::to_string(s.events),
            "даты календарей: " + DateText(from) + " — " + DateText(to),
            "объём: " + std::to_string((s.bytes + 1023) / 1024) + " КБ"};
}

std::string PublishFailureText(const std::exception& e) {
    if (const auto* f = dynamic_cast<const FileError*>(&e))
        return "Расписание не опубликовано, прежнее осталось как было: " + f->Describe();
    return e.what();
}

int PublishCommand(const College& model, const Clock& clock, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) {
    const char* const prefix = "urokoset-cli: publish: ";
    std::string folder;
    const DateTime now = clock.Now();
    CalendarDate from = TodayOf(now), to{};
    bool toGiven = false;
    // args[0] is the command's name. The first bare argument is the folder; a second bare
    // argument, an unknown option or an empty argument prints the usage.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--from" || a == "--to") {
            CalendarDate d;
            if (i + 1 >= args.size() || !ParseCalendarDate(args[i + 1], d)) {
                err << prefix << a << " expects a date YYYY-MM-DD"
                    << (i + 1 < args.size() ? ", got \"" + args[i + 1] + "\"" : std::string()) << "\n";
                return 2;
            }
            (a == "--from" ? from : to) = d;
            toGiven = toGiven || a == "--to";
            // Each date consumes the next argument, hence the extra step of i.
            ++i;
        } else if (folder.empty() && !a.empty() && a.rfind("--", 0) != 0) {
            folder = a;
        } else {
            err << prefix << "usage: publish DIR [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n";
            return 2;
        }
    }
    if (folder.empty()) {
        err << prefix << "usage: publish DIR [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n";
        return 2;
    }
    // Without --to, the end is computed from the start date, also when --from has moved that date.
    if (!toGiven) to = DefaultPublishEnd(from);
    try {
        for (const std::string& line : PublishReport(PublishSite(model, folder, now, from, to), from, to))
            out << line << "\n";
        return 0;
    } catch (const std::exception& e) {
        // Refusals and failed writes both end here with exit code 1.
        err << prefix << PublishFailureText(e) << "\n";
    }
    return 1;
}
