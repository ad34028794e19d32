/*
 * Shows the history of changes in a drawn grid, with buttons to undo back to a selected change or
 * redo one, and registers the menu's undo and redo for every screen. LayOut builds the widgets
 * once; Fill refreshes the history state kept in the session and Paint draws the grid and its
 * selected row from that state. The buttons update the menus only when a change was written, then
 * refill the grid. The menu commands undo or redo a single step and redraw whichever screen is
 * shown.
 */
#include "shell/ui/history_screen.h"

#include <QLabel>

#include "platform/qt/qt_dialogs.h"
#include "shell/history.h"
#include "shell/menu_table.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"

HistoryScreen::HistoryScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void HistoryScreen::LayOut() {
    // Fill calls LayOut on every showing; an existing grid means the widgets are already built, so
    // nothing is created twice.
    if (grid_) return;
    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 5, 1005, 620);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click only moves the selected row in the session and repaints; the history is not
    // refreshed and the model is not touched.
    connect(grid_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        SelectHistoryRow(app_.session, row);
        Paint();
    });
    auto button = [this](const char* caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(left, 640, 240, 32);
        b->setFont(Font("Arial", 10, true));
        return b;
    };
    undo_ = button("Отменить до выбранного", 5);
    connect(undo_, &QPushButton::clicked, this, [this] {
        // If the guarded call does not finish, written stays false and the menus are left as they
        // were; Fill runs either way so the grid shows the history after the attempt.
        bool written = false;
        Guarded([&] { written = UndoToSelected(app_.college, app_.session, app_.clock, app_.dialogs); });
        if (written && app_.window) app_.window->UpdateMenus();
        Fill();
    });
    redo_ = button("Вернуть", 255);
    connect(redo_, &QPushButton::clicked, this, [this] {
        bool written = false;
        Guarded([&] { written = RedoCommand(app_.college, app_.clock, app_.dialogs); });
        if (written && app_.window) app_.window->UpdateMenus();
        Fill();
    });
    auto* hint = new QLabel("Выберите изменение: «Отменить до выбранного» отменяет его и все более новые за один раз", this);
    hint->setGeometry(505, 640, 505, 32);
    hint->setWordWrap(true);
}

void HistoryScreen::Fill() {
    LayOut();
    // The session's history state is refreshed first because Paint only reads it.
    Guarded([this] { RefreshHistoryScreen(app_.session); });
    Paint();
}

void HistoryScreen::Paint() {
    grid_->SetGrid(HistoryGrid(app_.session));
    // The selection is always put in column 0, whatever column was clicked.
    grid_->SetSelected(app_.session.Get<HistoryScreenState>().row, 0);
}

namespace {

// Undo or redo from the menu, on any screen: the model is read again, so the shown screen is drawn anew.
void AfterHistoryCommand(MainWindow& window, bool written) {
    // Nothing written means the model is unchanged, so neither menus nor screen need redrawing.
    if (!written) return;
    window.UpdateMenus();
    window.Redraw();
}

// The factory makes the screen for ScreenId::kHistory; the second function binds the window's Undo
// and Redo commands, which step one change at a time rather than to the selected row.
const ScreenWidgetRegistration kHistory({{ScreenId::kHistory},
                                         [](AppContext& app) -> Screen* { return new HistoryScreen(app); },
                                         [](MainWindow& window) {
                                             window.AddCommand(MenuCommand::Undo, [&window] {
                                                 AppContext& app = window.app();
                                                 AfterHistoryCommand(window, UndoCommand(app.college, app.clock, app.dialogs));
                                             });
                                             window.AddCommand(MenuCommand::Redo, [&window] {
                                                 AppContext& app = window.app();
                                                 AfterHistoryCommand(window, RedoCommand(app.college, app.clock, app.dialogs));
                                             });
                                         }});

}  // namespace
