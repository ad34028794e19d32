// A grid of a screen as a value: its name, column widths, rows and the cell
// function that draws each cell. The Qt screen paints it, the companion prints it.
// A screen as text: its grids in the order shown, its other texts and the texts
// drawn on its pictures.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/cell.h"

struct Grid {
    std::string name;
    std::vector<int> widths;  // pixels per column
    int rows = 0;
    int rowHeight = 24;
    int fixedRows = 0;        // heading rows that do not scroll
    std::function<Cell(int row, int column)> cell;
    int fixedColumns = 0;     // leading columns that do not scroll

    int columns() const { return static_cast<int>(widths.size()); }
};

// A text drawn on a picture, at the picture's own coordinates.
struct PictureText {
    int x = 0, y = 0;
    std::string text;
};

struct ScreenView {
    std::vector<Grid> grids;
    std::vector<std::pair<std::string, std::string>> labels;  // what the text is, the text
    std::vector<PictureText> pictures;

    void Label(std::string what, std::string text) { labels.emplace_back(std::move(what), std::move(text)); }
};

// The texts a drawing writes, in drawing order.
std::vector<PictureText> PictureTexts(const std::function<void(Canvas&)>& draw);

// The texts a cell draws, as printed: two texts joined by " | " when both are
// there, else the one that is.
std::string CellPrintText(const Cell& cell);
// "# name", then one line per row with the cells' texts joined by tabs.
void PrintGrid(std::ostream& out, const Grid& grid);
// Every grid, then "label: text" lines, then "x,y: text" lines.
void PrintScreenView(std::ostream& out, const ScreenView& view);
