// The division screen (201): one division as a map of its groups, four course
// rows of group cells, with the switches that choose what a cell shows, what a
// click on it does, and which groups a teacher or a discipline search marks.
#pragma once
#include <string>

#include "college/screens.h"
#include "platform/canvas.h"
#include "platform/cell.h"
#include "platform/grid.h"
#include "timetable/bells.h"

struct College;
class Session;
class Dialogs;

inline constexpr int kDivisionCaptions = 6;
inline constexpr int kDivisionCellWidth = 160;
inline constexpr int kDivisionCellHeight = 120;
inline constexpr int kDivisionGridTop = 80;
inline constexpr int kDivisionGridHeight = 490;

// Two-state switches hold 1 for on and 2 for off.
struct DivisionScreenState {
    int currentDivision = 1;
    int clickMode = 1;  // 1 "Неделя", 2 "Сегодня", 3 "Изменения"
    int editField = 1;  // 1 class tutor, 2 students, 3 base, 4 code, 5 budget/contract
    int showTutor = 2;
    int showStudents = 1;
    int showBase = 2;
    int showCode = 2;
    int showNow = 1;
    int teacherSearch = 2;
    std::string searchedSurname;
    int disciplineSearch = 2;
    std::string disciplinePrefix = "Иностранный язык";
    NowState now;  // taken when the screen is shown
};

enum DisplaySwitch : int { kShowTutor = 1, kShowStudents, kShowBase, kShowCode, kShowNow };
inline constexpr const char* kDisplaySwitchCaptions[6] = {"", "Кл.Рук.", "Студ.", "База", "Код", "Сейчас"};
inline constexpr const char* kClickModeCaptions[4] = {"", "Неделя", "Сегодня", "Изменения"};
inline constexpr const char* kEditFieldCaptions[6] = {"", "Кл.Рук.", "Студ.", "База", "Код", "Бюдж/Дог"};
inline constexpr const char* kTeacherSearchCaption = "Преп-?";
inline constexpr const char* kDisciplineSearchCaption = "Дисц-?";

// ShowDivisionScreen's model part: the present moment and the searched surname taken.
void ShowDivisionScreen(College& model, Session& session, const Clock& clock);

std::string DivisionTitle(const College& model, const Session& session);
// Caption k (1..6): the division's name, "" for a division not defined.
std::string DivisionCaption(const College& model, int k);
Colour DivisionCaptionColour(const Session& session, int k);
int DivisionColumns(const College& model, const Session& session);
int DivisionGridLeft(const College& model, const Session& session);  // 100, or 30 past 5 columns
// A switch label: black bold when on, grey normal when off.
struct SwitchLook {
    Colour colour = 0;
    bool bold = false;
};
SwitchLook DisplaySwitchLook(const Session& session, int which);
SwitchLook TeacherSearchLook(const Session& session);
SwitchLook DisciplineSearchLook(const Session& session);
std::string SearchedSurnameText(const Session& session);   // " " + surname, shown while the search is on
std::string DisciplinePrefixText(const Session& session);  // " " + prefix, shown while the search is on
Colour ClickModeColour(const Session& session, int mode);
bool EditLabelsShown(const Session& session);
Colour EditFieldColour(const Session& session, int field);

// The group cells drawn at the grid's own coordinates.
void DrawDivisionGrid(const College& model, const Session& session, Canvas& canvas);
ScreenView DivisionScreenView(const College& model, const Session& session);

// Clicks; the screen is shown again after each unless said otherwise.
void DivisionCaptionClick(Session& session, int k);
void DisplaySwitchClick(Session& session, int which);
void ClickModeClick(Session& session, int mode);
void EditFieldClick(Session& session, int field);
void TeacherSearchClick(Session& session);
void DisciplineSearchClick(Session& session);
// "Преподаватель?": the teacher of exactly that surname becomes the current one.
void SearchedSurnameClick(const College& model, Session& session, Dialogs& dialogs);
// "Дисциплина?": an answer with more than blanks becomes the prefix.
void DisciplinePrefixClick(Session& session, Dialogs& dialogs);
// The title: the group composition of the current group, composition status idle.
ScreenId DivisionTitleClick(Session& session);
// A group cell at (row, column) of the grid: the group made current; then the week
// (group composition), today's large group view, or the edit of the chosen field.
// Returns the screen to show; kDivision after an edit, kNone when nothing happens.
ScreenId DivisionCellClick(College& model, Session& session, Dialogs& dialogs, int row, int column);
// The cell under a point of the grid, false outside the cells.
bool DivisionCellAt(const College& model, const Session& session, int x, int y, int& row, int& column);
