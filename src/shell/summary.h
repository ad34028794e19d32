// The "key: value" lines of `urokoset-cli summary`.
#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "college/college.h"
#include "college/session.h"
#include "platform/dialogs.h"

std::vector<std::string> SummaryLines(const College& model, const Session& session, const Clock& clock);

// "Справка" - "О программе": the version, the licence and the semester in use;
// `folder` is the semester's folder as the operator knows it (absolute).
std::string AboutText(const AppConfig& config, const std::string& version, const std::string& folder);
