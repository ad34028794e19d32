// A grid whose cells are drawn from a cell function: {text, font, colours, offset}.
// Reports clicks, double clicks and context-menu requests as (row, column); a
// context-menu request on no cell is reported on its own. A cell whose text does
// not fit shows the whole text as its tooltip. With dragging on, a press that
// moves past the drag distance starts a drag from its cell instead of a click
// (the click is then reported at the release); the drag's moves and its drop are
// reported at the global position, so that a drop may land on another grid, and
// Esc cancels it.
#pragma once
#include <QAbstractScrollArea>
#include <functional>
#include <vector>

#include "platform/cell.h"
#include "platform/grid.h"

class DrawnGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    using CellFunction = std::function<Cell(int row, int column)>;

    explicit DrawnGrid(QWidget* parent = nullptr);

    void SetColumns(std::vector<int> widths);
    void SetRowCount(int rows);
    void SetRowHeight(int height);
    void SetFixedRows(int rows);  // heading rows that do not scroll
    void SetCellFunction(CellFunction f);
    // Takes the columns, rows, row height, fixed rows and cell function of a grid value.
    void SetGrid(const Grid& grid);
    void SetLineColour(Colour c) { line_ = c; }
    // Marks one cell as selected (drawn with a frame); -1, -1 for none.
    void SetSelected(int row, int column);

    int rowCount() const { return rows_; }
    int columnCount() const { return static_cast<int>(widths_.size()); }
    int rowHeight() const { return rowHeight_; }
    int fixedRows() const { return fixedRows_; }
    int columnWidth(int column) const { return widths_.at(column); }
    // What the cell function gives for a cell (what is painted there).
    Cell CellContent(int row, int column) const { return cell_ ? cell_(row, column) : Cell{}; }
    QRect CellRect(int row, int column) const;  // in viewport coordinates
    bool CellAt(const QPoint& viewportPos, int& row, int& column) const;
    // Whether the cell's text, at its offset and in its font, fits the cell's width.
    bool TextFits(int row, int column) const;
    // The cell's text as painted: a heading (fixed row) too long for its column ends in "…".
    QString ShownText(int row, int column) const;
    void Redraw();
    // Scrolls so that `row` is the first row below the fixed ones.
    void ScrollToRow(int row);
    int firstScrolledRow() const;
    // Shows `text` as a tooltip at a cell for `msec` milliseconds, or until the
    // pointer leaves the cell. Asked for during a click, it waits for the button's
    // release, which would hide it at once.
    void ShowNote(int row, int column, const QString& text, int msec);

    void SetDragEnabled(bool on) { dragEnabled_ = on; }
    bool dragging() const { return dragging_; }
    // Ends the drag without a drop (dragCancelled); the release then does nothing.
    void CancelDrag();
    // While dragging: the cursor over a place that takes the drop or refuses it,
    // and the refusal's text at the cursor ("" hides it).
    void ShowDropState(const QPoint& globalPos, bool refused, const QString& text);
    // The cell under a global position, when the grid is shown and the point in its view.
    bool CellAtGlobal(const QPoint& globalPos, int& row, int& column) const;
    // Frames the row where a drag would drop; -1 for none.
    void SetDropRow(int row);
    int dropRow() const { return dropRow_; }

signals:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void cellContextMenu(int row, int column, const QPoint& globalPos);
    void contextMenuOutsideCells(const QPoint& globalPos);  // a context-menu request on no cell
    // A drag from cell (row, column), pressed at `inCell` within it; a handler may CancelDrag().
    void dragStarted(int row, int column, const QPoint& inCell);
    void dragMoved(const QPoint& globalPos);
    void dragDropped(const QPoint& globalPos);
    void dragCancelled();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool viewportEvent(QEvent*) override;

private:
    struct Note {
        int row = -1, column = -1;
        QString text;
        int msec = 0;
    };
    void UpdateScrollBars();
    int RowTop(int row) const;
    int FixedWidth() const;  // of the leading columns that do not scroll
    void ShowPendingNote();

    std::vector<int> widths_;
    int rows_ = 0;
    int rowHeight_ = 24;
    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    int selRow_ = -1, selColumn_ = -1;
    Colour line_ = 0x808080;
    CellFunction cell_;
    bool pressed_ = false;  // between a button's press and its release
    Note note_;             // waiting for the release
    bool dragEnabled_ = false;
    bool armed_ = false;     // a left press on a cell that may become a click or a drag
    bool moved_ = false;     // ... that went past the drag distance: no click any more
    bool dragging_ = false;
    int pressRow_ = -1, pressColumn_ = -1;
    QPoint pressAt_;         // viewport coordinates
    int dropRow_ = -1;
    void EndDrag();
};
