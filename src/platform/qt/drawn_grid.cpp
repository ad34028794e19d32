/*
 * Paints a scrolling grid from a cell function and turns mouse input into cell signals. The
 * geometry comes from widths_, rowHeight_ and the fixed row and column counts, and every cell has
 * one extra pixel for its grid line. CellRect and CellAt convert between cells and viewport points
 * using the scroll bar values, which UpdateScrollBars resets whenever a size changes. Presses,
 * moves and releases share the pressed_, armed_, moved_ and dragging_ flags to tell clicks from
 * drags. A note asked for during a press waits in note_ until the release.
 */
#include "platform/qt/drawn_grid.h"

#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

// Both painting and measuring use this font, so TextFits agrees with what is drawn.
QFont CellFont(const Cell& cell) {
    QFont f(QString::fromStdString(cell.font));
    f.setPointSize(cell.size);
    f.setBold(cell.bold);
    f.setItalic(cell.italic);
    return f;
}

}  // namespace

DrawnGrid::DrawnGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(1);
}

void DrawnGrid::SetColumns(std::vector<int> widths) {
    widths_ = std::move(widths);
    UpdateScrollBars();
    viewport()->update();
}
void DrawnGrid::SetRowCount(int rows) {
    rows_ = rows;
    UpdateScrollBars();
    viewport()->update();
}
void DrawnGrid::SetRowHeight(int height) {
    rowHeight_ = height;
    UpdateScrollBars();
    viewport()->update();
}
void DrawnGrid::SetFixedRows(int rows) {
    fixedRows_ = rows;
    UpdateScrollBars();
}
void DrawnGrid::SetCellFunction(CellFunction f) {
    cell_ = std::move(f);
    viewport()->update();
}
void DrawnGrid::SetGrid(const Grid& grid) {
    widths_ = grid.widths;
    rows_ = grid.rows;
    rowHeight_ = grid.rowHeight;
    fixedRows_ = grid.fixedRows;
    // Clamped so that FixedWidth never reads past widths_: three fixed columns with two widths
    // give 2.
    fixedColumns_ = std::min(grid.fixedColumns, static_cast<int>(widths_.size()));
    cell_ = grid.cell;
    UpdateScrollBars();
    viewport()->update();
}
void DrawnGrid::SetSelected(int row, int column) {
    selRow_ = row;
    selColumn_ = column;
    viewport()->update();
}
void DrawnGrid::Redraw() { viewport()->update(); }
// The vertical scroll value counts scrolled rows only. With 2 fixed rows, ScrollToRow(10) sets 8,
// and any row up to the fixed ones sets 0.
void DrawnGrid::ScrollToRow(int row) { verticalScrollBar()->setValue(std::max(0, row - fixedRows_)); }
int DrawnGrid::firstScrolledRow() const { return fixedRows_ + verticalScrollBar()->value(); }

void DrawnGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

