#include "platform/qt/elided_text.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Sets the shown text; the tooltip holds the whole one only while the shown one is cut.
template <class Widget>
void Show(Widget* w, const QString& text, int room) {
    const QString shown = QFontMetrics(w->font()).elidedText(text, Qt::ElideRight, std::max(0, room));
    w->setText(shown);
    if (shown != text)
        w->setToolTip(text);
    else if (w->toolTip() == w->property("urokosetElidedFrom").toString())
        w->setToolTip(QString());
    w->setProperty("urokosetElidedFrom", shown != text ? text : QString());
}

}  // namespace

void SetElidedText(QLabel* label, const QString& text) {
    Show(label, text, label->contentsRect().width() - 2 * label->margin());
}

void SetElidedText(QAbstractButton* button, const QString& text) {
    // The room the style leaves for a button's text.
    QStyleOptionButton option;
    option.initFrom(button);
    const int frame = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                      2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    Show(button, text, button->width() - frame);
}
