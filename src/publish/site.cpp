/*
 * Builds the whole website in memory from the college model. It provides CalendarDate helpers,
 * stable file names for every group, teacher and room, the lessons that each calendar repeats, and
 * the HTML pages. BuildSite makes the names once and writes the style sheet, script and index. It
 * then writes a page and a calendar for each group with a timetable and for each teacher, and a
 * page for each room. One CalendarWriter is shared, so its count covers every calendar. Pages link
 * each other through the SiteNames maps.
 */
#include "publish/site.h"

#include <chrono>
#include <cstdio>

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "publish/calendar.h"
#include "publish/html.h"
#include "views/week_cells.h"
#include "views/week_views.h"

// ---- dates ----

namespace {

std::chrono::sys_days Days(const CalendarDate& d) {
    // Dates convert through std::chrono days since the epoch, so AddDays and DaysBetween cross
    // month and year ends without special cases.
    return std::chrono::sys_days(std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
                                 std::chrono::day{static_cast<unsigned>(d.day)});
}

CalendarDate FromDays(std::chrono::sys_days days) {
    const std::chrono::year_month_day ymd(days);
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace

bool ParseCalendarDate(const std::string& text, CalendarDate& out) {
    // Only the exact shape YYYY-MM-DD is accepted, with digits in all eight number positions.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    const CalendarDate d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    const std::chrono::year_month_day ymd(std::chrono::year{d.year}, std::chrono::month{static_cast<unsigned>(d.month)},
                                          std::chrono::day{static_cast<unsigned>(d.day)});
    // ok() rejects a day that the month lacks, such as day 30 of month 2. Years before 1900 are
    // refused as well.
    if (!ymd.ok() || d.year < 1900) return false;
    out = d;
    return true;
}

std::string DateText(const CalendarDate& d) {
    char buf[16];
    // The fields are zero-padded, so dates written this way also sort correctly as text.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

CalendarDate AddDays(const CalendarDate& date, int days) { return FromDays(Days(date) + std::chrono::days{days}); }

int DaysBetween(const CalendarDate& from, const CalendarDate& to) {
    // The result is negative when `to` is before `from`; PublishSite and CalendarWriter test that
    // sign.
    return static_cast<int>((Days(to) - Days(from)).count());
}

int WeekdayOfDate(const CalendarDate& date) {
    // This is ISO numbering, with Monday as 1 and Sunday as 7. CalendarWriter compares it with the
    // lesson days.
    return static_cast<int>(std::chrono::weekday(Days(date)).iso_encoding());
}

// ---- names ----

namespace {

bool PlainName(const std::string& s) {
    // A name of 1 to 40 ASCII letters, digits, - or _ is used in a file name as it is. Anything
    // else, Cyrillic included, goes through NumberOf instead.
    if (s.empty() || s.size() > 40) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
            return false;
    return true;
}

// FNV-1a of the text: the same name gives the same number in every publication.
std::string NumberOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    char buf[16];
    // The hash prints as eight lowercase hex digits, zero-padded, so every hashed name has the
    // same length.
    std::snprintf(buf, sizeof buf, "%08x", h);
    return buf;
}

// A name not yet taken: the base itself, else base + "-2", "-3", ...
std::string Unique(std::unordered_map<std::string, int>& taken, const std::string& base) {
    std::string name = base;
    for (int n = 2; taken.count(name); ++n) name = base + "-" + std::to_string(n);
    // The value is unused; the key alone marks the name as taken.
    taken[name] = 1;
    return name;
}

}  // namespace

SiteNames MakeSiteNames(const College& model) {
    SiteNames names;
    std::unordered_map<std::string, int> taken;
    // Index 0 stays empty, so these vectors are indexed from 1 like the model.
    names.groups.assign(model.groups.size() + 1, "");
    for (int g = 1; g <= model.groups.size(); ++g) {
        const std::string& number = model.groups[g].number;
        // Two groups numbered 12 become group-12 and group-12-2 in model order. groupByNumber
        // keeps the later one for links.
        names.groups[g] = Unique(taken, "group-" + (PlainName(number) ? number : NumberOf(number)));
        names.groupByNumber[number] = names.groups[g];
    }
    names.teachers.assign(model.departments.size() + 1, {});
    for (int d = 1; d <= model.departments.size(); ++d) {
        const Department& dep = model.departments[d];
        names.teachers[d].assign(dep.teachers.size() + 1, "");
        for (int t = 1; t <= dep.teachers.size(); ++t) {
            const std::string& surname = dep.teachers[t].surname;
            // Teacher names always hash the surname. Teachers with equal surnames differ only by
            // the -2, -3 suffix, and teacherBySurname points to the last of them.
            names.teachers[d][t] = Unique(taken, "teacher-" + NumberOf(surname));
            names.teacherBySurname[surname] = names.teachers[d][t];
        }
    }
    names.rooms.assign(model.rooms.size() + 1, "");
    for (int r = 1; r <= model.rooms.size(); ++r) {
        const std::string& number = model.rooms[r].number;
        names.rooms[r] = Unique(taken, "room-" + (PlainName(number) ? number : NumberOf(number)));
        names.roomByNumber[number] = names.rooms[r];
    }
    return names;
}

// ---- lessons ----

bool LessonTimes(const College& model, int day, int lesson, int& start, int& end) {
    // Start and end are minutes from midnight, taken from the day's bell set. A lesson outside the
    // bell set, or with an end not after its start, gives false, and the callers then drop it.
    if (day < 1 || day > kDays || lesson < 1 || lesson > BellLessonsOfDay(day)) return false;
    const BellLesson& b = model.bells.sets[BellSetOfDay(day)].lessons[lesson];
    start = b.start;
    end = b.end;
    return end > start;
}

namespace {

// An empty text and a "-" both mean that nothing is entered.
bool Set(const std::string& s) { return !s.empty() && s != "-"; }

bool Attends(const Specialisation& s, const std::string& group) {
    for (const std::string& g : s.groups)
        if (g == group) return true;
    return false;
}

std::string Joined(const Specialisation& s) {
    std::string out;
    // Group numbers are joined by comma and space, in the specialisation's own order.
    for (const std::string& g : s.groups) out += (out.empty() ? "" : ", ") + g;
    return out;
}

// "Специализация - 2 к. Фортепиано", as the teacher week names it.
std::string SpecialisationTitle(const Specialisation& s) {
    return "Специализация - " + std::to_string(s.course) + " к. " + s.division;
}

// The variants of the group's specialisations at (day, lesson): "teacher — ауд. room" each.
std::vector<std::pair<std::string, std::string>> GroupVariants(const College& model, int group, int day, int lesson) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string& number = model.groups[group].number;
    ForEachSpecialisationCell(model.specialisations, day, lesson, [&](const Specialisation& s, const SpecialisationCell& c) {
        // Collects the teacher and room of every specialisation cell at this day and lesson whose
        // groups list this group's number.
        if (Attends(s, number)) out.emplace_back(c.teacher, c.room);
    });
    return out;
}

}  // namespace

