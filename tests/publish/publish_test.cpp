// The published site: pages loaded in a real browser (headless Chromium), calendars
// read back with libical, the folder swapped whole, refusals and failures that
// leave the previous site, and the companion's command.
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <ctime>
#include <filesystem>
#include <regex>
#include <algorithm>
#include <set>

#include "common/fixtures.h"
#include "demo/demo.h"
#include "base/files.h"
#include "college/session.h"
#include "publish/html.h"
#include "publish/publish.h"
#include "shell/startup.h"
#include "views/week_cells.h"

namespace fs = std::filesystem;

namespace {

// Names that break careless HTML, file names and calendars.
const std::string kBadDiscipline = "Литература \"<script>alert(1)</script>\" & / ..";
// Each occurrence of this surname is put in place of the original one in every timetable part and
// in the teacher's record, so the group page, the teacher page and both calendars all have to
// carry it.
const std::string kBadSurname = "Рябинин <b>'&'</b> / ..";
const std::string kBadRoom = "1<0>9 & \"/..";

// The range runs 58 days from Wednesday to Thursday, so Wednesdays and Thursdays occur 9 times in
// it and the other weekdays 8 times.
const CalendarDate kFrom{2024, 9, 4};  // a Wednesday
const CalendarDate kTo{2024, 10, 31};  // a Thursday
// The index prints this moment as 03.09.2024 10:00, one day before kFrom.
const DateTime kAt{2024, 9, 3, 2, 10, 0, 0};

// The demo college in memory, with the bad names in group 111's Monday lesson 6
// (discipline, its teacher's surname everywhere, its room everywhere).
struct BadNamesCollege {
    // Holds the demo files written in the constructor; the model is loaded from them once and then
    // changed in memory only.
    TempFolder dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;
    // Position of group 111 in the model, found after loading.
    int group = 0;
    // Department and teacher indexes of Рябинин, taken before the surname is replaced so the
    // record can still be found later.
    TeacherPosition teacher;

