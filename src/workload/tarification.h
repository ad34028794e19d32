// The tarification screen (8): the current teacher's workload as two grids,
// budget and contract, with the header line, the lines under each grid, the
// choice of another teacher and the clicks that lead to the group's screens.
#pragma once
#include <string>
#include <vector>

#include "college/screens.h"
#include "platform/grid.h"
#include "workload/workload.h"

struct College;
class Session;
class Dialogs;

// Rebuilt each time the screen is shown, for the current teacher.
struct TarificationState {
    TeacherWorkload workload;
};

inline constexpr int kBudgetGrid = 1, kContractGrid = 2;
inline constexpr int kRemainingColumn = 4;

// Builds the current teacher's workload into the screen's state.
void RebuildTarification(const College& model, Session& session);

// "Фамилия Имя Отчество : 20 + 4 дог. = 24 час." with the practice hours when any.
std::string TarificationHeader(const College& model, const Session& session);
Grid TarificationGrid(const College& model, const Session& session, int which);
// The lines under a grid: written-work sums and the teaching practice, those not 0.
std::vector<std::string> TarificationNotes(const College& model, const Session& session, int which);
ScreenView TarificationView(const College& model, const Session& session);

// Where a click of the grid leads.
struct TarificationJump {
    ScreenId screen = ScreenId::kNone;
    int extractLine = 0;  // the line of the group's extract to preselect, 0 none
};
// A click on the "Остаток" cell of a workload line: its group becomes current and
// the group composition opens with the last extract line of that discipline chosen.
TarificationJump TarificationClick(const College& model, Session& session, int which, int row, int column);
// After the group composition opened for a jump: its extract line chosen (status 5).
void PreselectCompositionLine(Session& session, const TarificationJump& jump);
// A double click on another column of a row below the header: the row's group (if
// it has one) becomes current and the extract screen opens.
TarificationJump TarificationDoubleClick(const College& model, Session& session, int which, int row, int column);

// "Преподаватель...": asks for a surname; the teacher found becomes current.
void ChooseTarificationTeacher(College& model, Session& session, Dialogs& dialogs);
// The two practice prompts for the current teacher; the department file is saved.
void EditCurrentPracticeHours(College& model, Session& session, Dialogs& dialogs);
