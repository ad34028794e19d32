// A teacher's workload: the extract lines of every group that the teacher gives,
// split by the group's financing into budget and contract lines, with their
// totals, the specialisation hours, the placed lessons and the written-work sums.
#pragma once
#include <array>
#include <string>

#include "base/table.h"

struct College;

inline constexpr int kMaxLoadLines = 80;  // per list

// What part of an extract line the teacher gives.
enum LoadKind : int {
    kLoadWholeGroup = 1,
    kLoadSub1 = 2,
    kLoadSub2 = 3,
    kLoadBothSubgroups = 4,
};

struct TeacherLoadLine {
    std::string group;
    std::string discipline;
    int hours = 0;
    std::string hoursText;  // "4", "2 /", "/ 2", "2 / 2"
    int loadKind = kLoadWholeGroup;
    int groupPosition = 0;     // the group's position in the group list
    int extractLine = 0;       // the line of that group's extract
    // Lessons of the group's week with this teacher and discipline: [1] whole group, [2] sub1, [3] sub2.
    std::array<int, 4> placed{};
};

struct SpecialisationLoadRow {
    std::string label;  // "Специализация - " + course + " курс " + division
    int hours = 0;
    int remaining = 0;
};

struct TeacherWorkload {
    std::string teacher;  // the surname the workload was built for
    Table<TeacherLoadLine, kMaxLoadLines> budgetLines;
    Table<TeacherLoadLine, kMaxLoadLines> contractLines;
    int budgetTotal = 0;    // with the specialisation hours
    int contractTotal = 0;
    // Lines that did not fit their list of 80; their hours still count in the totals.
    int budgetRefused = 0;
    int contractRefused = 0;
    Table<SpecialisationLoadRow, 12> specialisationRows;
    int specialisationTotal = 0;
    // [0..2] 10, 15, 20 % of the budget lines; [3..5] the same of the contract lines.
    std::array<int, 6> writtenWork{};
};

// The workload of the teacher with this surname, built from the extracts, the
// group timetables and the specialisations.
TeacherWorkload BuildWorkload(const College& model, const std::string& surname);

struct WorkloadTotals {
    int budgetTotal = 0;  // with the specialisation hours
    int contractTotal = 0;
};
// The two totals alone, as BuildWorkload counts them, for any teacher; nothing
// is selected or stored.
WorkloadTotals WorkloadTotalsOf(const College& model, const std::string& surname);

// The hours still to place of a line, as the tarification shows it: right-aligned
// in 3 characters, with the subgroup marks; "" when nothing is left or the line has 0 hours.
std::string RemainingText(const TeacherLoadLine& line);

// Index of a written-work percent: 0 for 10, 1 for 15, 2 for 20, -1 for any other.
int WrittenWorkIndex(int percent);