    BadNamesCollege() {
        WriteDemoCollege(dir.path(), DemoOptions{});
        RunStartup(*model, session, dir.path(), FixedClock(kAt));
        College& m = *model;
        group = GroupPosition(m, "111");
        teacher = FindTeacher(m, "Рябинин");
        LessonEntry& e = m.timetables[group].at(1, 6).group;
        // These two checks guard the demo data: if Monday lesson 6 of group 111 stopped being
        // Литература in room 109, the replacements below would test nothing.
        EXPECT_EQ(e.discipline, "Литература");
        EXPECT_EQ(e.room, "109");
        e.discipline = kBadDiscipline;
        // Every part of every group's cell is scanned, because the teacher and the room can appear
        // in other groups and subgroups too, and a partial rename would leave the teacher and room
        // pages inconsistent.
        for (int g = 1; g <= m.timetables.size(); ++g)
            for (int d = 1; d <= kDays; ++d)
                for (int l = 1; l <= kLessons; ++l)
                    for (int p = 1; p <= 3; ++p) {
                        LessonEntry& x = m.timetables[g].at(d, l).part(p);
                        if (x.teacher == "Рябинин") x.teacher = kBadSurname;
                        if (x.room == "109") x.room = kBadRoom;
                    }
        m.departments[teacher.department].teachers[teacher.teacher].surname = kBadSurname;
        // The room number has to be renamed first: the next line finds the room by its new number.
        m.rooms[RoomPosition(m, "109")].number = kBadRoom;
        m.rooms[RoomPosition(m, kBadRoom)].name = "Зал <\"Б\"> & ..";
    }
};

// How a browser writes a text node back out.
std::string DomText(const std::string& s) {
    std::string out;
    // Only &, < and > are escaped, as in a serialized text node, so quotes and apostrophes in the
    // bad names stay literal in the comparison.
    for (char c : s) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

// The inside of the element with id `id` up to its closing tag `</td>`.
std::string DomCell(const std::string& dom, const std::string& id) {
    // Returns "" when no element has the id, so a missing cell makes the later find() checks fail
    // rather than crash.
    const size_t at = dom.find("id=\"" + id + "\"");
    if (at == std::string::npos) return "";
    // The +1 skips the '>' that closes the opening tag; the slice then stops at the first </td>
    // after it, which assumes the cell holds no nested table.
    const size_t start = dom.find('>', at) + 1;
    return dom.substr(start, dom.find("</td>", start) - start);
}

// The shell's `command -v` exits with 0 only when the program is found on PATH.
bool HaveChromium() { return RunShell("command -v chromium >/dev/null").code == 0; }

// The page's DOM after Chromium has loaded it and run its script.
std::string DumpDom(const std::string& file) {
    // --dump-dom prints the DOM after the page's script has run; stderr is discarded so r.out
    // holds only the markup.
    const ShellRun r = RunShell("chromium --headless --no-sandbox --disable-gpu --dump-dom 'file://" + file +
                                "' 2>/dev/null");
    EXPECT_EQ(r.code, 0) << r.out;
    return r.out;
}

std::string Read(const std::string& path) { return ReadFileBytes(path); }

}  // namespace

TEST(PublishedSite, ChromiumShowsTheGroupWeekWithItsLinksAndPrintsItOnOnePage) {
    // The test fails instead of skipping when the browser is absent, so a machine without it
    // cannot pass silently.
    if (!HaveChromium()) FAIL() << "chromium is not installed: scripts/install-deps installs it; the published "
                                   "pages are checked in a real browser";
    BadNamesCollege c;
    TempFolder out;
    const std::string site = out / "site";
    PublishSite(*c.model, site, kAt, kFrom, kTo);
    const std::string groupPage = site + "/group-111.html";
    const std::string dom = DumpDom(groupPage);
    ASSERT_NE(dom.find("<h1>Группа 111 - "), std::string::npos) << dom.substr(0, 2000);

    // Every whole-group lesson in its day and lesson's cell, with its room and teacher.
    const College& m = *c.model;
    // Counts the lesson entries that were checked; the EXPECT_GT below stops the test from passing
    // vacuously if DomCell matched no cells.
    int checked = 0;
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& lc = m.timetables[c.group].at(d, l);
            const std::string cell = DomCell(dom, "d" + std::to_string(d) + "l" + std::to_string(l));
            SCOPED_TRACE("day " + std::to_string(d) + " lesson " + std::to_string(l) + ": " + cell);
            for (const LessonEntry* e : {&lc.group, &lc.sub1, &lc.sub2}) {
                // A discipline of "-" marks an empty part.
                if (e->discipline == "-") continue;
                EXPECT_NE(cell.find(DomText(e->discipline)), std::string::npos);
                // The room and the teacher must each appear as the text of a link, which is why
                // the '>' before and the </a> after are included.
                EXPECT_NE(cell.find(">" + DomText(e->room) + "</a>"), std::string::npos);
                EXPECT_NE(cell.find(">" + DomText(e->teacher) + "</a>"), std::string::npos);
                ++checked;
            }
            // A cell that is empty in all three parts on the group's specialisation day must show
            // the specialisation marker instead of being blank.
            if (lc.group.discipline == "-" && lc.sub1.discipline == "-" && lc.sub2.discipline == "-" &&
                m.specialisationDay[c.group] == d) {
                EXPECT_NE(cell.find("Специализация"), std::string::npos);
            }
        }
    EXPECT_GT(checked, 5);
    // The bad names are texts, never markup: no script element came of them.
    EXPECT_EQ(dom.find("<script>alert"), std::string::npos);
    EXPECT_EQ(dom.find("<b>'"), std::string::npos);

    // The teacher's link leads to the teacher's page.
    const std::string monday6 = DomCell(dom, "d1l6");
    const size_t href = monday6.find("href=\"teacher-");
    ASSERT_NE(href, std::string::npos) << monday6;
    // Skips the 6 characters of `href="` and takes everything up to the closing quote, for example
    // "teacher-….html".
    const std::string teacherPage = monday6.substr(href + 6, monday6.find('"', href + 6) - href - 6);
    // The first occurrence of the page name must be exactly this link, and its link text must be
    // the escaped surname.
    EXPECT_EQ(monday6.find(teacherPage + "\">" + DomText(kBadSurname) + "</a>"), href + 6) << monday6;
    const std::string teacherDom = DumpDom(site + "/" + teacherPage);
    EXPECT_NE(teacherDom.find("<h1>" + DomText(kBadSurname) + " "), std::string::npos) << teacherDom.substr(0, 1500);
    EXPECT_NE(DomCell(teacherDom, "d1l6").find(DomText(kBadDiscipline)), std::string::npos);

    // The script marked today's column from the browser's clock (none on Sunday).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_wday is 0 on Sunday and 1–6 Monday to Saturday, the same numbering as data-day, so no
    // column is expected on Sunday.
    if (local.tm_wday >= 1) {
        EXPECT_NE(dom.find("data-day=\"" + std::to_string(local.tm_wday) + "\" class=\"today\""), std::string::npos);
    }

