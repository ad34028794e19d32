// The screen switch: screen numbers, the reset before every switch, the window
// caption of every screen and the "Автомат" menu rule.
#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "college/college.h"
#include "college/screens.h"
#include "college/session.h"

// The present moment from the clock. The running lesson comes from the bell
// schedule; until that is loaded no lesson counts as running.
NowMoment PresentMoment(const College& model, const Session& session, const Clock& clock);

// The window caption of screen `id`, training prefix included.
std::string CaptionFor(const College& model, const Session& session, ScreenId id, const NowMoment& now);
// The caption of the screen shown (session.sel.screen).
std::string CurrentCaption(const College& model, const Session& session, const Clock& clock);

// The "Автомат" menu: enabled only on the group composition screen and only
// when the catalog allows automatic composition.
bool AutomatMenuEnabled(const College& model, const Session& session);

// Whether the switch to `id` takes place: the substitution screen opens only
// while at least one teacher is absent.
bool ScreenCanOpen(const College& model, const Session& session, ScreenId id);

// Returns the screens' transient states to their idle values, each by its own
// registered reset. Selections stay.
void ResetScreens(College& model, Session& session);

// The window's side of the switch. The main window implements it; model
// operations that end on another screen go through it.
class ScreenSwitch {
public:
    virtual ~ScreenSwitch() = default;
    // ResetScreens(), the new ScreenId, the screen shown, RefreshCaption(), the screen filled.
    virtual void ShowScreen(ScreenId id) = 0;
    // Composes the caption of the screen shown and sets it with the "Автомат" menu.
    virtual void RefreshCaption() = 0;
    // Fills the screen shown again after an operation changed what it shows.
    virtual void Redraw() = 0;
};

// ResetScreens(), ScreenId 1, the main menu screen shown, RefreshCaption().
void ShowMainMenu(ScreenSwitch& screens);

// A switch without a window, for the headless companion and tests: it keeps the
// ScreenId, the caption and the "Автомат" state and counts the redraws.
class HeadlessScreens : public ScreenSwitch {
public:
    HeadlessScreens(College& college, Session& session, const Clock& clock)
        : college_(college), session_(session), clock_(clock) {}
    void ShowScreen(ScreenId id) override;
    void RefreshCaption() override;
    void Redraw() override { ++redraws; }

    std::string caption;
    bool automatEnabled = false;
    int redraws = 0;

private:
    College& college_;
    Session& session_;
    const Clock& clock_;
};
