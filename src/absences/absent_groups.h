// Absent teachers: the presence marks and the groups that have a lesson of an
// absent teacher anywhere in their week.
#pragma once

struct StoreData;
struct TimetableData;

// Rebuilds model.absentTeacherGroups from model.absentTeachers and the timetables.
void ComputeAbsentTeacherGroups(TimetableData& model);

// Toggles teacher t of department d; marks every teacher of every department
// present. Each writes the ".ots" files, rebuilds the absent list and its groups;
// a failed write leaves the marks as they were.
void TogglePresence(TimetableData& model, int d, int t);
void MarkEverybodyPresent(TimetableData& model);
// Marks teacher t of department d present or absent by the toggle above; false
// when the mark was so already (nothing written).
bool SetPresence(TimetableData& model, int d, int t, bool present);

// The absent teachers of every department (the absent list stops at its capacity).
int AbsentTotal(const StoreData& model);
