/*
 * Checks reading bell files and finding where a clock time falls among lessons and breaks.
 * BellLines writes the lines of a bell file and Lessons produces evenly spaced lessons, so the
 * reading test can write files for sets 1 and 2 and compare the parsed texts and minute values.
 * The clock tests fill BellSet structs directly and feed ComputeNowState fixed weekday times,
 * where set 1 serves weekdays and Sunday and set 2 Saturday, of which only 12 lessons count.
 */
#include "timetable/bells.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "timetable/model_fixture.h"

namespace {

// A bell file of lessons given as {start hour, start minute, end hour, end minute, break}.
std::vector<std::string> BellLines(int n, const std::vector<std::array<int, 5>>& lessons) {
    // File layout: the lesson count, a title line, then for each lesson a marker, the start hour
    // and minute twice, the end twice, the break and a separator, 11 lines a lesson.
    std::vector<std::string> lines = {std::to_string(n), "Звонки"};
    for (const auto& b : lessons) {
        // Minutes are padded to two digits, so 8:05 is written as 8 and "05".
        auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        lines.insert(lines.end(), {"урок", std::to_string(b[0]), two(b[1]), std::to_string(b[0]), two(b[1]),
                                   std::to_string(b[2]), two(b[3]), std::to_string(b[2]), two(b[3]),
                                   std::to_string(b[4]), "-------"});
    }
    return lines;
}

// 45-minute lessons from 8.30 with 10-minute breaks.
std::vector<std::array<int, 5>> Lessons(int n, int length = 45) {
    std::vector<std::array<int, 5>> out;
    // Minutes since midnight: 510 is 8.30. Each lesson advances t by length + 10, so with the
    // defaults lesson k starts at 510 + 55(k − 1), lesson 14 at 1225.
    int t = 8 * 60 + 30;
    for (int k = 1; k <= n; ++k) {
        out.push_back({t / 60, t % 60, (t + length) / 60, (t + length) % 60, 10});
        t += length + 10;
    }
    return out;
}

DateTime At(int weekday, int hour, int minute) {
    DateTime d;
    d.weekday = weekday;
    d.hour = hour;
    d.minute = minute;
    // A nonzero second, while every case expects now to be hour × 60 + minute.
    d.second = 42;
    return d;
}

// A count of 16 keeps 14 lessons, and a count of 0 leaves set 2 empty even though two records
// follow it. Texts carry an unpadded hour and a dot, "8.30", next to start 510 and end 555.
TEST(Bells, ReadsTextsMinutesAndIgnoresRecordsBeyondFourteen) {
    SmallCollege c;
    WriteLines(c.m().config.bellsFolder + "1.uro", BellLines(16, Lessons(16)));
    WriteLines(c.m().config.bellsFolder + "2.uro", BellLines(0, Lessons(2)));
    LoadBellSchedules(c.m());
    const BellSet& week = c.m().bells.sets[1];
    EXPECT_EQ(week.count, 14);
    EXPECT_EQ(week.lessons[1].startText, "8.30");
    EXPECT_EQ(week.lessons[1].endText, "9.15");
    EXPECT_EQ(week.lessons[1].start, 510);
    EXPECT_EQ(week.lessons[1].end, 555);
    EXPECT_EQ(week.lessons[1].breakAfter, 10);
    EXPECT_EQ(week.lessons[14].start, 510 + 13 * 55);
    EXPECT_EQ(c.m().bells.sets[2].count, 0);
    EXPECT_EQ(c.m().bells.sets[2].lessons[1].start, 0);

    // A file cut short, empty, with a word for a number, or missing stops with the file named.
    const std::string saturday = c.m().config.bellsFolder + "2.uro";
    // The three broken files are a record cut short, an empty file and a word where a minute
    // belongs; ADD_FAILURE fires if any of them loads without throwing.
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{
             {"1", "", "x", "8"}, {}, {"1", "", "урок", "8", "30", "8", "тридцать", "9", "15", "9", "15", "10", "-"}}) {
        WriteLines(saturday, lines);
        try {
            LoadBellSchedules(c.m());
            ADD_FAILURE() << "read: " << lines.size() << " lines";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), saturday);
        }
    }
    std::filesystem::remove(saturday);
    EXPECT_THROW(LoadBellSchedules(c.m()), FileError);
}

