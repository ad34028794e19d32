/*
 * Shows the main disciplines grid, where a double-clicked row chooses a group and a context menu
 * asks for a discipline. LayOut builds the grid once and wires three signals to it. Fill lays out
 * if needed and then reloads the grid from the model.
 */
#include "views/ui/main_disciplines_screen.h"

#include <QMenu>

#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "views/main_disciplines.h"

MainDisciplinesScreen::MainDisciplinesScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void MainDisciplinesScreen::LayOut() {
    if (grid_) return;
    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 5, 1005, 680);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One menu serves both a right click on a cell and one outside the cells, and the clicked cell
    // is ignored. Fill runs after Guarded returns, whatever its result, so the grid shows whatever
    // the dialog changed.
    auto menu = [this](const QPoint& at) {
        QMenu popup;
        popup.addAction("Дисциплина?", [this] {
            Guarded([this] { AskMainDiscipline(app_.college, app_.session, app_.dialogs); });
            Fill();
        });
        popup.exec(at);
    };
    connect(grid_, &DrawnGrid::cellContextMenu, this, [menu](int, int, const QPoint& at) { menu(at); });
    connect(grid_, &DrawnGrid::contextMenuOutsideCells, this, menu);
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int) {
        // Only a row that ChooseMainDisciplinesGroup accepts leads on to the group composition
        // screen.
        if (!ChooseMainDisciplinesGroup(app_.college, app_.session, row)) return;
        if (app_.window && app_.window->ScreenFor(ScreenId::kGroupComposition))
            app_.window->ShowScreen(ScreenId::kGroupComposition);
    });
}

void MainDisciplinesScreen::Fill() {
    LayOut();
    grid_->SetGrid(MainDisciplinesGrid(app_.college, app_.session));
}

namespace {
const ScreenWidgetRegistration kMainDisciplines(
    {{ScreenId::kMainDisciplines}, [](AppContext& app) -> Screen* { return new MainDisciplinesScreen(app); }});
}  // namespace
