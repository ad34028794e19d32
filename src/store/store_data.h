// What the data store holds: the configuration chain and every table of the
// departments, rooms, divisions and groups folders and of the shared lists.
// Loaded at start, kept for the whole run.
#pragma once
#include <array>
#include <string>

#include "base/table.h"
#include "store/config.h"
#include "store/departments.h"
#include "store/division_plan.h"
#include "store/groups.h"
#include "store/orders.h"
#include "store/pseudonyms.h"
#include "store/rooms.h"
#include "store/written_work.h"

struct StoreData {
    // Every member starts from its own initialiser; the user-provided constructor
    // spares the zero-fill of the whole store before that.
    StoreData() {}

    AppConfig config;

    Table<Department, kMaxDepartments> departments;
    int allTeachers = 0, staffTeachers = 0, partTimeTeachers = 0;
    std::string lastDepartmentPrefix;
    Table<AbsentTeacher, kMaxAbsentTeachers> absentTeachers;
    std::array<OrdersList, kOrdersLists + 1> ordersLists;  // [1..5], loaded with the departments

    Table<Room, kMaxRooms> rooms;
    Table<RoomPrintName, kMaxRooms> roomPrintNames;
    Table<RoomSet, kMaxRoomSets> roomSets;

    Table<Group, kMaxGroups> groups;
    int budgetGroups = 0, contractGroups = 0;
    Table<Division, kMaxDivisions> divisions;
    Table<SpecialtyCode, kMaxSpecialtyCodes> specialtyCodes;
    long sheetPlanValue = 0;  // first integer of "gruprasp.set", kept and written back
    Table<TimetableSheet, kMaxSheets> sheets;
    int dutyGroup = 0;                         // group position, 0 = none
    std::array<int, 7> statePracticeGroups{};  // [1..6] group positions, 0 = none
    Table<std::string, kMaxSpecialGroupLines> specialGroupLines;  // "gruppoi.set"
    DivisionPlan divisionPlan;                 // "otdelplan.ini"

    Table<Pseudonym, kMaxPseudonyms> pseudonyms;  // sorted by fullName
    Table<WrittenWorkRule, kMaxWrittenWorkRules> writtenWorkRules;
};
