// The group composition screen's rules and state: selecting an extract line,
// placing and removing lessons, choosing rooms, the status texts, and the cell
// functions of its grids. The screen only forwards clicks and paints cells.
#pragma once
#include <array>
#include <string>

#include "college/screens.h"
#include "platform/cell.h"

struct College;
class Session;
class Dialogs;

// The mode or one-shot result of the group composition screen.
enum CompositionStatus : int {
    kStatusIdle = 0,
    kStatusPlaceGroup = 1,       // placing the selected line for the whole group
    kStatusGroupComplete = 2,    // all whole-group lessons are placed
    kStatusOnlySubgroups = 3,
    kStatusOnlyWholeGroup = 4,
    kStatusLineInfo = 5,
    kStatusPlaceSub1 = 6,
    kStatusPlaceSub2 = 7,
    kStatusSub1Complete = 8,
    kStatusSub2Complete = 9,
    kStatusLessonTaken = 10,
    kStatusPlaced = 11,
    kStatusTeacherBusy = 12,
    kStatusRemoved = 13,
    kStatusMoveTaken = 14,       // a dragged lesson refused: the lesson it was dropped on is taken
    kStatusMoveTeacherBusy = 15, // ... its teacher is busy then
    kStatusLessonChosen = 101,
    kStatusRoomForGroup = 102,
    kStatusRoomOccupied = 103,
    kStatusRoomTooSmall = 104,
    kStatusRoomForSub1 = 105,
    kStatusRoomForSub2 = 106,
};

// Modes stay until the next action; every other code is shown once.
bool IsCompositionMode(CompositionStatus status);

// Entry parts of a lesson, as LessonCell::part numbers them.
inline constexpr int kPartGroup = 1, kPartSub1 = 2, kPartSub2 = 3;

struct CompositionState {
    CompositionStatus status = kStatusIdle;
    int line = 0;                // selected extract line
    int day = 0, lesson = 0;     // chosen lesson
    int chooserMode = 1;         // 1 division tables, 2 status lines and compact chooser
    int limitsDisplay = 2;       // 1 on, 2 off
    int limitsForm = 1;          // 1 filled cell, 2 small circle
    int completeColour = 1;      // 1 the free colour, 2 silver
    int autoRoom = 1;            // 1 on: heads of rooms get their own room
    std::string movedDiscipline, movedTeacher;  // the lesson of the last move, for its texts
    // What the last redraw shows: the code, the three status lines and the text the
    // window caption repeats ("" keeps the screen's own caption).
    CompositionStatus shownStatus = kStatusIdle;
    std::array<std::string, 3> lines;
    std::string caption;
};

// ---------------------------------------------------------------- operations
// Each works on the current group (session.sel.group); the screen redraws after each.

// A click on extract line `line` (1-based), column 0 name, 1 subgroup 1, 2 whole
// group, 3 subgroup 2. Returns the screen to open instead (the specialisation of
// an additional-training line), else kNone.
ScreenId SelectExtractLine(College& model, Session& session, int line, int column);
// A click into day table `day`, row `lesson`, column 0..4.
void PlaceAt(College& model, Session& session, int day, int lesson, int column);
// A double click: column 2 removes subgroup 1, 3 the whole group, 4 subgroup 2.
void RemoveAt(College& model, Session& session, int day, int lesson, int column);
// Dragging: the part of the lesson at (day, lesson) that a drag from `column`
// takes: the whole group's, else the subgroup filled, else, with both filled,
// subgroup 1 from the left half of the cell and 2 from the right; 0 for none.
int DraggedLessonPart(const College& model, const Session& session, int day, int lesson, int column, bool rightHalf);
// What a drop at (day, lesson) would be refused with ("" when it would be placed):
// of the lesson `part` at (fromDay, fromLesson), or with part 0 of the selected
// line in the placing mode its choice set.
std::string DropRefusal(const College& model, const Session& session, int fromDay, int fromLesson, int part, int day,
                        int lesson);