    // The index lists the group and the teacher with links.
    const std::string index = DumpDom(site + "/index.html");
    EXPECT_NE(index.find("href=\"group-111.html\""), std::string::npos);
    EXPECT_NE(index.find("href=\"" + teacherPage + "\">" + DomText(kBadSurname)), std::string::npos);
    // The publication time comes from kAt and not from the current clock, which keeps this line
    // fixed.
    EXPECT_NE(index.find("Опубликовано 03.09.2024 10:00"), std::string::npos);

    // The print style puts the week on one A4 page.
    const std::string pdf = out / "group.pdf";
    // The week is printed to PDF through the page's print style; pdfinfo then reports the page
    // count (padded with spaces after "Pages:") and the paper size.
    ASSERT_EQ(RunShell("chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf='" + pdf +
                       "' 'file://" + groupPage + "' 2>/dev/null")
                  .code,
              0);
    const ShellRun info = RunShell("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("(A4)"), std::string::npos) << info.out;
}

namespace {

// One VEVENT as read back: its first start and end, text fields, and the dates its recurrence rule
// expands to.
struct ReadEvent {
    icaltimetype start, end;
    std::string summary, location, description;
    std::vector<icaltimetype> occurrences;
};

// Parses the whole file, writes the X-WR-CALNAME value into `name`, and returns one entry per
// VEVENT; a missing location or description becomes "".
std::vector<ReadEvent> ReadCalendar(const std::string& path, std::string& name) {
    std::vector<ReadEvent> out;
    icalcomponent* cal = icalparser_parse_string(Read(path).c_str());
    EXPECT_NE(cal, nullptr) << path;
    if (!cal) return out;
    for (icalproperty* p = icalcomponent_get_first_property(cal, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(cal, ICAL_X_PROPERTY))
        if (std::string(icalproperty_get_x_name(p)) == "X-WR-CALNAME") name = icalproperty_get_x(p);
    for (icalcomponent* ev = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); ev;
         ev = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        ReadEvent e{icalcomponent_get_dtstart(ev), icalcomponent_get_dtend(ev), icalcomponent_get_summary(ev),
                    icalcomponent_get_location(ev) ? icalcomponent_get_location(ev) : "",
                    icalcomponent_get_description(ev) ? icalcomponent_get_description(ev) : "", {}};
        icalproperty* rrule = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
        // Every event is expected to recur weekly through an RRULE; an event without one records
        // no occurrences.
        EXPECT_NE(rrule, nullptr);
        if (rrule) {
            icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rrule), e.start);
            // Expansion stops at 100 occurrences so that a rule with no end cannot loop forever.
            for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && e.occurrences.size() < 100;
                 t = icalrecur_iterator_next(it))
                e.occurrences.push_back(t);
            icalrecur_iterator_free(it);
        }
        out.push_back(e);
    }
    // Frees the parsed tree; all the strings used later were already copied into std::string.
    icalcomponent_free(cal);
    return out;
}

// Converts a calendar date to the weekday index that the timetable loops use, so events can be
// matched to `d`.
int Weekday(const icaltimetype& t) { return WeekdayOfDate({t.year, t.month, t.day}); }

}  // namespace