std::vector<PublishedLesson> GroupLessons(const College& model, int group) {
    std::vector<PublishedLesson> out;
    // An invalid group, or one with no timetable, gives no lessons.
    if (!model.groups.valid(group) || !model.timetables.valid(group)) return out;
    for (int day = 1; day <= kDays; ++day)
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& c = model.timetables[group].at(day, l);
            // Slot 0 is the whole group, and slots 1 and 2 are the subgroups. The slot goes into
            // the event's identifier, and the subgroup suffix goes into its summary.
            const char* const suffix[3] = {"", " (1 подгруппа)", " (2 подгруппа)"};
            for (int slot = 0; slot < 3; ++slot) {
                const LessonEntry& e = c.part(slot + 1);
                if (!Set(e.discipline)) continue;
                PublishedLesson p{day, l, slot, e.discipline + suffix[slot], Set(e.room) ? e.room : "", ""};
                if (Set(e.teacher)) p.description = "Преподаватель: " + e.teacher;
                out.push_back(p);
            }
            const auto variants = GroupVariants(model, group, day, l);
            if (variants.empty()) continue;
            // All specialisation variants of one lesson become a single event in slot 3, with the
            // rooms joined and one description line per teacher.
            PublishedLesson p{day, l, 3, "Специализация", "", ""};
            for (const auto& [teacher, room] : variants) {
                if (Set(room) && p.location.find(room) == std::string::npos)
                    p.location += (p.location.empty() ? "" : ", ") + room;
                p.description += (p.description.empty() ? "" : "\n") + teacher + (Set(room) ? " — ауд. " + room : "");
            }
            out.push_back(p);
        }
    return out;
}

