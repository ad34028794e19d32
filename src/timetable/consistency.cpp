#include "timetable/consistency.h"

#include <array>
#include <map>

#include "base/files.h"
#include "base/textutil.h"
#include "store/occupancy.h"
#include "timetable/timetable_data.h"

namespace {

// What stands at one lesson of one teacher.
struct Expected {
    std::vector<std::string> places;  // "группа 101 (Сольфеджио)", "специализация ..."
    bool lesson = false;              // a timetable entry
    bool specialisation = false;      // a specialisation cell
};

using Key = std::pair<TeacherPosition, int>;  // teacher, day * 100 + lesson
struct KeyLess {
    bool operator()(const Key& a, const Key& b) const {
        if (a.first.department != b.first.department) return a.first.department < b.first.department;
        if (a.first.teacher != b.first.teacher) return a.first.teacher < b.first.teacher;
        return a.second < b.second;
    }
};
using ExpectedMap = std::map<Key, Expected, KeyLess>;

bool NamesNobody(const std::string& teacher) { return teacher == "-" || teacher == kUnknownTeacher; }

std::string SpecialisationName(const Specialisation& s) {
    return "специализация " + s.division + " " + std::to_string(s.course) + " курс";
}

// Every lesson of a listed teacher, from the timetables and the specialisations.
ExpectedMap ExpectedLessons(const TimetableData& model) {
    ExpectedMap expected;
    const int groups = std::min(model.groups.size(), model.timetables.size());
    for (int g = 1; g <= groups; ++g)
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = model.timetables[g].at(d, l).part(p);
                    if (e.empty() || NamesNobody(e.teacher)) continue;
                    const TeacherPosition t = FindTeacher(model, e.teacher);
                    if (!t) continue;
                    Expected& x = expected[{t, d * 100 + l}];
                    x.lesson = true;
                    x.places.push_back("группа " + model.groups[g].number + " (" + e.discipline + ")");
                }
    for (const Specialisation& s : model.specialisations)
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) {
                const SpecialisationCell& c = s.cell(v, h);
                if (!c.placed() || NamesNobody(c.teacher)) continue;
                const TeacherPosition t = FindTeacher(model, c.teacher);
                if (!t) continue;
                Expected& x = expected[{t, s.day * 100 + c.lesson}];
                x.specialisation = true;
                x.places.push_back(SpecialisationName(s));
            }
    return expected;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : ", ") + p;
    return text;
}

std::string Slot(int day, int lesson) { return std::string(kDayNames[day]) + ", " + std::to_string(lesson) + " урок"; }

// The code a teacher's lesson should carry, or Free for none.
Occupancy CodeFor(const ExpectedMap& expected, TeacherPosition t, int day, int lesson) {
    auto it = expected.find({t, day * 100 + lesson});
    if (it == expected.end()) return Occupancy::Free;
    return it->second.lesson ? Occupancy::Lesson : Occupancy::Specialisation;
}

}  // namespace

std::vector<std::string> CheckSemester(const TimetableData& model) {
    std::vector<std::string> found;
    const ExpectedMap expected = ExpectedLessons(model);
    for (int d = 1; d <= model.departments.size(); ++d)
        for (int t = 1; t <= model.departments[d].teachers.size(); ++t) {
            const Teacher& teacher = model.departments[d].teachers[t];
            for (int day = 1; day <= kDays; ++day)
                for (int l = 1; l <= kLessons; ++l) {
                    const Occupancy code = OccupancyAt(teacher, day, l);
                    const char shown = static_cast<char>(code);
                    auto it = expected.find({{d, t}, day * 100 + l});
                    const std::string who = teacher.displayName + ": " + Slot(day, l) + " — ";
                    if (it == expected.end()) {
                        if (code == Occupancy::Lesson)
                            found.push_back(who + "в занятости код 3, а урока в расписании нет");
                        if (code == Occupancy::Specialisation)
                            found.push_back(who + "в занятости код 5, а урока специализации нет");
                        continue;
                    }
                    const Expected& x = it->second;
                    const Occupancy want = x.lesson ? Occupancy::Lesson : Occupancy::Specialisation;
                    if (code != want)
                        found.push_back(who + Joined(x.places) + ", а в занятости код " + std::string(1, shown));
                    if (x.places.size() > 1) found.push_back(who + "в двух местах сразу: " + Joined(x.places));
                }
        }
    // A room in two places: every entry and specialisation cell with a room.
    for (int day = 1; day <= kDays; ++day)
        for (int l = 1; l <= kLessons; ++l) {
            std::map<std::string, std::vector<std::string>> rooms;
            const int groups = std::min(model.groups.size(), model.timetables.size());
            for (int g = 1; g <= groups; ++g)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = model.timetables[g].at(day, l).part(p);
                    if (!e.empty() && e.room != "-") rooms[e.room].push_back("группа " + model.groups[g].number);
                }
            for (const Specialisation& s : model.specialisations) {
                if (s.day != day) continue;
                for (int v = 1; v <= s.variants; ++v)
                    for (int h = 1; h <= s.hours; ++h) {
                        const SpecialisationCell& c = s.cell(v, h);
                        if (c.lesson == l && c.room != "-") rooms[c.room].push_back(SpecialisationName(s));
                    }
            }
            for (const auto& [room, places] : rooms)
                if (places.size() > 1)
                    found.push_back("Аудитория " + room + ": " + Slot(day, l) + " — занята дважды: " + Joined(places));
        }
    return found;
}

std::vector<std::string> RepairOccupancy(TimetableData& model) {
    RequireWriter();
    std::vector<std::string> changes;
    const ExpectedMap expected = ExpectedLessons(model);
    struct Changed {
        TeacherPosition at;
        std::array<std::string, kDays + 1> before;
    };
    std::vector<Changed> changed;
    for (int d = 1; d <= model.departments.size(); ++d)
        for (int t = 1; t <= model.departments[d].teachers.size(); ++t) {
            Teacher& teacher = model.departments[d].teachers[t];
            const std::array<std::string, kDays + 1> before = teacher.occupancy;
            bool any = false;
            for (int day = 1; day <= kDays; ++day)
                for (int l = 1; l <= kLessons; ++l) {
                    const Occupancy code = OccupancyAt(teacher, day, l);
                    if (code != Occupancy::Free && code != Occupancy::Lesson && code != Occupancy::Specialisation)
                        continue;
                    const Occupancy want = CodeFor(expected, {d, t}, day, l);
                    if (want == code) continue;
                    SetOccupancy(teacher, day, l, want);
                    changes.push_back(teacher.displayName + ": " + Slot(day, l) + ": код " +
                                      std::string(1, static_cast<char>(code)) + " → " +
                                      std::string(1, static_cast<char>(want)));
                    any = true;
                }
            if (any) changed.push_back({{d, t}, before});
        }
    // Every week is written, or none and the codes are as they were.
    try {
        FileBatch batch;
        for (const Changed& c : changed) SaveOccupancy(model, c.at.department, c.at.teacher);
        batch.Commit();
    } catch (...) {
        for (const Changed& c : changed) model.departments[c.at.department].teachers[c.at.teacher].occupancy = c.before;
        throw;
    }
    return changes;
}
