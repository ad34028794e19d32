// What a cell function returns for one grid cell; screens only paint it.
#pragma once
#include <optional>
#include <string>

#include "base/textutil.h"

struct Cell {
    std::string text;
    std::string font = "Arial";
    int size = 10;
    bool bold = false;
    bool italic = false;
    Colour colour = 0x000000;      // text
    Colour background = 0xFFFFFF;
    int left = 2;                   // text offset from the cell's left edge, pixels
    int top = -1;                   // text offset from the top; -1 centres vertically
    // A second text drawn further right in the same font and colour; empty for none.
    std::string text2;
    int left2 = 0;
    std::optional<Colour> colour2;  // the second text's own colour; none: the first one's
    int top2 = -1;                  // the second text's offset from the top; -1: as the first text's
};
