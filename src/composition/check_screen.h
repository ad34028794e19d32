// The check screen: every disagreement of the semester as one row (what
// `urokoset-cli check` prints), "Исправить коды", and the way from a row to the
// place where it is mended.
#pragma once
#include <string>
#include <vector>

#include "college/screens.h"
#include "platform/grid.h"
#include "timetable/consistency.h"

struct College;
class Session;

struct CheckScreenState {
    std::vector<Finding> findings;  // as of the last showing or repair
    std::string repaired;           // what the last "Исправить коды" did, "" before one
};

// Finds the disagreements anew (each showing of the screen does).
void RefreshCheck(College& model, Session& session);
// "Исправить коды": the codes "3" and "5" rewritten as one change, then the list anew.
void RepairCodesFromCheck(College& model, Session& session);

// Row 0 the heading, then one row per finding; "Расхождений нет" when there is none.
Grid CheckGrid(const College& model, const Session& session);
// The line above the grid: the count of findings, or that there are none.
std::string CheckSummary(const Session& session);
ScreenView CheckView(const College& model, const Session& session);

// A double click on row `row` (1-based): makes the finding's group, specialisation
// or teacher the current one and returns the screen where it is mended (the group
// composition, the specialisation, the teacher composition); kNone for no finding.
ScreenId OpenFinding(College& model, Session& session, int row);
// The finding of a row, nullptr for none.
const Finding* FindingAt(const Session& session, int row);
