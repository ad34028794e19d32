/*
 * Calendar helpers sharing one weekday numbering, Monday 1 to Sunday 7: a weekday from a date, a
 * checked parse of date-time text, and the local system time in the same DateTime form.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

int WeekdayOf(int year, int month, int day) {
    // Sakamoto's method: 0 = Sunday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the year before, and the formula's 0 for Sunday
    // becomes 7.
    if (month < 3) year -= 1;
    int w = (year + year / 4 - year / 100 + year / 400 + t[month - 1] + day) % 7;
    return w == 0 ? 7 : w;
}

bool ParseDateTime(const std::string& text, DateTime& out) {
    DateTime d;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%n", &d.year, &d.month, &d.day, &d.hour, &d.minute, &consumed) != 5)
        return false;
    // Anything after the minutes must be exactly ":SS" to the end. A 16-character "YYYY-MM-DD
    // HH:MM" leaves seconds as DateTime holds them, while a 19-character text needs more == 3.
    if (consumed < static_cast<int>(text.size())) {
        int more = 0;
        if (std::sscanf(text.c_str() + consumed, ":%2d%n", &d.second, &more) != 1 ||
            consumed + more != static_cast<int>(text.size()))
            return false;
    }
    // Only a day the calendar has: no 31 April, 29 February only in leap years.
    static const int kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.month < 1 || d.month > 12 || d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 || d.second < 0 ||
        d.second > 59)
        return false;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.day < 1 || d.day > kDaysIn[d.month - 1] + (d.month == 2 && leap ? 1 : 0)) return false;
    d.weekday = WeekdayOf(d.year, d.month, d.day);
    out = d;
    return true;
}

DateTime SystemClock::Now() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.weekday = tm.tm_wday == 0 ? 7 : tm.tm_wday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    return d;
}
