/*
 * Carries out each Canvas drawing call on the wrapped QPainter, turning colours with ToQ and font
 * descriptions into QFonts sized by the canvas's scale.
 */
#include "platform/qt/qt_canvas.h"

#include "platform/qt/qt_dialogs.h"

#include <QFontMetrics>

void QtCanvas::FillRect(int left, int top, int right, int bottom, Colour colour) {
    // A QRect from two points includes both corners: left 0 and right 9 give a width of 10 pixels.
    p_.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), ToQ(colour));
}

void QtCanvas::Text(int x, int y, const std::string& text, const CanvasFont& font, Colour colour) {
    QFont f(QString::fromStdString(font.name));
    // An unscaled font keeps its integer point size; a scale of 0.32 turns size 10 into 3.2
    // points.
    if (fontScale_ == 1.0)
        f.setPointSize(font.size);
    else
        f.setPointSizeF(font.size * fontScale_);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    p_.setFont(f);
    p_.setPen(ToQ(colour));
    // The position is the text's top-left corner; QPainter writes on the baseline.
    p_.drawText(QPoint(x, y + QFontMetrics(f, p_.device()).ascent()), QString::fromStdString(text));
}

void QtCanvas::Line(int x1, int y1, int x2, int y2, Colour colour) {
    p_.setPen(ToQ(colour));
    p_.drawLine(x1, y1, x2, y2);
}

void QtCanvas::FilledCircle(int left, int top, int diameter, Colour colour) {
    // save and restore keep the NoPen state and the brush from reaching later drawing.
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(ToQ(colour));
    p_.drawEllipse(QRect(left, top, diameter, diameter));
    p_.restore();
}
