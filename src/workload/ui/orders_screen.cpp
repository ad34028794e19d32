/*
 * Builds the orders screen's widgets once and refills them from the college and the session on
 * each Fill. A click on the title flips OrdersState.nameMode, while the list labels and the menu
 * commands set OrdersState.list and put the row back to 1. A grid click stores the chosen row,
 * which the insert and remove buttons then act on. Every edit goes through Edit, which redraws
 * only when the change returns true. The three report buttons each pass one report name to
 * ProduceWordReport, and the registration binds the screen to ScreenId::kOrders with one menu
 * command per list.
 */
#include "workload/ui/orders_screen.h"

#include "platform/qt/qt_dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "shell/ui/word_report.h"
#include "store/orders.h"
#include "workload/orders.h"

OrdersScreen::OrdersScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

// Stored at buttons_[k], so button(k) returns the buttons in the order they are added, all in the
// right-hand column at x 760 and 245 wide.
QPushButton* OrdersScreen::AddButton(int k, const char* text, int top) {
    auto* b = new QPushButton(text, this);
    b->setGeometry(760, top, 245, 30);
    b->setFont(QFont("Arial", 9, QFont::Bold));
    buttons_[k] = b;
    return b;
}

void OrdersScreen::LayOut() {
    // title_ is set only below, so every call after the first returns here, and Fill can call
    // LayOut each time without making widgets or connections twice.
    if (title_) return;
    title_ = new ClickableLabel(this);
    title_->setFont(QFont("Arial", 12, QFont::Bold));
    title_->setStyleSheet("color: #0000FF;");
    title_->setGeometry(8, 4, 740, 24);
    title_->setCursor(Qt::PointingHandCursor);
    connect(title_, &ClickableLabel::clicked, this, [this] {
        OrdersState& st = app_.session.Get<OrdersState>();
        // Swaps the values 1 and 2, since 3 - 1 = 2 and 3 - 2 = 1.
        st.nameMode = 3 - st.nameMode;
        Fill();
    });

    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 34, 745, 655);
    connect(grid_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        // A click on header row 0 leaves the stored row as it was, yet the highlight still moves
        // to the clicked row.
        if (row >= 1) app_.session.Get<OrdersState>().row = row;
        grid_->SetSelected(row, 1);
    });
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int column) {
        // The row and column go to EditOrdersHours, and the screen refreshes only when that call
        // reports a change.
        Edit([&] { return EditOrdersHours(app_.college, app_.session, app_.dialogs, row, column); });
    });

    for (int n = 1; n <= kOrdersLists; ++n) {
        auto* label = new ClickableLabel(this);
        label->setFont(QFont("Arial", 9, QFont::Bold));
        // Labels sit 26 pixels apart from y 34, so list 5 starts at 34 + 4 * 26 = 138 and ends at
        // 160, above the first button at 200.
        label->setGeometry(760, 34 + (n - 1) * 26, 245, 22);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickableLabel::clicked, this, [this, n] {
            app_.session.Get<OrdersState>().list = n;
            // The row restarts at 1 in the newly chosen list.
            app_.session.Get<OrdersState>().row = 1;
            Fill();
            if (app_.window) app_.window->RefreshCaption();
        });
        lists_[n - 1] = label;
    }

    connect(AddButton(0, "Добавить в конец списка", 200), &QPushButton::clicked, this, [this] {
        // false with row 0 appends at the end, while the insert button passes true and the current
        // row.
        Edit([&] { return AddOrdersEntry(app_.college, app_.session, app_.dialogs, false, 0); });
    });
    connect(AddButton(1, "Вставить в список", 236), &QPushButton::clicked, this, [this] {
        Edit([&] {
            return AddOrdersEntry(app_.college, app_.session, app_.dialogs, true, app_.session.Get<OrdersState>().row);
        });
    });
    connect(AddButton(2, "Исключить из списка", 272), &QPushButton::clicked, this, [this] {
        Edit([&] {
            return RemoveOrdersEntry(app_.college, app_.session, app_.dialogs, app_.session.Get<OrdersState>().row);
        });
    });
    connect(AddButton(3, "Приказ по бюджетн. для штатн.", 340), &QPushButton::clicked, this,
            [this] { ProduceWordReport(app_, "priktar"); });
    connect(AddButton(4, "Приказ по бюджетн. для совместит.", 376), &QPushButton::clicked, this,
            [this] { ProduceWordReport(app_, "priktar2"); });
    connect(AddButton(5, "Бюджетн. + Договорн.", 412), &QPushButton::clicked, this,
            [this] { ProduceWordReport(app_, "budzdog"); });
}

// changed stays false unless change runs and returns true, and then nothing is redrawn.
void OrdersScreen::Edit(const std::function<bool()>& change) {
    bool changed = false;
    Guarded([&] { changed = change(); });
    if (!changed) return;
    Fill();
    if (app_.window) app_.window->RefreshCaption();
}

void OrdersScreen::Fill() {
    LayOut();
    const College& m = app_.college;
    const Session& s = app_.session;
    title_->setText(Q(OrdersTitle(m, s)));
    for (int n = 1; n <= kOrdersLists; ++n) {
        // ordersLists is read from index 1 to kOrdersLists, while lists_ is read from 0, hence n -
        // 1.
        lists_[n - 1]->setText(Q(m.ordersLists[n].listTitle));
        // The current list is drawn red and the others blue.
        lists_[n - 1]->setStyleSheet(n == s.Get<OrdersState>().list ? "color: #FF0000;" : "color: #0000FF;");
    }
    grid_->SetGrid(OrdersGrid(m, s));
}

namespace {
const ScreenWidgetRegistration kOrders({{ScreenId::kOrders}, [](AppContext& app) -> Screen* { return new OrdersScreen(app); },
                                        [](MainWindow& window) {
                                            for (int n = 1; n <= kOrdersLists; ++n)
                                                window.AddCommand(
                                                    static_cast<MenuCommand>(static_cast<int>(MenuCommand::Orders1) + n - 1),
                                                    [&window, n] {
                                                        // The list and row are set before ShowScreen, so the
                                                        // screen shows the chosen list.
                                                        window.app().session.Get<OrdersState>().list = n;
                                                        window.app().session.Get<OrdersState>().row = 1;
                                                        window.ShowScreen(ScreenId::kOrders);
                                                    });
                                        }});
}  // namespace