std::vector<PublishedLesson> TeacherLessons(const College& model, int department, int teacher) {
    std::vector<PublishedLesson> out;
    if (!model.departments.valid(department) || !model.departments[department].teachers.valid(teacher)) return out;
    const std::string& s = model.departments[department].teachers[teacher].surname;
    for (int day = 1; day <= kDays; ++day)
        for (int l = 1; l <= kLessons; ++l) {
            // Every slot of every group is scanned for entries whose teacher text equals the
            // surname. Only groups present in both the timetables and the group list are read.
            for (int g = 1; g <= model.timetables.size() && g <= model.groups.size(); ++g) {
                const LessonCell& c = model.timetables[g].at(day, l);
                for (int slot = 0; slot < 3; ++slot) {
                    const LessonEntry& e = c.part(slot + 1);
                    if (e.teacher != s || !Set(e.discipline)) continue;
                    std::string who = "Группа " + model.groups[g].number;
                    // A subgroup lesson names both the group and the subgroup, such as "Группа 12,
                    // 2 подгруппа".
                    if (slot > 0) who += ", " + std::to_string(slot) + " подгруппа";
                    out.push_back({day, l, slot, e.discipline, Set(e.room) ? e.room : "", who});
                }
            }
            ForEachSpecialisationCell(model.specialisations, day, l, [&](const Specialisation& sp, const SpecialisationCell& c) {
                // Several specialisations at one lesson give several slot-3 entries;
                // CalendarWriter tells their identifiers apart by suffix.
                if (c.teacher == s)
                    out.push_back({day, l, 3, SpecialisationTitle(sp), Set(c.room) ? c.room : "", "Группы: " + Joined(sp)});
            });
        }
    return out;
}

// ---- pages ----

