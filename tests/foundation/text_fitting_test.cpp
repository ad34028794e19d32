// Texts fitted to a box: smaller type down to a floor, then cut with "…".
#include <gtest/gtest.h>

#include "platform/text_width.h"

namespace {

TEST(TextWidths, FittingShrinksThenCuts) {
    const CanvasFont times{"Times", 14, false};
    const int whole = TextWidth("Актовый зал", times);
    // At exactly its full width the text keeps size 14 and stays whole.
    FittedText same = FitText("Актовый зал", times, whole, 6);
    EXPECT_EQ(same.text, "Актовый зал");
    EXPECT_EQ(same.font.size, 14);
    // At three quarters of the width the text stays whole and only the size drops, and the result
    // fits.
    FittedText smaller = FitText("Актовый зал", times, whole * 3 / 4, 6);
    EXPECT_EQ(smaller.text, "Актовый зал");
    EXPECT_LT(smaller.font.size, 14);
    EXPECT_LE(TextWidth(smaller.text, smaller.font), whole * 3 / 4);
    // Thirty pixels cannot hold it even at the floor of 8, so the size stops at 8 and the text is
    // cut; the ellipsis takes three bytes in UTF-8.
    FittedText cut = FitText("Актовый зал", times, 30, 8);
    EXPECT_EQ(cut.font.size, 8);
    EXPECT_EQ(cut.text.substr(cut.text.size() - 3), "…");
    EXPECT_LE(TextWidth(cut.text, cut.font), 30);
}

}  // namespace
