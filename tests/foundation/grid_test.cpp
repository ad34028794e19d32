/*
 * Checks the text form of a screen. PrintScreenView writes each grid under a "# caption" line, one
 * line per row with cells joined by tabs. Labels follow as "name: text", then the texts drawn on
 * the picture canvas as "x,y: text".
 */
#include "platform/grid.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(GridText, RowsAsPaintedWithBlanksEmptyCellsAndSecondTexts) {
    const Grid grid{"Таблица", {30, 40, 50}, 2, 20, 1, [](int row, int column) {
                        Cell c;
                        if (row == 0) c.text = column == 0 ? " Ур" : "";
                        if (row == 1 && column == 0) c.text = "  1";
                        // Both texts print joined by " | "; a second text alone prints without it,
                        // and an empty cell leaves only its tab.
                        if (row == 1 && column == 1) c.text = "8.30", c.text2 = "9.15";
                        if (row == 1 && column == 2) c.text2 = "зал";  // only the second text
                        return c;
                    }};
    ScreenView view{{grid}, {}, {}};
    view.Label("title", "Понедельник");
    view.pictures = PictureTexts([](Canvas& c) {
        // A filled rectangle gives no line; only the Text call appears in the output.
        c.FillRect(0, 0, 10, 10, 0xFFFFFF);
        c.Text(10, 40, "Начался 1 урок", CanvasFont{}, 0x0000FF);
    });
    std::ostringstream out;
    PrintScreenView(out, view);
    EXPECT_EQ(out.str(), "# Таблица\n Ур\t\t\n  1\t8.30 | 9.15\tзал\ntitle: Понедельник\n10,40: Начался 1 урок\n");
}

}  // namespace