TEST(PublishedSite, CalendarsReadBackWithTheWeekViewsLessonsTimesAndRooms) {
    BadNamesCollege c;
    TempFolder out;
    const std::string site = out / "site";
    const PublishSummary summary = PublishSite(*c.model, site, kAt, kFrom, kTo);
    const College& m = *c.model;

    std::string name;
    const std::vector<ReadEvent> events = ReadCalendar(site + "/calendar/group-111.ics", name);
    EXPECT_EQ(name, "Группа 111");
    // What the group week shows, lesson by lesson: one event per lesson entry, one
    // per specialisation lesson.
    std::multiset<std::pair<int, int>> expected;
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& lc = m.timetables[c.group].at(d, l);
            for (const LessonEntry* e : {&lc.group, &lc.sub1, &lc.sub2})
                if (e->discipline != "-") expected.insert({d, l});
            bool special = false;
            // A cell counts as a specialisation lesson of the group if any specialisation placed
            // there lists "111" among its groups.
            ForEachSpecialisationCell(m.specialisations, d, l, [&](const Specialisation& s, const SpecialisationCell&) {
                for (const std::string& g : s.groups) special = special || g == "111";
            });
            if (special) expected.insert({d, l});
        }
    ASSERT_EQ(events.size(), expected.size());
    ASSERT_GT(events.size(), 5u);

    // Wednesday 4 September to Thursday 31 October: 9 Wednesdays and Thursdays, 8 of the other days.
    std::multiset<std::pair<int, int>> found;
    for (const ReadEvent& e : events) {
        // The lesson number is recovered from the start time in minutes: a start at 9:00 gives
        // 540, compared with each bell's start for that weekday.
        const int day = Weekday(e.start);
        int lesson = 0;
        for (int l = 1; l <= kLessons; ++l) {
            int s, en;
            if (LessonTimes(m, day, l, s, en) && s == e.start.hour * 60 + e.start.minute) lesson = l;
        }
        SCOPED_TRACE(e.summary + " day " + std::to_string(day) + " lesson " + std::to_string(lesson));
        ASSERT_NE(lesson, 0) << "starts at a bell";
        found.insert({day, lesson});
        // Saturday, day 6, uses the second bell set and all other days use the first, so the
        // event's end must match that set's bell.
        const BellLesson& bell = m.bells.sets[day == 6 ? 2 : 1].lessons[lesson];
        EXPECT_EQ(e.end.hour * 60 + e.end.minute, bell.end);
        // A null zone means a floating local time, so readers in any time zone see the lesson at
        // its bell.
        EXPECT_EQ(e.start.zone, nullptr) << "local time of the reader";
        // 58 days from a Wednesday: 8 full weeks plus Wednesday and Thursday, so those two
        // weekdays get 9 occurrences and the rest 8.
        EXPECT_EQ(e.occurrences.size(), day == 3 || day == 4 ? 9u : 8u);
        for (const icaltimetype& t : e.occurrences) {
            EXPECT_EQ(Weekday(t), day);
            EXPECT_GE(DaysBetween(kFrom, {t.year, t.month, t.day}), 0);
            EXPECT_GE(DaysBetween({t.year, t.month, t.day}, kTo), 0);
        }
        // The room as the group week shows it for a whole-group lesson.
        const LessonCell& lc = m.timetables[c.group].at(day, lesson);
        // The location is compared only for the whole-group event, because subgroup and
        // specialisation events in the same cell have their own rooms.
        if (lc.group.discipline != "-" && e.summary == lc.group.discipline) {
            EXPECT_EQ(e.location, GroupWeekCell(m, c.session, c.group, day, lesson, 2).text);
        }
    }
    EXPECT_EQ(found, expected);

    // The bad names come back exactly as they were.
    bool bad = false;
    for (const ReadEvent& e : events)
        if (e.summary == kBadDiscipline) {
            bad = true;
            EXPECT_EQ(e.location, kBadRoom);
            EXPECT_EQ(e.description, "Преподаватель: " + kBadSurname);
        }
    EXPECT_TRUE(bad);

    // The teacher's calendar holds the same lesson with the group.
    std::string teacherName;
    // The calendar file of the teacher takes the same generated name as the teacher's page, so the
    // bad surname never reaches the file system.
    const std::string teacherFile = site + "/calendar/" + MakeSiteNames(m).teachers[c.teacher.department][c.teacher.teacher] + ".ics";
    bool mine = false;
    for (const ReadEvent& e : ReadCalendar(teacherFile, teacherName))
        mine = mine || (e.summary == kBadDiscipline && e.description == "Группа 111" && Weekday(e.start) == 1);
    EXPECT_TRUE(mine);
    // rfind(prefix, 0) == 0 holds only when the name begins with the surname followed by a space.
    EXPECT_EQ(teacherName.rfind(kBadSurname + " ", 0), 0u) << teacherName;
    // The summary counts the events of every calendar, so it must exceed those of one group.
    EXPECT_GT(summary.events, static_cast<int>(events.size()));
}

