/*
 * Turns grid and screen values into plain text. PrintScreenView prints each grid through
 * PrintGrid, which asks the grid's cell function for every cell, then prints the labels and the
 * picture texts. PictureTexts runs a drawing on a canvas that keeps only what it writes.
 */
#include "platform/grid.h"

#include <ostream>

std::vector<PictureText> PictureTexts(const std::function<void(Canvas&)>& draw) {
    // A canvas that paints nothing and records each Text call with its position, so the texts come
    // out in the order the drawing writes them.
    struct Texts : Canvas {
        std::vector<PictureText> out;
        void FillRect(int, int, int, int, Colour) override {}
        void Text(int x, int y, const std::string& t, const CanvasFont&, Colour) override { out.push_back({x, y, t}); }
        void Line(int, int, int, int, Colour) override {}
        void FilledCircle(int, int, int, Colour) override {}
    } texts;
    draw(texts);
    return std::move(texts.out);
}

std::string CellPrintText(const Cell& cell) {
    if (cell.text.empty()) return cell.text2;
    if (cell.text2.empty()) return cell.text;
    return cell.text + " | " + cell.text2;
}

void PrintGrid(std::ostream& out, const Grid& grid) {
    out << "# " << grid.name << "\n";
    std::string line;  // a row at a time: the stream is slow per piece
    for (int r = 0; r < grid.rows; ++r) {
        line.clear();
        for (int c = 0; c < grid.columns(); ++c) {
            if (c > 0) line += '\t';
            // A grid without a cell function still prints its rows as separators only: three
            // columns give "\t\t" and a newline.
            if (!grid.cell) continue;
            const Cell cell = grid.cell(r, c);
            if (cell.text2.empty()) line += cell.text;
            else line += CellPrintText(cell);
        }
        line += '\n';
        out << line;
    }
}

void PrintScreenView(std::ostream& out, const ScreenView& view) {
    for (const Grid& g : view.grids) PrintGrid(out, g);
    for (const auto& [what, text] : view.labels) out << what << ": " << text << "\n";
    for (const PictureText& t : view.pictures) out << t.x << "," << t.y << ": " << t.text << "\n";
}
