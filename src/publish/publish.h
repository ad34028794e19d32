// Publishing the timetable as a static website with calendars: the folder is
// built beside its place and swapped in whole, so readers see either the old
// site or the new one, and a failed publication leaves the old one.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "publish/site.h"

struct College;

// The dates a publication covers when none are given: from today for 18 weeks.
inline constexpr int kDefaultPublishWeeks = 18;
CalendarDate TodayOf(const DateTime& now);
CalendarDate DefaultPublishEnd(const CalendarDate& from);

// A publication refused before anything was written (a folder of the data, a
// folder holding other files, dates the wrong way round).
class PublishRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PublishSummary {
    std::string folder;  // the site's folder as written
    int pages = 0, calendars = 0, events = 0;
    std::uintmax_t bytes = 0;
};

// Why `folder` cannot take the site, or "" when it can: it lies in or holds one
// of the semester's folders, or it is a folder with files that is no earlier
// publication (they would be lost).
std::string PublishFolderProblem(const College& model, const std::string& folder);

// Writes the site into `folder` (made when missing). Refusals throw
// PublishRefused, failed writes the file's FileError; the folder then stays as it
// was and the temporary folder is gone.
PublishSummary PublishSite(const College& model, const std::string& folder, const DateTime& now,
                           const CalendarDate& from, const CalendarDate& to);

// What the operator is told when a publication failed: a refusal as it is, a
// failed write with the file and that the previous site stayed.
std::string PublishFailureText(const std::exception& e);

// What the publishing dialogue remembers between uses: the last folder.
struct PublishState {
    std::string folder;
};

// The companion's `publish DIR [--from YYYY-MM-DD] [--to YYYY-MM-DD]` (args from
// the command's name on): prints what was published; a message and exit code 1
// on a refusal or failure, 2 on wrong arguments.
int PublishCommand(const College& model, const Clock& clock, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err);
// The lines that say what was published.
std::vector<std::string> PublishReport(const PublishSummary& summary, const CalendarDate& from, const CalendarDate& to);
