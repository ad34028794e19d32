// The demo college through the real start-up: everything loads, and the composed
// timetable keeps to the teachers' codes and the rooms.
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

#include "common/fixtures.h"
#include "demo/demo.h"
#include "shell/startup.h"
#include "shell/summary.h"
#include "base/files.h"
#include "timetable/timetable.h"

namespace {

// Writes the demo college into the folder, in its full form when asked, then runs the real
// start-up on a fresh model with a fixed clock, so every caller sees the same composed timetable;
// only the model is returned, and the session and clock end when start-up returns.
std::unique_ptr<College> StartDemo(const TempFolder& dir, bool full = false) {
    WriteDemoCollege(dir.path(), DemoOptions{full});
    auto model = std::make_unique<College>();
    Session session;
    FixedClock clock(DateTime{2026, 12, 9, 3, 10, 0});
    RunStartup(*model, session, dir.path(), clock);
    return model;
}

TEST(DemoTimetable, LoadsAndKeepsTeacherAndRoomOccupancy) {
    TempFolder dir;
    auto model = StartDemo(dir);
    College& m = *model;
    ASSERT_TRUE(m.loaded);
    ASSERT_GT(m.groups.size(), 0);
    EXPECT_GE(m.specialisations.size(), 3);
    EXPECT_LE(m.specialisations.size(), 5);
    EXPECT_GT(PlacedLessonCount(m), 0);
    // Bell set 1 has 14 lessons, as many as the lessons per day the loops below walk, and set 2
    // has 12; the second lesson of set 1 spans 45 between its start and end.
    EXPECT_EQ(m.bells.sets[1].count, 14);
    EXPECT_EQ(m.bells.sets[1].lessons[1].end - m.bells.sets[1].lessons[1].start, 45);
    EXPECT_EQ(m.bells.sets[2].count, 12);
    EXPECT_GT(m.pseudonyms.size(), 0);
    EXPECT_GT(m.writtenWorkRules.size(), 0);

    // Every teacher entry of a slot has code "3" there, and every "3" has exactly one entry.
    std::map<std::string, std::pair<int, int>> teacher;
    // Maps each surname to its department and position so the teacher of a lesson entry can be
    // found; a surname listed in two departments keeps the position seen last.
    for (int d = 1; d <= m.departments.size(); ++d)
        for (int t = 1; t <= m.departments[d].teachers.size(); ++t) teacher[m.departments[d].teachers[t].surname] = {d, t};
    // lessonsOf counts the entries of each teacher at a day and lesson over all groups and parts;
    // roomUse counts the uses of each room at a day and lesson, and the specialisation cells add
    // to it further down.
    std::map<std::tuple<std::string, int, int>, int> lessonsOf, roomUse;
    int openHours = 0, unknown = 0, split = 0, practice = 0;
    for (int g = 1; g <= m.groups.size(); ++g) {
        // Six days, 14 lessons and three parts per slot, all indexed from 1.
        for (int day = 1; day <= 6; ++day)
            for (int l = 1; l <= 14; ++l)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = m.timetables[g].at(day, l).part(p);
                    if (e.empty()) continue;
                    ++lessonsOf[{e.teacher, day, l}];
                    // A room of "-" means no room, so it is never counted as a clash.
                    if (e.room != "-") ++roomUse[{e.room, day, l}];
                    // No group lesson may fall on that group's specialisation day.
                    EXPECT_NE(day, m.specialisationDay[g]);
                }
        // Sums over the extract lines: hours of the group not yet placed, lines taught by the
        // unknown teacher, lines whose two subgroup teachers differ, and practice lines.
        for (const ExtractLine& line : m.extracts[g].lines) {
            openHours += line.hoursGroup - line.placed[1];
            unknown += line.teacherGroup == "Неизвестный";
            split += line.hoursSub1 > 0 && line.teacherSub1 != line.teacherSub2;
            practice += line.discipline == "Педагогическая практика";
        }
    }
    // The demo leaves hours open on purpose: more than a quarter of the placed lessons, so with
    // 401 placed lessons the sum must exceed 100, since the division rounds down.
    EXPECT_GT(openHours, PlacedLessonCount(m) / 4);
    EXPECT_GT(unknown, 0);
    EXPECT_GT(split, 0);
    // There are as many practice lines as groups.
    EXPECT_EQ(practice, m.groups.size());
    // Each teacher seen in a slot must be listed, have one entry per day and lesson, and carry
    // code '3' there; occupancy strings start at index 0, hence l - 1.
    for (const auto& [key, count] : lessonsOf) {
        const auto& [surname, day, l] = key;
        ASSERT_TRUE(teacher.count(surname)) << surname;
        EXPECT_EQ(count, 1) << surname << " " << day << " " << l;
        auto [d, t] = teacher[surname];
        EXPECT_EQ(m.departments[d].teachers[t].occupancy[day][l - 1], '3') << surname;
    }
    // Placed specialisation cells must not meet a group lesson of the same teacher at that day and
    // lesson, and they carry code '5'; the demo has both placed and open cells.
    int placedCells = 0, openCells = 0;
    for (const Specialisation& s : m.specialisations)
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) {
                const SpecialisationCell& c = s.cell(v, h);
                if (!c.placed()) {
                    ++openCells;
                    continue;
                }
                ++placedCells;
                EXPECT_EQ(lessonsOf.count({c.teacher, s.day, c.lesson}), 0u);
                auto [d, t] = teacher[c.teacher];
                EXPECT_EQ(m.departments[d].teachers[t].occupancy[s.day][c.lesson - 1], '5');
                // A room shared by a specialisation cell and a group lesson at the same time is
                // caught by the same count below.
                if (c.room != "-") ++roomUse[{c.room, s.day, c.lesson}];
            }
    EXPECT_GT(placedCells, 0);
    EXPECT_GT(openCells, 0);
    // Each room has one use per day and lesson, over group lessons and specialisation cells
    // together.
    for (const auto& [key, count] : roomUse) EXPECT_EQ(count, 1) << std::get<0>(key);
    // The reverse check: the '3' codes of all teachers add up to the placed lessons, so no '3'
    // stands without an entry.
    int threes = 0;
    for (const Department& d : m.departments)
        for (const Teacher& t : d.teachers)
            for (int day = 1; day <= 6; ++day)
                for (char c : t.occupancy[day]) threes += c == '3';
    EXPECT_EQ(threes, PlacedLessonCount(m));
}

