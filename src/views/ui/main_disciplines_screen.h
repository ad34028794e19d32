// Teachers by discipline (ScreenId 601).
#pragma once
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

// A screen holding a single drawn grid; grid() returns null until LayOut or Fill has run.
class MainDisciplinesScreen : public Screen {
    Q_OBJECT
public:
    explicit MainDisciplinesScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;
    DrawnGrid* grid() const { return grid_; }

private:
    DrawnGrid* grid_ = nullptr;
};
