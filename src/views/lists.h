// The room list and the group list screens: row 0 is the heading row; the
// " Сейчас" column shows where each room or group is at the present moment.
#pragma once
#include <string>

#include "platform/cell.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "base/textutil.h"
#include "timetable/bells.h"

struct College;
class Session;

struct ListColumn {
    const char* heading;
    int width;
};
inline constexpr int kRoomListColumns = 5;
inline constexpr int kGroupListColumns = 9;
extern const ListColumn kRoomListColumn[kRoomListColumns];
extern const ListColumn kGroupListColumn[kGroupListColumns];

inline constexpr Colour kListHeadingColour = 0xD4D0C8;  // the grids' fixed heading row
inline constexpr Colour kListCellColour = 0xFFFBF0;
inline constexpr Colour kDutyGroupColour = 0x00FFFF;

// The present moment the lists show, taken when a list is shown.
struct ListsState {
    NowState now;
};
void ShowLists(College& model, Session& session, const Clock& clock);

// Rows in use: the heading and one row per room or group.
int RoomListRows(const College& model, const Session& session);
int GroupListRows(const College& model, const Session& session);
Cell RoomListCell(const College& model, const Session& session, int row, int column);
Cell GroupListCell(const College& model, const Session& session, int row, int column);
Grid RoomListGrid(const College& model, const Session& session);
Grid GroupListGrid(const College& model, const Session& session);
// The " Сейчас" texts of a room and of a group at the moment the lists took.
std::string RoomNowText(const College& model, const NowState& now, int room);
std::string GroupNowText(const College& model, const NowState& now, int group);