// Weekday set: lesson 1 runs 8.30 to 9.10 with no break, lesson 2 runs 9.10 to 9.50 with a
// 10-minute break, and lessons 3 on start on the hour, last 45 minutes and have 15-minute breaks.
TEST(Bells, NowStateByTheClock) {
    BellSchedule bells;
    auto fill = [](BellSet& set, const std::vector<std::array<int, 5>>& lessons) {
        set.count = static_cast<int>(lessons.size());
        for (int k = 1; k <= set.count; ++k) {
            const auto& b = lessons[k - 1];
            set.lessons[k].start = b[0] * 60 + b[1];
            set.lessons[k].end = b[2] * 60 + b[3];
            set.lessons[k].breakAfter = b[4];
        }
    };
    // Weekdays: 40-minute lesson 1 8.30-9.10, lesson 2 touching it 9.10-9.50, then 45-minute lessons.
    auto week = Lessons(14);
    // Worked cases: at 9.55 the break after lesson 2 ends at 10.00, so 5 minutes are left;
    // Wednesday 10.50 is in lesson 3's break, 10.45 to 11.00, so 10 are left.
    week[0] = {8, 30, 9, 10, 0};
    week[1] = {9, 10, 9, 50, 10};
    for (int k = 2; k < 14; ++k) week[k] = {10 + (k - 2), 0, 10 + (k - 2), 45, 15};
    fill(bells.sets[1], week);
    fill(bells.sets[2], Lessons(14));  // Saturday looks at 12 of them only

    struct Case {
        DateTime at;
        int today, lesson, lessonLeft, breakAfter, breakLeft;
    } cases[] = {
        {At(1, 8, 5), 1, 0, 0, 0, 0},                    // before the first lesson
        {At(1, 8, 30), 1, 1, 40, 0, 0},                  // exact start minute
        {At(1, 9, 10), 1, 2, 40, 0, 0},                  // touching: the later lesson runs
        {At(1, 9, 50), 1, 2, 0, 0, 0},                   // exact end minute
        {At(1, 9, 55), 1, 0, 0, 2, 5},                   // break after lesson 2
        {At(3, 10, 50), 3, 0, 0, 3, 10},
        {At(7, 8, 31), 1, 1, 39, 0, 0},                  // Sunday is Monday
        {At(6, 8, 31), 6, 1, 44, 0, 0},                  // Saturday uses its own set
        {At(6, (510 + 11 * 55) / 60, (510 + 11 * 55) % 60), 6, 12, 45, 0, 0},
        {At(6, (510 + 12 * 55) / 60, (510 + 12 * 55) % 60), 6, 0, 0, 0, 0},  // lesson 13 not looked at
        {At(6, (510 + 11 * 55 + 50) / 60, (510 + 11 * 55 + 50) % 60), 6, 0, 0, 0, 0},  // no break after 12
        {At(5, 23, 0), 5, 0, 0, 0, 0},                   // after the last lesson
    };
    // At an exact start the lesson has its full length left (40 at 8.30); at an exact end it is
    // still current with 0 left. Where two lessons touch at 9.10, the later one is reported.
    for (const Case& k : cases) {
        NowState s = ComputeNowState(bells, k.at);
        SCOPED_TRACE(std::to_string(k.at.weekday) + " " + std::to_string(k.at.hour) + ":" + std::to_string(k.at.minute));
        EXPECT_EQ(s.today, k.today);
        EXPECT_EQ(s.now, k.at.hour * 60 + k.at.minute);
        EXPECT_EQ(s.lesson, k.lesson);
        EXPECT_EQ(s.lessonMinutesLeft, k.lessonLeft);
        EXPECT_EQ(s.breakAfter, k.breakAfter);
        EXPECT_EQ(s.breakMinutesLeft, k.breakLeft);
    }
}

// Lessons past the count keep start and end 0, so at midnight only the count keeps them from
// matching.
TEST(Bells, UnlistedLessonsNeverRunAtMidnight) {
    BellSchedule bells;
    bells.sets[1].count = 1;
    bells.sets[1].lessons[1] = {"8.30", "9.15", 510, 555, 10};
    NowState s = ComputeNowState(bells, At(2, 0, 0));
    EXPECT_EQ(s.lesson, 0);
    EXPECT_EQ(s.breakAfter, 0);
}

}  // namespace
