// The "key: value" lines of `urokoset-cli summary`.
#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "college/college.h"
#include "college/session.h"
#include "platform/dialogs.h"

std::vector<std::string> SummaryLines(const College& model, const Session& session, const Clock& clock);

// The menu item "Проверка расписания и занятости преподавателей": the findings of
// CheckSemester in a message (the first ones, with the count of the rest); when
// there are any, an offer to put the occupancy codes right, and what was changed.
void CheckSemesterCommand(College& model, Dialogs& dialogs);
