// The current entities of the session. An empty list or a selection past its end
// reads as an empty record, so a caption or a title never fails on a half-filled
// college.
#pragma once
#include <string>

#include "college/college.h"
#include "college/session.h"

const Group& CurrentGroup(const College& college, const Session& session);
const Room& CurrentRoom(const College& college, const Session& session);
const Department& CurrentDepartment(const College& college, const Session& session);
const Teacher& CurrentTeacher(const College& college, const Session& session);

// The day name of 1..7, "" outside.
std::string DayNameOf(int day);
// " : Сейчас идёт N урок" while a lesson runs, else "".
std::string NowSuffix(const NowMoment& now);
