// The orders screen (151): the title with the count, the five list labels, the
// list's grid and the buttons that edit the list and produce the orders.
#pragma once
#include <QPushButton>
#include <array>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

class OrdersScreen : public Screen {
    Q_OBJECT
public:
    explicit OrdersScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    ClickableLabel* title() const { return title_; }
    ClickableLabel* listLabel(int list) const { return lists_[list - 1]; }
    DrawnGrid* grid() const { return grid_; }
    QPushButton* button(int k) const { return buttons_[k]; }  // in the order they stand

private:
    QPushButton* AddButton(int k, const char* text, int top);
    void Edit(const std::function<bool()>& change);

    ClickableLabel* title_ = nullptr;
    std::array<ClickableLabel*, 5> lists_{};
    DrawnGrid* grid_ = nullptr;
    std::array<QPushButton*, 6> buttons_{};
};
