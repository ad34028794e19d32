// Putting lessons into a group's timetable and taking them out, together with the
// teacher's week occupancy: the one place that writes an entry, the group's ".ras",
// the teacher's code and the teacher's ".zan". Every screen that places lessons
// (group and teacher composition, automatic composition, specialisation editing)
// goes through it; which lesson may go where is each screen's own rule.
#pragma once
#include <initializer_list>
#include <string>

#include "store/departments.h"
#include "store/occupancy.h"
#include "timetable/timetable.h"

struct TimetableData;

// A lesson of one group: day 1..6, lesson 1..14, part 1 whole group, 2 subgroup 1, 3 subgroup 2.
struct LessonPlace {
    int group = 0;
    int day = 0;
    int lesson = 0;
    int part = 1;
};

// Writes `entry` at `place` and, when `teacher` names one, gives that teacher the
// code Lesson there. The group's ".ras" and the teacher's ".zan" are written together:
// when a write fails neither file changes, the entry and the code are as before
// and the error is thrown.
void PlaceLesson(TimetableData& model, const LessonPlace& place, const LessonEntry& entry, TeacherPosition teacher);

// Empties the entry at `place` and frees `teacher` there, when it names one; both
// files are written, with the same undo on failure as PlaceLesson.
void RemoveLesson(TimetableData& model, const LessonPlace& place, TeacherPosition teacher);

// How the history names a lesson moved from `from` to the lesson `toDay`, `toLesson`
// ("Перенос урока: гр. 201, Пн 2 → Вт 3 — Сольфеджио, Иванова").
std::string MoveText(const TimetableData& model, const LessonPlace& from, int toDay, int toLesson, const LessonEntry& e);

// Empties every entry of the given parts on days `fromDay`..`toDay` of the group,
// freeing each entry's teacher found by surname; the ".ras" and each freed
// teacher's ".zan" are written together, with the same undo on failure. Returns the last teacher found (none when no
// entry named a listed teacher).
TeacherPosition ClearLessons(TimetableData& model, int group, int fromDay, int toDay, std::initializer_list<int> parts);

// Gives the teacher `code` at (day, lesson) and writes the ".zan".
void MarkTeacherLesson(TimetableData& model, TeacherPosition teacher, int day, int lesson, Occupancy code);

// Whether the teacher's own room is a room of the list, and its position (0 when
// the teacher has none or it is not in the list).
int OwnRoom(const TimetableData& model, const Teacher& teacher);
// The room at `room` holds nothing at (day, lesson) by the last computed occupancy.
bool RoomFreeAt(const TimetableData& model, int room, int day, int lesson);
// The room whose keeper text begins with the teacher's surname, the last such room
// of the list that is free at (day, lesson); "" when none.
std::string KeptRoomFreeAt(const TimetableData& model, const std::string& surname, int day, int lesson);