// Each column takes its width plus a one-pixel line, so widths {100, 50} need 152 pixels and a
// 120-pixel viewport scrolls by up to 32. The vertical range is in rows. With height 24, 2 fixed
// rows and a 300-pixel viewport, (300-50)/25 = 10 rows show, so 30 rows leave 28 scrollable and a
// range of 0 to 18. At least one row counts as visible, which keeps the page step positive.
void DrawnGrid::UpdateScrollBars() {
    int total = 0;
    for (int w : widths_) total += w + 1;
    horizontalScrollBar()->setRange(0, std::max(0, total - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    int visibleRows = std::max(1, (viewport()->height() - fixedRows_ * (rowHeight_ + 1)) / (rowHeight_ + 1));
    int scrollable = std::max(0, rows_ - fixedRows_);
    verticalScrollBar()->setRange(0, std::max(0, scrollable - visibleRows));
    verticalScrollBar()->setPageStep(visibleRows);
}

// Fixed rows keep their place. A scrolled row moves up by the scroll value, so the first scrolled
// row always starts right under the fixed ones.
int DrawnGrid::RowTop(int row) const {
    if (row < fixedRows_) return row * (rowHeight_ + 1);
    return (row - verticalScrollBar()->value()) * (rowHeight_ + 1);
}

int DrawnGrid::FixedWidth() const {
    int width = 0;
    for (int c = 0; c < fixedColumns_; ++c) width += widths_[c] + 1;
    return width;
}

// Fixed columns ignore the horizontal scroll. x adds up the widths and lines of all earlier
// columns, and a column past the end gets zero width.
QRect DrawnGrid::CellRect(int row, int column) const {
    int x = column < fixedColumns_ ? 0 : -horizontalScrollBar()->value();
    for (int c = 0; c < column && c < static_cast<int>(widths_.size()); ++c) x += widths_[c] + 1;
    int w = column < static_cast<int>(widths_.size()) ? widths_[column] : 0;
    return QRect(x, RowTop(row), w, rowHeight_);
}

// This is the inverse of CellRect. With height 24, one fixed row, a scroll value of 5 and y = 60,
// the row is 1 + 5 + 35/25 = 7. A point on a grid line belongs to the cell to its left or above
// it. The result is false past the last row or the last column.
bool DrawnGrid::CellAt(const QPoint& p, int& row, int& column) const {
    int y = p.y();
    int fixedHeight = fixedRows_ * (rowHeight_ + 1);
    if (y < fixedHeight)
        row = y / (rowHeight_ + 1);
    else
        row = fixedRows_ + verticalScrollBar()->value() + (y - fixedHeight) / (rowHeight_ + 1);
    if (row < 0 || row >= rows_) return false;
    // A point over the fixed columns is not shifted by the scroll; a point elsewhere is.
    int x = p.x() < FixedWidth() ? p.x() : p.x() + horizontalScrollBar()->value();
    for (int c = 0; c < static_cast<int>(widths_.size()); ++c) {
        if (x < widths_[c] + 1) {
            column = c;
            return true;
        }
        x -= widths_[c] + 1;
    }
    return false;
}

// Only the first text is measured, from the left offset. An empty text always fits.
bool DrawnGrid::TextFits(int row, int column) const {
    const Cell cell = CellContent(row, column);
    if (cell.text.empty()) return true;
    const int width = QFontMetrics(CellFont(cell)).horizontalAdvance(QString::fromStdString(cell.text));
    return cell.left + width <= CellRect(row, column).width();
}

QString DrawnGrid::ShownText(int row, int column) const {
    const Cell cell = CellContent(row, column);
    const QString text = QString::fromStdString(cell.text);
    // A heading too long for its column ends in "…"; its tooltip shows it whole.
    if (row >= fixedRows_ || !cell.text2.empty() || TextFits(row, column)) return text;
    return QFontMetrics(CellFont(cell)).elidedText(text, Qt::ElideRight, CellRect(row, column).width() - cell.left);
}

// While a button is down the note is only stored, and mouseReleaseEvent shows it. A newer note
// replaces one that is still waiting.
void DrawnGrid::ShowNote(int row, int column, const QString& text, int msec) {
    note_ = {row, column, text, msec};
    if (!pressed_) ShowPendingNote();
}

// Shown under the cell's bottom-left corner, with the cell as the area the pointer must stay in.
// Clearing note_ makes it show only once.
void DrawnGrid::ShowPendingNote() {
    if (note_.text.isEmpty()) return;
    const QRect cell = CellRect(note_.row, note_.column);
    QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()), note_.text, viewport(), cell, note_.msec);
    note_ = {};
}

