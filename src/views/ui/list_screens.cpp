#include "views/ui/list_screens.h"

#include "shell/ui/screens.h"

#include "shell/ui/main_window.h"
#include "views/lists.h"

namespace {

// Opens a week screen when one is registered (the week views come with their own screens).
void ShowWeek(AppContext& app, ScreenId id) {
    if (app.window && app.window->ScreenFor(id)) app.window->ShowScreen(id);
}

DrawnGrid* MakeListGrid(QWidget* parent, const ListColumn* columns, int count) {
    auto* grid = new DrawnGrid(parent);
    std::vector<int> widths;
    for (int c = 0; c < count; ++c) widths.push_back(columns[c].width);
    grid->SetColumns(widths);
    grid->SetRowHeight(24);
    grid->SetFixedRows(1);
    return grid;
}

}  // namespace

RoomListScreen::RoomListScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void RoomListScreen::LayOut() {
    if (grid_) return;
    const College& model = app_.college;
    Session& session = app_.session;
    grid_ = MakeListGrid(this, kRoomListColumn, kRoomListColumns);
    grid_->SetCellFunction([&model, &session](int r, int c) { return RoomListCell(model, session, r, c); });
    grid_->setGeometry(5, 5, 1005, kScreenHeight - 20);
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int) {
        if (!app_.college.rooms.valid(row)) return;
        app_.session.sel.room = row;
        ShowWeek(app_, ScreenId::kWeekRoom);
    });
}

void RoomListScreen::Fill() {
    LayOut();
    grid_->SetRowCount(RoomListRows(app_.college, app_.session));
    grid_->Redraw();
}

GroupListScreen::GroupListScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void GroupListScreen::LayOut() {
    if (grid_) return;
    const College& model = app_.college;
    Session& session = app_.session;
    grid_ = MakeListGrid(this, kGroupListColumn, kGroupListColumns);
    grid_->SetCellFunction([&model, &session](int r, int c) { return GroupListCell(model, session, r, c); });
    grid_->setGeometry(10, 5, 1000, 680);
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int) {
        if (!app_.college.groups.valid(row)) return;
        app_.session.sel.group = row;
        ShowWeek(app_, ScreenId::kWeekGroup);
    });
}

void GroupListScreen::Fill() {
    LayOut();
    grid_->SetRowCount(GroupListRows(app_.college, app_.session));
    grid_->Redraw();
}

namespace {
const ScreenWidgetRegistration kRoomList({{ScreenId::kRoomList},
                                          [](AppContext& app) -> Screen* { return new RoomListScreen(app); }});
const ScreenWidgetRegistration kGroupList({{ScreenId::kGroupList},
                                           [](AppContext& app) -> Screen* { return new GroupListScreen(app); }});
}  // namespace
