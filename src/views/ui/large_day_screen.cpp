/*
 * Shows one day of a week view drawn large, shared by the teacher, room and group views through
 * the WeekView passed at construction. LargeDayPicture has a fixed size and draws the day in
 * session.sel.day via DrawLargeDay. LargeDayScreen adds a title that returns to the week screen,
 * six day captions, a button for choosing another subject and one for the division screen. LayOut
 * must run before Fill, which clamps the selected day to 1–6, sets the title and marks the current
 * day in red.
 */
#include "views/ui/large_day_screen.h"

#include "shell/ui/screens.h"

#include <QPainter>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/navigation.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "views/large_day.h"
#include "views/week_views.h"

LargeDayPicture::LargeDayPicture(const College& college, const Session& session, WeekView view, QWidget* parent)
    : QWidget(parent), college_(college), session_(session), view_(view) {
    // The size is fixed, so the picture does not resize with the screen.
    setFixedSize(kLargeDayWidth, kLargeDayHeight);
}

void LargeDayPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QtCanvas canvas(p);
    // The day is read from the session at paint time; Fill brings it into range before calling
    // update.
    DrawLargeDay(college_, session_, view_, session_.sel.day, canvas);
}

LargeDayScreen::LargeDayScreen(AppContext& app, WeekView view, QWidget* parent) : Screen(app, parent), view_(view) {}

void LargeDayScreen::LayOut() {
    title_ = new ClickableLabel(this);
    title_->setFont(QFont("Arial", 14, QFont::Bold));
    title_->setStyleSheet("color: #FF0000;");
    title_->setGeometry(10, 6, 800, 30);
    connect(title_, &ClickableLabel::clicked, this, [this] {
        // Goes back to the week screen that matches this view.
        if (app_.window) app_.window->ShowScreen(WeekScreenId(view_));
    });

    picture_ = new LargeDayPicture(app_.college, app_.session, view_, this);
    picture_->move(10, 44);

    // Days 1 to 6 are 36 px apart; for example, day 3 starts at top 122.
    for (int day = 1; day <= 6; ++day) {
        auto* caption = new ClickableLabel(Q(kDayNames[day]), this);
        caption->setFont(QFont("Arial", 12, QFont::Bold));
        caption->setGeometry(830, 50 + (day - 1) * 36, 170, 28);
        connect(caption, &ClickableLabel::clicked, this, [this, day] { DayClicked(day); });
        captions_[day] = caption;
    }
    auto* other = new QPushButton(Q(SwitchButtonText(view_)), this);
    other->setFont(QFont("Arial", 9, QFont::Bold));
    other->setGeometry(830, 290, 170, 28);
    SetHint(other, SwitchButtonHint(view_));
    connect(other, &QPushButton::clicked, this, [this] {
        ChooseOtherSubject(app_.college, app_.session, app_.dialogs, view_);
        // Reopens this same large-day screen so the new subject is drawn; without a window it
        // refills in place.
        if (app_.window) app_.window->ShowScreen(LargeDayScreenId(view_));
        else Fill();
    });
    auto* division = new QPushButton("Отделение", this);
    division->setFont(QFont("Arial", 9, QFont::Bold));
    division->setGeometry(830, 326, 170, 28);
    SetHint(division, "Переход к отделению");
    connect(division, &QPushButton::clicked, this, [this] {
        if (app_.window) app_.window->ShowScreen(ScreenId::kDivision);
    });
}

void LargeDayScreen::Fill() {
    // Fill does nothing until LayOut has created the widgets.
    if (!title_) return;
    College& m = app_.college;
    Session& session = app_.session;
    // A day outside 1–6, such as 0 or 7, is reset to 1 in the session itself.
    if (session.sel.day < 1 || session.sel.day > 6) session.sel.day = 1;
    title_->setText(Q(LargeDayTitle(m, session, view_, session.sel.day)));
    for (int day = 1; day <= 6; ++day)
        captions_[day]->setStyleSheet(day == session.sel.day ? "color: #FF0000;" : "color: #0000FF;");
    picture_->update();
}

void LargeDayScreen::DayClicked(int day) {
    // Stores the day in the session; both branches then refill, and only the window branch
    // refreshes the caption first.
    app_.session.sel.day = day;
    if (app_.window) {
        app_.window->RefreshCaption();
        Fill();
    } else {
        Fill();
    }
}

namespace {
// Each of the three large-day ids gets the same screen class with its own WeekView.
const ScreenWidgetRegistration kLargeTeacher({{ScreenId::kLargeTeacher}, [](AppContext& app) -> Screen* {
    return new LargeDayScreen(app, WeekView::Teacher);
}});
const ScreenWidgetRegistration kLargeRoom({{ScreenId::kLargeRoom}, [](AppContext& app) -> Screen* {
    return new LargeDayScreen(app, WeekView::Room);
}});
const ScreenWidgetRegistration kLargeGroup({{ScreenId::kLargeGroup}, [](AppContext& app) -> Screen* {
    return new LargeDayScreen(app, WeekView::Group);
}});
}  // namespace