namespace {

// The print rules fit the week on one A4 landscape sheet, hide the navigation and calendar links,
// and drop the today and now highlights.
const char* const kStyle = R"(body{font-family:"DejaVu Sans",Arial,sans-serif;margin:1em;color:#000;background:#fff}
h1{font-size:1.3em;color:#b00000;margin:.2em 0 .5em}
h2{font-size:1.1em;margin:1em 0 .3em}
h3{font-size:1em;margin:.6em 0 .2em}
nav{margin-bottom:.5em}
nav a{margin-right:1.5em}
ul.list{margin:0;padding-left:1.2em;columns:16em}
p.course{margin:.2em 0}
.g{margin-right:1.2em;white-space:nowrap}
.g .cal,.list .cal{font-size:.8em}
.wrap{overflow-x:auto}
table.week{border-collapse:collapse;width:100%;min-width:52em;table-layout:fixed}
table.week th,table.week td{border:1px solid #8a8a8a;padding:2px 4px;vertical-align:top;font-size:.85em;overflow-wrap:anywhere}
table.week thead th{background:#a6caf0}
table.week th.n{width:6.5em;text-align:left;font-weight:normal;background:#f3f3f3}
.no{font-weight:bold;display:block}
.bell{display:block;font-size:.8em;color:#333;white-space:nowrap}
.mark{display:block;color:#000080;font-style:italic}
.part{display:block}
.part+.part{border-top:1px dotted #8a8a8a}
.what{font-weight:bold}
.v{display:block;font-size:.85em}
td.note{background:#fffbd0}
.state{background:#ffe4e4;border:1px solid #b00000;padding:.3em .5em;display:inline-block}
.today{background:#fff3c0}
td.now,th.now{background:#ffd966;outline:2px solid #b00000}
.stamp{color:#555;font-size:.9em}
@media print{@page{size:A4 landscape;margin:7mm}
body{margin:0;font-size:7.5pt}
nav,.cal{display:none}
h1{font-size:11pt;margin:0 0 2mm}
.wrap{overflow:visible}
table.week{min-width:0}
table.week th,table.week td{font-size:6.8pt;padding:1px 2px;line-height:1.15}
.today,td.now,th.now{background:none;outline:none}
tr{break-inside:avoid}}
)";

// Marks today's column and the running lesson from the bell times kept in each
// row (data-wd for Monday to Friday, data-sat for Saturday) and the browser's clock.
const char* const kScript = R"((function(){
var d=new Date(),wd=d.getDay();if(wd<1||wd>6)return;
var m=d.getHours()*60+d.getMinutes(),i,c=document.querySelectorAll('[data-day="'+wd+'"]');
for(i=0;i<c.length;i++)c[i].classList.add('today');
var rows=document.querySelectorAll('tr[data-lesson]');
for(i=0;i<rows.length;i++){var b=rows[i].getAttribute(wd==6?'data-sat':'data-wd');if(!b)continue;
var p=b.split('-');if(m>=+p[0]&&m<+p[1]){var t=rows[i].querySelector('td[data-day="'+wd+'"]');
if(t)t.classList.add('now');rows[i].querySelector('th').classList.add('now');}}
})();
)";

// Index 0 is empty, so a day number from 1 to 6 indexes its heading directly.
const char* const kDayHeads[7] = {"", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"};

void PageStart(HtmlWriter& h, const std::string& title) {
    // Only the title is data and goes through Text; everything else here is fixed markup.
    h.Raw("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
          "<link rel=\"stylesheet\" href=\"style.css\"><title>")
        .Text(title)
        .Raw("</title></head>\n<body>\n");
}

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    size_t b = s.find_last_not_of(' ');
    // Only spaces are trimmed, and a text made only of spaces gives an empty string.
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A text linked to its page when the site has one.
void Linked(HtmlWriter& h, const std::unordered_map<std::string, std::string>& pages, const std::string& text) {
    // The text must match a key exactly, so a teacher or room written any other way in a cell
    // stays plain text.
    auto it = pages.find(text);
    if (it != pages.end())
        h.Link(it->second + ".html", text);
    else
        h.Text(text);
}

// A page is made by calling Begin, Rows and End in that order. End takes the buffer out, so each
// Page writes exactly one page.
struct Page {
    const College& model;
    HtmlWriter h;

    // Title, links back and to the calendar, and the table head.
    void Begin(const std::string& title, const std::string& calendar, const std::string& extra = "") {
        PageStart(h, title);
        h.Raw("<nav><a href=\"index.html\">Всё расписание</a>");
        // Calendars live in the calendar/ subfolder, named like the page but ending in .ics.
        if (!calendar.empty()) h.Raw("<a class=\"cal\" href=\"calendar/").Text(calendar).Raw(".ics\">Календарь (iCalendar)</a>");
        h.Raw("</nav>\n");
        h.Element("h1", title).Raw("\n");
        if (!extra.empty()) h.Raw("<p><span class=\"state\">").Text(extra).Raw("</span></p>\n");
        h.Raw("<div class=\"wrap\"><table class=\"week\"><thead><tr><th class=\"n\">Урок</th>");
        // data-day on each heading lets week.js mark the whole column of today.
        for (int d = 1; d <= kDays; ++d) h.Open("th", "data-day", std::to_string(d)).Text(kDayHeads[d]).Close("th");
        h.Raw("</tr></thead>\n<tbody>\n");
    }

    // The rows of lessons 1..14; `cell` writes the inside of a day's cell and says
    // whether it is a noted one.
    template <class Cell>
    void Rows(Cell cell) {
        for (int l = 1; l <= kLessons; ++l) {
            h.Raw("<tr data-lesson=\"").Raw(std::to_string(l)).Raw("\"");
            int s, e;
            std::string wd, sat;
            // Day 1 stands for Monday to Friday and day 6 for Saturday. The minutes go into
            // data-wd and data-sat for week.js, and the clock texts go into the row heading.
            if (LessonTimes(model, 1, l, s, e)) {
                h.Raw(" data-wd=\"").Raw(std::to_string(s) + "-" + std::to_string(e)).Raw("\"");
                wd = model.bells.sets[1].lessons[l].startText + "–" + model.bells.sets[1].lessons[l].endText;
            }
            if (LessonTimes(model, 6, l, s, e)) {
                h.Raw(" data-sat=\"").Raw(std::to_string(s) + "-" + std::to_string(e)).Raw("\"");
                sat = model.bells.sets[2].lessons[l].startText + "–" + model.bells.sets[2].lessons[l].endText;
            }
            h.Raw("><th class=\"n\"><span class=\"no\">").Raw(std::to_string(l)).Raw("</span>");
            if (!wd.empty()) h.Element("span", wd, "bell");
            // Saturday's times are shown only when they differ from the weekday ones.
            if (!sat.empty() && sat != wd) h.Element("span", "Сб " + sat, "bell");
            h.Raw("</th>");
            for (int d = 1; d <= kDays; ++d) {
                // Each cell is written into its own writer first, because whether the cell is
                // noted, and so its class, is known only after the callback has run.
                HtmlWriter inside;
                const bool noted = cell(inside, d, l);
                // Each cell gets an id such as d3l5 for day 3, lesson 5.
                h.Raw("<td id=\"d").Raw(std::to_string(d)).Raw("l").Raw(std::to_string(l)).Raw("\" data-day=\"")
                    .Raw(std::to_string(d)).Raw(noted ? "\" class=\"note\">" : "\">")
                    .Raw(inside.str())
                    .Raw("</td>");
            }
            h.Raw("</tr>\n");
        }
    }

    std::string End(const std::string& stamp) {
        // week.js is loaded last, after the table it searches already exists.
        h.Raw("</tbody></table></div>\n<p class=\"stamp\">").Text(stamp).Raw("</p>\n<script src=\"week.js\"></script>\n</body></html>\n");
        return h.Take();
    }
};

// One lesson entry: the discipline, then room and teacher or group, each linked.
void Entry(HtmlWriter& h, const SiteNames& n, const std::string& label, const std::string& discipline,
          const std::string& room, const std::string& teacher) {
    // An empty label writes no prefix, and room and teacher are left out when they are not set.
    h.Raw("<span class=\"part\">");
    if (!label.empty()) h.Text(label + ": ");
    h.Element("span", discipline, "what");
    if (Set(room)) {
        h.Raw(" · ауд. ");
        Linked(h, n.roomByNumber, room);
    }
    if (Set(teacher)) {
        h.Raw(" · ");
        Linked(h, n.teacherBySurname, teacher);
    }
    h.Raw("</span>");
}

std::string GroupPage(const College& model, const SiteNames& names, int g, const std::string& stamp) {
    // A fresh Session that selects only this group lets the shared week functions give the title
    // and cells for that selection.
    Session session;
    session.sel.group = g;
    std::string state;
    // The group is marked as on state practice when any of the six practice entries holds it.
    for (int k = 1; k <= 6; ++k)
        if (model.statePracticeGroups[k] == g) state = "Группа на государственной практике";
    Page p{model, {}};
    p.Begin(WeekTitle(model, session, WeekView::Group), names.groups[g], state);
    p.Rows([&](HtmlWriter& h, int day, int l) {
        const LessonCell& c = model.timetables[g].at(day, l);
        // A cell counts as split when either subgroup has a discipline; the group's own entry is
        // then not shown.
        const bool split = Set(c.sub1.discipline) || Set(c.sub2.discipline);
        const std::string first = GroupWeekCell(model, session, g, day, l, 1).text;
        // Columns 2 and 3 of the group week cell give the room and teacher of the whole-group
        // lesson.
        if (!split && Set(c.group.discipline)) {
            Entry(h, names, "", first, GroupWeekCell(model, session, g, day, l, 2).text,
                 GroupWeekCell(model, session, g, day, l, 3).text);
        } else if (split) {
            // The screen cuts the subgroups' texts to its column; the page has room for them whole.
            if (Set(c.sub1.discipline)) Entry(h, names, "1 подгр.", c.sub1.discipline, c.sub1.room, c.sub1.teacher);
            if (Set(c.sub2.discipline)) Entry(h, names, "2 подгр.", c.sub2.discipline, c.sub2.room, c.sub2.teacher);
        } else if (!Trimmed(first).empty()) {
            h.Element("span", Trimmed(first), "mark");
        }
        // Specialisation variants follow in every case, one line per teacher.
        for (const auto& [teacher, room] : GroupVariants(model, g, day, l)) {
            h.Raw("<span class=\"v\">");
            Linked(h, names.teacherBySurname, teacher);
            if (Set(room)) {
                h.Raw(" — ауд. ");
                Linked(h, names.roomByNumber, room);
            }
            h.Raw("</span>");
        }
        // Group cells are never highlighted as noted.
        return false;
    });
    return p.End(stamp);
}

std::string TeacherPage(const College& model, const SiteNames& names, int d, int t, const std::string& stamp) {
    Session session;
    session.sel.department = d;
    session.sel.teacher = t;
    Page p{model, {}};
    p.Begin(WeekTitle(model, session, WeekView::Teacher), names.teachers[d][t]);
    p.Rows([&](HtmlWriter& h, int day, int l) {
        // Columns 1 to 3 of the teacher week give the group, the discipline and the room.
        const std::string group = TeacherWeekCell(model, session, d, t, day, l, 1).text;
        const std::string what = TeacherWeekCell(model, session, d, t, day, l, 2).text;
        const std::string room = TeacherWeekCell(model, session, d, t, day, l, 3).text;
        if (group.empty() && room.empty()) {
            // Practice and methodical days; "better not" is a note for the office only.
            if (!Trimmed(what).empty() && Trimmed(what) != "-------") h.Element("span", Trimmed(what), "mark");
            return false;
        }
        h.Raw("<span class=\"part\">").Element("span", Trimmed(what), "what");
        if (!group.empty()) {
            h.Raw(" · гр. ");
            Linked(h, names.groupByNumber, group);
        }
        if (Set(room)) {
            h.Raw(" · ауд. ");
            Linked(h, names.roomByNumber, room);
        }
        h.Raw("</span>");
        return false;
    });
    return p.End(stamp);
}

std::string RoomPage(const College& model, const SiteNames& names, int r, const std::string& stamp) {
    Session session;
    session.sel.room = r;
    Page p{model, {}};
    // An empty calendar name leaves the calendar link out of the room page's navigation.
    p.Begin(WeekTitle(model, session, WeekView::Room), "");
    p.Rows([&](HtmlWriter& h, int day, int l) {
        const WeekCell group = RoomWeekCell(model, session, r, day, l, 1);
        const WeekCell what = RoomWeekCell(model, session, r, day, l, 2);
        const WeekCell teacher = RoomWeekCell(model, session, r, day, l, 3);
        // A room cell counts as noted when its first column has a background colour, and then the
        // whole cell is coloured.
        const bool noted = group.background.has_value();
        if (!group.text.empty()) {
            h.Raw("<span class=\"part\">").Element("span", Trimmed(what.text), "what").Raw(" · гр. ");
            Linked(h, names.groupByNumber, group.text);
            if (!teacher.text.empty()) {
                h.Raw(" · ");
                Linked(h, names.teacherBySurname, teacher.text);
            }
            h.Raw("</span>");
        } else {
            // The room's notes where no lesson is there.
            if (!what.text.empty()) h.Element("span", what.text, "mark");
            if (!teacher.text.empty()) h.Element("span", teacher.text, "mark");
        }
        // Returning noted makes Rows add the note class to this cell.
        return noted;
    });
    return p.End(stamp);
}

std::string StampText(const DateTime& at) {
    char buf[64];
    // Gives day.month.year hours:minutes of the given moment, without seconds.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d", at.day, at.month, at.year, at.hour, at.minute);
    return std::string("Опубликовано ") + buf;
}

std::string IndexPage(const College& model, const SiteNames& names, const std::string& stamp) {
    HtmlWriter h;
    // Without a title prefix, the index uses a fixed title.
    const std::string title = model.config.titlePrefix.empty() ? "Расписание занятий" : model.config.titlePrefix;
    PageStart(h, title + " : Расписание");
    h.Element("h1", title).Raw("\n");
    h.Element("p", stamp, "stamp").Raw("\n<h2>Группы</h2>\n");
    // `listed` keeps each group in one place on the index: the first division and course that name
    // it.
    std::vector<bool> listed(model.groups.size() + 1, false);
    auto groupItem = [&](int g) {
        h.Raw("<span class=\"g\">");
        h.Link(names.groups[g] + ".html", model.groups[g].number);
        h.Raw(" <a class=\"cal\" href=\"calendar/").Text(names.groups[g]).Raw(".ics\">календарь</a></span> ");
        listed[g] = true;
    };
    for (const Division& div : model.divisions) {
        h.Element("h3", div.name).Raw("\n");
        for (int c = 1; c <= kCourses; ++c) {
            std::vector<int> groups;
            for (const DivisionCell& cell : div.courses[c]) {
                // Cells whose position comes back as 0 are skipped.
                const int g = GroupPosition(model, cell.group);
                if (g != 0 && !listed[g]) {
                    groups.push_back(g);
                    listed[g] = true;
                }
            }
            if (groups.empty()) continue;
            h.Raw("<p class=\"course\"><b>").Text(std::to_string(c) + " курс:").Raw("</b> ");
            for (int g : groups) groupItem(g);
            h.Raw("</p>\n");
        }
    }
    std::vector<int> others;
    // Groups that no division names are gathered at the end, so every group is reachable from the
    // index.
    for (int g = 1; g <= model.groups.size(); ++g)
        if (!listed[g]) others.push_back(g);
    if (!others.empty()) {
        h.Raw("<h3>Другие группы</h3><p class=\"course\">");
        for (int g : others) groupItem(g);
        h.Raw("</p>\n");
    }
    h.Raw("<h2>Преподаватели</h2>\n");
    for (int d = 1; d <= model.departments.size(); ++d) {
        const Department& dep = model.departments[d];
        // Departments without teachers get no heading.
        if (dep.teachers.size() == 0) continue;
        h.Element("h3", dep.title).Raw("<ul class=\"list\">");
        for (int t = 1; t <= dep.teachers.size(); ++t) {
            const Teacher& teacher = dep.teachers[t];
            // The link text is the full surname and name, while the link maps elsewhere are keyed
            // by surname alone.
            h.Raw("<li>").Link(names.teachers[d][t] + ".html", teacher.surname + " " + teacher.nameAndPatronymic);
            h.Raw(" <a class=\"cal\" href=\"calendar/").Text(names.teachers[d][t]).Raw(".ics\">календарь</a></li>");
        }
        h.Raw("</ul>\n");
    }
    h.Raw("<h2>Аудитории</h2>\n<ul class=\"list\">");
    for (int r = 1; r <= model.rooms.size(); ++r) {
        const Room& room = model.rooms[r];
        // Rooms get no calendar link, because BuildSite writes no room calendars.
        h.Raw("<li>").Link(names.rooms[r] + ".html", "Аудитория " + room.number);
        if (Set(room.name)) h.Raw(" ").Text(room.name);
        h.Raw("</li>");
    }
    h.Raw("</ul>\n</body></html>\n");
    return h.Take();
}

}  // namespace

SiteContents BuildSite(const College& model, const DateTime& publishedAt, const CalendarDate& from,
                       const CalendarDate& to) {
    SiteContents site;
    const SiteNames names = MakeSiteNames(model);
    const std::string stamp = StampText(publishedAt);
    // Paths are relative to the site folder, and calendars go under calendar/.
    site.files.push_back({"style.css", kStyle});
    site.files.push_back({"week.js", kScript});
    site.files.push_back({"index.html", IndexPage(model, names, stamp)});
    // The publication moment goes to the writer for each event's stamp, and the dates bound every
    // recurrence.
    CalendarWriter calendars(model, publishedAt, from, to);
    // Groups past the end of the timetables get neither a page nor a calendar.
    for (int g = 1; g <= model.groups.size() && g <= model.timetables.size(); ++g) {
        site.files.push_back({names.groups[g] + ".html", GroupPage(model, names, g, stamp)});
        site.files.push_back({"calendar/" + names.groups[g] + ".ics",
                              calendars.Calendar("Группа " + model.groups[g].number, names.groups[g], GroupLessons(model, g))});
    }
    for (int d = 1; d <= model.departments.size(); ++d)
        for (int t = 1; t <= model.departments[d].teachers.size(); ++t) {
            const Teacher& teacher = model.departments[d].teachers[t];
            site.files.push_back({names.teachers[d][t] + ".html", TeacherPage(model, names, d, t, stamp)});
            site.files.push_back({"calendar/" + names.teachers[d][t] + ".ics",
                                  calendars.Calendar(teacher.surname + " " + teacher.nameAndPatronymic, names.teachers[d][t],
                                                     TeacherLessons(model, d, t))});
        }
    for (int r = 1; r <= model.rooms.size(); ++r)
        site.files.push_back({names.rooms[r] + ".html", RoomPage(model, names, r, stamp)});
    // Pages and calendars are counted by file extension, so the index counts as a page and the
    // style sheet and script as neither.
    for (const SiteFile& f : site.files) {
        if (f.path.ends_with(".html")) ++site.pages;
        if (f.path.ends_with(".ics")) ++site.calendars;
    }
    // One writer made every calendar, so its count is the number of events in the whole site.
    site.events = calendars.events();
    return site;
}
