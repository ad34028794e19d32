// The history of changes (ScreenId 901), and the "Правка" menu's undo and redo.
#pragma once
#include <QPushButton>

#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

class HistoryScreen : public Screen {
    Q_OBJECT
public:
    explicit HistoryScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;
    DrawnGrid* grid() const { return grid_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* redoButton() const { return redo_; }

private:
    void Paint();
    DrawnGrid* grid_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
};