bool DrawnGrid::viewportEvent(QEvent* e) {
    // The method returns true in both cases, so tooltip events never reach the base handler.
    if (e->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(e);
    // A cut text shows whole; elsewhere a note that is shown stays.
    const auto* help = static_cast<QHelpEvent*>(e);
    int r, c;
    if (CellAt(help->pos(), r, c) && !TextFits(r, c))
        QToolTip::showText(help->globalPos(), QString::fromStdString(CellContent(r, c).text), viewport(), CellRect(r, c));
    else
        e->ignore();
    return true;
}

void DrawnGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().window());
    if (!cell_) return;
    QColor line = ToQ(line_);
    int first = fixedRows_ + verticalScrollBar()->value();
    const int columns = static_cast<int>(widths_.size());
    const int fixedWidth = FixedWidth();
    // Painting in the order (k + fixedColumns_) % columns puts the fixed columns last. With 5
    // columns and 2 fixed, the order is 2, 3, 4, 0, 1.
    auto paintRow = [&](int r) {
        // The scrolled columns first, the fixed ones over them.
        for (int k = 0; k < columns; ++k) {
            const int c = (k + fixedColumns_) % columns;
            QRect rect = CellRect(r, c);
            // A scrolled cell whose right edge is under the fixed area is skipped, and so is any
            // cell starting past the viewport's right edge.
            if (rect.right() < (c < fixedColumns_ ? 0 : fixedWidth) || rect.left() > viewport()->width()) continue;
            Cell cell = cell_(r, c);
            p.fillRect(rect, ToQ(cell.background));
            p.setPen(line);
            // The lines go one pixel right of and below the rectangle, into the gap CellRect
            // leaves between cells.
            p.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
            p.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
            if (!cell.text.empty() || !cell.text2.empty()) {
                p.setFont(CellFont(cell));
                p.setPen(ToQ(cell.colour));
                // A negative top centres the text vertically. Otherwise top is the offset from the
                // cell's upper edge.
                const int flags = Qt::AlignLeft | Qt::TextSingleLine | (cell.top < 0 ? Qt::AlignVCenter : Qt::AlignTop);
                const int top = cell.top < 0 ? 0 : cell.top;
                // Saving and restoring keeps this cell's clip and pen from carrying over to the
                // next cell.
                p.save();
                p.setClipRect(rect);
                if (!cell.text.empty()) p.drawText(rect.adjusted(cell.left, top, 0, 0), flags, ShownText(r, c));
                // The second text uses colour2 when it is set, and otherwise the first text's
                // colour.
                if (cell.colour2) p.setPen(ToQ(*cell.colour2));
                if (!cell.text2.empty()) {
                    // A negative top2 gives the second text the first text's placement.
                    const int flags2 = cell.top2 < 0 ? flags : (Qt::AlignLeft | Qt::TextSingleLine | Qt::AlignTop);
                    const int top2 = cell.top2 < 0 ? top : cell.top2;
                    p.drawText(rect.adjusted(cell.left2, top2, 0, 0), flags2, QString::fromStdString(cell.text2));
                }
                p.restore();
            }
            if (r == selRow_ && c == selColumn_) {
                p.setPen(QPen(Qt::black, 1, Qt::DotLine));
                p.drawRect(rect.adjusted(1, 1, -2, -2));
            }
        }
    };
    // The fixed rows are painted first, then the scrolled rows from the first visible one until a
    // row starts below the viewport.
    for (int r = 0; r < fixedRows_ && r < rows_; ++r) paintRow(r);
    for (int r = first; r < rows_; ++r) {
        if (RowTop(r) > viewport()->height()) break;
        paintRow(r);
    }
    // Drawn after the cells, so the frame across all columns lies over them.
    if (dropRow_ >= 0 && dropRow_ < rows_ && !widths_.empty()) {
        const QRect row = CellRect(dropRow_, 0).united(CellRect(dropRow_, columns - 1));
        p.setPen(QPen(Qt::blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(row.adjusted(1, 1, -1, -1));
    }
}

void DrawnGrid::mousePressEvent(QMouseEvent* e) {
    int r, c;
    pressed_ = true;
    CancelDrag();  // one whose release went elsewhere (a box opened meanwhile)
    if (e->button() != Qt::LeftButton || !CellAt(e->pos(), r, c)) return;
    // With dragging off, a press is a click at once. With dragging on, the click waits for the
    // release.
    if (!dragEnabled_) {
        emit cellClicked(r, c);
        return;
    }
    // Whether this is a click or a drag is known at the release or the first long move.
    armed_ = true;
    moved_ = false;
    pressRow_ = r;
    pressColumn_ = c;
    pressAt_ = e->pos();
}

void DrawnGrid::mouseMoveEvent(QMouseEvent* e) {
    // Moves shorter than the drag distance (Manhattan length) change nothing. The first longer
    // move starts the drag, installs an application-wide filter for Esc and reports where in the
    // cell the press was.
    if (!armed_ || !(e->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(e);
    if (!moved_ && (e->pos() - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    const QPoint global = e->globalPosition().toPoint();
    if (!moved_) {
        moved_ = true;
        dragging_ = true;
        qApp->installEventFilter(this);
        viewport()->setCursor(Qt::ClosedHandCursor);
        const QRect cell = CellRect(pressRow_, pressColumn_);
        emit dragStarted(pressRow_, pressColumn_, pressAt_ - cell.topLeft());
    }
    // After CancelDrag, moved_ stays set, so later moves report nothing and the release gives no
    // click.
    if (dragging_) emit dragMoved(global);
}

void DrawnGrid::mouseReleaseEvent(QMouseEvent* e) {
    pressed_ = false;
    if (armed_ && e->button() == Qt::LeftButton) {
        armed_ = false;
        // EndDrag runs before dragDropped, so the drop's handlers already see dragging() false.
        if (dragging_) {
            EndDrag();
            emit dragDropped(e->globalPosition().toPoint());
        } else if (!moved_) {
            emit cellClicked(pressRow_, pressColumn_);
        }
    }
    // Taken here: passed on to the parents, the release would hide the note again.
    e->accept();
    ShowPendingNote();
}

// Undoes what the drag's start set up: the application filter, the cursor, and any refusal tooltip
// from ShowDropState.
void DrawnGrid::EndDrag() {
    dragging_ = false;
    qApp->removeEventFilter(this);
    viewport()->unsetCursor();
    QToolTip::hideText();
}

void DrawnGrid::CancelDrag() {
    if (!dragging_) return;
    EndDrag();
    emit dragCancelled();
}

bool DrawnGrid::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the whole application, so Esc cancels the drag whichever widget has
    // focus, and the key is consumed.
    if (dragging_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CancelDrag();
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void DrawnGrid::ShowDropState(const QPoint& globalPos, bool refused, const QString& text) {
    // Once the drag has ended or been cancelled, late state reports are ignored.
    if (!dragging_) return;
    viewport()->setCursor(refused ? Qt::ForbiddenCursor : Qt::ClosedHandCursor);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos + QPoint(12, 12), text, viewport());
}

// False when the grid is hidden, or when the point lies outside the viewport, such as on a scroll
// bar.
bool DrawnGrid::CellAtGlobal(const QPoint& globalPos, int& row, int& column) const {
    if (!isVisible()) return false;
    const QPoint at = viewport()->mapFromGlobal(globalPos);
    return viewport()->rect().contains(at) && CellAt(at, row, column);
}

void DrawnGrid::SetDropRow(int row) {
    // Repaints only when the row changes, since a drag reports the same row on many moves.
    if (row == dropRow_) return;
    dropRow_ = row;
    viewport()->update();
}

void DrawnGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    int r, c;
    // Setting pressed_ keeps a note asked for by the double-click's handler waiting for the
    // following release.
    pressed_ = true;
    if (e->button() == Qt::LeftButton && CellAt(e->pos(), r, c)) emit cellDoubleClicked(r, c);
}

void DrawnGrid::contextMenuEvent(QContextMenuEvent* e) {
    int r, c;
    // A request off the cells, such as below the last row, is reported with its position only.
    if (CellAt(e->pos(), r, c)) emit cellContextMenu(r, c, e->globalPos());
    else emit contextMenuOutsideCells(e->globalPos());
}
