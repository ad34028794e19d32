// The widths the drawing code fits its texts by are those of the fonts the
// program really draws with: measured by Qt as the canvas draws (a point is 4/3
// units), no text is wider than its computed width.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include "platform/text_width.h"

namespace {

TEST(TextWidths, AreTheDrawnFontsWidths) {
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);  // 96 dots per inch: a unit is a pixel
    device.setDotsPerMeterY(3780);
    const char* const texts[] = {"Понедельник", "ПЕДПРАКТИКА", "262-Актовый зал", "Сп3-Орг.з", "Жещёв Ю.Ш.",
                                 "312 группа , ДОГ.", "10 / 10", "Methodik 1-14", "«№ 5» — ёлка…", "Щ"};
    for (const char* face : {"Arial", "Times", "Courier"})
        for (bool bold : {false, true})
            for (int size : {6, 9, 12, 14, 28}) {
                QFont f(face);
                f.setPointSize(size);
                f.setBold(bold);
                const QFontMetricsF metrics(f, &device);
                for (const char* text : texts) {
                    const double real = metrics.horizontalAdvance(QString::fromUtf8(text));
                    const int computed = TextWidth(text, CanvasFont{face, size, bold});
                    EXPECT_LE(real, computed + 0.5) << face << " " << size << (bold ? " bold " : " ") << text;
                    EXPECT_GE(real, computed * 0.9 - 1) << face << " " << size << (bold ? " bold " : " ") << text;
                }
            }
}

}  // namespace
