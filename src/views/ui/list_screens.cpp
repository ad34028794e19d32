/*
 * Two list screens, one for rooms and one for groups, each show a drawn grid built from the model
 * and open the matching week screen on a double click. LayOut creates the grid once, and Fill
 * calls it first, so Fill can be called on its own. Fill then refreshes the lists through
 * ShowLists before giving the grid its rows. A double-clicked row index is stored as the selected
 * room or group before the week screen is shown.
 */
#include "views/ui/list_screens.h"

#include "shell/ui/screens.h"

#include "shell/ui/main_window.h"
#include "views/lists.h"

namespace {

// Opens a week screen when one is registered (the week views come with their own screens).
void ShowWeek(AppContext& app, ScreenId id) {
    // When there is no window, or no screen is registered for the id, the click only changes the
    // selection.
    if (app.window && app.window->ScreenFor(id)) app.window->ShowScreen(id);
}

}  // namespace

RoomListScreen::RoomListScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void RoomListScreen::LayOut() {
    // The grid pointer serves as the laid-out flag, so repeated calls neither stack grids nor
    // repeat the connections.
    if (grid_) return;
    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 5, 1005, kScreenHeight - 20);
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int) {
        // A row index that rooms.valid rejects leaves both the selection and the screen unchanged.
        if (!app_.college.rooms.valid(row)) return;
        app_.session.sel.room = row;
        ShowWeek(app_, ScreenId::kWeekRoom);
    });
}

void RoomListScreen::Fill() {
    LayOut();
    ShowLists(app_.college, app_.session, app_.clock);
    grid_->SetGrid(RoomListGrid(app_.college, app_.session));
}

GroupListScreen::GroupListScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void GroupListScreen::LayOut() {
    if (grid_) return;
    grid_ = new DrawnGrid(this);
    grid_->setGeometry(10, 5, 1000, 680);
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int) {
        if (!app_.college.groups.valid(row)) return;
        app_.session.sel.group = row;
        ShowWeek(app_, ScreenId::kWeekGroup);
    });
}

void GroupListScreen::Fill() {
    LayOut();
    ShowLists(app_.college, app_.session, app_.clock);
    grid_->SetGrid(GroupListGrid(app_.college, app_.session));
}

namespace {
// Registers, for each screen id, the factory that builds its screen.
const ScreenWidgetRegistration kRoomList({{ScreenId::kRoomList},
                                          [](AppContext& app) -> Screen* { return new RoomListScreen(app); }});
const ScreenWidgetRegistration kGroupList({{ScreenId::kGroupList},
                                           [](AppContext& app) -> Screen* { return new GroupListScreen(app); }});
}  // namespace
