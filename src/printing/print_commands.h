// The companion's "print" command: a sheet or a print text named on the command
// line as the print job the screens would print.
#pragma once
#include <string>
#include <vector>

#include "platform/page_printer.h"

struct College;
class Session;

// SHEET [args]: "teachers N", "groups ROW", "extract GROUP", "department K DAY",
// "rooms V", "text NAME [KEY]" with NAME one of group-teachers GROUP,
// teacher-week SURNAME, tarification SURNAME, specialisation KEY, group-week GROUP,
// bells, no-rooms, abbreviations. False, with the reason, for anything else.
bool PrintJobFromArguments(const College& model, Session& session, const std::vector<std::string>& args,
                           PrintJob& job, std::string& error);
