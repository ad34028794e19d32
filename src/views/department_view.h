// The department view (2): the teachers of one department with where each is
// now, their workload or their telephones; and the subgroup matrix (27): which
// teachers of the department share groups by subgroups.
#pragma once
#include <string>
#include <vector>

#include "college/screens.h"
#include "platform/canvas.h"
#include "platform/cell.h"
#include "platform/grid.h"
#include "timetable/bells.h"

struct College;
class Session;
class Dialogs;

enum DepartmentSubView : int {
    kSubViewNow = 1,       // "Сейчас"
    kSubViewWorkload = 2,  // "Нагрузка"
    kSubViewPhones = 3,    // "Телефоны"
};

// Kept while the program runs.
struct DepartmentViewState {
    int subView = kSubViewNow;
    int nameMode = 1;         // 1 initials, 2 surname with name and patronymic
    int disciplinesMode = 1;  // the department disciplines report: 1 teachers, 2 hours
    int matrixColouring = 2;  // the subgroup matrix: 1 coloured, 2 plain
    NowState now;             // taken when the view is shown
};

inline constexpr int kDepartmentCaptions = 12;
inline constexpr const char* kSubViewCaptions[4] = {"", "Сейчас", "Нагрузка", "Телефоны"};
inline constexpr const char* kSubViewHints[4] = {"", "Местонахождение преподавателей кафедры в данный момент",
                                                 "Нагрузка преподавателей кафедры",
                                                 "Домашний и мобильный телефоны преподавателей"};
inline constexpr const char* kDepartmentTitleHint = "Инициалы / Имя и отчество";
inline constexpr const char* kNameModeOption = "Имя и отчество";

// Shows the view: the present moment taken for "Сейчас".
void ShowDepartmentView(College& model, Session& session, const Clock& clock);

// Department caption k (1..12): the short title, or "" past the departments.
std::string DepartmentCaption(const College& model, int k);
Colour DepartmentCaptionColour(const Session& session, int k);
std::string DepartmentTitle(const College& model, const Session& session);
std::string DisciplinesModeCaption(const Session& session);
Colour SubViewCaptionColour(const Session& session, int subView);
int SubViewCaptionSize(const Session& session, int subView);

// The teacher list: the header row and one row per teacher of the current
// department. In "Нагрузка" the workload totals are computed once, when the grid is made.
Grid DepartmentTeacherGrid(const College& model, const Session& session);
ScreenView DepartmentScreenView(const College& model, const Session& session);

// Clicks.
void DepartmentCaptionClick(const College& model, Session& session, int k);
void DepartmentTitleClick(Session& session);
void SubViewClick(Session& session, int subView);
void DisciplinesModeClick(Session& session);
// A row of the list (1..) becomes the current teacher; false for the header or past the list.
bool DepartmentRowClick(const College& model, Session& session, int row);

// What a double click leads to: a screen, a report by its template name, or the
// view shown again after an edit.
struct DepartmentAction {
    ScreenId screen = ScreenId::kNone;
    std::string report;
};
DepartmentAction DepartmentDoubleClick(College& model, Session& session, Dialogs& dialogs, int row, int column);

// ---------------------------------------------------------------- the subgroup matrix

inline constexpr int kMatrixTeachers = 20;
inline constexpr int kMatrixGroupsPerCell = 40;
inline constexpr int kMatrixCellWidth = 100;
inline constexpr int kMatrixCellHeight = 50;

struct MatrixEntry {
    std::string group;
    int mark = 0;  // 0 both subgroups, 1 the row teacher gives subgroup 1, 2 subgroup 2
};
// A cell keeps at most kMatrixGroupsPerCell entries; further ones are dropped.
struct MatrixCell {
    std::vector<MatrixEntry> entries;
};
struct SubgroupMatrix {
    int teachers = 0;               // at most kMatrixTeachers; further teachers are left out
    std::vector<MatrixCell> cells;  // row-major, teachers x teachers
    MatrixCell& at(int row, int column) { return cells[(row - 1) * teachers + column - 1]; }
    const MatrixCell& at(int row, int column) const { return cells[(row - 1) * teachers + column - 1]; }
};

// The matrix of the current department from the extracts.
SubgroupMatrix BuildSubgroupMatrix(const College& model, int department);
// The table drawn from its top-left corner: header row and column with the surnames.
void DrawSubgroupMatrix(const College& model, const Session& session, Canvas& canvas);
int SubgroupMatrixSide(const College& model, const Session& session);  // pixels of the square
void MatrixTitleClick(Session& session);
ScreenView SubgroupMatrixView(const College& model, const Session& session);
