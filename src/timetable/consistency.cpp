/*
 * Checks teachers' week occupancy codes and rooms against the group timetables and specialisation
 * cells, and can rewrite the codes to match. ExpectedLessons first gathers, per listed teacher and
 * slot, every place that names that teacher. FindDisagreements walks each teacher's codes against
 * that map and then collects rooms slot by slot. CheckSemester turns findings into rows through
 * FindingRow, and RepairOccupancy uses the same map to change codes in memory before writing all
 * changed weeks in one batch.
 */
#include "timetable/consistency.h"

#include <array>
#include <map>

#include "base/files.h"
#include "base/textutil.h"
#include "store/occupancy.h"
#include "timetable/timetable_data.h"

namespace {

// A lesson somewhere: a group's timetable entry or a specialisation cell.
struct Place {
    std::string text;   // "группа 101 (Сольфеджио)", "специализация Фортепиано 2 курс"
    std::string where;  // "101", "Фортепиано 2 курс"
    // Position of the place: a group's for a timetable entry, a specialisation's for a cell, the
    // other left 0.
    int group = 0, specialisation = 0;
    std::string teacher;  // the entry's teacher as written
};

// What stands at one lesson of one teacher.
struct Expected {
    std::vector<Place> places;
    // Both flags can be set when one slot holds a timetable entry and a specialisation cell;
    // lesson then decides the expected code.
    bool lesson = false;          // a timetable entry
    bool specialisation = false;  // a specialisation cell
};

using Key = std::pair<TeacherPosition, int>;  // teacher, day * 100 + lesson
// Orders by department, then teacher, then slot, giving std::map the strict ordering it needs; day
// * 100 + lesson keeps slots apart while lessons stay under 100, e.g. Tuesday lesson 3 is 203.
struct KeyLess {
    bool operator()(const Key& a, const Key& b) const {
        if (a.first.department != b.first.department) return a.first.department < b.first.department;
        if (a.first.teacher != b.first.teacher) return a.first.teacher < b.first.teacher;
        return a.second < b.second;
    }
};
using ExpectedMap = std::map<Key, Expected, KeyLess>;

// A "-" or the unknown-teacher text stands for no teacher: such entries expect no code and give a
// room finding no teacher.
bool NamesNobody(const std::string& teacher) { return teacher == "-" || teacher == kUnknownTeacher; }

std::string SpecialisationWhere(const Specialisation& s) { return s.division + " " + std::to_string(s.course) + " курс"; }

Place GroupPlace(const TimetableData& model, int g, const LessonEntry& e) {
    const std::string& number = model.groups[g].number;
    return {"группа " + number + " (" + e.discipline + ")", number, g, 0, e.teacher};
}

Place SpecialisationPlace(const TimetableData& model, int s, const SpecialisationCell& c) {
    const std::string where = SpecialisationWhere(model.specialisations[s]);
    return {"специализация " + where, where, 0, s, c.teacher};
}

// Every lesson of a listed teacher, from the timetables and the specialisations.
ExpectedMap ExpectedLessons(const TimetableData& model) {
    ExpectedMap expected;
    // Only groups that have both a list entry and a timetable are read.
    const int groups = std::min(model.groups.size(), model.timetables.size());
    for (int g = 1; g <= groups; ++g)
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = model.timetables[g].at(d, l).part(p);
                    if (e.empty() || NamesNobody(e.teacher)) continue;
                    const TeacherPosition t = FindTeacher(model, e.teacher);
                    // A surname not found in any department expects no code and is skipped.
                    if (!t) continue;
                    // Timetable entries are added before specialisation cells, so a slot's first
                    // place is a timetable entry whenever it has one.
                    Expected& x = expected[{t, d * 100 + l}];
                    x.lesson = true;
                    x.places.push_back(GroupPlace(model, g, e));
                }
    for (int s = 1; s <= model.specialisations.size(); ++s) {
        const Specialisation& sp = model.specialisations[s];
        for (int v = 1; v <= sp.variants; ++v)
            for (int h = 1; h <= sp.hours; ++h) {
                const SpecialisationCell& c = sp.cell(v, h);
                // Cells not placed are skipped; a placed cell's slot is the specialisation's day
                // with the cell's lesson.
                if (!c.placed() || NamesNobody(c.teacher)) continue;
                const TeacherPosition t = FindTeacher(model, c.teacher);
                if (!t) continue;
                Expected& x = expected[{t, sp.day * 100 + c.lesson}];
                x.specialisation = true;
                x.places.push_back(SpecialisationPlace(model, s, c));
            }
    }
    return expected;
}

