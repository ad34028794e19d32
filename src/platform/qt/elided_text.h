// Captions in the fixed widths of the screens: a text too long for its widget
// ends in "…", and the whole text shows as the widget's tooltip.
#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QString>

void SetElidedText(QLabel* label, const QString& text);
void SetElidedText(QAbstractButton* button, const QString& text);
