/*
 * Qt screen that lists the semester's check findings in a grid, with a summary and a code-repair
 * button. LayOut builds the widgets once, and Fill re-runs the check on each showing. Show copies
 * the stored findings and repair result into the widgets. A double click on a row opens the
 * finding's place on another screen.
 */
#include "composition/ui/check_list_screen.h"

#include "composition/check_screen.h"
#include "composition/composition.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"

CheckListScreen::CheckListScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void CheckListScreen::LayOut() {
    // grid_ doubles as the built flag, so repeated calls do nothing.
    if (grid_ != nullptr) return;
    summary_ = new QLabel(this);
    summary_->setGeometry(10, 5, 600, 25);
    summary_->setFont(Font("Times", 12, true));
    summary_->setStyleSheet("color: #0000FF;");

    repaired_ = new QLabel(this);
    repaired_->setGeometry(620, 5, 250, 25);
    repaired_->setFont(Font("Arial", 9));

    repair_ = new QPushButton("Исправить коды", this);
    repair_->setGeometry(880, 5, 125, 25);
    repair_->setToolTip("Коды занятости 3 и 5 по расписанию и специализациям");
    connect(repair_, &QPushButton::clicked, this, [this] {
        // The repair result reaches the label through CheckScreenState.repaired in Show.
        Guarded([this] { RepairCodesFromCheck(app_.college, app_.session); });
        Show();
    });

    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 35, 1005, 655);
    grid_->SetGrid(CheckGrid(app_.college, app_.session));
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int) { Open(row); });
}

// Every showing looks at the semester again.
void CheckListScreen::Fill() {
    LayOut();
    Guarded([this] { RefreshCheck(app_.college, app_.session); });
    Show();
}

void CheckListScreen::Show() {
    summary_->setText(Q(CheckSummary(app_.session)));
    repaired_->setText(Q(app_.session.Get<CheckScreenState>().repaired));
    grid_->SetGrid(CheckGrid(app_.college, app_.session));
    if (app_.window != nullptr) app_.window->RefreshCaption();
}

void CheckListScreen::Open(int row) {
    if (app_.window == nullptr) return;
    const Finding* found = FindingAt(app_.session, row);
    if (found == nullptr) return;
    const Finding finding = *found;  // the switch may find the list anew
    ScreenId screen = ScreenId::kNone;
    Guarded([&] { screen = OpenFinding(app_.college, app_.session, row); });
    // Nothing happens when the finding leads nowhere or the window has no widget for that screen.
    if (screen == ScreenId::kNone || app_.window->ScreenFor(screen) == nullptr) return;
    app_.window->ShowScreen(screen);
    // The lesson is chosen after the switch, which returns the composition to idle.
    if (screen == ScreenId::kGroupComposition && app_.session.sel.screen == screen) {
        // The place happens only when the switch really landed on group composition, at the
        // finding's day and lesson in column 1.
        Guarded([&] { PlaceAt(app_.college, app_.session, finding.day, finding.lesson, 1); });
        app_.window->Redraw();
    }
}

namespace {
const ScreenWidgetRegistration kCheckList({{ScreenId::kCheck}, [](AppContext& app) -> Screen* {
    return new CheckListScreen(app);
}});
}  // namespace
