// The now screen (ScreenId 5): the clock picture, the bell table, the room grids
// of "audsei.ini", the day and lesson pickers, the free rooms, the duty group and
// the state-practice groups, at the present moment (mode 1 "Сейчас") or at a
// chosen day and lesson (mode 2 "Урок...").
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/jpeg.h"
#include "store/rooms.h"
#include "timetable/bells.h"

struct College;
class Session;
class Dialogs;

struct NowViewState {
    int mode = 1;            // 1 "Сейчас", 2 "Урок..."
    int room = 0;            // the room selected in the room grids, 0 none
    bool freeRooms = false;  // the free-room list in place of the clock picture
    bool photograph = false; // the selected room's photograph in place of the clock picture
    NowState now;            // taken when the screen is shown
    RoomLayout layout;       // "audsei.ini", read when the screen is shown
    std::shared_ptr<const RgbImage> image;  // the photograph shown
};

inline constexpr int kClockWidth = 262;
inline constexpr int kClockHeight = 100;

// Shows the screen: the present moment taken; in mode 1 the current day and
// lesson become today's and the running one; the room occupancy rebuilt; the
// side panel with the clock picture rather than a photograph.
void ShowNowView(College& model, Session& session, const Clock& clock);
// The day and lesson shown.
int NowShownDay(const Session& session);
int NowShownLesson(const Session& session);

Grid BellGrid(const College& model, const Session& session);
Grid NowRoomGrid(const College& model, const Session& session, int part);
Grid DayPickerGrid(const College& model, const Session& session);
Grid LessonPickerGrid(const College& model, const Session& session);
Grid FreeRoomsGrid(const College& model, const Session& session);
// The free rooms of the shown moment, as room positions in list order.
std::vector<int> FreeRooms(const College& model, const Session& session);

void DrawClock(const College& model, const Session& session, Canvas& canvas);
std::string NowTitle(const Session& session);
// The two summary lines under the pickers (or the photographed room's lines).
std::string NowSummaryLine(const College& model, const Session& session, int line);
std::string DutyGroupText(const College& model);
std::string StatePracticeText(const College& model, int slot);
ScreenView NowScreenView(const College& model, const Session& session);

// Clicks.
void NowPickDay(Session& session, int day);
void NowPickLesson(Session& session, int lesson);
void NowBackToPresent(Session& session);
void ToggleFreeRooms(Session& session);
// A room column: the room selected; with photographs on and the room's photograph
// file there, the photograph is to be shown (true then).
bool SelectNowRoom(const College& model, Session& session, int room);
void DeselectNowRoom(Session& session);
// A click on the photograph: the clock picture and the side panel come back; the room stays selected.
void HideNowPhotograph(Session& session);
std::string RoomPhotographPath(const College& model, int room);
// The input boxes of the duty-group label and of a state-practice label; they
// write "dezur.gr" or "gosprakt.gr" when the answer changes the group.
bool AskDutyGroup(College& model, Dialogs& dialogs);
bool AskStatePracticeGroup(College& model, Session& session, Dialogs& dialogs, int slot);
