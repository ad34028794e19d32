// The published timetable: what its pages and calendars hold, computed from the
// college through the week views' cells. Nothing personal beyond names: no
// telephones, no workload, no absences.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"

struct College;

// A calendar date; `weekday` 1 = Monday ... 7 = Sunday.
struct CalendarDate {
    int year = 2000, month = 1, day = 1;
    bool operator==(const CalendarDate&) const = default;
};
// "YYYY-MM-DD" of a real date; false otherwise.
bool ParseCalendarDate(const std::string& text, CalendarDate& out);
std::string DateText(const CalendarDate& date);  // "YYYY-MM-DD"
CalendarDate AddDays(const CalendarDate& date, int days);
int DaysBetween(const CalendarDate& from, const CalendarDate& to);
int WeekdayOfDate(const CalendarDate& date);

// The file names (without extension) of the pages and calendars: groups and rooms
// by their number when it is a plain Latin word, teachers always by a number made
// from the surname, so a name never reaches the file system and a page keeps its
// address from one publication to the next.
struct SiteNames {
    std::vector<std::string> groups;                  // [1..G]
    std::vector<std::vector<std::string>> teachers;   // [department][teacher], 1-based
    std::vector<std::string> rooms;                   // [1..R]
    // Lookups as the timetable's texts name them (the last entry of a name wins).
    std::unordered_map<std::string, std::string> groupByNumber, teacherBySurname, roomByNumber;
};
SiteNames MakeSiteNames(const College& model);

// One lesson of a group's or teacher's week as a calendar shows it.
struct PublishedLesson {
    int day = 1, lesson = 1;
    int slot = 0;  // 0 whole group, 1 and 2 subgroups, 3 specialisation
    std::string summary, location, description;
};
// Every lesson of the group's week: whole-group and subgroup lessons and the
// lessons of its specialisations with their variants.
std::vector<PublishedLesson> GroupLessons(const College& model, int group);
std::vector<PublishedLesson> TeacherLessons(const College& model, int department, int teacher);

// Start and end of a lesson on a day in minutes from the bell set of the day
// (Saturday's on day 6); false when the schedule has no such lesson.
bool LessonTimes(const College& model, int day, int lesson, int& start, int& end);

// The whole site as files: a path relative to the site's folder and its bytes.
struct SiteFile {
    std::string path;
    std::string bytes;
};
struct SiteContents {
    std::vector<SiteFile> files;
    int pages = 0, calendars = 0, events = 0;
};
SiteContents BuildSite(const College& model, const DateTime& publishedAt, const CalendarDate& from,
                       const CalendarDate& to);
