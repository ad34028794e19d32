/*
 * Reads the two bell files into a schedule and works out, for a date and time, the running lesson
 * or break and the minutes left in it. ComputeNowState needs LoadBellSchedules to have run first,
 * since a default set has a count of 0 and then nothing runs.
 */
#include "timetable/bells.h"

#include <algorithm>

#include "timetable/timetable_data.h"
#include "base/file_error.h"
#include "base/text_reader.h"

void ReadBellSet(const std::string& path, BellSet& set) {
    set = BellSet{};
    TextReader r = TextReader::Open(path);
    // A file cut short would give lessons of no time: start-up stops on it instead.
    if (r.AtEnd()) throw FileError("Файл пуст", path);
    long n = r.ReadInt();
    r.Skip();
    // Records beyond the fourteenth are not read.
    int count = n <= 0 ? 0 : n > kMaxBellLessons ? kMaxBellLessons : static_cast<int>(n);
    for (int k = 1; k <= count; ++k) {
        BellLesson& b = set.lessons[k];
        const std::string missing = "Файл обрывается: нет урока " + std::to_string(k) + " из " + std::to_string(n);
        if (r.AtEnd()) throw FileError(missing, path);
        r.Skip();
        std::string startHour = r.ReadLine(), startMinute = r.ReadLine();
        long sh = r.ReadInt(), sm = r.ReadInt();
        std::string endHour = r.ReadLine(), endMinute = r.ReadLine();
        long eh = r.ReadInt(), em = r.ReadInt();
        if (r.AtEnd()) throw FileError(missing, path);
        b.breakAfter = static_cast<int>(r.ReadInt());
        r.Skip();
        b.startText = startHour + "." + startMinute;
        b.endText = endHour + "." + endMinute;
        // Hour and minute become minutes since midnight: 8 and 30 give 510.
        b.start = static_cast<int>(sh * 60 + sm);
        b.end = static_cast<int>(eh * 60 + em);
    }
    // The count is set only after the last record, so a failed read leaves the set with 0 lessons.
    set.count = count;
}

void LoadBellSchedules(TimetableData& model) {
    BellSchedule bells;
    ReadBellSet(model.config.bellsFolder + "1.uro", bells.sets[1]);
    ReadBellSet(model.config.bellsFolder + "2.uro", bells.sets[2]);
    // The schedule is built aside and assigned last, so a failing file keeps the previous bells.
    model.bells = bells;
}

int BellSetOfDay(int day) { return day == 6 ? 2 : 1; }
int BellLessonsOfDay(int day) { return day == 6 ? kSaturdayBellLessons : kMaxBellLessons; }

NowState ComputeNowState(const BellSchedule& bells, const DateTime& at) {
    NowState s;
    s.today = at.weekday == 7 ? 1 : at.weekday;
    s.now = at.MinuteOfDay();
    const BellSet& set = bells.sets[BellSetOfDay(s.today)];
    // Lessons the file does not list have no times; they never run (otherwise an
    // unlisted lesson of 0.00 - 0.00 would be "running" at midnight).
    int lessons = std::min(BellLessonsOfDay(s.today), set.count);
    for (int k = 1; k <= lessons; ++k) {
        const BellLesson& b = set.lessons[k];
        // When two lessons overlap, the later one wins.
        if (b.start <= s.now && s.now <= b.end) s.lesson = k;
        if (k == s.lesson) s.lessonMinutesLeft = b.end - s.now;
        // Example: lessons 540-585 and 595-640 at now 590 give no lesson, breakAfter 1 and 5
        // minutes left; ends are inclusive, so at 585 lesson 1 still runs with 0 minutes left.
        if (k < lessons && s.now > b.end && set.lessons[k + 1].start > s.now) s.breakAfter = k;
        if (k == s.breakAfter) s.breakMinutesLeft = set.lessons[k + 1].start - s.now;
    }
    return s;
}

NowState ComputeNowState(const TimetableData& model, const Clock& clock) { return ComputeNowState(model.bells, clock.Now()); }
