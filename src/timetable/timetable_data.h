// The data store with the timetables: every group's week and lesson limits, the
// specialisations, the bell schedule, and the tables derived from them.
#pragma once
#include <array>

#include "base/table.h"
#include "store/store_data.h"
#include "timetable/bells.h"
#include "timetable/specialisation.h"
#include "timetable/timetable.h"

struct TimetableData : StoreData {
    TimetableData() {}

    Table<GroupTimetable, kMaxGroups> timetables;  // one per group, same positions
    Table<LessonLimits, kMaxGroups> lessonLimits;
    RoomOccupancy roomOccupancy;                    // derived
    std::array<int, kMaxGroups + 1> specialisationDay{};  // derived, 0 = none
    Table<Specialisation, kMaxSpecialisations> specialisations;
    BellSchedule bells;
    Table<int, kMaxGroups> absentTeacherGroups;     // derived: group positions in list order
};
