/*
 * Applies the settings menu's commands to the session: the two week-table styles and the display
 * options; the model is not changed. Style commands act only on the week screen they belong to and
 * then redraw it. Option commands flip a stored int through Toggled, except hints, which is a
 * plain bool.
 */
#include "shell/display.h"

WeekTableStyle StandardWeekTableStyle() { return WeekTableStyle{}; }

void SetStandardWeekTableStyles(College& model, Session& session) {
    session.Get<WeekViewState>().teacherWeek = StandardWeekTableStyle();
    session.Get<WeekViewState>().groupWeek = StandardWeekTableStyle();
}

void WeekTableStyleCommand(College& model, Session& session, Dialogs& dialogs, ScreenSwitch& screens, ScreenId weekScreen,
                           WeekTableCommand command) {
    // A command from the other week screen's submenu is ignored, and nothing is redrawn.
    if (session.sel.screen != weekScreen) return;
    // Only kWeekTeacher selects the teacher's style; any other screen id uses the group's.
    WeekTableStyle& style = weekScreen == ScreenId::kWeekTeacher ? session.Get<WeekViewState>().teacherWeek : session.Get<WeekViewState>().groupWeek;
    switch (command) {
        case WeekTableCommand::FontColour:
            // A cancelled colour dialog gives an empty optional, so the colour stays, and the
            // redraw below still happens.
            if (auto c = dialogs.ChooseColour(style.fontColour)) style.fontColour = *c;
            break;
        case WeekTableCommand::Background:
            if (auto c = dialogs.ChooseColour(style.background)) style.background = *c;
            break;
        case WeekTableCommand::FontTimes:
            style.fontName = "Times";
            break;
        case WeekTableCommand::FontArial:
            style.fontName = "Arial";
            break;
        case WeekTableCommand::FontStyle:
            style.fontStyle = Toggled(style.fontStyle);
            break;
        case WeekTableCommand::Standard:
            style = StandardWeekTableStyle();
            break;
    }
    screens.Redraw();
}

namespace {

// Maps an option to its int field; Hints has no int field here, so both the Hints case and the
// fall-through return nullptr, and each caller handles Hints before calling.
int* OptionValue(DisplayOptions& o, DisplayOption option) {
    switch (option) {
        case DisplayOption::UnknownTeacher: return &o.showUnknownTeacher;
        case DisplayOption::BoldGroupSheets: return &o.boldGroupSheets;
        case DisplayOption::GroupSheetSize: return &o.groupSheetSize;
        case DisplayOption::PrintPreview: return &o.printPreview;
        case DisplayOption::PrintToDefaultPrinter: return &o.printToDefaultPrinter;
        case DisplayOption::OccupancyCheck: return &o.teacherOccupancyCheck;
        case DisplayOption::RoomPhotographs: return &o.roomPhotographs;
        case DisplayOption::Hints: return nullptr;
    }
    return nullptr;
}

}  // namespace

bool OptionChecked(const College& model, const Session& session, DisplayOption option) {
    if (option == DisplayOption::Hints) return session.options.hints;
    if (option == DisplayOption::GroupSheetSize) return false;
    // The copy is needed because OptionValue takes a non-const reference while `session` is const
    // here.
    DisplayOptions copy = session.options;
    // Only the value 1 is checked; with the toggle v := 3 - v, the value 2 means off.
    return *OptionValue(copy, option) == 1;
}

void OptionCommand(College& model, Session& session, ScreenSwitch& screens, DisplayOption option) {
    if (option == DisplayOption::Hints) {
        session.options.hints = !session.options.hints;
        return;
    }
    int* value = OptionValue(session.options, option);
    *value = Toggled(*value);
    if (option == DisplayOption::UnknownTeacher) ShowMainMenu(screens);
    if (option == DisplayOption::OccupancyCheck && session.sel.screen == ScreenId::kWeekTeacher) screens.Redraw();
}
