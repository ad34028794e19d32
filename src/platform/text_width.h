// Text widths for pictures and printed pages, so that the drawing code can fit a
// text to its cell. Units are those of the canvases: a pixel of a 96 dots-per-inch
// screen, a point of type being 4/3 units. The widths are the faces' own ("Arial",
// "Times" and "Courier" are drawn in Liberation Sans, Serif and Mono), the same for
// the screen, the printer and the recording of a test, so a fitted text reads the
// same everywhere.
#pragma once
#include <string>

#include "platform/canvas.h"

// The advance width of `text` in `font`, rounded up.
int TextWidth(const std::string& text, const CanvasFont& font);
// The height from a text's top to its baseline: what capitals and digits fill.
int TextAscent(const CanvasFont& font);

// A text as it fits a box `width` units wide: in its own size when it fits, else
// in the largest smaller size down to `minSize` that fits, else at `minSize` cut
// with "…".
struct FittedText {
    std::string text;
    CanvasFont font;
};
FittedText FitText(const std::string& text, const CanvasFont& font, int width, int minSize);

// Draws `text` at (x, y) fitted to `width`.
void FittedTextAt(Canvas& canvas, int x, int y, const std::string& text, const CanvasFont& font, int width,
                  int minSize, Colour colour);
