// The operator's hand for the widget tests: clicks and double clicks on a drawn
// grid's cell, clicks on labels and buttons, items chosen in a context menu, and
// the modal box that a click opens.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/drawn_grid.h"

// A click reaches only what the operator can see.
inline bool Shown(QWidget* w) { return w != nullptr && w->isVisibleTo(w->window()) && w->isEnabled(); }

inline void Click(QWidget* w, QPoint at = {}) {
    ASSERT_TRUE(Shown(w)) << (w ? w->objectName().toStdString() : "no widget");
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
}

// The centre of a cell, which must lie within the grid's visible part; a row out
// of view is scrolled to first, as the operator would.
inline QPoint CellCentre(DrawnGrid* grid, int row, int column) {
    if (!grid->viewport()->rect().contains(grid->CellRect(row, column).center()) && row >= grid->fixedRows())
        grid->verticalScrollBar()->setValue(row - grid->fixedRows());
    const QPoint at = grid->CellRect(row, column).center();
    EXPECT_TRUE(grid->viewport()->rect().contains(at)) << "cell " << row << ", " << column << " is not in view";
    return at;
}

inline void ClickCell(DrawnGrid* grid, int row, int column) {
    ASSERT_TRUE(Shown(grid));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row, column));
}

inline void DoubleClickCell(DrawnGrid* grid, int row, int column) {
    ASSERT_TRUE(Shown(grid));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row, column));
}

// The operator's drag: presses on a cell of `from` (at `inCell` from its top left,
// else its centre), moves past the drag distance and then onto `at` of `over`'s
// viewport, keeping the button down. Release() or Esc ends it.
inline void PressAndMove(DrawnGrid* from, int row, int column, DrawnGrid* over, QPoint at, QPoint inCell = {}) {
    ASSERT_TRUE(Shown(from));
    ASSERT_TRUE(Shown(over));
    const QPoint start = inCell.isNull() ? CellCentre(from, row, column) : from->CellRect(row, column).topLeft() + inCell;
    QTest::mousePress(from->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(from->viewport(), start + QPoint(QApplication::startDragDistance() + 4, 2));
    QTest::mouseMove(over->viewport(), at);
}

inline void Release(DrawnGrid* over, QPoint at) {
    QTest::mouseRelease(over->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A whole drag from a cell onto a cell.
inline void DragCell(DrawnGrid* from, int row, int column, DrawnGrid* to, int toRow, int toColumn, QPoint inCell = {}) {
    const QPoint at = CellCentre(to, toRow, toColumn);
    PressAndMove(from, row, column, to, at, inCell);
    Release(to, at);
}

// Runs `handle` on the popup menu or modal box that opens while it lives (polled,
// as the box runs its own event loop). `handle` closes what it was given; what it
// leaves open is closed, and the test fails.
class WhenOpened {
public:
    enum Kind { kPopup, kModal };
    WhenOpened(Kind kind, std::function<void(QWidget*)> handle) : kind_(kind), handle_(std::move(handle)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = kind_ == kPopup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
            if (w == nullptr || !w->isVisible()) return;
            timer_.stop();
            ++opened_;
            handle_(w);
            // A box left open would wait for ever.
            if (w->isVisible()) {
                ADD_FAILURE() << "left open: " << w->metaObject()->className();
                w->close();
            }
        });
        timer_.start();
    }
    int opened() const { return opened_; }

private:
    Kind kind_;
    std::function<void(QWidget*)> handle_;
    QTimer timer_;
    int opened_ = 0;
};

// Opens the context menu of a cell as a right click does and clicks the item
// `item` in it. False when no menu opened or it had no enabled item of that text
// (the menu is then closed).
inline bool ChooseInContextMenu(DrawnGrid* grid, int row, int column, const QString& item) {
    bool chosen = false;
    WhenOpened menu(WhenOpened::kPopup, [&](QWidget* w) {
        auto* m = qobject_cast<QMenu*>(w);
        QAction* action = nullptr;
        for (QAction* a : m ? m->actions() : QList<QAction*>())
            if (a->text() == item && a->isEnabled()) action = a;
        if (action == nullptr) {
            w->close();
            return;
        }
        chosen = true;
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(action).center());
    });
    const QPoint at = CellCentre(grid, row, column);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    return chosen;
}
