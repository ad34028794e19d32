/*
 * Builds one Qt screen class for five tables, the day tables of teachers, rooms and groups and the
 * room and group cross tables, chosen by the id given at construction. LayOut builds the widgets
 * once: a drawn grid, five link buttons and, depending on the id, day captions, mode and option
 * captions, and department or day buttons. Fill loads the grid for the id and recolours the
 * captions from the session's DayTablesState. Click handlers change the session and then show the
 * screen again, and five registrations give each id its own instance.
 */
#include "views/ui/day_table_screens.h"

#include "platform/qt/elided_text.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "college/current.h"
#include "views/day_tables.h"

namespace {

// Replaces whatever stylesheet the label had with a single text colour.
void Colourise(QLabel* label, Colour colour) { label->setStyleSheet(QString("color: %1;").arg(ToQ(colour).name())); }

}  // namespace

DayTableScreen::DayTableScreen(AppContext& app, ScreenId id, QWidget* parent) : Screen(app, parent), id_(id) {}

// Every caption is bold Arial 10, 22 pixels high, with a pointing cursor; the screen is its
// parent, so it is deleted with the screen.
ClickableLabel* DayTableScreen::Caption(const char* text, int left, int top, int width) {
    auto* l = new ClickableLabel(Q(text), this);
    l->setFont(QFont("Arial", 10, QFont::Bold));
    l->setGeometry(left, top, width, 22);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

void DayTableScreen::Again() {
    if (app_.window) app_.window->ShowScreen(id_);
    else Fill();
}

void DayTableScreen::LayOut() {
    // grid_ serves as the built flag, so repeated Fill calls do not duplicate widgets.
    if (grid_) return;
    grid_ = new DrawnGrid(this);
    // The teacher table has a row of department buttons above its grid.
    const int top = id_ == ScreenId::kDayTeachers ? 84 : 58;
    // The grid leaves a 5-pixel margin on each side and ends 36 pixels above the bottom, making
    // room for the link buttons at kScreenHeight - 32.
    grid_->setGeometry(5, top, kScreenWidth - 10, kScreenHeight - top - 36);
    // The five tables lead to one another from a row of buttons under the grid.
    struct Link {
        const char* caption;
        const char* hint;
        ScreenId screen;
    };
    static const Link kLinks[] = {
        {"Все преподаватели", "Расписание преподавателей по кафедрам", ScreenId::kDayTeachers},
        {"Все аудитории", "Занятость аудиторий по дням недели", ScreenId::kDayRooms},
        {"Все группы", "Местонахождение групп по дням недели", ScreenId::kDayGroups},
        {"Табл : Аудитории", "Таблица \"Аудитории / Группы\"", ScreenId::kTableRooms},
        {"Табл : Группы", "Таблица \"Группы / Аудитории\"", ScreenId::kTableGroups},
    };
    for (int i = 0; i < 5; ++i) {
        const Link& link = kLinks[i];
        auto* b = new QPushButton(Q(link.caption), this);
        // Buttons are 199 wide on a 201 step, so button 2 starts at x 407; the link to this
        // screen's own table is disabled.
        b->setGeometry(5 + i * 201, kScreenHeight - 32, 199, 28);
        b->setFont(QFont("Arial", 9, QFont::Bold));
        b->setEnabled(link.screen != id_);
        SetHint(b, link.hint);
        const ScreenId screen = link.screen;
        connect(b, &QPushButton::clicked, this, [this, screen] {
            if (app_.window) app_.window->ShowScreen(screen);
        });
        links_.push_back(b);
    }
    // One null slot per day plus slot 0 lets captions be indexed by day; the cross tables leave
    // every slot null, and Fill checks for that.
    dayCaptions_.assign(kDays + 1, nullptr);
    // Only the day tables get a title and day captions; the cross tables pick the day with
    // scrolling buttons instead.
    if (!Cross()) {
        title_ = new ClickableLabel(this);
        title_->setFont(QFont("Arial", 12, QFont::Bold));
        title_->setStyleSheet("color: #FF0000;");
        title_->setGeometry(8, 4, 180, 24);
        for (int day = 1; day <= kDays; ++day) {
            ClickableLabel* c = Caption(kDayNames[day], 190 + (day - 1) * 112, 6, 110);
            connect(c, &ClickableLabel::clicked, this, [this, day] {
                SetTableDay(app_.session, day);
                Again();
            });
            dayCaptions_[day] = c;
        }
    }
    if (id_ == ScreenId::kDayTeachers) {
        for (int mode = 1; mode <= 3; ++mode) {
            ClickableLabel* c = Caption(kTeacherModeCaptions[mode], 8 + (mode - 1) * 95, 32, 92);
            connect(c, &ClickableLabel::clicked, this, [this, mode] {
                SetTeacherTableMode(app_.session, mode);
                Again();
            });
            captions_.push_back(c);
        }
        // Twelve department buttons are always made, and Fill hides those beyond the department
        // count.
        for (int d = 1; d <= 12; ++d) {
            auto* b = new QPushButton(this);
            b->setGeometry(5 + (d - 1) * 84, 56, 82, 24);
            b->setFont(QFont("Arial", 8));
            connect(b, &QPushButton::clicked, this,
                    [this, d] { grid_->ScrollToRow(DepartmentRow(app_.college, d)); });
            buttons_.push_back(b);
        }
    } else if (id_ == ScreenId::kDayRooms) {
        for (int mode = 1; mode <= 2; ++mode) {
            ClickableLabel* c = Caption(kRoomModeCaptions[mode], 8 + (mode - 1) * 120, 32, 115);
            connect(c, &ClickableLabel::clicked, this, [this, mode] {
                SetRoomTableMode(app_.session, mode);
                Again();
            });
            captions_.push_back(c);
        }
    } else if (Cross()) {
        // The fourth caption switches to the group cross table instead of setting a mode, and the
        // first three always show the room table afterwards.
        for (int mode = 1; mode <= 4; ++mode) {
            ClickableLabel* c = Caption(mode <= 3 ? kCrossModeCaptions[mode] : kGroupCrossCaption, 8 + (mode - 1) * 110, 6, 105);
            connect(c, &ClickableLabel::clicked, this, [this, mode] {
                if (mode == 4) {
                    if (app_.window) app_.window->ShowScreen(ScreenId::kTableGroups);
                    return;
                }
                SetCrossMode(app_.session, mode);
                if (app_.window) app_.window->ShowScreen(ScreenId::kTableRooms);
                else Fill();
            });
            captions_.push_back(c);
        }
        // The two option captions are pushed after the four mode captions, so they land at
        // captions_[4] and captions_[5], where Fill expects them.
        for (bool keepers : {true, false}) {
            ClickableLabel* c = Caption(keepers ? kKeepersCaption : kOthersCaption, keepers ? 460 : 560, 6, 95);
            connect(c, &ClickableLabel::clicked, this, [this, keepers] {
                ToggleCrossOption(app_.session, keepers);
                if (app_.window) app_.window->ShowScreen(ScreenId::kTableRooms);
                else Fill();
            });
            captions_.push_back(c);
        }
        for (int day = 1; day <= kDays; ++day) {
            auto* b = new QPushButton(Q(kDayNames[day]), this);
            b->setGeometry(8 + (day - 1) * 125, 31, 120, 24);
            b->setFont(QFont("Arial", 8, QFont::Bold));
            connect(b, &QPushButton::clicked, this, [this, day] {
                SetTableDay(app_.session, day);
                // A day button sets the day and scrolls to its row without refilling the grid.
                grid_->ScrollToRow(CrossDayRow(day));
            });
            buttons_.push_back(b);
        }
    }
}

void DayTableScreen::Fill() {
    LayOut();
    const College& m = app_.college;
    const Session& s = app_.session;
    const DayTablesState& st = s.Get<DayTablesState>();
    switch (id_) {
        case ScreenId::kDayTeachers: grid_->SetGrid(DayTeachersGrid(m, s)); break;
        case ScreenId::kDayRooms: grid_->SetGrid(DayRoomsGrid(m, s)); break;
        case ScreenId::kDayGroups: grid_->SetGrid(DayGroupsGrid(m, s)); break;
        case ScreenId::kTableRooms: grid_->SetGrid(CrossRoomsGrid(m, s)); break;
        // default covers kTableGroups, so any other id also gets the group cross grid.
        default: grid_->SetGrid(CrossGroupsGrid(m, s)); break;
    }
    // title_ exists only on the day tables, so the cross tables skip this step.
    if (title_) title_->setText(Q(DayNameOf(s.sel.day)));
    for (int day = 1; day <= kDays; ++day)
        if (dayCaptions_[day]) Colourise(dayCaptions_[day], DayCaptionColour(s, day));
    if (id_ == ScreenId::kDayTeachers) {
        for (int mode = 1; mode <= 3; ++mode) Colourise(captions_[mode - 1], ModeCaptionColour(st.teacherMode, mode));
        for (int d = 1; d <= 12; ++d) {
            QPushButton* b = buttons_[d - 1];
            // Buttons beyond the department count are hidden; the rest show department d's short
            // title, elided to fit.
            b->setVisible(d <= m.departments.size());
            if (d <= m.departments.size()) SetElidedText(b, Q(m.departments[d].shortTitle));
        }
    } else if (id_ == ScreenId::kDayRooms) {
        for (int mode = 1; mode <= 2; ++mode) Colourise(captions_[mode - 1], ModeCaptionColour(st.roomMode, mode));
    } else if (Cross()) {
        const bool groups = id_ == ScreenId::kTableGroups;
        // On the cross tables, captions_ holds four mode captions followed by the keepers and
        // others options.
        for (int c = 1; c <= 4; ++c) Colourise(captions_[c - 1], CrossCaptionColour(s, groups, c));
        Colourise(captions_[4], OptionCaptionColour(s, groups, true));
        Colourise(captions_[5], OptionCaptionColour(s, groups, false));
        // The options belong to the room table; on the group table they stay grey.
        captions_[4]->setEnabled(!groups);
        captions_[5]->setEnabled(!groups);
    }
}

namespace {
// Each of the five ids gets its own registration and its own DayTableScreen fixed to that id.
const ScreenWidgetRegistration kDayTables({{ScreenId::kDayTeachers}, [](AppContext& app) -> Screen* {
    return new DayTableScreen(app, ScreenId::kDayTeachers);
}});
const ScreenWidgetRegistration kDayRoomTable({{ScreenId::kDayRooms}, [](AppContext& app) -> Screen* {
    return new DayTableScreen(app, ScreenId::kDayRooms);
}});
const ScreenWidgetRegistration kDayGroupTable({{ScreenId::kDayGroups}, [](AppContext& app) -> Screen* {
    return new DayTableScreen(app, ScreenId::kDayGroups);
}});
const ScreenWidgetRegistration kRoomCrossTable({{ScreenId::kTableRooms}, [](AppContext& app) -> Screen* {
    return new DayTableScreen(app, ScreenId::kTableRooms);
}});
const ScreenWidgetRegistration kGroupCrossTable({{ScreenId::kTableGroups}, [](AppContext& app) -> Screen* {
    return new DayTableScreen(app, ScreenId::kTableGroups);
}});
}  // namespace