// The places after the first, joined.
std::string Rest(const std::vector<Place>& places) {
    std::string text;
    // A single place gives an empty text; places A, B and C give "B, C".
    for (size_t i = 1; i < places.size(); ++i) text += (text.empty() ? "" : ", ") + places[i].text;
    return text;
}

std::string Slot(int day, int lesson) { return std::string(kDayNames[day]) + ", " + std::to_string(lesson) + " урок"; }

std::string CodeText(Occupancy code) { return "занятость: код " + std::string(1, static_cast<char>(code)); }

// The code a teacher's lesson should carry, or Free for none.
Occupancy CodeFor(const ExpectedMap& expected, TeacherPosition t, int day, int lesson) {
    auto it = expected.find({t, day * 100 + lesson});
    if (it == expected.end()) return Occupancy::Free;
    // A slot with both a timetable entry and a specialisation cell wants Lesson.
    return it->second.lesson ? Occupancy::Lesson : Occupancy::Specialisation;
}

// The finding's group and specialisation positions come from the place; an empty Place leaves both
// 0, so the teacher's week is what gets opened.
Finding At(FindingKind kind, int day, int lesson, const Place& place) {
    Finding f;
    f.kind = kind;
    f.day = day;
    f.lesson = lesson;
    f.where = place.where;
    f.first = place.text;
    f.group = place.group;
    f.specialisation = place.specialisation;
    return f;
}

}  // namespace

std::vector<Finding> FindDisagreements(const TimetableData& model) {
    std::vector<Finding> found;
    const ExpectedMap expected = ExpectedLessons(model);
    for (int d = 1; d <= model.departments.size(); ++d)
        for (int t = 1; t <= model.departments[d].teachers.size(); ++t) {
            const Teacher& teacher = model.departments[d].teachers[t];
            for (int day = 1; day <= kDays; ++day)
                for (int l = 1; l <= kLessons; ++l) {
                    const Occupancy code = OccupancyAt(teacher, day, l);
                    auto it = expected.find({{d, t}, day * 100 + l});
                    if (it == expected.end()) {
                        // With nothing expected, only a Lesson or Specialisation code is reported;
                        // Free and every other code are left alone.
                        if (code != Occupancy::Lesson && code != Occupancy::Specialisation) continue;
                        Finding f = At(FindingKind::CodeWithoutLesson, day, l, Place{});
                        f.first = CodeText(code);
                        f.second = code == Occupancy::Lesson ? "расписание: урока нет" : "специализация: урока нет";
                        f.teacher = teacher.displayName;
                        f.teacherAt = {d, t};
                        found.push_back(f);
                        continue;
                    }
                    const Expected& x = it->second;
                    const Occupancy want = x.lesson ? Occupancy::Lesson : Occupancy::Specialisation;
                    // A specialisation lesson beside a timetable lesson opens the timetable's.
                    const Place& first = x.places.front();
                    if (code != want) {
                        Finding f = At(FindingKind::LessonWithoutCode, day, l, first);
                        f.second = CodeText(code);
                        f.teacher = teacher.displayName;
                        f.teacherAt = {d, t};
                        found.push_back(f);
                    }
                    // Checked regardless of the code, so one slot can give both a
                    // LessonWithoutCode and a TeacherTwice finding.
                    if (x.places.size() > 1) {
                        Finding f = At(FindingKind::TeacherTwice, day, l, first);
                        f.second = Rest(x.places);
                        f.teacher = teacher.displayName;
                        f.teacherAt = {d, t};
                        found.push_back(f);
                    }
                }
        }
    // A room in two places: every entry and specialisation cell with a room.
    for (int day = 1; day <= kDays; ++day)
        for (int l = 1; l <= kLessons; ++l) {
            // Rooms are gathered afresh for each slot, keyed by the room text as written; the
            // map's text order is the order their findings come out.
            std::map<std::string, std::vector<Place>> rooms;
            const int groups = std::min(model.groups.size(), model.timetables.size());
            for (int g = 1; g <= groups; ++g)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = model.timetables[g].at(day, l).part(p);
                    // "-" means no room, so such entries never clash.
                    if (!e.empty() && e.room != "-") rooms[e.room].push_back(GroupPlace(model, g, e));
                }
            for (int s = 1; s <= model.specialisations.size(); ++s) {
                const Specialisation& sp = model.specialisations[s];
                // Only cells of a specialisation held on this day whose lesson is this one are
                // counted.
                if (sp.day != day) continue;
                for (int v = 1; v <= sp.variants; ++v)
                    for (int h = 1; h <= sp.hours; ++h) {
                        const SpecialisationCell& c = sp.cell(v, h);
                        if (c.lesson == l && c.room != "-") rooms[c.room].push_back(SpecialisationPlace(model, s, c));
                    }
            }
            for (const auto& [room, places] : rooms) {
                // A room clashes when two or more places use it in the slot; two groups in one
                // room give one finding, the second group in its second text.
                if (places.size() < 2) continue;
                Finding f = At(FindingKind::RoomTwice, day, l, places.front());
                f.room = room;
                f.second = Rest(places);
                const std::string& surname = places.front().teacher;
                // The teacher comes from the first place only: a listed one gives the display name
                // and position, a no-teacher mark leaves both empty, and an unlisted surname is
                // shown as written with no position.
                const TeacherPosition t = NamesNobody(surname) ? TeacherPosition{} : FindTeacher(model, surname);
                f.teacher = t ? model.departments[t.department].teachers[t.teacher].displayName
                              : NamesNobody(surname) ? std::string() : surname;
                f.teacherAt = t;
                found.push_back(f);
            }
        }
    return found;
}

