/*
 * Builds the Qt widgets that serve all six analysis screens: a painted picture, a clickable side
 * list, a switch button and six day captions. LayOut creates the widgets once, and Fill reads the
 * session's current screen id and refreshes the title, button, list, day captions and picture from
 * the analysis functions. Each click handler changes the session through an analysis function and
 * then calls Again, which asks the main window to show the screen again, or refills directly when
 * there is no window. The registration at the end ties the six screen ids to one widget and adds
 * three menu commands that pick a room set.
 */
#include "views/ui/analysis_screen.h"

#include <QPainter>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/menu_table.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "views/analysis.h"

// The picture keeps only references to the college and session, so both must outlive it; its size
// never changes.
AnalysisPicture::AnalysisPicture(const College& college, const Session& session, QWidget* parent)
    : QWidget(parent), college_(college), session_(session) {
    setFixedSize(kAnalysisWidth, kAnalysisHeight);
}

void AnalysisPicture::paintEvent(QPaintEvent*) {
    // DrawAnalysis takes its screen id from the session, so a repaint while a non-analysis screen
    // is selected draws nothing.
    if (!IsAnalysisScreen(session_.sel.screen)) return;
    QPainter p(this);
    QtCanvas canvas(p);
    DrawAnalysis(college_, session_, session_.sel.screen, canvas);
}

AnalysisScreen::AnalysisScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void AnalysisScreen::LayOut() {
    // LayOut runs at the start of every Fill, and title_ serves as the built flag, so the widgets
    // are created only once.
    if (title_) return;
    title_ = new QLabel(this);
    title_->setFont(QFont("Arial", 12, QFont::Bold));
    title_->setStyleSheet("color: #000080;");
    title_->setGeometry(10, 4, 900, 24);

    picture_ = new AnalysisPicture(app_.college, app_.session, this);
    picture_->move(5, 32);

    list_ = new DrawnGrid(this);
    list_->setGeometry(910, 32, 100, 560);
    // A row click uses only the row and ignores the column; the screen is rebuilt afterwards so
    // the list selection follows the session.
    connect(list_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        AnalysisListClick(app_.college, app_.session, app_.session.sel.screen, row);
        Again();
    });

    switch_ = new QPushButton("Препод/Ауд...", this);
    switch_->setFont(QFont("Arial", 9, QFont::Bold));
    switch_->setGeometry(910, 600, 100, 28);
    connect(switch_, &QPushButton::clicked, this, [this] {
        // The switch action runs inside Guarded, and Again follows it so the title and list show
        // whatever the action changed.
        Guarded([this] { AnalysisSwitchClick(app_.college, app_.session, app_.dialogs, app_.session.sel.screen); });
        Again();
    });

    // Day captions are stacked 30 pixels apart from y 40, so day 3 sits at y 100; days_ is indexed
    // by day, which leaves slot 0 null.
    for (int day = 1; day <= 6; ++day) {
        auto* l = new ClickableLabel(Q(kDayNames[day]), this);
        l->setFont(QFont("Arial", 10, QFont::Bold));
        l->setGeometry(910, 40 + (day - 1) * 30, 100, 24);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &ClickableLabel::clicked, this, [this, day] {
            AnalysisDayClick(app_.session, day);
            Again();
        });
        days_[day] = l;
    }
}

void AnalysisScreen::Fill() {
    LayOut();
    const College& m = app_.college;
    const Session& s = app_.session;
    const ScreenId id = s.sel.screen;
    // When the session points at a non-analysis screen, Fill stops after laying out and leaves the
    // old contents.
    if (!IsAnalysisScreen(id)) return;
    title_->setText(Q(AnalysisTitle(m, s, id)));
    const std::string button = AnalysisSwitchCaption(id);
    // An empty caption from AnalysisSwitchCaption hides the button, so screens without a switch
    // show none.
    switch_->setVisible(!button.empty());
    switch_->setText(Q(button));
    const Grid grid = AnalysisListGrid(m, s, id);
    // A grid with no rows hides the list and leaves it unloaded; only a non-empty grid is loaded
    // and given the selected row from the session.
    list_->setVisible(grid.rows > 0);
    if (grid.rows > 0) {
        list_->SetGrid(grid);
        list_->SetSelected(AnalysisListRow(s, id), 0);
    }
    for (int day = 1; day <= 6; ++day) {
        // Day captions show only on the room-set screen, each coloured by AnalysisDayColour for
        // its day.
        days_[day]->setVisible(id == ScreenId::kAnalysisRoomSet);
        days_[day]->setStyleSheet(QString("color: %1;").arg(ToQ(AnalysisDayColour(s, day)).name()));
    }
    picture_->update();
    if (app_.window) app_.window->RefreshCaption();
}

// Going through the main window means a screen change made by a handler is followed; without a
// window, only this widget is refilled.
void AnalysisScreen::Again() {
    if (app_.window) app_.window->ShowScreen(app_.session.sel.screen);
    else Fill();
}

namespace {

void RoomSetCommands(MainWindow& window) {
    // Commands are indexed by set - 1, so set 2 uses RoomSet2; each lambda captures the window by
    // reference, so the window must outlive its commands.
    const MenuCommand commands[3] = {MenuCommand::RoomSet1, MenuCommand::RoomSet2, MenuCommand::RoomSet3};
    for (int set = 1; set <= 3; ++set)
        window.AddCommand(commands[set - 1], [&window, set] {
            ChooseAnalysisRoomSet(window.app().session, set);
            window.ShowScreen(ScreenId::kAnalysisRoomSet);
        });
}

// One registration maps all six analysis ids to a single factory and adds the room-set menu
// commands.
const ScreenWidgetRegistration kAnalysisWidget({
    {ScreenId::kAnalysisTeachers, ScreenId::kAnalysisRooms, ScreenId::kAnalysisTeacher, ScreenId::kAnalysisRoom,
     ScreenId::kAnalysisRoomSet, ScreenId::kAnalysisGroup},
    [](AppContext& app) -> Screen* { return new AnalysisScreen(app); },
    RoomSetCommands,
});

}  // namespace
