// The screens of the main window: their numbers, and what each screen's model
// code tells the shell about itself (its window caption and its reset). A screen
// registers itself where its model code is; the shell keeps no list of them.
#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/grid.h"

struct College;
class Session;

// The number of every screen of the main window.
enum class ScreenId : int {
    kNone = 0,
    kMainMenu = 1,
    kDepartment = 2,
    kRoomList = 3,
    kGroupList = 4,
    kNow = 5,
    kExtract = 6,
    kGroupComposition = 7,
    kTarification = 8,
    kLargeTeacher = 9,
    kLargeRoom = 10,
    kLargeGroup = 11,
    kDepartmentPairs = 27,
    kAnalysisTeachers = 30,
    kAnalysisRooms = 31,
    kAnalysisTeacher = 32,
    kAnalysisRoom = 33,
    kAnalysisRoomSet = 34,
    kAnalysisGroup = 35,
    kSpecialisation = 51,
    kTeacherComposition = 77,
    kCheck = 90,
    kWeekTeacher = 102,
    kWeekRoom = 103,
    kWeekGroup = 104,
    kOrders = 151,
    kDivision = 201,
    kDayTeachers = 202,
    kDayRooms = 203,
    kDayGroups = 204,
    kAbbreviations = 251,
    kTableRooms = 301,
    kTableGroups = 302,
    kPrintMenu = 400,
    kPrintExtract = 401,  // also the teachers' main sheet
    kPrintGroupTeachers = 402,
    kPrintTeacherWeek = 410,
    kPrintGroupSheet = 411,
    kPrintTarification = 412,
    kPrintSpecialisation = 413,
    kPrintRooms = 414,
    kPrintDepartmentDay = 415,
    kPrintGroupWeek = 416,
    kPrintBells = 417,
    kPrintNoRooms = 418,
    kPrintNeedAbbreviations = 419,
    kMainDisciplines = 601,
    kSubstitution = 801,
    kExtractEdit = 806,
    kHistory = 901,  // the history of changes
};

inline int Number(ScreenId id) { return static_cast<int>(id); }

// Every screen number in use, ascending.
const std::vector<ScreenId>& AllScreenIds();

// The present moment as the captions need it: today's weekday (1..7) and the
// lesson running now (0 when none).
struct NowMoment {
    int today = 1;
    int lesson = 0;
};

// What the operator sets on a shown screen by clicks: its day, lesson and mode
// (0 when not given) and the options turned on, by the captions clicked.
struct ViewRequest {
    int day = 0;
    int lesson = 0;
    int mode = 0;
    std::vector<std::string> options;
    int room = 0;  // the position of a room the operator picked on the screen, 0 none
    int list = 0;  // the list of a screen that shows one of several, 0 as it is
};

// What a screen's model code gives the shell.
struct ScreenEntry {
    ScreenId id;
    // The window caption without the training prefix.
    std::string (*caption)(const College&, const Session&, const NowMoment&) = nullptr;
    // Returns the screen's own state to idle before every screen switch; may be absent.
    void (*reset)(Session&) = nullptr;
    // What the screen does each time it is shown, before it is drawn; may be absent.
    void (*show)(College&, Session&, const Clock&) = nullptr;
    // Sets a request as the clicks would; "" when done, else what the screen lacks.
    // Absent: the day and the lesson are the current ones, and there are no modes or options.
    std::string (*apply)(Session&, const ViewRequest&) = nullptr;
    // The screen as text; absent for a screen not drawn as grids yet.
    ScreenView (*view)(const College&, const Session&) = nullptr;
};

// The request applied by the screen's own rule, or by the plain one.
std::string ApplyViewRequest(const ScreenEntry& entry, Session& session, const ViewRequest& request);

// A namespace-scope object of this type in a screen's model code registers it.
class ScreenRegistration {
public:
    explicit ScreenRegistration(const ScreenEntry& entry);
};

// The registered entry of a screen; nullptr for a screen without one.
const ScreenEntry* RegisteredScreen(ScreenId id);
// Every registered entry, in ascending screen order.
std::vector<const ScreenEntry*> RegisteredScreens();
