// The whole semester checked against itself: every lesson of the timetables and
// of the specialisations against its teacher's week occupancy, and every teacher
// or room in two places at one lesson. A kill between the renames of one change
// can still split it; this finds what it left and can put the codes right.
#pragma once
#include <string>
#include <vector>

struct TimetableData;

// One line per disagreement, in teacher, day and lesson order, then the double
// bookings in day and lesson order; empty when everything agrees.
std::vector<std::string> CheckSemester(const TimetableData& model);

// Rewrites the codes "3" and "5" of every teacher from the timetables and the
// specialisations: a lesson gets "3", a specialisation lesson "5" where the code
// is free, "3" or "5", and a "3" or "5" without its lesson becomes free again.
// Other codes are left as they are. Every changed week file is written; returns
// one line per changed code.
std::vector<std::string> RepairOccupancy(TimetableData& model);