// A placed lesson dropped on (day, lesson): removed and placed again as one change
// by the rules of placing its part, keeping its room where that is free then;
// refused as a whole (codes 14, 15; nothing written) where the placing would be.
void MoveLessonTo(College& model, Session& session, int fromDay, int fromLesson, int part, int day, int lesson);
void BeginRoomChoice(College& model, Session& session, int part);
void RemoveRoom(College& model, Session& session, int part);
// A click on room `room` (position in the room list).
void AssignRoom(College& model, Session& session, Dialogs& dialogs, int room);
// "Другая...": a room outside the room list.
void AssignOtherRoom(College& model, Session& session, Dialogs& dialogs);
void CancelComposition(College& model, Session& session);

// Day tables' context menus.
void SetPracticeDay(College& model, Session& session, int day);  // 0 removes it; saves "praktika.gru"
void SetFirstLesson(College& model, Session& session, int day, int lesson);
void SetLastLesson(College& model, Session& session, int day, int lesson);
// Removes every lesson of the day after confirmation; true when it did.
bool ClearDay(College& model, Session& session, Dialogs& dialogs, int day);

// Switches of the screen.
void ChooseCompositionGroup(College& model, Session& session, int group);
void ToggleChooserMode(College& model, Session& session);
void ToggleCompleteColour(College& model, Session& session);
void ToggleAutoRoom(College& model, Session& session);
void ToggleLimitsDisplay(College& model, Session& session);
void ToggleLimitsForm(College& model, Session& session);
// The screen switch returns the screen to idle.
void ResetGroupComposition(College& model, Session& session);

// The one redraw: placed counts and room occupancy recomputed, the status texts
// taken, then a one-shot code returns to idle. The screen paints afterwards.
void RedrawGroupComposition(College& model, Session& session);

// ---------------------------------------------------------------- texts

// Lines 1..3 and the caption repeat for a status code.
struct StatusTexts {
    std::array<std::string, 3> lines;
    std::string caption;
};
StatusTexts CompositionStatusTexts(const College& model, const Session& session, CompositionStatus status);
// While the division tables (chooser mode 1) hide the status lines, a refusal that
// the last redraw took is shown at the clicked cell instead: its lines that are
// not empty, one a line. "" in mode 2 and for any code that is no refusal.
std::string CompositionRefusalNote(const Session& session);
// Colour of status line 1..3 for the code shown.
Colour StatusLineColour(CompositionStatus status, int line);
// The screen's own caption: "Составление расписания - Группа ..." of the current group.
std::string GroupCompositionCaption(const College& model, const Session& session);
// The window caption: the repeat of the last redraw, else the screen's own, with
// the training prefix.
std::string CompositionWindowCaption(const College& model, const Session& session);

// ---------------------------------------------------------------- cell functions

Colour CompositionFreeColour(const College& model, const Session& session);
int ExtractGridRows(const College& model, const Session& session);
Cell ExtractGridCell(const College& model, const Session& session, int row, int column);
// Day table `day`, rows 0 (header) .. 14, columns 0..4.
Cell DayTableCell(const College& model, const Session& session, int day, int row, int column);
// Form 2 of the limits marks: the colour of the circle in column 0, 0 = none.
bool LimitsCircle(const College& model, const Session& session, int day, int lesson, Colour& colour);
// Room table cell: the room at position `room` of the room list (0 or beyond the list: empty).
Cell RoomTableCell(const College& model, const Session& session, int room);
Cell CompactChooserCell(const College& model, const Session& session, int row, int column);
int CompactChooserGroup(const College& model, const Session& session, int row, int column);  // 0 = none
// Division `division` (1..8) table: row 0 the 4th course .. row 3 the 1st.
Cell DivisionTableCell(const College& model, const Session& session, int division, int row, int column);
int DivisionTableGroup(const College& model, const Session& session, int division, int row, int column);  // 0 = none
Colour OtherRoomColour(const College& model, const Session& session);
// "Став.ауд." sublabel of a part: aqua while that room choice runs, else sky blue.
Colour RoomCommandColour(const College& model, const Session& session, int part);
