// The print menu (ScreenId 400) and the state of the sheet screens: which sheet
// each shows, the shortened top of the teachers' sheets 3 and 4, and the page of
// a sheet screen as a drawing for the screen, the preview and the printer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "college/screens.h"
#include "platform/canvas.h"
#include "platform/grid.h"
#include "printing/sheets.h"

struct College;
class Session;
class Dialogs;

// Kept for the whole run.
struct PrintSheetsState {
    bool mainSheet = false;  // screen 401 shows the teachers' main sheet, else the group extract sheet
    int teacherSheet = 1;    // 1..8
    bool shortened = true;   // "Сокращение"
    int roomVariant = 1;     // 1..6
    int groupSheetRow = 1;   // the plan row of the group timetable sheet
    int departmentDay = 1;   // 1..6
};

// A drawn sheet: its page size and one drawing per page; what the screen, the
// preview and the printer take.
struct SheetDrawing {
    SheetPage page;
    std::vector<std::function<void(Canvas&)>> pages;
};
// The sheet screen shows the pages one below the other, this far apart (units).
inline constexpr int kSheetPageGap = 20;
// The pages as the screen shows them: page p drawn `kSheetPageGap` below page p - 1.
void DrawStackedPages(const SheetDrawing& sheet, Canvas& canvas);

// What the sheet screen `id` (401, 411, 414, 415) shows now.
SheetDrawing CurrentSheet(const College& model, const Session& session, ScreenId id);

// The print menu's choices: each sets what its screen shows; the caller then shows it.
void ChooseTeacherSheet(Session& session, int sheet);
void ChooseRoomSheet(Session& session, int variant);
void ChooseGroupSheetRow(Session& session, int row);
void ChooseExtractSheet(Session& session);
void ChooseDepartmentDay(Session& session, int day);
// The "Печать" menu's "Расписание групп": the last plan row holding the current
// group, else the row chosen before.
void ChooseGroupSheetOfCurrentGroup(const College& model, Session& session);
// The print menu's specialisation list: row 1 is the first specialisation.
void ChooseSpecialisation(const College& model, Session& session, int row);
// The department day sheet's own list: row r makes department r current.
void ChooseDepartmentRow(const College& model, Session& session, int row);

// "Номера уроков" / "Без номеров уроков" and "Сокращение" / "Без сокращений".
std::string LessonNumbersLabel(const Session& session);
std::string ShorteningLabel(const Session& session);
void ToggleLessonNumbers(Session& session);
void ToggleShortening(Session& session);

// The print menu's lists: the sheet plan (column 0 opens the row's sheet, 1..4 its
// groups) and the specialisations (a header row, then one row per specialisation).
Grid SheetPlanGrid(const College& model);
Grid PrintSpecialisationGrid(const College& model);
// The department day sheet's list of departments, the current one selected.
Grid DepartmentListGrid(const College& model, const Session& session);

// The print menu's buttons in their groups, as the screen lays them out.
struct PrintMenuButton {
    const char* caption;
    const char* heading;  // the heading above the group, "" for none
};
const std::vector<PrintMenuButton>& PrintMenuButtons();

ScreenView PrintMenuView(const College& model, const Session& session);

#include "platform/page_printer.h"
// The print job of a sheet: its pages on paper of its size.
PrintJob SheetJob(const SheetDrawing& sheet, const std::string& title);
