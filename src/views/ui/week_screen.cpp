/*
 * Builds the week screen for a teacher, a room or a group. It has a title, Word and switch
 * buttons, and six day tables laid out three per row, each under a clickable day caption. The view
 * passed to the constructor chooses the report name, the column widths, the cell contents and
 * which clicks take effect. Actions change the session and then reshow a screen through the
 * window, falling back to Fill when there is no window.
 */
#include "views/ui/week_screen.h"

#include "shell/ui/screens.h"

#include "platform/qt/qt_dialogs.h"
#include "shell/navigation.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/word_report.h"

WeekScreen::WeekScreen(AppContext& app, WeekView view, QWidget* parent) : Screen(app, parent), view_(view) {}

// Each day table gets its grid here; Fill later only asks the tables to redraw.
void WeekScreen::LayOut() {
    title_ = new ClickableLabel(this);
    title_->setFont(QFont("Arial", 12, QFont::Bold));
    title_->setStyleSheet("color: #FF0000;");
    title_->setGeometry(8, 4, 730, 24);
    connect(title_, &ClickableLabel::clicked, this, &WeekScreen::TitleClicked);

    word_ = new QPushButton("Word", this);
    word_->setGeometry(750, 3, 80, 26);
    SetHint(word_, "Переход в Word");
    connect(word_, &QPushButton::clicked, this, [this] {
        // The report name is chosen by view: teacher, room, then group for anything else.
        ProduceWordReport(app_, view_ == WeekView::Teacher ? "nedprep" : view_ == WeekView::Room ? "nedaud" : "nedgrup");
    });

    switch_ = new QPushButton(Q(SwitchButtonText(view_)), this);
    switch_->setGeometry(840, 3, 165, 26);
    switch_->setFont(QFont("Arial", 9, QFont::Bold));
    SetHint(switch_, SwitchButtonHint(view_));
    connect(switch_, &QPushButton::clicked, this, &WeekScreen::SwitchClicked);

    // The width is 2 plus each of the four column widths plus one pixel per column; widths 20, 60,
    // 100 and 60 give 2 + 244 = 246.
    const int* widths = WeekColumnWidths(view_);
    int tableWidth = 2;
    for (int c = 0; c < 4; ++c) tableWidth += widths[c] + 1;
    // Fifteen rows, the header plus 14 lessons, each kWeekRowHeight plus one pixel tall.
    const int tableHeight = 15 * (kWeekRowHeight + 1) + 2;
    for (int day = 1; day <= 6; ++day) {
        // Days 1 to 3 fill the first row and days 4 to 6 the second; day 5 gives col 1, row 1.
        const int col = (day - 1) % 3, row = (day - 1) / 3;
        const int left = 4 + col * (tableWidth + 4);
        const int top = 34 + row * (tableHeight + 26);
        auto* caption = new ClickableLabel(Q(kDayNames[day]), this);
        caption->setFont(QFont("Arial", 10, QFont::Bold));
        caption->setStyleSheet("color: #0000FF;");
        caption->setGeometry(left, top, tableWidth, 20);
        connect(caption, &ClickableLabel::clicked, this, [this, day] { DayCaptionClicked(day); });
        // Captions and tables are stored under their day number, 1 to 6.
        captions_[day] = caption;

        auto* grid = new DrawnGrid(this);
        grid->setGeometry(left, top + 21, tableWidth, tableHeight);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->SetGrid(WeekDayGrid(app_.college, app_.session, view_, day));
        connect(grid, &DrawnGrid::cellDoubleClicked, this,
                [this, day](int r, int c) { CellDoubleClicked(day, r, c); });
        tables_[day] = grid;
    }
}

void WeekScreen::Fill() {
    // Does nothing until LayOut has created the title.
    if (!title_) return;
    title_->setText(Q(WeekTitle(app_.college, app_.session, view_)));
    for (int day = 1; day <= 6; ++day) tables_[day]->Redraw();
}

void WeekScreen::TitleClicked() {
    switch (view_) {
        case WeekView::Teacher:
            if (app_.window) app_.window->ShowScreen(ScreenId::kTarification);
            break;
        case WeekView::Group:
            if (app_.window) app_.window->ShowScreen(ScreenId::kExtract);
            break;
        case WeekView::Room:
            // In the room view, the title toggles an option in the week state and reshows the room
            // week so the new title shows.
            app_.session.Get<WeekViewState>().roomTitleOption = Toggled(app_.session.Get<WeekViewState>().roomTitleOption);
            if (app_.window) app_.window->ShowScreen(ScreenId::kWeekRoom);
            else Fill();
            break;
    }
}

void WeekScreen::DayCaptionClicked(int day) {
    app_.session.sel.day = day;
    // The chosen day is stored even when there is no window to show the large day screen.
    if (app_.window) app_.window->ShowScreen(LargeDayScreenId(view_));
}

void WeekScreen::SwitchClicked() {
    // Picks another subject through a dialog, then reshows this view's own screen.
    ChooseOtherSubject(app_.college, app_.session, app_.dialogs, view_);
    if (app_.window) app_.window->ShowScreen(WeekScreenId(view_));
    else Fill();
}

void WeekScreen::CellDoubleClicked(int day, int row, int column) {
    // Only cells of the room view below the header react.
    if (view_ != WeekView::Room || row < 1) return;
    bool edited = false;
    const bool ok = Guarded([&] { edited = EditRoomNote(app_.college, app_.session, app_.dialogs, day, row, column); });
    // When the edit ran and reported no change, nothing is refreshed; a failure caught by Guarded,
    // or an edit that was made, leads to a refresh.
    if (ok && !edited) return;
    if (app_.window) app_.window->ShowScreen(ScreenId::kWeekRoom);
    else Fill();
}

namespace {
// One WeekScreen class is registered three times, once per view.
const ScreenWidgetRegistration kTeacherWeek({{ScreenId::kWeekTeacher}, [](AppContext& app) -> Screen* {
    return new WeekScreen(app, WeekView::Teacher);
}});
const ScreenWidgetRegistration kRoomWeek({{ScreenId::kWeekRoom}, [](AppContext& app) -> Screen* {
    return new WeekScreen(app, WeekView::Room);
}});
const ScreenWidgetRegistration kGroupWeek({{ScreenId::kWeekGroup}, [](AppContext& app) -> Screen* {
    return new WeekScreen(app, WeekView::Group);
}});
}  // namespace