TEST(DemoTimetable, StartUpCreatesMissingTimetableAndLimitFiles) {
    TempFolder dir;
    auto model = StartDemo(dir);
    const AppConfig& c = model->config;
    const std::string group = model->groups[1].number;
    const std::string placed = ReadFileBytes(c.timetableFolder + group + ".ras");
    // Removes the ".ras" and ".ogr" of every group but the first, so the second start-up has to
    // create them.
    for (int g = 2; g <= model->groups.size(); ++g) {
        std::filesystem::remove(c.timetableFolder + model->groups[g].number + ".ras");
        std::filesystem::remove(c.autoFolder + model->groups[g].number + ".ogr");
    }
    auto again = std::make_unique<College>();
    Session session;
    // A second start-up over the same folder, on a fresh model and with a default clock.
    RunStartup(*again, session, dir.path(), FixedClock(DateTime{}));
    const std::string other = again->groups[2].number;
    GroupTimetable empty;
    // A created timetable holds exactly the bytes of an empty timetable for that group number, and
    // it is 926 lines long.
    EXPECT_EQ(ReadFileBytes(c.timetableFolder + other + ".ras"), TimetableFileBytes(other, empty));
    EXPECT_EQ(ReadLines(c.timetableFolder + other + ".ras").size(), 926u);
    // The created limits file holds the group number, a separator and six equal day lines.
    EXPECT_EQ(ReadLines(c.autoFolder + other + ".ogr"),
              (std::vector<std::string>{other, "-------", "10000002000000", "10000002000000", "10000002000000",
                                        "10000002000000", "10000002000000", "10000002000000"}));
    EXPECT_EQ(ReadFileBytes(c.timetableFolder + group + ".ras"), placed);  // an existing file is left alone
}

