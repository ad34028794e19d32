// The substitution screen (801): the title, the day and mode captions, the
// information line of the group mode and the table of the mode.
#pragma once
#include <array>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

class SubstitutionScreen : public Screen {
    Q_OBJECT
public:
    explicit SubstitutionScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    ClickableLabel* title() const { return title_; }
    ClickableLabel* modeCaption(int caption) const { return modes_[caption]; }  // 1..4 in screen order
    ClickableLabel* dayCaption(int day) const { return days_[day]; }
    QLabel* info() const { return info_; }
    DrawnGrid* table() const { return table_; }

private:
    void Again();

    ClickableLabel* title_ = nullptr;
    std::array<ClickableLabel*, 5> modes_{};
    std::array<ClickableLabel*, 7> days_{};
    QLabel* info_ = nullptr;
    DrawnGrid* table_ = nullptr;
};
