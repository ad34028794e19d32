// The day tables (202 teachers, 203 rooms, 204 groups) and the cross tables
// (301 rooms, 302 groups): one drawn grid with the captions that choose the day,
// the mode and the options, and the buttons that scroll to a department or a day.
#pragma once
#include <QPushButton>
#include <vector>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

class DayTableScreen : public Screen {
    Q_OBJECT
public:
    DayTableScreen(AppContext& app, ScreenId id, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    DrawnGrid* grid() const { return grid_; }
    ClickableLabel* title() const { return title_; }
    // Day captions 1..6 of the day tables.
    ClickableLabel* dayCaption(int day) const { return dayCaptions_.at(day); }
    // Mode captions in their order on the screen; options after the modes on 301.
    const std::vector<ClickableLabel*>& captions() const { return captions_; }
    // Department buttons (202) or day buttons (301, 302).
    const std::vector<QPushButton*>& buttons() const { return buttons_; }
    // "Все преподаватели", "Все аудитории", "Все группы", "Табл : Аудитории", "Табл : Группы".
    QPushButton* link(int i) const { return links_.at(i); }

private:
    bool Cross() const { return id_ == ScreenId::kTableRooms || id_ == ScreenId::kTableGroups; }
    ClickableLabel* Caption(const char* text, int left, int top, int width);
    void Again();

    ScreenId id_;
    DrawnGrid* grid_ = nullptr;
    ClickableLabel* title_ = nullptr;
    std::vector<ClickableLabel*> dayCaptions_;
    std::vector<ClickableLabel*> captions_;
    std::vector<QPushButton*> buttons_;
    std::vector<QPushButton*> links_;
};
