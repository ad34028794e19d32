// Teachers by discipline (ScreenId 601): per group, who teaches a chosen
// discipline, the foreign language by subgroups, physical education, computer
// science, Russian and mathematics, read from the extracts.
#pragma once
#include <string>

#include "platform/cell.h"
#include "platform/grid.h"

struct College;
class Session;
class Dialogs;

// The discipline of the first column, a setting kept for the run.
struct MainDisciplinesState {
    std::string discipline = "КГУМС";
};

Cell MainDisciplinesCell(const College& model, const Session& session, int row, int column);
Grid MainDisciplinesGrid(const College& model, const Session& session);
// The pop-up item "Дисциплина?": a new discipline for the first column.
void AskMainDiscipline(College& model, Session& session, Dialogs& dialogs);
// A double click on a row: that group becomes current; false for no group.
bool ChooseMainDisciplinesGroup(College& model, Session& session, int row);
