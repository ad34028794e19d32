// The check screen (ScreenId 90): every disagreement of the semester, one a row;
// a double click opens the place where it is mended; "Исправить коды" rewrites
// the occupancy codes from the timetables.
#pragma once
#include <QLabel>
#include <QPushButton>

#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

class CheckListScreen : public Screen {
    Q_OBJECT
public:
    explicit CheckListScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    DrawnGrid* findings() const { return grid_; }
    QLabel* summary() const { return summary_; }
    QPushButton* repairButton() const { return repair_; }

private:
    void Open(int row);
    void Show();  // the list as last found

    QLabel* summary_ = nullptr;
    QLabel* repaired_ = nullptr;
    QPushButton* repair_ = nullptr;
    DrawnGrid* grid_ = nullptr;
};
