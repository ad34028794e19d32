// The tarification screen (8): the header with the totals, the budget and the
// contract grids with their notes, and "Преподаватель...".
#pragma once
#include <QLabel>
#include <QPushButton>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

class TarificationScreen : public Screen {
    Q_OBJECT
public:
    explicit TarificationScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    ClickableLabel* header() const { return header_; }
    QPushButton* teacherButton() const { return teacher_; }
    DrawnGrid* grid(int which) const { return grids_[which - 1]; }
    QLabel* notes(int which) const { return notes_[which - 1]; }

private:
    void Clicked(int which, int row, int column);
    void DoubleClicked(int which, int row, int column);
    void Again();

    ClickableLabel* header_ = nullptr;
    QPushButton* teacher_ = nullptr;
    DrawnGrid* grids_[2] = {nullptr, nullptr};
    QLabel* notes_[2] = {nullptr, nullptr};
};
