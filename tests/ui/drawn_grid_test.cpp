// The drawn grid's tooltips: a cut text shows whole, and a note asked for during
// a click stays after the button's release.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolTip>

#include "ui/clicks.h"

namespace {

struct Grid : ::testing::Test {
    QWidget window;
    DrawnGrid* grid = new DrawnGrid(&window);
    Grid() {
        window.resize(300, 100);
        grid->setGeometry(0, 0, 300, 100);
        grid->SetColumns({40, 200});
        grid->SetRowCount(2);
        grid->SetCellFunction([](int row, int column) {
            Cell c;
            c.text = column == 0 ? "Музыкальная литература" : "М-10";
            c.left = 5;
            return c;
        });
        window.show();
        // The operator clicks in the active window; a window made active by the
        // tooltip itself would close it again.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QToolTip::hideText();
    }
    ~Grid() override { QToolTip::hideText(); }
    QString TipAt(int row, int column) {
        const QPoint at = grid->CellRect(row, column).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(Grid, ACutTextShowsWholeAsTheCellsTooltip) {
    EXPECT_FALSE(grid->TextFits(1, 0));
    EXPECT_TRUE(grid->TextFits(1, 1));
    EXPECT_EQ(TipAt(1, 1).toStdString(), "");
    EXPECT_EQ(TipAt(1, 0).toStdString(), "Музыкальная литература");
    grid->SetColumns({40, 24});  // "М-10" and its offset of 5 no longer fit
    EXPECT_FALSE(grid->TextFits(0, 1));
    EXPECT_EQ(TipAt(0, 1).toStdString(), "М-10");
}

TEST_F(Grid, ANoteAskedForDuringAClickStaysAfterTheRelease) {
    QObject::connect(grid, &DrawnGrid::cellClicked, grid,
                     [this](int row, int column) { grid->ShowNote(row, column, "Этот урок уже занят!", 3000); });
    ClickCell(grid, 1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Этот урок уже занят!");
}

// With dragging on, a press that stays is a click at the release, one that moves
// is a drag from the pressed cell that ends in a drop or, with Esc, in nothing.
TEST_F(Grid, APressThatMovesIsADragAndNoClick) {
    grid->SetDragEnabled(true);
    std::vector<std::string> heard;
    auto hear = [&heard](std::string what) { heard.push_back(std::move(what)); };
    QObject::connect(grid, &DrawnGrid::cellClicked, grid,
                     [&](int row, int column) { hear("click " + std::to_string(row) + "," + std::to_string(column)); });
    QObject::connect(grid, &DrawnGrid::dragStarted, grid, [&](int row, int column, const QPoint&) {
        hear("drag " + std::to_string(row) + "," + std::to_string(column));
    });
    QObject::connect(grid, &DrawnGrid::dragDropped, grid, [&](const QPoint& at) {
        int row = -1, column = -1;
        grid->CellAtGlobal(at, row, column);
        hear("drop " + std::to_string(row) + "," + std::to_string(column));
    });
    QObject::connect(grid, &DrawnGrid::dragCancelled, grid, [&] { hear("cancel"); });

    ClickCell(grid, 1, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"click 1,1"});
    heard.clear();
    DragCell(grid, 0, 1, grid, 1, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"drag 0,1", "drop 1,0"}));
    heard.clear();
    const QPoint at = grid->CellRect(1, 0).center();
    PressAndMove(grid, 0, 1, grid, at);
    EXPECT_TRUE(grid->dragging());
    QTest::keyClick(&window, Qt::Key_Escape);
    Release(grid, at);
    EXPECT_EQ(heard, (std::vector<std::string>{"drag 0,1", "cancel"}));
    EXPECT_FALSE(grid->dragging());
}

}  // namespace
