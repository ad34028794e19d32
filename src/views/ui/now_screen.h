// The now screen (ScreenId 5): clock picture or photograph, pickers, summary
// lines, duty and state-practice labels, bell table, room grids, free rooms.
#pragma once
#include <array>
#include <vector>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

class ClockPicture;

class NowScreen : public Screen {
    Q_OBJECT
public:
    explicit NowScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    DrawnGrid* bellTable() const { return bells_; }
    DrawnGrid* dayPicker() const { return days_; }
    DrawnGrid* lessonPicker() const { return lessons_; }
    DrawnGrid* freeRooms() const { return free_; }
    const std::vector<DrawnGrid*>& roomGrids() const { return roomGrids_; }
    ClickableLabel* title() const { return title_; }
    ClickableLabel* dutyLabel() const { return duty_; }
    ClickableLabel* statePracticeLabel(int slot) const { return practice_.at(slot - 1); }
    QWidget* clock() const;
    ClickableLabel* photograph() const { return photo_; }

private:
    void Again();
    // Paints what the state says without showing the screen again (the clicks that
    // only change the side panel or the selected room).
    void Redraw();
    void LayOutRooms();

    ClickableLabel* title_ = nullptr;
    ClockPicture* clock_ = nullptr;
    ClickableLabel* photo_ = nullptr;
    DrawnGrid* bells_ = nullptr;
    DrawnGrid* days_ = nullptr;
    DrawnGrid* lessons_ = nullptr;
    DrawnGrid* free_ = nullptr;
    std::array<QLabel*, 2> summary_{};
    ClickableLabel* duty_ = nullptr;
    std::array<ClickableLabel*, 6> practice_{};
    std::vector<QLabel*> roomCaptions_;
    std::vector<DrawnGrid*> roomGrids_;
    size_t roomParts_ = 0;
};
