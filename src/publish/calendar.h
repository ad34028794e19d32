// The calendars of the published site: one iCalendar file per group and teacher,
// every lesson of the week a weekly recurring event over the published dates,
// written through libical.
#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "publish/site.h"

struct College;

class CalendarWriter {
public:
    CalendarWriter(const College& model, const DateTime& publishedAt, const CalendarDate& from, const CalendarDate& to);
    // The calendar named `title` with the lessons that the bell schedule gives times
    // and that fall between the dates; `id` (the page's name) makes the events'
    // identifiers, which stay the same in every publication.
    std::string Calendar(const std::string& title, const std::string& id, const std::vector<PublishedLesson>& lessons);
    int events() const { return events_; }

private:
    const College& model_;
    CalendarDate from_, to_;
    int stampYear_, stampMonth_, stampDay_, stampHour_, stampMinute_, stampSecond_;  // UTC
    std::string domain_;
    int events_ = 0;
};