TEST(PublishedSite, NamesFilesByNumberAndCarriesNoPersonalData) {
    BadNamesCollege c;
    College& m = *c.model;
    Teacher& t = m.departments[c.teacher.department].teachers[c.teacher.teacher];
    t.homePhone = "555-12-34";
    t.mobilePhone = "8-900-765-43-21";
    t.presence = 2;
    TempFolder out;
    const std::string site = out / "site";
    const PublishSummary s = PublishSite(m, site, kAt, kFrom, kTo);
    // One index plus one page per group, teacher and room; calendars are only made for groups and
    // teachers.
    EXPECT_EQ(s.pages, 1 + m.groups.size() + m.allTeachers + m.rooms.size());
    EXPECT_EQ(s.calendars, m.groups.size() + m.allTeachers);
    // Only lowercase Latin letters, digits and hyphens with the four extensions, plus the calendar
    // folder and the marker file, so none of the bad names can shape a path.
    const std::regex plain(R"([a-z0-9-]+\.(html|ics|css|js)|calendar|\.urokoset-site)");
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(site)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(std::regex_match(name, plain)) << name;
        if (!e.is_regular_file()) continue;
        bytes += e.file_size();
        const std::string text = Read(e.path().string());
        // The phone numbers set above, plus words for phone, load, tariffication and absence, must
        // appear in no published file.
        for (const char* secret : {"555-12-34", "8-900-765-43-21", "Телефон", "Нагрузка", "Тарификац", "Отсутств"})
            EXPECT_EQ(text.find(secret), std::string::npos) << name << " holds " << secret;
    }
    // The files on disk total the summary's byte count plus the 9 bytes of "Urokoset\n".
    EXPECT_EQ(bytes, s.bytes + std::string("Urokoset\n").size());
}

