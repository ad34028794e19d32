/*
 * Builds a named Word report with the window marked busy while it runs, then opens the saved
 * document. The Word items of the print menu are registered here as a commands-only entry.
 */
#include "shell/ui/word_report.h"

#include "platform/docx.h"
#include "printing/reports.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"

bool ProduceWordReport(AppContext& app, const std::string& name) {
    const ReportEntry* report = FindReport(name);
    // An unknown report name returns false without showing any message.
    if (!report) return false;
    if (app.window) app.window->SetBusy(true);
    DocxWordProcessor word;
    const bool done = RunReported(app.dialogs, [&] { ProduceReport(word, app.college, app.session, *report); });
    // RunReported returns false rather than throwing, so the busy mark is cleared after a failure
    // too.
    if (app.window) app.window->SetBusy(false);
    // A document that nothing opens is still saved: the message names it.
    if (done) RunReported(app.dialogs, [&] { word.Show(); });
    return done;
}

namespace {

// The Word items of the "Печать" menu.
const ScreenWidgetRegistration kWordMenu({{}, nullptr, [](MainWindow& window) {
    const std::pair<MenuCommand, const char*> items[] = {
        {MenuCommand::WordTeacherSheetsLeft, "osnlist1"}, {MenuCommand::WordTeacherSheetsRight, "osnlist2"},
        {MenuCommand::WordRoomOtherUse, "audkom"},        {MenuCommand::WordTeacherWeek, "nedprep"},
        {MenuCommand::WordGroupWeek, "nedgrup"},          {MenuCommand::WordRoomWeek, "nedaud"}};
    for (const auto& [command, name] : items)
        window.AddCommand(command, [&window, report = std::string(name)] { ProduceWordReport(window.app(), report); });
}});

}  // namespace