// A start that fails late (on a damaged extract) has created none of the missing
// files; the start after the mend creates them all.
TEST(DemoTimetable, AFailedStartCreatesNoFile) {
    TempFolder dir;
    auto model = StartDemo(dir);
    const College& m = *model;
    const AppConfig& c = m.config;
    const std::string group = m.groups[2].number;
    // The files to recreate: the second group's timetable and limits, the first teacher's
    // occupancy, the first department's absences and the first room's notes.
    const std::vector<std::string> missing = {
        c.timetableFolder + group + ".ras", c.autoFolder + group + ".ogr",
        c.occupancyFolder + m.departments[1].teachers[1].fileKey + ".zan",
        c.absenceFolder + m.departments[1].fileKey + ".ots", c.roomNotesFolder + m.rooms[1].number + ".auk"};
    // Each removal must succeed, so each of these files existed after the first start.
    for (const std::string& path : missing) ASSERT_TRUE(std::filesystem::remove(path)) << path;
    const std::string extract = c.extractsFolder + m.groups[1].number + ".vyp";
    const std::string good = ReadFileBytes(extract);
    // Overwrites the first group's extract with damaged lines, keeping the good bytes to mend it
    // later.
    WriteLines(extract, {m.groups[1].number, "1", "-------", "Сольфеджио", "много"});

    auto again = std::make_unique<College>();
    Session session;
    EXPECT_THROW(RunStartup(*again, session, dir.path(), FixedClock(DateTime{})), FileError);
    // The throw left neither a missing file nor a temporary in any of the five folders.
    for (const std::string& path : missing) EXPECT_FALSE(FileExists(path)) << path;
    for (const std::string* folder : {&c.timetableFolder, &c.autoFolder, &c.occupancyFolder, &c.absenceFolder,
                                      &c.roomNotesFolder})
        EXPECT_EQ(TemporariesIn(*folder), std::vector<std::string>{}) << *folder;

    // Restores the extract; the mended start reuses the same session.
    WriteFileAtomically(extract, good);
    auto mended = std::make_unique<College>();
    RunStartup(*mended, session, dir.path(), FixedClock(DateTime{}));
    for (const std::string& path : missing) EXPECT_TRUE(FileExists(path)) << path;
}

TEST(DemoTimetable, FullCollegeFillsEveryTable) {
    TempFolder dir;
    auto model = StartDemo(dir, true);
    const College& m = *model;
    // The full demo fills each table up to its maximum.
    EXPECT_EQ(m.specialisations.size(), kMaxSpecialisations);
    EXPECT_EQ(m.pseudonyms.size(), kMaxPseudonyms);
    EXPECT_EQ(m.writtenWorkRules.size(), kMaxWrittenWorkRules);
    for (const GroupExtract& x : m.extracts) EXPECT_EQ(x.lines.size(), kMaxExtractLines);
    const Specialisation& s = m.specialisations[1];
    EXPECT_EQ(s.hours, kMaxSpecialisationHours);
    EXPECT_EQ(s.variants, kMaxSpecialisationVariants);

    Session session;
    // The summary of the full college reports 12 specialisations and 30 extract lines for each
    // group.
    std::vector<std::string> summary = SummaryLines(m, session, FixedClock(DateTime{}));
    EXPECT_NE(std::find(summary.begin(), summary.end(), "specialisations: 12"), summary.end());
    EXPECT_NE(std::find(summary.begin(), summary.end(),
                        "extract lines: " + std::to_string(30 * m.groups.size())),
              summary.end());
}

}  // namespace
