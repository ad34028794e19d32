// The extract view (ScreenId 6) and the extract editor (ScreenId 806) of the
// current group: headers, grids as values, the day loads, and what clicks and
// buttons do. The Qt screens paint the grids and forward the clicks.
#pragma once
#include <array>
#include <string>

#include "college/screens.h"
#include "extracts/extract_edit.h"
#include "platform/cell.h"
#include "platform/grid.h"

struct College;
class Session;
class Dialogs;

inline constexpr Colour kExtractCellColour = 0xFFFBF0;

// The view's own state: the selected cell of the extract grid, the info line and
// the day colouring (a setting: on at start, kept across screens).
struct ExtractViewState {
    int row = 1, column = 0;
    std::string info;
    int dayColouring = 1;  // 1 on, 2 off
};

// The editor's selected line.
struct ExtractEditorState {
    int row = 1;
};

// "Группа 101 (дог.)  - Фортепиано - 2 курс : Специальность" of group g.
std::string ExtractHeading(const College& model, int group);
// The view's and the editor's headers of the current group.
std::string ExtractViewHeading(const College& model, const Session& session);
std::string ExtractEditorHeading(const College& model, const Session& session);

// ---------------------------------------------------------------- extract view

// Loads of the current group per weekday [1..6]: lessons of its lines with their
// teachers (a subgroup's counts half), its practice on the practice day and its
// specialisation's hours on the specialisation's day (left out for the printed extract).
std::array<double, 7> ExtractDayLoads(const College& model, int group, bool withSpecialisation = true);

int ExtractViewRows(const College& model, const Session& session);
Cell ExtractViewCell(const College& model, const Session& session, int row, int column);
Cell ExtractGroupListCell(const College& model, const Session& session, int row, int column);
Cell ExtractDayLoadCell(const College& model, const Session& session, int row, int column);
Grid ExtractViewGrid(const College& model, const Session& session);
Grid ExtractGroupListGrid(const College& model, const Session& session);
Grid ExtractDayLoadGrid(const College& model, const Session& session);
ScreenView ExtractView(const College& model, const Session& session);

// A click on the extract grid: the info line, the day colouring. Returns the
// screen to open: the group composition for the remaining-hours column.
ScreenId ExtractViewClick(College& model, Session& session, int row, int column);
// A double click: the teacher of the column (3 whole group, 2 subgroup 1,
// 4 subgroup 2) becomes the current teacher and the tarification screen is
// returned, while that screen exists; kNone otherwise, with nothing changed.
ScreenId ExtractViewDoubleClick(College& model, Session& session, int row, int column);
// After the composition screen was opened from the view: extract line `line`
// stands selected there, as a click on its name selects it.
void PreselectCompositionLine(College& model, Session& session, int line);
// A click on row `row` of the group list.
void ChooseExtractViewGroup(College& model, Session& session, int row);

// ---------------------------------------------------------------- extract editor

int ExtractEditorRows(const College& model, const Session& session);
Cell ExtractEditorCell(const College& model, const Session& session, int row, int column);
Cell ExtractEditorGroupCell(const College& model, const Session& session, int row, int column);
Grid ExtractEditorGrid(const College& model, const Session& session);
Grid ExtractEditorGroupGrid(const College& model, const Session& session);
ScreenView ExtractEditorView(const College& model, const Session& session);
// The selected line: row 0 or beyond the last line selects row 1.
int ExtractEditorLine(const College& model, const Session& session);
ExtractEditorButtons ExtractEditorButtonStates(const College& model, const Session& session);

void SelectExtractEditorRow(College& model, Session& session, int row);
void ChooseExtractEditorGroup(College& model, Session& session, int row);
// A button of the editor on the selected line of the current group.
void RunExtractEditorButton(College& model, Session& session, Dialogs& dialogs, ExtractEditButton button);
