// The data store and timetables with the group extracts: every table loaded from
// the semester folder.
#pragma once
#include "base/table.h"
#include "extracts/extracts.h"
#include "timetable/timetable_data.h"

struct ExtractData : TimetableData {
    ExtractData() {}

    Table<GroupExtract, kMaxGroups> extracts;  // one per group, same positions
};
