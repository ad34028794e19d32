/*
 * Keeps each group's week of lessons and its daily lesson limits in files named by the group
 * number. It also derives room occupancy, the groups' specialisation days and room occupant texts
 * from the loaded data. Each file kind has one text builder, used both for saving and for the byte
 * strings, and is read back by position. LoadAllTimetables sizes the per-group tables to the group
 * list and reads every group's two files, creating a default file when one is missing. The derived
 * tables are rebuilt from scratch by their compute functions, which read the timetables and
 * specialisations already in the model.
 */
#include "timetable/timetable.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "timetable/timetable_data.h"
#include "base/text_index.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "store/groups.h"

// Day 3, lesson 7 gives "307", and day 6, lesson 14 gives "614". The zero pad keeps the key at
// three characters for the days and lessons in use.
std::string LessonKey(int day, int lesson) {
    return std::to_string(day) + (lesson < 10 ? "0" : "") + std::to_string(lesson);
}

// The number is checked before it is joined to the folder, so a number that FileNameProblem
// objects to never becomes a path. The error names the folder.
std::string GroupFilePath(const std::string& folder, const std::string& number, const std::string& extension) {
    std::string problem = FileNameProblem(number);
    if (!problem.empty())
        throw FileError("Номер группы «" + number + "» не годится для имени файла: " + problem, folder);
    return folder + number + extension;
}

// ---------------------------------------------------------------- timetable files

namespace {

// Writes the group name and a separator. Then, for each of the kDays × kLessons slots, it writes
// the slot key, three lines each for the whole group, subgroup 1 and subgroup 2, and a separator.
TextWriter TimetableFileText(const std::string& groupName, const GroupTimetable& t) {
    TextWriter w;
    w.Line(groupName).Separator();
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= kLessons; ++l) {
            w.Line(LessonKey(d, l));
            const LessonCell& c = t.at(d, l);
            for (const LessonEntry* e : {&c.group, &c.sub1, &c.sub2})
                w.Line(e->discipline).Line(e->teacher).Line(e->room);
            w.Separator();
        }
    return w;
}

// A value line of a positional file; a line missing at the end of a truncated file
// reads as "-", so that it is an empty entry rather than a lesson without a name.
void ReadValueLine(TextReader& r, std::string& value) { value = r.AtEnd() ? "-" : r.ReadLine(); }

// Takes the reader by value and skips the two heading lines. Slot keys are skipped unchecked, so
// slots are matched by their position in the file only.
void ReadTimetable(TextReader r, GroupTimetable& t) {
    r.Skip(2);
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= kLessons; ++l) {
            r.Skip();  // key, not checked
            LessonCell& c = t.at(d, l);
            for (LessonEntry* e : {&c.group, &c.sub1, &c.sub2}) {
                // Each entry takes three value lines in the same order TimetableFileText writes
                // them.
                ReadValueLine(r, e->discipline);
                ReadValueLine(r, e->teacher);
                ReadValueLine(r, e->room);
            }
            r.Skip();
        }
}

}  // namespace

std::string TimetableFileBytes(const std::string& groupName, const GroupTimetable& t) {
    return TimetableFileText(groupName, t).bytes();
}

// ---------------------------------------------------------------- limits files

std::string LimitsDayLine(int first, int last) {
    // Each of the kLessons characters is '0', except a '1' at first and a '2' at last. First 2 and
    // last 9 give "01000000200000". When first equals last, the '2' overwrites the '1'.
    std::string line;
    for (int i = 1; i <= kLessons; ++i) {
        char c = '0';
        if (i == first) c = '1';
        if (i == last) c = '2';
        line += c;
    }
    return line;
}

// Starts from the defaults 1 and 8, and each '1' or '2' found overwrites them. The last of several
// marks wins, and a line with no mark gives 1..8. Reading stops at the shorter of the line and
// kLessons. A day written with first equal to last reads back with first 1.
void ReadLimitsDayLine(const std::string& line, int& first, int& last) {
    first = 1;
    last = 8;
    for (int i = 1; i <= kLessons && i <= static_cast<int>(line.size()); ++i) {
        if (line[i - 1] == '1') first = i;
        if (line[i - 1] == '2') last = i;
    }
}

namespace {

TextWriter LimitsFileText(const std::string& groupName, const LessonLimits& limits) {
    TextWriter w;
    w.Line(groupName).Separator();
    for (int d = 1; d <= kDays; ++d) w.Line(LimitsDayLine(limits.first[d], limits.last[d]));
    return w;
}

}  // namespace

std::string LimitsFileBytes(const std::string& groupName, const LessonLimits& limits) {
    return LimitsFileText(groupName, limits).bytes();
}

// ---------------------------------------------------------------- load and save

