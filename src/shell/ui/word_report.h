// Word reports from the screens and the "Печать" menu: the busy indicator while
// the document is built, the error box when it cannot be, the saved document
// opened for the operator.
#pragma once
#include <string>

struct AppContext;

// Builds report `name` (its template's base name) for the current selections.
// True when the document was saved.
bool ProduceWordReport(AppContext& app, const std::string& name);