std::array<std::string, kFindingColumns> FindingRow(const Finding& f) {
    std::string kind;
    switch (f.kind) {
        case FindingKind::TeacherTwice: kind = "преподаватель в двух местах"; break;
        case FindingKind::RoomTwice: kind = "аудитория " + f.room + " в двух местах"; break;
        case FindingKind::CodeWithoutLesson: kind = "код занятости без урока"; break;
        case FindingKind::LessonWithoutCode: kind = "урок без кода занятости"; break;
    }
    // A day outside 1..kDays gives an empty text instead of reading past the day names.
    const std::string day = f.day >= 1 && f.day <= kDays ? kDayNames[f.day] : "";
    return {kind, f.teacher, day, std::to_string(f.lesson), f.where, f.first, f.second};
}

std::vector<std::string> CheckSemester(const TimetableData& model) {
    std::vector<std::string> lines;
    for (const Finding& f : FindDisagreements(model)) {
        const auto row = FindingRow(f);
        std::string line = row[0];
        for (int c = 1; c < kFindingColumns; ++c) line += "\t" + row[c];
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> RepairOccupancy(TimetableData& model) {
    RequireWriter();
    std::vector<std::string> changes;
    // Built once before any code is rewritten; the repair changes only occupancy, so the map stays
    // valid throughout.
    const ExpectedMap expected = ExpectedLessons(model);
    struct Changed {
        TeacherPosition at;
        std::array<std::string, kDays + 1> before;
    };
    std::vector<Changed> changed;
    for (int d = 1; d <= model.departments.size(); ++d)
        for (int t = 1; t <= model.departments[d].teachers.size(); ++t) {
            Teacher& teacher = model.departments[d].teachers[t];
            // The whole week is copied before its first change, so a failed batch can put it back.
            const std::array<std::string, kDays + 1> before = teacher.occupancy;
            bool any = false;
            for (int day = 1; day <= kDays; ++day)
                for (int l = 1; l <= kLessons; ++l) {
                    const Occupancy code = OccupancyAt(teacher, day, l);
                    // Only Free, Lesson and Specialisation are repaired; any other code stays,
                    // even under a lesson.
                    if (code != Occupancy::Free && code != Occupancy::Lesson && code != Occupancy::Specialisation)
                        continue;
                    const Occupancy want = CodeFor(expected, {d, t}, day, l);
                    if (want == code) continue;
                    // E.g. a Lesson code with no entry becomes Free, and a Free slot under a
                    // placed specialisation cell becomes Specialisation; each change adds one line
                    // with the teacher, slot, old code and new code.
                    SetOccupancy(teacher, day, l, want);
                    changes.push_back(teacher.displayName + ": " + Slot(day, l) + ": код " +
                                      std::string(1, static_cast<char>(code)) + " → " +
                                      std::string(1, static_cast<char>(want)));
                    any = true;
                }
            // Teachers with no change are not recorded, so their files are not rewritten.
            if (any) changed.push_back({{d, t}, before});
        }
    // With nothing changed no batch is opened and the empty list returns.
    if (changed.empty()) return changes;
    // Every week is written, or none and the codes are as they were.
    try {
        FileBatch batch("Коды занятости исправлены по расписаниям");
        for (const Changed& c : changed) SaveOccupancy(model, c.at.department, c.at.teacher);
        batch.Commit();
    } catch (...) {
        // Every changed week is restored, whichever files the batch had reached, before the error
        // goes on.
        for (const Changed& c : changed) model.departments[c.at.department].teachers[c.at.teacher].occupancy = c.before;
        throw;
    }
    return changes;
}
