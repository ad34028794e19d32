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

}  // namespace
