// The history of changes for the operator: its lines as the companion and the
// history screen show them, undo and redo with the model loaded again.
#pragma once
#include <string>
#include <vector>

#include "base/journal.h"
#include "college/college.h"
#include "college/session.h"
#include "platform/clock.h"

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