void LoadAllTimetables(TimetableData& model) {
    const AppConfig& c = model.config;
    const int n = model.groups.size();
    // Every entry of groups 1..n is read from its file below; resize clears the rest.
    model.timetables.resize(n);
    model.lessonLimits.resize(n);
    // Each group's read is wrapped on its own, so an error can be named by the group's place in
    // the group list. OpenOrCreate is passed a builder for the text of an empty timetable, for a
    // missing file.
    for (int g = 1; g <= n; ++g) try {
        const std::string& name = model.groups[g].number;
        std::string path = GroupFilePath(c.timetableFolder, name, ".ras");
        ReadTimetable(OpenOrCreate(path, [&] { return TimetableFileText(name, GroupTimetable{}); }),
                      model.timetables[g]);
    } catch (FileError& e) {
        throw NamedByGroupList(e, model, g);
    }
    // Limits are read only after every timetable has loaded. Each of the kDays lines goes through
    // ReadLimitsDayLine, which accepts short lines.
    for (int g = 1; g <= n; ++g) try {
        const std::string& name = model.groups[g].number;
        std::string path = GroupFilePath(c.autoFolder, name, ".ogr");
        TextReader r = OpenOrCreate(path, [&] { return LimitsFileText(name, LessonLimits{}); });
        r.Skip(2);
        LessonLimits& lim = model.lessonLimits[g];
        for (int d = 1; d <= kDays; ++d) ReadLimitsDayLine(r.ReadLine(), lim.first[d], lim.last[d]);
    } catch (FileError& e) {
        throw NamedByGroupList(e, model, g);
    }
}

void SaveGroupTimetable(const TimetableData& model, int group) {
    // The group position indexes both groups and timetables, since the two tables share positions.
    const std::string& name = model.groups[group].number;
    TimetableFileText(name, model.timetables[group]).Save(GroupFilePath(model.config.timetableFolder, name, ".ras"));
}

void SaveLessonLimits(const TimetableData& model, int group) {
    const std::string& name = model.groups[group].number;
    LimitsFileText(name, model.lessonLimits[group]).Save(GroupFilePath(model.config.autoFolder, name, ".ogr"));
}

// ---------------------------------------------------------------- derived tables

void ComputeRoomOccupancy(TimetableData& model) {
    model.roomOccupancy.clear();
    // Room name -> position of its last match in the room list.
    std::unordered_map<std::string, int> position;
    // A room number listed twice maps to its last position, so only that row is marked. Rooms
    // missing from the list, and "-", mark nothing.
    for (int r = 1; r <= model.rooms.size(); ++r) position[model.rooms[r].number] = r;
    auto mark = [&](const std::string& room, int day, int lesson) {
        if (room == "-") return;
        auto it = position.find(room);
        if (it != position.end()) model.roomOccupancy.cells[it->second][day][lesson] = 1;
    };
    for (int g = 1; g <= model.timetables.size(); ++g) {
        const GroupTimetable& t = model.timetables[g];
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l) {
                const LessonCell& c = t.at(d, l);
                mark(c.group.room, d, l);
                mark(c.sub1.room, d, l);
                mark(c.sub2.room, d, l);
            }
    }
    for (const Specialisation& s : model.specialisations) {
        // Day and lesson are range-checked here because the occupancy array is indexed by them
        // directly. Unplaced cells have lesson 0 and are skipped.
        if (s.day < 1 || s.day > kDays) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) {
                const SpecialisationCell& cell = s.cell(v, h);
                if (cell.lesson >= 1 && cell.lesson <= kLessons) mark(cell.room, s.day, cell.lesson);
            }
    }
}

// A group named in several specialisations gets the day of the last one in list order. Groups
// named in none keep 0, and every group whose number matches a name is set.
void ComputeSpecialisationDays(TimetableData& model) {
    model.specialisationDay.fill(0);
    for (const Specialisation& s : model.specialisations)
        for (const std::string& name : s.groups)
            for (int g = 1; g <= model.groups.size(); ++g)
                if (model.groups[g].number == name) model.specialisationDay[g] = s.day;
}

// Within one group, the break keeps the first part found in the room, but a later group overwrites
// an earlier one. Specialisations are asked only when no group uses the room. The result reads
// e.g. "<group> группа : <teacher> : <discipline>".
std::string RoomOccupantText(const TimetableData& model, const std::string& room, int day, int lesson) {
    std::string text;
    if (room == "-") return text;
    for (int g = 1; g <= model.timetables.size(); ++g) {
        const LessonCell& c = model.timetables[g].at(day, lesson);
        for (const LessonEntry* e : {&c.group, &c.sub1, &c.sub2})
            if (e->room == room) {
                text = model.groups[g].number + " группа : " + e->teacher + " : " + e->discipline;
                break;
            }
    }
    if (text.empty()) text = SpecialisationOccupantText(model, room, day, lesson);
    return text;
}

// Counts entries whose discipline is not "-", so one slot adds up to 3 when the whole group and
// both subgroups are filled.
int PlacedLessonCount(const TimetableData& model) {
    int count = 0;
    for (const GroupTimetable& t : model.timetables)
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l)
                for (int p = 1; p <= 3; ++p) count += t.at(d, l).part(p).empty() ? 0 : 1;
    return count;
}