TEST(PublishFolder, RefusalsAndFailuresLeaveThePreviousSiteAndRepublishingReplacesItWhole) {
    BadNamesCollege c;
    const College& m = *c.model;
    TempFolder out;
    const std::string site = out / "site";

    // Folders of the data, a folder that holds the data, files of someone else, dates the wrong way.
    const std::string notOurs = out / "documents";
    // A foreign folder with a file in it: publishing there must be refused, and the file must stay
    // untouched.
    MakeFolders(notOurs + "/");
    WriteLines(notOurs + "/letter.txt", {"keep me"});
    struct Case {
        std::string folder;
        CalendarDate from, to;
        std::string says;
    } refusals[] = {
        {m.config.dataFolder + "site", kFrom, kTo, "лежит в папке данных"},
        {m.config.timetableFolder, kFrom, kTo, "лежит в папке данных"},
        {c.dir.path(), kFrom, kTo, "лежат данные семестра"},
        {notOurs, kFrom, kTo, "это не опубликованное расписание"},
        {site, kTo, kFrom, "раньше даты начала"},
    };
    // Each case must throw PublishRefused whose message contains the expected phrase; returning
    // normally counts as a failure.
    for (const Case& r : refusals) {
        SCOPED_TRACE(r.folder);
        try {
            PublishSite(m, r.folder, kAt, r.from, r.to);
            ADD_FAILURE() << "published";
        } catch (const PublishRefused& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(fs::exists(m.config.dataFolder + "site"));
    EXPECT_FALSE(fs::exists(site));
    EXPECT_EQ(ReadLines(notOurs + "/letter.txt"), std::vector<std::string>{"keep me"});

    // A first site; a file of it that the next publication no longer makes.
    PublishSite(m, site, kAt, kFrom, kTo);
    // A stray page that the next publication does not produce; whether it survives shows whether
    // the folder was merged or replaced.
    WriteLines(site + "/group-gone.html", {"old"});
    const std::string before = Read(site + "/index.html");

    // A disk that fills while the calendars are written: the old site stays as it was.
    {
        // Only writes into teacher calendars fail with ENOSPC, so the failure comes after the
        // group pages and group calendars were already written elsewhere.
        WriteFaults full([](const std::string& path) { return path.find("/calendar/teacher-") != std::string::npos ? ENOSPC : 0; });
        try {
            PublishSite(m, site, DateTime{2024, 9, 10, 2, 9, 0, 0}, kFrom, kTo);
            ADD_FAILURE() << "published on a full disk";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Disk full");
        }
    }
    // The old index with the first timestamp is still there, so the failed run never touched the
    // live folder.
    EXPECT_EQ(Read(site + "/index.html"), before);
    EXPECT_TRUE(fs::exists(site + "/group-gone.html"));
    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator(out.path())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    // Only the two folders are left in `out`, so whatever the failed run wrote was removed.
    EXPECT_EQ(left, (std::vector<std::string>{"documents", "site"})) << "no temporary folder is left";

    // Published again: the new site in place of the old one, whole.
    PublishSite(m, site, DateTime{2024, 9, 10, 2, 9, 0, 0}, kFrom, kTo);
    EXPECT_NE(Read(site + "/index.html").find("Опубликовано 10.09.2024 09:00"), std::string::npos);
    // The stray page is gone, so the new site took the place of the old folder instead of being
    // written over it.
    EXPECT_FALSE(fs::exists(site + "/group-gone.html"));
    left.clear();
    for (const fs::directory_entry& e : fs::directory_iterator(out.path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left.size(), 2u);
}

TEST(PublishCommand, ThePublishCommandOfTheCompanion) {
    TempFolder demo;
    WriteDemoCollege(demo.path(), DemoOptions{});
    // --at fixes the companion's clock, which the no-dates case below relies on.
    const std::string cli = std::string("'") + URK_CLI_PATH + "' --dir '" + demo.path() + "' --at '2024-09-03 10:00' ";
    TempFolder out;
    struct Case {
        std::string args;
        int code;
        std::string says;
    } cases[] = {
        {"publish '" + out.path() + "/site'", 0,
         "опубликовано: " + out.path() + "/site\nстраниц: 217, календарей: 158, занятий в календарях: "},
        {"publish '" + out.path() + "/site' --from 2024-09-02 --to 2024-12-28", 0, "даты календарей: 2024-09-02 — 2024-12-28\n"},
        {"publish '" + out.path() + "/site' --from 2024-09-31", 2, "urokoset-cli: publish: --from expects a date YYYY-MM-DD, got \"2024-09-31\""},
        {"publish", 2, "urokoset-cli: publish: usage: publish DIR"},
        {"publish '" + demo.path() + "/urk/sem1/site'", 1, "urokoset-cli: publish: Папка "},
    };
    // The cases run in order on the same folder; the later ones succeed because that folder is by
    // then a previously published site.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args);
        const ShellRun r = RunShell(cli + k.args);
        EXPECT_EQ(r.code, k.code) << r.out;
        EXPECT_NE(r.out.find(k.says), std::string::npos) << r.out;
    }
    // Without dates: from today for 18 weeks.
    const ShellRun r = RunShell(cli + "publish '" + out.path() + "/site'");
    // 18 weeks are 126 days counted inclusively: from 3 September to 6 January.
    EXPECT_NE(r.out.find("даты календарей: 2024-09-03 — 2025-01-06\n"), std::string::npos) << r.out;
}

TEST(PublishHtml, EscapesEveryCharacterThatEndsATextOrAnAttribute) {
    // The five characters that can end a text or a quoted attribute are escaped, while '/' and '.'
    // are left as they are.
    EXPECT_EQ(EscapeHtml("a<b>&\"c'/.."), "a&lt;b&gt;&amp;&quot;c&#39;/..");
    HtmlWriter h;
    // Each call returns the writer, so the calls chain; the attribute value and the link text are
    // escaped just as the text is.
    h.Open("td", "title", "\"><x").Text("<&>").Close("td").Link("p.html", "<a>");
    EXPECT_EQ(h.str(), "<td title=\"&quot;&gt;&lt;x\">&lt;&amp;&gt;</td><a href=\"p.html\">&lt;a&gt;</a>");
}

TEST(PublishedSite, PagesCarryTheWeekViewsMarks) {
    BadNamesCollege c;
    College& m = *c.model;
    // Group 111 on state practice, with Friday its practice day; the teacher's Tuesday a methodical day.
    m.statePracticeGroups[1] = c.group;
    m.groups[c.group].practiceDay = 5;
    Teacher& t = m.departments[c.teacher.department].teachers[c.teacher.teacher];
    // Two occupancy codes for Tuesday, one for lesson 1 and one for lesson 2; the checks below
    // show which one is published.
    t.occupancy[2][0] = '2';
    t.occupancy[2][1] = '4';
    TempFolder out;
    PublishSite(m, out / "site", kAt, kFrom, kTo);
    // The raw file is read without a browser, so the marks must be present in the generated markup
    // itself and not added by the script.
    const std::string group = Read(out / "site/group-111.html");
    EXPECT_NE(group.find("<span class=\"state\">Группа на государственной практике</span>"), std::string::npos);
    // Friday is the practice day set above; its lesson 13 cell carries the practice mark.
    EXPECT_NE(DomCell(group, "d5l13").find("<span class=\"mark\">Педпрактика</span>"), std::string::npos)
        << DomCell(group, "d5l13");
    const std::string teacher =
        Read(out / ("site/" + MakeSiteNames(m).teachers[c.teacher.department][c.teacher.teacher] + ".html"));
    EXPECT_EQ(DomCell(teacher, "d2l1"), "<span class=\"mark\">Методический день</span>");
    // The second code produces an empty cell: this mark stays in the office and is not published.
    EXPECT_EQ(DomCell(teacher, "d2l2"), "") << "\"better not\" is the office's own note";
}
