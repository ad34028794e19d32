// Specialisations: blocks of parallel lessons of one division and course on one
// weekday, attended by several groups ("spec.set" and one ".spe" per block).
#pragma once
#include <array>
#include <string>

#include "store/departments.h"
#include "base/table.h"

struct TimetableData;

inline constexpr int kMaxSpecialisations = 12;
inline constexpr int kMaxSpecialisationHours = 10;
inline constexpr int kMaxSpecialisationVariants = 8;
inline constexpr int kMaxSpecialisationGroups = 20;

struct SpecialisationCell {
    std::string teacher = kUnknownTeacher;
    std::string room = "-";
    int lesson = 0;  // 0 = not placed, else 1..14
    bool placed() const { return lesson != 0; }
};

struct Specialisation {
    std::string key;  // division + "-" + course; names the ".spe" file
    std::string division;
    int course = 1;
    int day = 1;
    int hours = 1;
    int variants = 1;
    Table<std::string, kMaxSpecialisationGroups> groups;
    // [variant 1..8][hour 1..10]
    std::array<std::array<SpecialisationCell, kMaxSpecialisationHours + 1>, kMaxSpecialisationVariants + 1> cells{};
    SpecialisationCell& cell(int v, int h) { return cells.at(v).at(h); }
    const SpecialisationCell& cell(int v, int h) const { return cells.at(v).at(h); }
};

// Reads "spec.set" and every ".spe" (no file is written), then the groups'
// specialisation days. Counts beyond the tables, a day outside 1..6 or a lesson
// outside 0..14 refuse the file.
void LoadSpecialisations(TimetableData& model);
void SaveSpecialisationList(const TimetableData& model);
void SaveSpecialisation(const TimetableData& model, int index);
std::string SpecialisationListBytes(const TimetableData& model);
std::string SpecialisationFileBytes(const Specialisation& s);

// Calls f(specialisation, cell) for every cell placed at (day, lesson), in list order.
template <class Specialisations, class F>
void ForEachSpecialisationCell(const Specialisations& list, int day, int lesson, F f) {
    for (const Specialisation& s : list) {
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants && v <= kMaxSpecialisationVariants; ++v)
            for (int h = 1; h <= s.hours && h <= kMaxSpecialisationHours; ++h)
                if (s.cell(v, h).lesson == lesson) f(s, s.cell(v, h));
    }
}

// The last specialisation on `day` with a cell of `teacher` at `lesson`; 0 when there
// is none. Nothing is selected by it.
int FindSpecialisationLesson(const TimetableData& model, const std::string& teacher, int day, int lesson);
// The room of the last such cell of specialisation `index`, "" when none.
std::string SpecialisationLessonRoom(const TimetableData& model, int index, const std::string& teacher, int lesson);

// "Специализация " + division + "-" + course + " курс : " + teacher for the last
// cell in `room` at (day, lesson); "" when none.
std::string SpecialisationOccupantText(const TimetableData& model, const std::string& room, int day, int lesson);
