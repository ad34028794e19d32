// The codes of a teacher's week occupancy: one character per lesson in the day
// strings of the ".zan" file.
#pragma once
#include <string>

#include "store/departments.h"

enum class Occupancy : char {
    Free = '0',
    Practice = '1',        // teaching practice day
    Methodical = '2',      // methodical day
    Lesson = '3',          // a lesson placed in a group's timetable
    Avoid = '4',           // better no lesson at this time
    Specialisation = '5',  // a lesson of a specialisation block
};

// The code at (day, lesson); a day string shorter than the lesson counts as free there.
inline Occupancy OccupancyAt(const Teacher& teacher, int day, int lesson) {
    const std::string& s = teacher.occupancy[day];
    return lesson >= 1 && lesson <= static_cast<int>(s.size()) ? static_cast<Occupancy>(s[lesson - 1])
                                                                : Occupancy::Free;
}

// Sets the code at (day, lesson); a short day string is padded with free lessons first.
inline void SetOccupancy(Teacher& teacher, int day, int lesson, Occupancy code) {
    std::string& s = teacher.occupancy[day];
    if (static_cast<int>(s.size()) < kLessons) s.resize(kLessons, static_cast<char>(Occupancy::Free));
    s[lesson - 1] = static_cast<char>(code);
}

// The whole day filled with one code.
inline void SetDayOccupancy(Teacher& teacher, int day, Occupancy code) {
    teacher.occupancy[day] = std::string(kLessons, static_cast<char>(code));
}

inline bool HasOccupancy(const Teacher& teacher, int day, Occupancy code) {
    return teacher.occupancy[day].find(static_cast<char>(code)) != std::string::npos;
}
