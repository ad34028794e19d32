/*
 * Builds the substitution screen's Qt widgets once and refreshes them from the college and session
 * on each show. LayOut creates the title, the four mode captions, the six day captions, the
 * information line and the drawn table, and connects their clicks to the substitution functions.
 * Fill reads everything back: texts, colours, the information line's visibility, the table's
 * height, its grid and its selected row. Caption and day clicks change the session and then reshow
 * the whole screen through Again, while a row click only refills the screen in place.
 */
#include "absences/ui/substitution_screen.h"

#include "absences/substitution.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"

namespace {

// Replaces the label's whole style sheet with a single text colour taken from the model colour.
void Colourise(QLabel* label, Colour colour) { label->setStyleSheet(QString("color: %1;").arg(ToQ(colour).name())); }

}  // namespace

SubstitutionScreen::SubstitutionScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void SubstitutionScreen::LayOut() {
    // Fill calls LayOut on every show, so this guard keeps repeated shows from stacking new
    // widgets.
    if (title_) return;
    title_ = new ClickableLabel(this);
    title_->setFont(QFont("Arial", 12, QFont::Bold));
    title_->setGeometry(8, 2, 620, 24);
    title_->setCursor(Qt::PointingHandCursor);
    connect(title_, &ClickableLabel::clicked, this, [this] {
        if (app_.window) app_.window->ShowScreen(ScreenId::kDepartment);
    });
    // modes_ and days_ are indexed from 1 and their slot 0 stays null. Captions are 92 px apart
    // from x=640, so caption 3 sits at 824.
    for (int c = 1; c <= 4; ++c) {
        auto* l = new ClickableLabel(Q(kSubstitutionCaptions[c - 1]), this);
        l->setFont(QFont("Arial", 10, QFont::Bold));
        l->setGeometry(640 + (c - 1) * 92, 4, 88, 22);
        l->setCursor(Qt::PointingHandCursor);
        SetHint(l, kSubstitutionCaptionHints[c - 1]);
        connect(l, &ClickableLabel::clicked, this, [this, c] {
            SubstitutionCaptionClick(app_.college, app_.session, c);
            Again();
        });
        modes_[c] = l;
    }
    for (int day = 1; day <= 6; ++day) {
        auto* l = new ClickableLabel(Q(kSubstitutionDays[day]), this);
        l->setFont(QFont("Arial", 10, QFont::Bold));
        l->setGeometry(8 + (day - 1) * 50, 27, 44, 20);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &ClickableLabel::clicked, this, [this, day] {
            SubstitutionDayClick(app_.session, day);
            Again();
        });
        days_[day] = l;
    }
    info_ = new QLabel(this);
    info_->setFont(QFont("Arial", 10, QFont::Bold));
    info_->setStyleSheet("color: #0000FF;");
    info_->setGeometry(8, 52, kScreenWidth - 16, 24);

    table_ = new DrawnGrid(this);
    // The column is ignored: a click anywhere in a row selects that row.
    connect(table_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        SubstitutionRowClick(app_.college, app_.session, row);
        Fill();
    });
    connect(table_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int) {
        const ScreenId next = SubstitutionRowDoubleClick(app_.college, app_.session, row);
        if (next != ScreenId::kNone && app_.window) app_.window->ShowScreen(next);
    });
}

void SubstitutionScreen::Fill() {
    LayOut();
    const College& m = app_.college;
    const Session& s = app_.session;
    title_->setText(Q(SubstitutionTitle(m, s)));
    Colourise(title_, SubstitutionTitleColour(m, s));
    for (int c = 1; c <= 4; ++c) Colourise(modes_[c], SubstitutionCaptionColour(s, c));
    for (int day = 1; day <= 6; ++day) Colourise(days_[day], SubstitutionDayColour(s, day));
    info_->setVisible(SubstitutionInfoShown(s));
    info_->setText(Q(s.Get<SubstitutionState>().info));
    // The table's top moves down by the shortening and its height shrinks by the same amount, so
    // its bottom always stays at kScreenHeight.
    const int shortening = SubstitutionTableShortening(s);
    table_->setGeometry(5, shortening, kScreenWidth - 10, kScreenHeight - shortening);
    table_->SetGrid(SubstitutionGrid(m, s));
    table_->SetSelected(s.Get<SubstitutionState>().selectedRow, 0);
}

// Without a main window, the screen refills itself in place.
void SubstitutionScreen::Again() {
    if (app_.window) app_.window->ShowScreen(ScreenId::kSubstitution);
    else Fill();
}

namespace {
// Registers a factory that creates this screen for ScreenId::kSubstitution with the shared app
// context.
const ScreenWidgetRegistration kSubstitutionWidget({{ScreenId::kSubstitution}, [](AppContext& app) -> Screen* {
    return new SubstitutionScreen(app);
}});
}  // namespace
