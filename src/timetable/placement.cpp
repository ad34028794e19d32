/*
 * Changes a group's timetable entries together with the named teachers' occupancy codes and writes
 * the files involved. Each writer changes the model in memory first, saves and, on any exception,
 * puts the old values back before rethrowing; all but MarkTeacherLesson save inside one FileBatch.
 * The text helpers name a change for the batch, and the room helpers read the room list and its
 * computed occupancy.
 */
#include "timetable/placement.h"

#include <array>
#include <vector>

#include "base/files.h"
#include "base/textutil.h"
#include "timetable/timetable_data.h"

namespace {

Teacher* TeacherAt(TimetableData& model, TeacherPosition p) {
    // An empty position, or one outside the department or teacher lists, gives null; Change and
    // MarkTeacherLesson then leave the teacher out.
    if (!p || !model.departments.valid(p.department) || !model.departments[p.department].teachers.valid(p.teacher))
        return nullptr;
    return &model.departments[p.department].teachers[p.teacher];
}

// The history's line of a lesson: "Урок: гр. 201, Пн 2 — Сольфеджио, Иванова".
std::string DayText(int day) {
    std::string text = kShortDayNames[day];
    // A trailing dot of the short day name is dropped, so the line reads like "Пн 2".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string LessonText(const TimetableData& model, const char* what, const LessonPlace& place, const LessonEntry& e) {
    std::string text = std::string(what) + ": гр. " + model.groups[place.group].number;
    // Part 2 shows as subgroup 1 and part 3 as subgroup 2; part 1 adds nothing.
    if (place.part != 1) text += " (подгр. " + std::to_string(place.part - 1) + ")";
    text += ", " + DayText(place.day) + " " + std::to_string(place.lesson) + " — " + e.discipline;
    // An empty or "-" teacher is left off the line.
    if (!e.teacher.empty() && e.teacher != "-") text += ", " + e.teacher;
    return text;
}

// Sets the entry and the teacher's code, then writes both files as one batch; on a
// failed write neither file changes and both are put back before the error goes on.
void Change(TimetableData& model, const LessonPlace& place, const LessonEntry& entry, TeacherPosition teacher,
            Occupancy code) {
    LessonEntry& e = model.timetables[place.group].at(place.day, place.lesson).part(place.part);
    // Built before the entry is overwritten, so a removal names the lesson that was there.
    const std::string description =
        entry.empty() ? LessonText(model, "Урок убран", place, e) : LessonText(model, "Урок", place, entry);
    Teacher* t = TeacherAt(model, teacher);
    const LessonEntry entryBefore = e;
    // Only this day's occupancy string is kept and restored.
    const std::string dayBefore = t ? t->occupancy[place.day] : std::string();
    e = entry;
    if (t) SetOccupancy(*t, place.day, place.lesson, code);
    try {
        FileBatch batch(description);
        SaveGroupTimetable(model, place.group);
        // Without a teacher only the ".ras" goes into the batch.
        if (t) SaveOccupancy(model, teacher.department, teacher.teacher);
        batch.Commit();
    } catch (...) {
        e = entryBefore;
        if (t) t->occupancy[place.day] = dayBefore;
        throw;
    }
}

}  // namespace

void PlaceLesson(TimetableData& model, const LessonPlace& place, const LessonEntry& entry, TeacherPosition teacher) {
    RequireWriter();
    Change(model, place, entry, teacher, Occupancy::Lesson);
}

void RemoveLesson(TimetableData& model, const LessonPlace& place, TeacherPosition teacher) {
    RequireWriter();
    Change(model, place, LessonEntry{}, teacher, Occupancy::Free);
}

