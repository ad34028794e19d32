// The whole semester checked against itself: every lesson of the timetables and
// of the specialisations against its teacher's week occupancy, and every teacher
// or room in two places at one lesson. A kill between the renames of one change
// can still split it; this finds what it left and can put the codes right.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/departments.h"

struct TimetableData;

enum class FindingKind { TeacherTwice, RoomTwice, CodeWithoutLesson, LessonWithoutCode };

// One disagreement, with where the operator mends it.
struct Finding {
    FindingKind kind = FindingKind::TeacherTwice;
    std::string teacher;  // the teacher's displayName (a room's finding: of its first place)
    std::string room;     // the room of RoomTwice
    int day = 0, lesson = 0;
    std::string where;    // the group number or the specialisation of the first place; "" for a bare code
    std::string first, second;  // the two places, or the place and the code
    // The place to open: the lesson of group `group`, else specialisation
    // `specialisation`, else the week of `teacherAt` (positions; 0 none).
    int group = 0;
    int specialisation = 0;
    TeacherPosition teacherAt;
};

// Every disagreement: the teachers' in teacher, day and lesson order, then the
// rooms in two places in day and lesson order; empty when everything agrees.
std::vector<Finding> FindDisagreements(const TimetableData& model);

// The texts of a finding as one row: kind, teacher, day, lesson, group or
// specialisation, the first place and the second.
inline constexpr int kFindingColumns = 7;
std::array<std::string, kFindingColumns> FindingRow(const Finding& finding);

// The rows of every finding, each row's texts joined by tabs.
std::vector<std::string> CheckSemester(const TimetableData& model);

// Rewrites the codes "3" and "5" of every teacher from the timetables and the
// specialisations: a lesson gets "3", a specialisation lesson "5" where the code
// is free, "3" or "5", and a "3" or "5" without its lesson becomes free again.
// Other codes are left as they are. Every changed week file is written in one
// batch (all or none, the codes as they were when one fails); returns one line
// per changed code.
std::vector<std::string> RepairOccupancy(TimetableData& model);
