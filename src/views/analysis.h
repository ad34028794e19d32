// The occupancy analysis (30..35): the week drawn as a picture so that gaps,
// overloads and clashes show at a glance. Bar charts of busy teachers and rooms,
// the week grids of a teacher, a room and a group, and one day of a room set.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "college/screens.h"
#include "platform/canvas.h"
#include "platform/grid.h"
#include "store/departments.h"

struct College;
class Session;
class Dialogs;

inline constexpr int kAnalysisWidth = 900;
inline constexpr int kAnalysisHeight = 635;

// Kept while the program runs.
struct AnalysisState {
    int roomSet = 1;  // of the "Кабинеты..." menu, 1..3
};

// Counts per [day 1..6][lesson 1..14].
using SlotCounts = std::array<std::array<int, kLessons + 1>, kDays + 1>;
struct BusyCounts {
    SlotCounts teachers{};
    SlotCounts rooms{};
};
// Timetable entries with a teacher (a room), over every group and slot, plus the
// placed specialisation cells with one, at the specialisation's day.
BusyCounts CountBusy(const College& model);
// Per room position: entries and placed specialisation cells in that room over the week.
std::vector<int> WeeklyRoomUse(const College& model);

bool IsAnalysisScreen(ScreenId id);

// Draws the picture of mode `id` for the current selections and returns its title
// (with " - всего N" where the mode counts).
std::string DrawAnalysis(const College& model, const Session& session, ScreenId id, Canvas& canvas);
std::string AnalysisTitle(const College& model, const Session& session, ScreenId id);

// The switch button: its caption ("" when hidden) and its prompt.
std::string AnalysisSwitchCaption(ScreenId id);
void AnalysisSwitchClick(College& model, Session& session, Dialogs& dialogs, ScreenId id);
// The side list of modes 32, 33 and 35; no rows for the others. Row r (1..) is
// teacher, room or group r; the current one is AnalysisListRow.
Grid AnalysisListGrid(const College& model, const Session& session, ScreenId id);
int AnalysisListRow(const Session& session, ScreenId id);
void AnalysisListClick(const College& model, Session& session, ScreenId id, int row);
// Mode 34: the day captions; the current day red.
Colour AnalysisDayColour(const Session& session, int day);
void AnalysisDayClick(Session& session, int day);
// The room set of the "Кабинеты..." item 1..3.
void ChooseAnalysisRoomSet(Session& session, int set);
std::string AnalysisRoomSetName(const College& model, const Session& session);

ScreenView AnalysisView(const College& model, const Session& session, ScreenId id);
