// The day tables of the whole college (teachers 202, rooms 203, groups 204 of
// one day) and the two cross tables of the week (rooms 301, groups 302).
// Each grid is built when its screen is shown; its cells are drawn from the
// model, through an index of the day's or week's lessons made with the grid.
#pragma once
#include <string>

#include "platform/cell.h"
#include "platform/grid.h"
#include "base/textutil.h"

struct College;
class Session;

struct DayTablesState {
    int teacherMode = 1;  // 1 "Группы", 2 "Аудитории", 3 "Гр - Ауд"
    int roomMode = 1;     // 1 "Завкабинетом", 2 "Кабинет"
    int crossMode = 1;    // 1 "Ауд / Груп", 2 "Ауд / Преп", 3 "Ауд / Гр+Пр"
    int keepers = 2;      // "Зав.Каб." 1 on, 2 off
    int others = 2;       // "Другие" 1 on, 2 off
};

inline constexpr Colour kDayHeaderColour = 0xC0DCC0;
inline constexpr Colour kDayTableCellColour = 0xFFFBF0;
inline constexpr Colour kCaptionChosen = 0xFF0000;
inline constexpr Colour kCaptionOther = 0x0000FF;
inline constexpr Colour kCrossCaptionOther = 0x000080;
inline constexpr Colour kOptionOn = 0x0000FF;
inline constexpr Colour kOptionOff = 0x808080;
inline constexpr Colour kOptionAbsent = 0xC0C0C0;

Grid DayTeachersGrid(const College& model, const Session& session);
Grid DayRoomsGrid(const College& model, const Session& session);
Grid DayGroupsGrid(const College& model, const Session& session);
Grid CrossRoomsGrid(const College& model, const Session& session);
Grid CrossGroupsGrid(const College& model, const Session& session);

// The row of the teacher table that is the department's own row.
int DepartmentRow(const College& model, int department);
// The header row of a day in the cross tables.
inline int CrossDayRow(int day) { return 15 * (day - 1) + 1; }

// Captions the operator clicks, and their colours.
inline constexpr const char* kTeacherModeCaptions[4] = {"", "Группы", "Аудитории", "Гр - Ауд"};
inline constexpr const char* kRoomModeCaptions[3] = {"", "Завкабинетом", "Кабинет"};
inline constexpr const char* kCrossModeCaptions[4] = {"", "Ауд / Груп", "Ауд / Преп", "Ауд / Гр+Пр"};
inline constexpr const char* kGroupCrossCaption = "Груп / Ауд";
inline constexpr const char* kKeepersCaption = "Зав.Каб.";
inline constexpr const char* kOthersCaption = "Другие";
Colour DayCaptionColour(const Session& session, int day);
Colour ModeCaptionColour(int chosen, int mode);
// The cross tables' mode captions: 1..3 the room modes, 4 "Груп / Ауд".
Colour CrossCaptionColour(const Session& session, bool groupTable, int caption);
Colour OptionCaptionColour(const Session& session, bool groupTable, bool keepers);

// Clicks: a day caption, a mode caption, an option caption.
void SetTableDay(Session& session, int day);
void SetTeacherTableMode(Session& session, int mode);
void SetRoomTableMode(Session& session, int mode);
void SetCrossMode(Session& session, int mode);
void ToggleCrossOption(Session& session, bool keepers);

ScreenView TeacherDayView(const College& model, const Session& session);
ScreenView RoomDayView(const College& model, const Session& session);
ScreenView GroupDayView(const College& model, const Session& session);
ScreenView RoomCrossView(const College& model, const Session& session);
ScreenView GroupCrossView(const College& model, const Session& session);
