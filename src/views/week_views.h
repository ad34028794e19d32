// The week screens' own model side: titles, the styled cells of the six day
// tables, the choice of another teacher, room or group, and the room notes.
#pragma once
#include <string>

#include "college/screens.h"
#include "platform/cell.h"
#include "platform/grid.h"
#include "views/week_cells.h"

struct College;
class Session;
class Dialogs;

// The look of the day tables on a week screen.
struct WeekTableStyle {
    std::string fontName = "Times";  // "Times" or "Arial"
    int fontSize = 10;
    int fontStyle = 2;               // 1 regular, 2 bold
    Colour fontColour = 0x000000;
    Colour background = 0xFFFBF0;
};

// What the week views keep between shows.
struct WeekViewState {
    int roomTitleOption = 1;     // 1: the room's name and keeper follow its number in the title
    WeekTableStyle teacherWeek;  // screen 102
    WeekTableStyle groupWeek;    // screens 103 and 104
};

// The title line of the week screen. A group whose base is neither 9 nor 11 is
// titled as a base-9 group.
std::string WeekTitle(const College& model, const Session& session, WeekView view);
// The ScreenIds of a view's week screen and large day view.
ScreenId WeekScreenId(WeekView view);
ScreenId LargeDayScreenId(WeekView view);

// The drawn cell of a day table of the current subject: the header row in the
// sky-blue heading look, data rows in the view's week-table style, the colours of
// the week cell functions where they set one.
Cell WeekTableCell(const College& model, const Session& session, WeekView view, int day, int row, int column);
inline constexpr int kWeekRowHeight = 19;
// Column widths of the view's day tables.
const int* WeekColumnWidths(WeekView view);
// The day table of `day` (1..6) of the current subject, named by the day.
Grid WeekDayGrid(const College& model, const Session& session, WeekView view, int day);
// The week screen as text: the six day tables, the title and the switch button.
ScreenView WeekScreenView(const College& model, const Session& session, WeekView view);

// "Переход к другому преподавателю" (the switch button of the week and large-day
// views, the teacher prompt everywhere): the teacher FindTeacherByPrefix names.
// Another room or group by exact name. Cancel, an empty answer or no match keep
// the selection. The caller shows the view again.
void ChooseOtherTeacher(College& model, Session& session, Dialogs& dialogs);
void ChooseOtherRoom(College& model, Session& session, Dialogs& dialogs);
void ChooseOtherGroup(College& model, Session& session, Dialogs& dialogs);
void ChooseOtherSubject(College& model, Session& session, Dialogs& dialogs, WeekView view);
// Caption and hint of the switch button.
std::string SwitchButtonText(WeekView view);
std::string SwitchButtonHint(WeekView view);

// A double click on a room-week cell of the current room: column 1 clears both
// notes, columns 2 and 3 ask for note 1 or 2. Writes the room's notes file when
// something changed; true then.
bool EditRoomNote(College& model, Session& session, Dialogs& dialogs, int day, int lesson, int column);
