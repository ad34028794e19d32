/*
 * Turns lists of published lessons into iCalendar text through libical. The constructor fixes two
 * things once per publication: the UTC stamp that every event carries, and an identifier domain
 * hashed from the college's title prefix. Each Calendar call then builds one VCALENDAR. In it,
 * each lesson becomes its first occurrence on or after `from`, repeated weekly through the last
 * second of `to`. events_ adds up across calls, so one writer can count every calendar of a site.
 */
#include "publish/calendar.h"

#include <libical/ical.h>

#include <ctime>
#include <memory>
#include <set>
#include <stdexcept>

#include "college/college.h"

namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// A local ("floating") date and time: readers show it at that time of their own day.
icaltimetype Local(const CalendarDate& d, int minutes, int seconds = 0) {
    // `minutes` counts from midnight, so 555 gives hour 9 and minute 15. With no zone set, libical
    // writes the time floating, with neither Z nor TZID.
    icaltimetype t = icaltime_null_time();
    t.year = d.year;
    t.month = d.month;
    t.day = d.day;
    t.hour = minutes / 60;
    t.minute = minutes % 60;
    t.second = seconds;
    t.is_date = 0;
    t.zone = nullptr;
    return t;
}

void AddX(icalcomponent* c, const char* name, const std::string& value) {
    icalproperty* p = icalproperty_new_x(value.c_str());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(c, p);
}

}  // namespace

CalendarWriter::CalendarWriter(const College& model, const DateTime& publishedAt, const CalendarDate& from,
                               const CalendarDate& to)
    : model_(model), from_(from), to_(to) {
    // The publishing moment is local time; the stamp of an event is in UTC.
    std::tm local{};
    local.tm_year = publishedAt.year - 1900;
    local.tm_mon = publishedAt.month - 1;
    local.tm_mday = publishedAt.day;
    local.tm_hour = publishedAt.hour;
    local.tm_min = publishedAt.minute;
    local.tm_sec = publishedAt.second;
    local.tm_isdst = -1;
    // mktime reads the fields as local time and, with tm_isdst at -1, decides daylight saving
    // itself. gmtime_r then gives the same moment in UTC.
    const std::time_t at = std::mktime(&local);
    std::tm utc{};
    gmtime_r(&at, &utc);
    stampYear_ = utc.tm_year + 1900;
    stampMonth_ = utc.tm_mon + 1;
    stampDay_ = utc.tm_mday;
    stampHour_ = utc.tm_hour;
    stampMinute_ = utc.tm_min;
    stampSecond_ = utc.tm_sec;
    // Identifiers of one college stay apart from another's.
    std::uint32_t h = 2166136261u;
    // This is the same FNV-1a loop as NumberOf in site.cpp, run over the title prefix and printed
    // as eight hex digits.
    for (unsigned char c : model.config.titlePrefix) h = (h ^ c) * 16777619u;
    char buf[32];
    std::snprintf(buf, sizeof buf, "urokoset-%08x", h);
    domain_ = buf;
}

std::string CalendarWriter::Calendar(const std::string& title, const std::string& id,
                                     const std::vector<PublishedLesson>& lessons) {
    // The owner frees the calendar and every event added to it below, also when the throw further
    // down leaves early.
    Component cal(icalcomponent_new(ICAL_VCALENDAR_COMPONENT), icalcomponent_free);
    icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal.get(), icalproperty_new_prodid("-//Urokoset//Timetable//RU"));
    icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
    AddX(cal.get(), "X-WR-CALNAME", title);
    // Subscribers look for a new publication twice a day.
    AddX(cal.get(), "X-PUBLISHED-TTL", "PT12H");

    icaltimetype stamp = icaltime_null_time();
    stamp.year = stampYear_;
    stamp.month = stampMonth_;
    stamp.day = stampDay_;
    stamp.hour = stampHour_;
    stamp.minute = stampMinute_;
    stamp.second = stampSecond_;
    stamp.zone = icaltimezone_get_utc_timezone();

    std::set<std::string> uids;
    for (const PublishedLesson& l : lessons) {
        int start, end;
        // Lessons that have no bell times for their day are left out of the calendar.
        if (!LessonTimes(model_, l.day, l.lesson, start, end)) continue;
        // This is the number of days from `from` to the first date with the lesson's weekday. For
        // example, `from` on a Wednesday (3) and a Monday lesson (1) give (1 - 3 + 7) % 7 = 5.
        const int shift = (l.day - WeekdayOfDate(from_) + 7) % 7;
        const CalendarDate first = AddDays(from_, shift);
        // A first date after `to` means the range holds no such weekday, so no event is made.
        if (DaysBetween(first, to_) < 0) continue;

        std::string uid = id + "-d" + std::to_string(l.day) + "-l" + std::to_string(l.lesson) + "-s" +
                          std::to_string(l.slot);
        // A UID repeats within one calendar when one slot has several entries, such as several
        // specialisations at one lesson. Suffixes are then appended until the UID is unused, so
        // the order of `lessons` decides which entry keeps which UID.
        for (int n = 2; uids.count(uid); ++n) uid += "-" + std::to_string(n);
        uids.insert(uid);

        icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(ev, icalproperty_new_uid((uid + "@" + domain_).c_str()));
        icalcomponent_add_property(ev, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(ev, icalproperty_new_dtstart(Local(first, start)));
        icalcomponent_add_property(ev, icalproperty_new_dtend(Local(first, end)));
        struct icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        rule.freq = ICAL_WEEKLY_RECURRENCE;
        // The repeats end with the last second of `to`, in the same floating time as the start.
        rule.until = Local(to_, 23 * 60 + 59, 59);
        icalcomponent_add_property(ev, icalproperty_new_rrule(rule));
        icalcomponent_add_property(ev, icalproperty_new_summary(l.summary.c_str()));
        if (!l.location.empty()) icalcomponent_add_property(ev, icalproperty_new_location(l.location.c_str()));
        if (!l.description.empty())
            icalcomponent_add_property(ev, icalproperty_new_description(l.description.c_str()));
        icalcomponent_add_component(cal.get(), ev);
        ++events_;
    }
    // The text is a buffer that must go back to libical's allocator, so it is copied into a
    // std::string before being freed.
    char* text = icalcomponent_as_ical_string_r(cal.get());
    if (text == nullptr) throw std::runtime_error("Календарь \"" + title + "\" не удалось составить");
    std::string out(text);
    icalmemory_free_buffer(text);
    return out;
}
