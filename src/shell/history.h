// The history of changes for the operator: its lines as the companion and the
// history screen show them, undo and redo with the model loaded again.
#pragma once
#include <string>
#include <vector>

#include "base/journal.h"
#include "college/college.h"
#include "college/session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/grid.h"

// "201.ras, Иванова.zan": the file names of a change.
std::string HistoryFileNames(const HistoryChange& change);
// The companion's `history`: "N<tab>time<tab>description<tab>files", newest first;
// an undone change has "-" for its number and "(отменено) " before its description.
std::vector<std::string> HistoryLines();

// Undo of the newest `count` changes or redo of the next undone one; after a write
// the model is loaded again from the files by the start-up's own loading. "" when
// done, else the refusal, and nothing was written.
std::string UndoAndReload(College& model, const Clock& clock, int count = 1);
std::string RedoAndReload(College& model, const Clock& clock);

// The history screen (ScreenId 901): the changes newest first, one selected.
struct HistoryScreenState {
    std::vector<HistoryChange> changes;  // read from the history each time the screen is shown
    int row = 0;                         // the selected change's row (1 the newest), 0 none
};
// Reads the history again; the selection stays on a row that is still there.
void RefreshHistoryScreen(Session& session);
Grid HistoryGrid(const Session& session);
void SelectHistoryRow(Session& session, int row);
// "Отменить до выбранного": after a confirmation, undoes the selected change and
// every newer one in one step; a refusal is a message. True when something was written.
bool UndoToSelected(College& model, Session& session, const Clock& clock, Dialogs& dialogs);
// The menu's "Отменить" and "Вернуть": a refusal is a message. True when something was written.
bool UndoCommand(College& model, const Clock& clock, Dialogs& dialogs);
bool RedoCommand(College& model, const Clock& clock, Dialogs& dialogs);
