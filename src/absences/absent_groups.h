// Absent teachers: the presence marks and the groups that have a lesson of an
// absent teacher anywhere in their week.
#pragma once

struct TimetableData;

// Rebuilds model.absentTeacherGroups from model.absentTeachers and the timetables.
void ComputeAbsentTeacherGroups(TimetableData& model);

// Toggles teacher t of department d; marks every teacher of every department
// present. Each writes the ".ots" files, rebuilds the absent list and its groups.
void TogglePresence(TimetableData& model, int d, int t);
void MarkEverybodyPresent(TimetableData& model);