TeacherPosition ClearLessons(TimetableData& model, int group, int fromDay, int toDay, std::initializer_list<int> parts) {
    RequireWriter();
    GroupTimetable& timetable = model.timetables[group];
    // The whole timetable is copied, so a failed write restores every emptied entry at once.
    const GroupTimetable timetableBefore = timetable;
    struct Freed {
        TeacherPosition at;
        std::array<std::string, kDays + 1> occupancyBefore;
    };
    std::vector<Freed> freed;
    TeacherPosition last;
    for (int d = fromDay; d <= toDay; ++d)
        for (int l = 1; l <= kLessons; ++l)
            for (int p : parts) {
                LessonEntry& entry = timetable.at(d, l).part(p);
                if (entry.empty()) continue;
                // An entry whose teacher is not listed is still emptied, but no code changes.
                if (const TeacherPosition found = FindTeacher(model, entry.teacher)) {
                    Teacher& t = *TeacherAt(model, found);
                    bool known = false;
                    for (const Freed& f : freed)
                        known = known || (f.at.department == found.department && f.at.teacher == found.teacher);
                    // Each teacher's week is kept once, before the first code is freed, so the
                    // restore returns it as it was before the call.
                    if (!known) freed.push_back({found, t.occupancy});
                    SetOccupancy(t, d, l, Occupancy::Free);
                    // The returned teacher is the last found in day, lesson, then given-part
                    // order.
                    last = found;
                }
                entry = LessonEntry{};
            }
    try {
        FileBatch batch("Уроки убраны: гр. " + model.groups[group].number);
        SaveGroupTimetable(model, group);
        for (const Freed& f : freed) SaveOccupancy(model, f.at.department, f.at.teacher);
        batch.Commit();
    } catch (...) {
        timetable = timetableBefore;
        for (const Freed& f : freed) TeacherAt(model, f.at)->occupancy = f.occupancyBefore;
        throw;
    }
    return last;
}

void MarkTeacherLesson(TimetableData& model, TeacherPosition teacher, int day, int lesson, Occupancy code) {
    RequireWriter();
    Teacher* t = TeacherAt(model, teacher);
    // With no teacher nothing changes and nothing is written.
    if (!t) return;
    const std::string before = t->occupancy[day];
    SetOccupancy(*t, day, lesson, code);
    try {
        // A single file and no batch; a failed write puts this day's string back.
        SaveOccupancy(model, teacher.department, teacher.teacher);
    } catch (...) {
        t->occupancy[day] = before;
        throw;
    }
}

int OwnRoom(const TimetableData& model, const Teacher& teacher) {
    // "-" stands for no own room and gives 0 without a lookup.
    return teacher.room == "-" ? 0 : RoomPosition(model, teacher.room);
}

bool RoomFreeAt(const TimetableData& model, int room, int day, int lesson) {
    // A position outside the room list counts as not free; a stored 0 means free.
    return model.rooms.valid(room) && model.roomOccupancy.at(room, day, lesson) == 0;
}

std::string KeptRoomFreeAt(const TimetableData& model, const std::string& surname, int day, int lesson) {
    std::string room;
    for (int r = 1; r <= model.rooms.size(); ++r) {
        const std::string& keeper = model.rooms[r].keeper;
        // Keepers that are empty or shorter than the surname cannot begin with it; an empty
        // surname matches every non-empty keeper.
        if (keeper.empty() || surname.size() > keeper.size()) continue;
        if (keeper.compare(0, surname.size(), surname) != 0) continue;
        // The loop never stops early, so a later free room overwrites an earlier one.
        if (model.roomOccupancy.at(r, day, lesson) == 0) room = model.rooms[r].number;
    }
    return room;
}

std::string MoveText(const TimetableData& model, const LessonPlace& from, int toDay, int toLesson, const LessonEntry& e) {
    std::string text = "Перенос урока: гр. " + model.groups[from.group].number;
    if (from.part != 1) text += " (подгр. " + std::to_string(from.part - 1) + ")";
    text += ", " + DayText(from.day) + " " + std::to_string(from.lesson) + " → " + DayText(toDay) + " " +
            std::to_string(toLesson) + " — " + e.discipline;
    if (!e.teacher.empty() && e.teacher != "-") text += ", " + e.teacher;
    return text;
}
