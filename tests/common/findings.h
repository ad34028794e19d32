// A semester with one disagreement of each kind, made in the files as a kill
// between renames or a hand edit leaves them: a lesson also in a second group at
// the same time with the same room (the teacher and the room in two places), its
// teacher's code there "0" (a lesson without its code), and a "3" of the same
// teacher at a free lesson (a code without a lesson).
#pragma once
#include <gtest/gtest.h>

#include "college/college.h"
#include "store/occupancy.h"
#include "timetable/timetable.h"

struct MadeFindings {
    int group = 0, second = 0;  // positions: the lesson's group and the one it is copied into
    int day = 0, lesson = 0;
    TeacherPosition teacher;
    int freeDay = 0, freeLesson = 0;  // where the bare "3" stands
};

inline MadeFindings MakeOneFindingOfEachKind(College& m) {
    MadeFindings f;
    const int groups = std::min(m.groups.size(), m.timetables.size());
    for (int g = 1; g <= groups && !f.group; ++g)
        for (int d = 1; d <= kDays && !f.group; ++d)
            for (int l = 1; l <= kLessons && !f.group; ++l) {
                const LessonEntry& e = m.timetables[g].at(d, l).group;
                if (e.empty() || e.room == "-" || !FindTeacher(m, e.teacher)) continue;
                for (int h = 1; h <= groups && !f.second; ++h) {
                    const LessonCell& c = m.timetables[h].at(d, l);
                    if (h != g && c.group.empty() && c.sub1.empty() && c.sub2.empty()) f.second = h;
                }
                if (f.second) f = {g, f.second, d, l, FindTeacher(m, e.teacher)};
            }
    EXPECT_NE(f.group, 0) << "the demo has a lesson with a room and a group free then";
    if (!f.group) return f;
    m.timetables[f.second].at(f.day, f.lesson).group = m.timetables[f.group].at(f.day, f.lesson).group;
    SaveGroupTimetable(m, f.second);
    Teacher& t = m.departments[f.teacher.department].teachers[f.teacher.teacher];
    SetOccupancy(t, f.day, f.lesson, Occupancy::Free);
    for (int d = 1; d <= kDays && !f.freeDay; ++d)
        for (int l = 1; l <= kLessons && !f.freeDay; ++l)
            if (OccupancyAt(t, d, l) == Occupancy::Free && !(d == f.day && l == f.lesson)) f.freeDay = d, f.freeLesson = l;
    SetOccupancy(t, f.freeDay, f.freeLesson, Occupancy::Lesson);
    SaveOccupancy(m, f.teacher.department, f.teacher.teacher);
    return f;
}
