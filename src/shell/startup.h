// The start-up sequence, one ordered function. The window's own steps (placing
// itself, the "Файл" captions, the title, laying out screens, the main menu) are
// hooks, so the program and the headless companion run the same sequence.
#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "college/college.h"
#include "college/session.h"
#include "extracts/extracts.h"

class StartupWindow {
public:
    virtual ~StartupWindow() = default;
    virtual void PlaceWindow() {}                        // step 1
    virtual void ShowCatalogCaptions(const College&) {}  // step 3
    // Once the folders are known: the writer's lock, or looking only (writer_lock.h).
    // Without a claim nothing is guarded.
    virtual void ClaimSemester(const College&) {}
    virtual void SetInitialMenuState(const College&, const Session&) {}  // step 6
    virtual void SetTitle(const std::string&) {}         // step 8
    // Step 9.8: the extracts' normalisation would replace teachers in many lines
    // (`question` says how many, of which groups); true lets it go on. Without an
    // operator to ask, it does not.
    virtual bool AcceptTeacherReplacements(const std::string& question) { return false; }
    virtual void LayOutScreens() {}                      // step 10
    virtual void ShowMainMenu() {}                       // step 11
    // A change cut short by a crash was completed or rolled back before loading;
    // one message per change, after the start-up finished.
    virtual void ReportRecoveredChanges(const std::vector<std::string>&) {}
};

// Runs every step in order. A failing step throws (FileError for files and
// numbers) and the rest is abandoned; `model.loaded` is set only at the end.
void RunStartup(College& model, Session& session, const std::string& workFolder, const Clock& clock, StartupWindow& window);
void RunStartup(College& model, Session& session, const std::string& workFolder, const Clock& clock);

// "Обновить": reads every file of the semester again, as start-up does, into
// `model`; the selections stay where the new tables still have them. A failure
// leaves the model as it was.
void ReloadSemester(College& model, Session& session, const Clock& clock);

// The title set by step 8.
std::string StartupTitle(const College& model);

// The question AcceptTeacherReplacements is asked with, and the caption of its box.
inline constexpr const char* kTeacherReplacementsCaption = "Замена преподавателей в выписках";
std::string TeacherReplacementsQuestion(const TeacherReplacements& replacements);
