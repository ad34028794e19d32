/*
 * Keeps the teachers' presence marks and the list of groups that meet an absent teacher somewhere
 * in their week. TogglePresence, SetPresence and MarkEverybodyPresent change marks in memory and
 * save them inside a FileBatch. If saving throws, they put the old marks back and rethrow. Once
 * the batch is committed, they call RebuildAbsences and then ComputeAbsentTeacherGroups, so the
 * group list is built from the absent list as it stands after the rebuild.
 */
#include "absences/absent_groups.h"

#include <vector>

#include "base/files.h"
#include "base/text_index.h"
#include "base/textutil.h"
#include "store/departments.h"
#include "timetable/timetable_data.h"

void ComputeAbsentTeacherGroups(TimetableData& model) {
    model.absentTeacherGroups.clear();
    if (model.absentTeachers.empty()) return;
    // The index is sized to the number of absent teachers and filled with their surnames, so each
    // lesson entry costs one lookup instead of a scan of the whole absent list.
    TextIndex absent(static_cast<size_t>(model.absentTeachers.size()));
    for (const AbsentTeacher& a : model.absentTeachers) absent.Insert(a.surname);
    // Most entries are empty ("-"); they are looked up only if an absent teacher is named so.
    const bool lookUpEmpty = absent.Contains("-");
    // Groups run from 1 to size, and each group's number is pushed once at most.
    for (int g = 1; g <= model.timetables.size(); ++g) {
        const GroupTimetable& t = model.timetables[g];
        bool marked = false;
        // All three loops stop at the first matching entry. For example, a group whose only
        // absent-teacher lesson is day 2, lesson 3, part 1 is pushed at that point, and the rest
        // of its week is never read.
        for (int d = 1; d <= kDays && !marked; ++d)
            for (int l = 1; l <= kLessons && !marked; ++l)
                for (int p = 1; p <= 3 && !marked; ++p) {
                    const std::string& teacher = t.at(d, l).part(p).teacher;
                    const bool empty = teacher.size() == 1 && teacher[0] == '-';
                    // An entry that is exactly "-" is looked up only when some absent teacher has
                    // that surname. Any other entry is always looked up.
                    marked = (lookUpEmpty || !empty) && absent.Contains(teacher);
                }
        if (marked) model.absentTeacherGroups.push_back(g);
    }
}

void TogglePresence(TimetableData& model, int d, int t) {
    RequireWriter();
    Teacher& teacher = model.departments[d].teachers[t];
    // The old mark is kept so that a failed save can restore it before the exception goes on to
    // the caller.
    const int before = teacher.presence;
    teacher.presence = Toggled(teacher.presence);
    try {
        FileBatch batch((teacher.presence == 1 ? "Присутствует: " : "Отсутствует: ") + teacher.surname);
        SaveAbsences(model, d);
        batch.Commit();
    } catch (...) {
        teacher.presence = before;
        throw;
    }
    // These steps run only after a successful commit. After a failure, the absent list and the
    // group list stay as they were, matching the restored marks.
    RebuildAbsences(model);
    ComputeAbsentTeacherGroups(model);
}

void MarkEverybodyPresent(TimetableData& model) {
    RequireWriter();
    // Every ".ots" file changes in one batch: all of them or, on a failure, none,
    // with the marks in memory as they were.
    std::vector<std::vector<int>> before;
    // The marks are saved per department, in department order, before any change, because the loop
    // below overwrites every mark before the batch can fail.
    for (const Department& d : model.departments) {
        before.emplace_back();
        for (const Teacher& t : d.teachers) before.back().push_back(t.presence);
    }
    try {
        FileBatch batch("Все преподаватели присутствуют");
        for (int d = 1; d <= model.departments.size(); ++d) {
            for (Teacher& t : model.departments[d].teachers) t.presence = 1;
            SaveAbsences(model, d);
        }
        batch.Commit();
    } catch (...) {
        for (int d = 1; d <= model.departments.size(); ++d) {
            int i = 0;
            // before is a plain vector starting at 0, while departments run from 1, so department
            // d's snapshot is before[d - 1]. Every department is restored, including those the
            // failure never reached.
            for (Teacher& t : model.departments[d].teachers) t.presence = before[d - 1][i++];
        }
        throw;
    }
    RebuildAbsences(model);
    ComputeAbsentTeacherGroups(model);
}

int AbsentTotal(const StoreData& model) {
    int total = 0;
    for (const Department& d : model.departments) total += d.absentCount;
    return total;
}

bool SetPresence(TimetableData& model, int d, int t, bool present) {
    RequireWriter();
    // A mark of 2 counts as absent and any other value as present. Asking for absent (present =
    // false) when the mark is already 2 gives (true != false), so the function returns false and
    // nothing is written.
    if ((model.departments[d].teachers[t].presence == 2) != present) return false;
    TogglePresence(model, d, t);
    return true;
}
