// Automatic composition of the current group's whole-group lessons within the
// per-day first and last lessons, and the other operations of the "Автомат" menu.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "store/departments.h"

struct College;
class Session;
struct ExtractLine;
class Dialogs;

struct AutoCompositionState {
    bool running = false;  // set while ComposeWholeGroupLines runs; cleared on every screen switch
};

// What composition placed, in the order placed.
struct PlacedLesson {
    int day = 0;
    int lesson = 0;
    std::string discipline;
    std::string teacher;
    std::string room;
};

// Receives the window captions while composition runs (with the training
// catalog's prefix).
using CaptionFunction = std::function<void(const std::string&)>;

inline constexpr const char* kAutoCompositionCaption = "Ждите! Автоматическое составление расписания для группы";

// [day 1..6][lesson 1..14]
using WeekMarks = std::array<std::array<bool, kLessons + 1>, kDays + 1>;

// Lessons where any entry of the group has a discipline.
WeekMarks OccupiedLessons(const College& model, const Session& session, int group);
// Lessons where the teacher's code is not "0".
WeekMarks BusyLessons(const Teacher& teacher);

// Told of each lesson as soon as it is placed and written.
using PlacedFunction = std::function<void(const PlacedLesson&)>;

// Places the whole-group lessons of extract line `line` of the current group
// (session.sel.group), avoiding the two snapshots; `teacher` gets each lesson's code
// (none for a teacher in no department list: nothing to mark). Every lesson is saved
// at once.
void PlaceLine(College& model, Session& session, int line, TeacherPosition teacher, const WeekMarks& occupied,
               const WeekMarks& busy, const PlacedFunction& placed = {});

// Every whole-group line of the current group still lacking lessons, in line order.
// A failed write stops the run with its error: what was placed before it stays.
std::vector<PlacedLesson> ComposeWholeGroupLines(College& model, Session& session, const CaptionFunction& caption = {},
                                                 const PlacedFunction& placed = {});

// The "Автомат" items (the limits display and its form are switched by the group
// composition screen's own toggles). The limits items act only on the group
// composition screen; true when something changed (the caller then redraws).
bool FirstLessonAllDays(College& model, Session& session, Dialogs& dialogs);
bool LastLessonAllDays(College& model, Session& session, Dialogs& dialogs);
bool ClearWholeGroupLessons(College& model, Session& session, Dialogs& dialogs);
bool ClearSubgroupLessons(College& model, Session& session, Dialogs& dialogs);
